#include "framework/popups/PopupGuard.h"

namespace Vormex {

void PopupGuard::Construct() {
    _popup->showStarted.On(this, &PopupGuard::OnShowStarted);
    _popup->hideCompleted.On(this, &PopupGuard::OnHideCompleted);
}

void PopupGuard::OnShowStarted() {
    // A scene may lack the other popup; there is nothing to keep hidden then.
    const Ref<BasePopup> other = GetPopupToGuardFrom();
    if (!other) return;
    _previouslyShown = !other->isHidden();
    other->showBlocker.Add(this);
    other->Hide();
}

void PopupGuard::OnHideCompleted() {
    // A popup also reports a hide when it is injected, which may be before the other one has registered.
    const Ref<BasePopup> other = GetPopupToGuardFrom();
    if (!other) return;
    other->showBlocker.Remove(this);
    if (_previouslyShown) other->Show();
    _previouslyShown = false;
}

}  // namespace Vormex
