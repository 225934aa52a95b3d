/*
 * Opens the settings pop-up on a click and, where a pause controller is bound, holds a pause until
 * the pop-up has finished hiding.
 */
#include "game/menu/SettingsButton.h"

#include "framework/locks/PauseController.h"

namespace GameCore {

REGISTER_TYPE(SettingsButton);

void SettingsButton::Describe(Fields& fields) {
    fields.Required("button", _button);
}

void SettingsButton::OnClick() {
    const Ref<SettingsPopUp> popup = _popup.Get();
    // Checked before pausing, for without a pop-up no hide signal would come to lift the pause.
    if (!popup) {
        Log::Error("The scene has a settings button but no settings popup.");
        return;
    }
    if (pauseController) pauseController->Pause(this);
    popup->isIndependentTweensUpdate = true;
    popup->Show();
    popup->hideCompleted.Once(this, &SettingsButton::OnSettingsHidden);
}

void SettingsButton::OnSettingsHidden() {
    if (pauseController) pauseController->Resume(this);
}

}  // namespace GameCore
