#pragma once

#include "engine/render/Disc.h"
#include "game/weapons/WeaponFollower.h"

namespace GameCore {

class BattleManager;

/// Shows the weapon's range as a disc on the floor while a battle runs.
class WeaponTargetZone : public WeaponFollower {
public:
    void Check(const Checker& check) override;
    void Show() { FadeTo(_color.a); }
    void Hide() { FadeTo(0); }

protected:
    void OnCreate() override;
    Listeners GetListeners() override;
    Listeners Follow(Weapon& weapon) override;

private:
    void ValidateRange() { _disc->radius = currentWeapon()->range().Value(); }
    void FadeTo(float alpha);

    OnSelf<Disc> _disc{this};
    Injected<BattleManager> battleManager{this};
    /// The disc's colour when it is fully shown.
    Color _color;
    Tween _fade;
};

}  // namespace GameCore
