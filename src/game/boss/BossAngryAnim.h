#pragma once

#include "game/enemies/EnemyModule.h"

namespace Vormex {
class AnimationApplier;
class SoundItem;
}  // namespace Vormex

namespace GameCore {

class Weapon;

/// The boss's roar: a camera of its own shows it, while the boss and the character stand still and hold their fire.
class BossAngryAnim : public EnemyModule {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    void AngryEffect();
    void EndEffect();

    TheSignal<> onEnd;

protected:
    void OnBuilt() override;

private:
    void TakeCameraOut();

    float _duration = 0;
    float _delayAnim = 0;
    Ref<AnimationApplier> _animation;
    Ref<SoundItem> _soundItem;
    Ref<SceneObject> _camera;
    bool _overrideCameraAngles = false;
    Vec3 _cameraAngles{0};
    Injected<PlayerView> playerView{this};
    Ref<Weapon> _blockedWeapon;
    /// Where the camera waits, from this component's object.
    Vec3 _cameraHome{0};
    Quat _cameraHomeRotation = NoRotation;
};

}  // namespace GameCore
