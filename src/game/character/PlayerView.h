#pragma once

#include "game/Game.h"

namespace Engine {
class RectTransform;
}  // namespace Engine

namespace Vormex {
class AnimatorLinker;
}  // namespace Vormex

namespace GameCore {

class GetDamageModule;
class HealthModule;
class MagnetModule;
class ShieldModule;
class StepsModule;
class TurnTowardControllerVelocity;
class WalkerMovement;
class WeaponModule;

/// A figure with an animated model that turns and squashes apart from its root.
class CharacterView : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<SceneObject> rotateModel() const { return _rotateModel; }
    Ref<AnimatorLinker> animatorLinker() const;

private:
    Ref<SceneObject> _rotateModel;
    Ref<AnimatorLinker> _animatorLinker;
};

/// The root of the player's character, through which the game reaches its modules.
class PlayerView : public CharacterView {
public:
    /// The character whose body the collider is, or empty.
    static Ref<PlayerView> Of(const Collider& collider);

    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    Ref<WalkerMovement> movement() const;
    Ref<GetDamageModule> getDamageModule() const;
    Ref<HealthModule> healthModule() const;
    Ref<ShieldModule> shieldModule() const;
    Ref<MagnetModule> magnetModule() const;
    Ref<WeaponModule> weaponModule() const;
    Ref<StepsModule> stepsModule() const;
    Ref<TurnTowardControllerVelocity> turnTowardControllerVelocity() const;
    /// What floats over his head (health, shield and recharge), which nothing else should cover; may be missing.
    Ref<RectTransform> bars() const { return _bars; }

protected:
    void OnCreate() override;

private:
    float _health = 0;
    Ref<RectTransform> _bars;
    InChildren<WalkerMovement> _movement{this};
    InChildren<GetDamageModule> _getDamageModule{this};
    InChildren<HealthModule> _healthModule{this};
    InChildren<ShieldModule> _shieldModule{this};
    InChildren<MagnetModule> _magnetModule{this};
    InChildren<WeaponModule> _weaponModule{this};
    InChildren<StepsModule> _stepsModule{this};
    InChildren<TurnTowardControllerVelocity> _turnTowardControllerVelocity{this};
};

}  // namespace GameCore
