#pragma once

#include "game/weapons/WeaponFollower.h"

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace GameCore {

/// A bar that fills while the weapon recharges.
class WeaponRechargeView : public WeaponFollower {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

protected:
    void OnInjectComplete() override { Hide(); }
    Listeners Follow(Weapon& weapon) override;

private:
    void OnRecharge();
    void Hide();

    Ref<Image> _fill;
    Ref<CanvasGroup> _canvasGroup;
    Tween _sequence;
};

}  // namespace GameCore
