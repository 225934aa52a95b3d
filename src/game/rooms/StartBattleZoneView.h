#pragma once

#include "engine/tween/Tween.h"
#include "game/character/PlayerTriggerView.h"

namespace GameCore {

class PlayerView;

/// Slides the character onto a spot and turns its model the way the spot faces.
Tween PlaceCharacter(const PlayerView& player, const SceneObject& spot);

/// The circle that a battle waits for the character to step into.
class StartBattleZoneView : public PlayerTriggerView {
public:
    void Describe(Fields& fields) override;
    void Hide();

    TheSignal<> onPlayerEntered;

protected:
    void OnPlayerEnter() override;

private:
    Ref<SceneObject> _visible;
    Injected<PlayerView> playerView{this};
};

}  // namespace GameCore
