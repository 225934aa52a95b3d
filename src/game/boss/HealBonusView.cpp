/*
 * Grows a pickup into view, heals the player on touch, then shrinks it and returns it to its pool.
 * A touch and the vanish timer both end in Hide, and the hidden flag lets only the first of them
 * count.
 */
#include "game/boss/HealBonusView.h"

#include "framework/pools/ParticlePool.h"
#include "framework/sound/SoundItem.h"
#include "game/character/HealthModule.h"
#include "game/character/PlayerView.h"

namespace GameCore {

REGISTER_TYPE(HealBonusView);

namespace {
constexpr float ScaleSeconds = 0.35f;
}  // namespace

void HealBonusView::Describe(Fields& fields) {
    fields.Optional("playerEffectParticle", _playerEffectParticle);
    fields.Optional("playerEffectPool", _playerEffectPool);
    fields.Optional("effectSound", _effectSound);
}

void HealBonusView::Check(const Checker& check) {
    PlayerTriggerView::Check(check);
    check.That(!_playerEffectParticle || _playerEffectPool, "playerEffectParticle needs a playerEffectPool");
}

void HealBonusView::Show() {
    // A pooled object comes back with the flag still set from its last Hide.
    _isHided = false;
    GetObject()->SetLocalScale(0);
    _showTween = Tween::Scale(GetObject(), 1.0f, ScaleSeconds).Ease(Ease::OutBack);
}

void HealBonusView::Hide() {
    // A second call would start another shrink and return the same object to the pool twice.
    if (std::exchange(_isHided, true)) return;
    // A timer left running could hide the object during its next appearance.
    _vanishTimer.Kill();
    _showTween.Kill();
    Tween::Scale(GetObject(), 0.0f, ScaleSeconds).Ease(Ease::InBack).Link(this).OnComplete([this] {
        GetObject()->SetActive(false);
        if (pool) pool->Return(this);
    });
}

void HealBonusView::HideAfter(float seconds) {
    _vanishTimer.Kill();
    _vanishTimer = Tween::DelayedCall(this, seconds, [this] { Hide(); });
}

void HealBonusView::Heal() {
    playerView->healthModule()->Heal(_healAmount);
    if (_playerEffectParticle) _playerEffectPool->PlayInWorld(playerView->GetObject()->Position());
    if (_effectSound) _effectSound->Play();
}

void HealBonusView::OnPlayerEnter() {
    // The object stays active while it shrinks, so without this check a new touch would heal
    // again.
    if (_isHided) return;
    Heal();
    Hide();
}

}  // namespace GameCore
