#pragma once

#include "game/Game.h"

namespace Vormex {
class AnimationApplier;
class HardCurrencyModel;
class IHapticService;
class SoundItem;
}  // namespace Vormex

namespace GameCore {

class HcSpawnManager;
class PlayerView;
class TreasureRoom;

/// The chest of a treasure room: the character is placed before it and opens it, and its gems spill out.
class TreasureChestView : public InjectableMono {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    void OnTriggerEnter(Collider& other) override;
    void OpenChest();
    // Events of the chest's animation.
    void OnLidStartOpen();
    void OnChestOpened();

    /// The whole sequence is over.
    TheSignal<> onChestOpened;

protected:
    void OnCreate() override { _interactZone->SetActive(false); }
    Listeners GetListeners() override;

private:
    void Unlatch();
    void SpillGems(int amount);
    void End();

    int _maxModelsAmount = 35;
    Ref<SceneObject> _interactZone;
    Ref<AnimationApplier> _chestAnim;
    Ref<AnimationApplier> _playerAnim;
    float _delayAfterPlayerAnim = 0;
    Ref<SceneObject> _playerPoint;
    Ref<SceneObject> _spawnPoint;
    float _jumpRange = 0;
    float _delayStartOpen = 0;
    float _delayEnd = 0;
    Ref<SceneObject> _openedVfx;
    Ref<SceneObject> _glowVfx;
    Ref<SceneObject> _cam;
    Ref<SoundItem> _openSoundItem;
    Ref<SoundItem> _openLidSoundItem;
    Ref<SoundItem> _openedSoundItem;
    Injected<PlayerView> playerView{this};
    Injected<HcSpawnManager> hcSpawnManager{this};
    Injected<HardCurrencyModel> hardCurrencyModel{this};
    Injected<IHapticService> hapticService{this};
    bool _used = false;
    InParents<TreasureRoom> _room{this};
};

}  // namespace GameCore
