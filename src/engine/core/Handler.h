#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/core/Ref.h"

namespace Engine {

/// Something to call that knows whose it is: (target, member function), (owner, lambda) or a free function.
/// The function takes all of the arguments or none. Two handlers are equal when they call the same function on the
/// same target; a lambda equals only its own copies.
template <class... Args>
class Handler {
public:
    template <class Owner, class Function>
    Handler(const Owner& owner, Function function) : _owner(Ref(PointerOf(owner)).GetHandle()) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            _call = MemberCall<Function>{&*Ref(PointerOf(owner)), function};
            _isSame = &IsSameCall<MemberCall<Function>>;
        } else {
            _lambda = ++_lambdasMade;
            if constexpr (std::is_invocable_v<Function&, const Args&...>) {
                _call = std::move(function);
            } else {
                _call = [function = std::move(function)](const Args&...) mutable { function(); };
            }
        }
    }

    Handler(void (*function)(Args...)) : _isFree(true), _call(FreeCall{function}), _isSame(&IsSameCall<FreeCall>) {}

    /// False once the target or owner is gone; such a handler is never run.
    bool IsAlive() const { return _isFree || _owner.IsAlive(); }
    Handle Owner() const { return _owner; }

    void operator()(const Args&... args) const {
        if (IsAlive()) _call(args...);
    }

    bool operator==(const Handler& other) const {
        if (_owner != other._owner || _lambda != other._lambda) return false;
        return _lambda != 0 || (_isSame && _isSame(*this, other));
    }

private:
    using Call = std::function<void(const Args&...)>;

    template <class>
    struct MemberOf;
    template <class Member, class Class>
    struct MemberOf<Member Class::*> {
        using ClassType = Class;
    };

    /// Kept whole, so that two of them compare by the language's own equality of member pointers.
    template <class Function>
    struct MemberCall {
        typename MemberOf<Function>::ClassType* target;
        Function function;

        void operator()([[maybe_unused]] const Args&... args) const {
            if constexpr (std::is_invocable_v<Function, decltype(target), const Args&...>) {
                (target->*function)(args...);
            } else {
                (target->*function)();
            }
        }
        bool operator==(const MemberCall& other) const { return function == other.function; }
    };

    struct FreeCall {
        void (*function)(Args...);

        void operator()(const Args&... args) const { function(args...); }
        bool operator==(const FreeCall& other) const { return function == other.function; }
    };

    /// True when both hold a call of this kind, and the same one.
    template <class Kind>
    static bool IsSameCall(const Handler& a, const Handler& b) {
        const Kind* first = a._call.template target<Kind>();
        const Kind* second = b._call.template target<Kind>();
        return first && second && *first == *second;
    }

    static inline std::uint64_t _lambdasMade = 0;

    Handle _owner;
    bool _isFree = false;
    /// Names one lambda and its copies; 0 for a member or free function.
    std::uint64_t _lambda = 0;
    Call _call;
    bool (*_isSame)(const Handler&, const Handler&) = nullptr;
};

}  // namespace Engine
