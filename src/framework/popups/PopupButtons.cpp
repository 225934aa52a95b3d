/*
 * Connects buttons to popups: one kind looks its popup up by id at each click, the other hides the
 * popup above it and follows that popup's hideBlocker. The close button listens to the blocker
 * only while it is enabled.
 */
#include "framework/popups/PopupButtons.h"

namespace Vormex {
namespace {

constexpr float ShrinkSeconds = 0.35f;

}  // namespace

REGISTER_TYPE(OpenPopupButton);
REGISTER_TYPE(ClosePopupButton);

void OpenPopupButton::Describe(Fields& fields) {
    fields.Required("id", _id).NotEmpty();
}

void OpenPopupButton::OnClick() {
    if (const Ref<BasePopup> popup = popupStorage->Get(_id)) {
        popup->Show();
    } else {
        Log::Error(fmt::format("{} opens \"{}\", and there is no such popup.", GetObject()->Path(), _id));
    }
}

void ClosePopupButton::Check(const Checker& check) {
    ButtonListener::Check(check);
    check.That(_popup.Get(), "a close button must stand inside a popup");
}

void ClosePopupButton::OnEnable() {
    ButtonListener::OnEnable();
    Blocker& blocker = _popup->hideBlocker;
    _blockerListeners = {blocker.onBlock.On(this, &ClosePopupButton::OnHideBlock),
                         blocker.onUnblock.On(this, &ClosePopupButton::OnHideUnblock)};
    // The blocker may have changed while the button was disabled and not listening, so its present
    // state is read here.
    SetUsable(!blocker.isBlocked());
}

void ClosePopupButton::OnDisable() {
    ButtonListener::OnDisable();
    _blockerListeners.Off();
}

void ClosePopupButton::SetUsable(bool usable) {
    _hideTween.Kill();
    // Takes effect at once, so a button that is still shrinking can't be clicked.
    button()->interactable = usable;
    _hideTween = Tween::Scale(GetObject(), usable ? 1 : 0, ShrinkSeconds).Ease(usable ? Ease::OutBack : Ease::InBack);
}

}  // namespace Vormex
