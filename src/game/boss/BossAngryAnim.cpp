/*
 * Plays a boss's roar as a short scene: the camera leaves the boss, both fighters are held and the
 * player's weapon is blocked until EndEffect undoes it all and signals `onEnd`. The holds and
 * blocks are keyed by this component, so the same key has to release them.
 */
#include "game/boss/BossAngryAnim.h"

#include "framework/animation/AnimationApplier.h"
#include "framework/configs/Tuning.h"
#include "framework/sound/SoundItem.h"
#include "game/Wiring.h"
#include "game/character/PlayerView.h"
#include "game/character/WalkerMovement.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponModule.h"

namespace GameCore {

REGISTER_TYPE(BossAngryAnim);

void BossAngryAnim::Describe(Fields& fields) {
    fields.Required("duration", _duration).Within(0, Tuning::LongestWait);
    fields.Optional("delayAnim", _delayAnim).Within(0, Tuning::LongestWait);
    fields.Required("animation", _animation);
    fields.Required("soundItem", _soundItem);
    fields.Required("camera", _camera);
    fields.Optional("overrideCameraAngles", _overrideCameraAngles);
    fields.Optional("cameraAngles", _cameraAngles);
}

void BossAngryAnim::Check(const Checker& check) {
    EnemyModule::Check(check);
    CheckAnimation(check, *_animation);
    check.That(_camera->Parent() == GetObject(), "its camera must be a child of its object");
}

// Remembers the camera's pose while it is still in its place, because each roar moves it and
// computes its position from this one.
void BossAngryAnim::OnBuilt() {
    _cameraHome = _camera->LocalPosition();
    _cameraHomeRotation = _camera->LocalRotation();
}

void BossAngryAnim::AngryEffect() {
    TakeCameraOut();
    enemy()->Hold(this);
    playerView->movement()->DisableHandle(this);
    // The weapon is remembered so that the very one that was blocked gets unblocked, even if the
    // player holds another by then.
    _blockedWeapon = playerView->weaponModule()->currentWeapon();
    if (_blockedWeapon) _blockedWeapon->BlockShooting(this);

    // Both timers start now: with a delay of 1 and a duration of 3, the animation begins at 1
    // second and the effect ends at 3, not 4. A boss that dies before the delay is up skips the
    // animation and sound, but the end still comes and frees the player.
    Tween::DelayedCall(this, _delayAnim, [this] {
        if (enemy()->isDead()) return;
        _animation->Apply();
        _soundItem->Play();
    });
    Tween::DelayedCall(this, _duration, [this] { EndEffect(); });
}

void BossAngryAnim::EndEffect() {
    _camera->SetActive(false);
    _camera->SetParent(GetObject());
    enemy()->Release(this);
    playerView->movement()->EnableHandle(this);
    if (_blockedWeapon) _blockedWeapon->UnblockShooting(this);
    onEnd.Dispatch();
}

void BossAngryAnim::TakeCameraOut() {
    // The first roar begins while the spawn effect has the boss squashed flat, so the boss's scale must not count.
    const SceneObject& home = *GetObject();
    _camera->SetParent(nullptr, Keep::LocalPose);
    _camera->SetLocalScale(1);
    // Only position and rotation enter here. An unrotated boss at (10, 0, 5) with a camera home of
    // (0, 2, -4) puts the camera at (10, 2, 1), whatever the boss's scale.
    _camera->SetPosition(home.Position() + home.Rotation() * _cameraHome);
    _camera->SetRotation(_overrideCameraAngles ? Euler(_cameraAngles) : home.Rotation() * _cameraHomeRotation);
    _camera->SetActive(true);
}

}  // namespace GameCore
