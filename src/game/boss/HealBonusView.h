#pragma once

#include "engine/tween/Tween.h"
#include "framework/pools/Pool.h"
#include "game/character/PlayerTriggerView.h"

namespace Vormex {
class ParticlePool;
class SoundItem;
}  // namespace Vormex

namespace GameCore {

class PlayerView;

/// A pooled pickup that heals the character.
class HealBonusView : public PlayerTriggerView, public IPoolItem<HealBonusView> {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    void SetHealAmount(float amount) { _healAmount = amount; }
    void Show();
    /// Shrinks away and goes back to its pool.
    void Hide();
    /// Counts for this appearance only.
    void HideAfter(float seconds);
    void Heal();

protected:
    void OnPlayerEnter() override;

private:
    bool _playerEffectParticle = false;
    Ref<ParticlePool> _playerEffectPool;
    Ref<SoundItem> _effectSound;
    Injected<PlayerView> playerView{this};
    bool _isHided = false;
    float _healAmount = 0;
    Tween _showTween;
    Tween _vanishTimer;
};

}  // namespace GameCore
