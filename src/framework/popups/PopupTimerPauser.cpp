/*
 * Ties the popup's show and hide signals to a matching pause and resume, passing the same popup to
 * both calls so that they pair up.
 */
#include "framework/popups/PopupTimerPauser.h"

#include "framework/locks/PauseController.h"

namespace Vormex {

REGISTER_TYPE(PopupTimerPauser);

void PopupTimerPauser::Check(const Checker& check) {
    check.That(basePopup().Get(), "there must be a popup on the same object");
}

Listeners PopupTimerPauser::GetListeners() {
    return {basePopup()->showStarted.On(this, [this] { pauseController->Pause(basePopup()); }),
            basePopup()->hideStarted.On(this, [this] { pauseController->Resume(basePopup()); })};
}

}  // namespace Vormex
