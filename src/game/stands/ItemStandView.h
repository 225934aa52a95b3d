#pragma once

#include "game/character/PlayerTriggerView.h"

namespace Vormex {
class AnimationApplier;
class ParticlePool;
class SoundItem;
}  // namespace Vormex

namespace GameCore {

class PlayerView;
class RoomView;
class SelectItemPopUp;

/// A stand that shows its popup while the character stands at it, and hands its one item over when that is selected.
class ItemStandView : public PlayerTriggerView {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    virtual Ref<SelectItemPopUp> popUp() const = 0;
    int price() const { return _price; }
    bool isOnOffer() const { return !_isHided && !_isSelected; }
    void Hide();

    /// The item was taken.
    TheSignal<> onSelect;

protected:
    virtual void FillPopUp() = 0;
    /// Gives the item, and ends with FinishTaking.
    virtual void Take() = 0;

    Listeners GetListeners() override;
    void OnPlayerEnter() override;
    void OnPlayerExit() override;

    void SetTerms(int price, bool disappearOnRoomEnd);
    void PlayTakenEffects();
    void FinishTaking();

    Injected<Container> diContainer{this};
    Injected<PlayerView> playerView{this};

private:
    void OnRoomEnded();

    Ref<SceneObject> _interactZone;
    Ref<AnimationApplier> _onEnterAnimation;
    bool _playerEffectParticle = false;
    Ref<ParticlePool> _playerEffectPool;
    Ref<SoundItem> _effectSound;
    InParents<RoomView> _room{this};
    int _price = 0;
    bool _isPlayerEntered = false;
    bool _isHided = false;
    bool _isSelected = false;
    bool _disappearOnRoomEnd = false;
};

}  // namespace GameCore
