/*
 * Scene effects that follow a battle through the start and end hooks of BattleStartEndListener: an
 * animation, the music, a camera and the player's magazine. Each effect works alone and shares no
 * state with the others. A lost battle is undone just like a won one, since both arrive at
 * OnBattleEnded.
 */
#include "game/battle/BattleReactions.h"

#include "framework/animation/AnimationApplier.h"
#include "framework/sound/BackgroundMusic.h"
#include "framework/sound/SoundItem.h"
#include "game/Wiring.h"
#include "game/character/PlayerView.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponModule.h"

namespace GameCore {

REGISTER_TYPE(BattleAnimationApplier);
REGISTER_TYPE(BattleRoomMusicFx);
REGISTER_TYPE(CameraBattleFx);
REGISTER_TYPE(ResetPlayerBattleFx);

namespace {

void CrossFade(SoundItem& from, SoundItem& to) {
    constexpr float Seconds = 0.25f;
    from.FadeOut(Seconds, false);
    to.Play();
    to.FadeIn(Seconds);
}

}  // namespace

void BattleAnimationApplier::Describe(Fields& fields) {
    fields.Required("reversibleAnimationApplier", _reversibleAnimationApplier);
    fields.Optional("apply", _apply);
    fields.Optional("revert", _revert);
    fields.Optional("invert", _invert);
}

void BattleAnimationApplier::Check(const Checker& check) {
    CheckAnimation(check, *_reversibleAnimationApplier);
}

void BattleAnimationApplier::OnInject() {
    _reversibleAnimationApplier->Revert();
}

// With the default flags the animation is applied here and reverted at the end. Inverted, it is
// reverted here and applied at the end.
void BattleAnimationApplier::OnBattleStarted() {
    if (_apply && !_invert) _reversibleAnimationApplier->Apply();
    if (_revert && _invert) _reversibleAnimationApplier->Revert();
}

void BattleAnimationApplier::OnBattleEnded() {
    // Reverting comes before applying, so that an inverted applier with both flags set leaves the
    // battle with its animation applied.
    if (_revert) _reversibleAnimationApplier->Revert();
    if (_apply && _invert) _reversibleAnimationApplier->Apply();
}

void BattleRoomMusicFx::Describe(Fields& fields) {
    fields.Required("music", _music);
}

void BattleRoomMusicFx::OnBattleStarted() {
    CrossFade(*backgroundMusic->soundItem(), *_music);
}

void BattleRoomMusicFx::OnBattleEnded() {
    CrossFade(*_music, *backgroundMusic->soundItem());
}

void CameraBattleFx::Describe(Fields& fields) {
    fields.Required("cameraBattleStarted", _cameraBattleStarted);
}

void ResetPlayerBattleFx::OnBattleStarted() {
    // The player may hold no weapon at this moment, in which case nothing is reset.
    if (const Ref<Weapon> weapon = playerView->weaponModule()->currentWeapon()) weapon->ResetBulletsAmount(true);
}

}  // namespace GameCore
