#pragma once

#include "engine/render/VirtualCamera.h"
#include "framework/pointers/TinyBehaviours.h"

namespace Vormex {

/// Maps the screen's ratio of width to height onto a value.
class TinyAdaptByScreenRatio : public TinyBehaviourUpdate {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;
    void Validate();

protected:
    void UpdateSelf(float /*dt*/) override { Validate(); }
    virtual float GetScreenWidth() const { return Screen::Size().x; }
    virtual float GetScreenHeight() const { return Screen::Size().y; }
    virtual void SetValue(float value) = 0;

    Vec2 _lowerRatio{2, 3};
    Vec2 _upperRatio{1, 1};
    float _lowerRemap = 0.25f;
    float _upperRemap = 0.75f;
};

/// Places its object along a direction by the screen's ratio.
class MoveByScreenRatio : public TinyAdaptByScreenRatio {
public:
    void Describe(Fields& fields) override;

protected:
    void SetValue(float value) override { GetObject()->SetLocalPosition(_direction * value); }

private:
    Vec3 _direction{0};
};

/// Keeps the value for others to read.
class ValueByScreenRatio : public TinyAdaptByScreenRatio {
public:
    float currentValue() const { return _currentValue; }

protected:
    void SetValue(float value) override { _currentValue = value; }

private:
    float _currentValue = 0;
};

/// Sets the distance of the virtual camera on its object by the screen's ratio.
class CameraDistanceAdaptByScreenRatio : public TinyAdaptByScreenRatio {
public:
    void Check(const Checker& check) override;

protected:
    void SetValue(float value) override { _virtualCamera->distance = value; }

private:
    OnSelf<VirtualCamera> _virtualCamera{this};
};

}  // namespace Vormex
