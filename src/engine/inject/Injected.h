#pragma once

#include "engine/core/Ref.h"

namespace Engine {

class Container;
class InjectionTarget;
class InjectionCheck;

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
    friend class InjectionCheck;

    TypeId _type;
    bool _required;
    InjectionPoint* _next;
};

/// A component that an object finds at run time in its context (the scene, or the project's template) rather than
/// through a binding: by its class among those of the context, or through a registry of the context, such as a popup
/// in the scene's popups. Declared, it lets the check at start refuse a context that cannot give it.
class SoughtComponent {
public:
    SoughtComponent(const SoughtComponent&) = delete;
    SoughtComponent& operator=(const SoughtComponent&) = delete;

protected:
    SoughtComponent(InjectionTarget* owner, TypeId type, bool (*accepts)(const Object& candidate));
    /// Found by the lookup that play uses, in a context whose objects have all registered.
    SoughtComponent(InjectionTarget* owner, TypeId type, bool (*foundIn)(const Container& context));

private:
    friend class InjectionCheck;

    TypeId _type;
    bool (*_accepts)(const Object& candidate) = nullptr;
    bool (*_foundIn)(const Container& context) = nullptr;
    SoughtComponent* _next;
};

/// An object that the container can fill: first its Injected fields, then Construct.
class InjectionTarget : public Object {
protected:
    /// Runs once the fields of everything injected together are set.
    virtual void Construct() {}
    /// Adds this object to the registries of its context that others look it up in, just before Construct. The check
    /// at start calls it too, on data that is never injected, so that it tries the lookups that play makes.
    virtual void Register(const Container& /*context*/) {}

private:
    friend class Container;
    friend class InjectionCheck;
    friend class InjectionPoint;
    friend class SoughtComponent;

    InjectionPoint* _points = nullptr;
    SoughtComponent* _sought = nullptr;
};

inline InjectionPoint::InjectionPoint(InjectionTarget* owner, TypeId type, bool required)
    : _type(type), _required(required), _next(owner->_points) {
    owner->_points = this;
}

inline SoughtComponent::SoughtComponent(InjectionTarget* owner, TypeId type, bool (*accepts)(const Object& candidate))
    : _type(type), _accepts(accepts), _next(owner->_sought) {
    owner->_sought = this;
}

inline SoughtComponent::SoughtComponent(InjectionTarget* owner, TypeId type, bool (*foundIn)(const Container& context))
    : _type(type), _foundIn(foundIn), _next(owner->_sought) {
    owner->_sought = this;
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

/// Declares that the owner looks a T up by its class in its context: `Sought<HardCurrencyDisplay> _display{this};`.
template <class T>
class Sought : public SoughtComponent {
public:
    explicit Sought(InjectionTarget* owner)
        : SoughtComponent(owner, TypeIdOf<T>,
                          [](const Object& candidate) { return dynamic_cast<const T*>(&candidate) != nullptr; }) {}
};

/// Declares that the owner finds a T through a registry of its context, with the function that play looks it up
/// with. PopupOf declares one, whose function resolves the context's PopupStorage and asks it for the popup.
template <class T>
class SoughtThrough : public SoughtComponent {
public:
    SoughtThrough(InjectionTarget* owner, bool (*foundIn)(const Container& context))
        : SoughtComponent(owner, TypeIdOf<T>, foundIn) {}
};

}  // namespace Engine
