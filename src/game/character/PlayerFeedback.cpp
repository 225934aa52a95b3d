/*
 * Turns events from the player's modules into animation, sound, haptics, floating text and camera
 * effects. The listener bases subscribe through GetListeners and forward to virtual handlers that
 * the concrete effects fill in, while the dodge and no-damage effects subscribe themselves and
 * share Say. PlayerDeathFx also affects play, since it holds movement disabled between death and
 * revival. PlayerWeaponRechargeFx listens to no signal and is run through its registered
 * operation.
 */
#include "game/character/PlayerFeedback.h"

#include "framework/animation/AnimationApplier.h"
#include "framework/effects/MaterialBlinker.h"
#include "framework/haptics/HapticService.h"
#include "framework/scenery/CameraTargetRef.h"
#include "framework/sound/SoundPool.h"
#include "game/Wiring.h"
#include "game/banners/DamageTextAnimation.h"
#include "game/banners/ScreenColorView.h"
#include "game/character/GetDamageModule.h"
#include "game/character/HealthModule.h"
#include "game/character/HitPunch.h"
#include "game/character/PlayerView.h"
#include "game/character/ShieldModule.h"
#include "game/character/WalkerMovement.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponModule.h"

namespace GameCore {

REGISTER_TYPE(PlayerDamageFx);
REGISTER_TYPE(PlayerDeathFx);
REGISTER_TYPE(PlayerDodgeFx);
REGISTER_TYPE(PlayerNoDamageFx);
REGISTER_TYPE(PlayerWeaponRechargeFx);

namespace {

constexpr float TextHeight = 1.5f;
constexpr float ShakeStrength = 2;
constexpr float ShakeSeconds = 0.1f;
constexpr float SquashScale = 0.85f;
// Channels run from 0 to 1, so 117 of 255 becomes about 0.46 green, which with full red gives
// orange.
constexpr Color SparedTextColor{1, 117.0f / 255, 0, 1};

// Reads the position at the moment of the call: a root at height 2 puts the text at 3.5.
Vec3 TextPointOf(const PlayerView& player) {
    return player.GetObject()->Position() + Axis::Up * TextHeight;
}

}  // namespace

Listeners PlayerDamageListener::GetListeners() {
    return {player()->healthModule()->onDamage.On(this, &PlayerDamageListener::OnDamaged),
            player()->shieldModule()->onDamage.On(this, &PlayerDamageListener::OnDamaged)};
}

void PlayerDamageFx::Describe(Fields& fields) {
    fields.Required("blinker", _blinker);
    fields.Required("animationApplier", _animationApplier);
    fields.Optional("soundPool", _soundPool);
}

void PlayerDamageFx::Check(const Checker& check) {
    // The base check covers the lookup of the player, which the handlers dereference without
    // testing.
    PlayerDamageListener::Check(check);
    CheckAnimation(check, *_animationApplier);
}

void PlayerDamageFx::OnDamaged(float damage) {
    _blinker->Blink(1);
    _animationApplier->Apply();
    hapticService->MediumImpact();
    // The sound pool is the one optional reference here, hence the test.
    if (_soundPool) _soundPool->PlaySound();
    // The sign is flipped after the conversion to an integer, so 12 points of damage are passed on
    // as -12.
    damageTextAnimation->DamagePlayer(-ToInt(damage), TextPointOf(*player()));
    cameraTargetRef->Shake(ShakeStrength, ShakeSeconds);
    screenColorView->SetColor(Colors::Red);
    screenColorView->EffectOnce();
    // A second hit may come while the model is still squashed. Ending the old punch first keeps
    // two tweens from scaling the same model at once.
    _punchTween.Kill();
    _punchTween = HitPunch(player()->rotateModel(), SquashScale);
}

Listeners PlayerDeathListener::GetListeners() {
    HealthModule& health = *player()->healthModule();
    return {health.onDie.On(this, &PlayerDeathListener::OnDied),
            health.onRevive.On(this, &PlayerDeathListener::OnRevived)};
}

void PlayerDeathFx::Describe(Fields& fields) {
    fields.Required("animationApplier", _animationApplier);
}

void PlayerDeathFx::Check(const Checker& check) {
    PlayerDeathListener::Check(check);
    CheckAnimation(check, *_animationApplier);
}

void PlayerDeathFx::OnDied() {
    _animationApplier->Apply();
    // The effect names itself as the one disabling movement, and OnRevived must pass the same
    // identity to lift it.
    player()->movement()->DisableHandle(this);
}

void PlayerDeathFx::OnRevived() {
    _animationApplier->Revert();
    player()->movement()->EnableHandle(this);
}

void PlayerSparedFx::Say(const std::string& text) {
    damageTextAnimation->ShowText(text, TextPointOf(*player()), SparedTextColor);
}

Listeners PlayerDodgeFx::GetListeners() {
    return {player()->getDamageModule()->onDodge.On(this, [this] { Say("Dodged"); })};
}

Listeners PlayerNoDamageFx::GetListeners() {
    return {player()->getDamageModule()->onNoDamage.On(this, [this] { Say("Saved"); })};
}

void PlayerWeaponRechargeFx::Describe(Fields& fields) {
    // The operation is known by this string, so renaming the C++ method alone does not rename it.
    fields.Operation("PlayRechargeSound", [this] { PlayRechargeSound(); });
}

void PlayerWeaponRechargeFx::PlayRechargeSound() {
    // The weapon is looked up when the sound is due, so a switch of weapons is respected. No
    // weapon, or one without a recharge sound, means silence.
    const Ref<Weapon> weapon = player()->weaponModule()->currentWeapon();
    if (weapon && weapon->rechargeSoundPool()) weapon->rechargeSoundPool()->PlaySound();
}

}  // namespace GameCore
