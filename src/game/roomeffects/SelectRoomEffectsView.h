#pragma once

#include "framework/popups/PopupStorage.h"
#include "game/character/PlayerTriggerView.h"
#include "game/roomeffects/RoomEffectsConfig.h"
#include "game/roomeffects/SelectRoomEffectPopUp.h"

namespace GameCore {

class RoomView;

/// The stand at which the player picks a room-effect variant, which then holds until the room ends.
class SelectRoomEffectsView : public PlayerTriggerView {
public:
    void Describe(Fields& fields) override;

    void SetData(Ref<RoomEffectsConfig> config) { _roomEffectsConfig = config; }
    void OnSelectEffect(RoomEffectsVariantRef variant);
    void Hide();
    void RemoveEffects();

    TheSignal<> onSelectedEffects;

protected:
    Listeners GetListeners() override;
    void OnPlayerEnter() override;

private:
    Ref<SceneObject> _visible;
    PopupOf<SelectRoomEffectPopUp> _popUp{this};
    Injected<Container> diContainer{this};
    InParents<RoomView> roomView{this};
    std::vector<Ref<SelectableUpgradeAction>> _currentActions;
    Ref<RoomEffectsConfig> _roomEffectsConfig;
};

}  // namespace GameCore
