#pragma once

#include "engine/core/Ref.h"

namespace Engine {

class InjectionTarget;

/// One injected field, as the container sees it.
class InjectionPoint {
public:
    InjectionPoint(const InjectionPoint&) = delete;
    InjectionPoint& operator=(const InjectionPoint&) = delete;

protected:
    InjectionPoint(InjectionTarget* owner, TypeId type, bool required);

    UntypedRef _bound;

private:
    friend class Container;

    TypeId _type;
    bool _required;
    InjectionPoint* _next;
};

/// An object that the container can fill: first its Injected fields, then Construct.
class InjectionTarget : public Object {
protected:
    /// Runs once the fields of everything injected together are set.
    virtual void Construct() {}

private:
    friend class Container;
    friend class InjectionPoint;

    InjectionPoint* _points = nullptr;
};

inline InjectionPoint::InjectionPoint(InjectionTarget* owner, TypeId type, bool required)
    : _type(type), _required(required), _next(owner->_points) {
    owner->_points = this;
}

/// A plain class that a container creates, injects and owns.
class Service : public InjectionTarget {
public:
    /// Called when the container's context ends, before anything is freed.
    virtual void Dispose() {}
};

/// A field that the container sets: `Injected<PlayerView> playerView{this};`. Used like a Ref; empty until injected.
template <class T, bool Required = true>
class Injected : public InjectionPoint {
public:
    explicit Injected(InjectionTarget* owner) : InjectionPoint(owner, TypeIdOf<T>, Required) {}

    T* Get() const { return Ref<T>(_bound).Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const { return *Ref<T>(_bound); }
    explicit operator bool() const { return _bound.handle.IsAlive(); }
};

/// An injected field that stays empty where nothing is bound.
template <class T>
using InjectedIfBound = Injected<T, false>;

}  // namespace Engine
