#pragma once

#include "framework/popups/PopupStorage.h"
#include "framework/widgets/ButtonListener.h"
#include "game/Game.h"

namespace Vormex {
class PauseController;
}

namespace GameCore {

/// Opens the settings, and keeps the game paused until they have closed.
class SettingsButton : public ButtonListener {
public:
    void Describe(Fields& fields) override;
    Ref<Button> button() const override { return _button; }
    void OnClick() override;

private:
    void OnSettingsHidden();

    Ref<Button> _button;
    PopupOf<SettingsPopUp> _popup{this};
    InjectedIfBound<PauseController> pauseController{this};
};

}  // namespace GameCore
