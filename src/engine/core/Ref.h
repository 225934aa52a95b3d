#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/TypeId.h"

namespace Engine {

[[noreturn]] void ThrowEmptyRef(std::string_view typeName);

/// A Ref with its type taken off, for tables that hold references of many types.
struct UntypedRef {
    void* pointer = nullptr;
    Handle handle;
};

/// Anything that leads to a T the way a Ref does: another Ref, an injected field, a cached lookup.
template <class Source, class T>
concept LeadsTo = requires(const Source& source) {
    { source.Get() } -> std::convertible_to<T*>;
};

/// A checked reference: tests as empty once its target is destroyed, and throws when used empty.
/// T is an Object or an interface that one implements, and may be only declared where the Ref is.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(UntypedRef untyped) : _target(static_cast<T*>(untyped.pointer)), _handle(untyped.handle) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* target) : _target(target) {
        if (!target) return;
        if constexpr (std::is_base_of_v<Object, U>) {
            _handle = target->GetHandle();
        } else {
            _handle = dynamic_cast<const Object&>(*target).GetHandle();
        }
    }

    template <LeadsTo<T> Source>
    Ref(const Source& source) : Ref(source.Get()) {}

    /// The target, or null. Good until the end of the frame; store the Ref, never this.
    T* Get() const { return _handle.IsAlive() ? _target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_handle.IsAlive()) ThrowEmptyRef(TypeName<T>);
        return *_target;
    }
    explicit operator bool() const { return _handle.IsAlive(); }

    /// The same target as another class; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    Handle GetHandle() const { return _handle; }
    UntypedRef Untyped() const { return {_target, _handle}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* _target = nullptr;
    Handle _handle;
};

template <class T>
Ref(T*) -> Ref<T>;

/// The plain pointer behind a pointer or anything Ref-like.
template <class Source>
auto* PointerOf(const Source& source) {
    if constexpr (std::is_pointer_v<Source>) {
        return source;
    } else {
        return source.Get();
    }
}

/// The class that a pointer or anything Ref-like leads to.
template <class Source>
using TargetOf = std::remove_pointer_t<decltype(PointerOf(std::declval<const Source&>()))>;

}  // namespace Engine
