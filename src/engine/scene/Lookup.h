#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

enum class LookIn { Self, Parents, Children };

/// A neighbour of a component that is searched for on first use and kept once found. Used like a Ref.
template <class T, LookIn Where>
class Lookup {
public:
    explicit Lookup(const Component* owner) : _owner(owner) {}
    Lookup(const Lookup&) = delete;
    Lookup& operator=(const Lookup&) = delete;

    T* Get() const { return Found().Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const { return *Found(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    const Ref<T>& Found() const {
        if (_found) return _found;
        const SceneObject& object = *_owner->GetObject();
        if constexpr (Where == LookIn::Self) _found = object.Find<T>();
        if constexpr (Where == LookIn::Parents) _found = object.FindInParents<T>();
        if constexpr (Where == LookIn::Children) _found = object.FindInChildren<T>();
        return _found;
    }

    const Component* _owner;
    mutable Ref<T> _found;
};

/// `InParents<RoomView> _room{this};`. Parents and children include the object itself and inactive objects.
template <class T>
using OnSelf = Lookup<T, LookIn::Self>;
template <class T>
using InParents = Lookup<T, LookIn::Parents>;
template <class T>
using InChildren = Lookup<T, LookIn::Children>;

}  // namespace Engine
