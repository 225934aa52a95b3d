#pragma once

namespace Vormex {

/// Marks the interfaces through which an Object that is no component is called regularly.
class IAnyUpdatable {
public:
    virtual ~IAnyUpdatable() = default;
};

/// Called every frame.
class IUpdatable : public virtual IAnyUpdatable {
public:
    virtual void OnSystemUpdate(float deltaTime) = 0;
};

/// Called every frame, after every IUpdatable.
class ISecondUpdatable : public virtual IAnyUpdatable {
public:
    virtual void OnSystemSecondUpdate(float deltaTime) = 0;
};

/// Called every physics step.
class IFixedUpdatable : public virtual IAnyUpdatable {
public:
    virtual void OnSystemFixedUpdate(float deltaTime) = 0;
};

/// Called by the late pass, which the game does not run.
class ILateUpdatable : public virtual IAnyUpdatable {
public:
    virtual void OnSystemLateUpdate(float deltaTime) = 0;
};

/// Called at its own rate.
class ITickUpdatable : public virtual IAnyUpdatable {
public:
    /// Seconds between ticks.
    virtual float UpdateTickRate() const = 0;
    /// The delta is the frame's, not the time since the last tick.
    virtual void OnSystemTickUpdate(float deltaTime) = 0;

    float TimeBeforeTickUpdate = 0;
};

/// A second call per physics step, for an owner to make itself: no pass makes it.
class ISecondFixedUpdatable {
public:
    virtual ~ISecondFixedUpdatable() = default;
    virtual void OnSystemSecondFixedUpdate(float deltaTime) = 0;
};

}  // namespace Vormex
