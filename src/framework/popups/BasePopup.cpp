/*
 * Fades a popup in and out and tells subclasses, through hooks, and listeners, through signals,
 * when each phase starts and ends. Show and Hide flip _isHidden first and then start a tween,
 * whose end runs CompleteShow or CompleteHide. ShowInternal and ForceHide set the end state
 * without a tween and leave that flag alone.
 */
#include "framework/popups/BasePopup.h"

#include "engine/ui/UiTweens.h"
#include "framework/popups/PopupStorage.h"

namespace Vormex {
namespace {

constexpr float SlowFadeSeconds = 0.2f;
constexpr float QuickFadeSeconds = 0.15f;
constexpr Vec3 Punch{0.25f};
constexpr float PunchSeconds = 0.35f;
constexpr int PunchVibrato = 3;

}  // namespace

REGISTER_TYPE(DefaultPopup);
REGISTER_TYPE(SettingsPopUp);

void BasePopup::Describe(Fields& fields) {
    fields.Required("content", _content);
    fields.Required("overlay", _overlay);
    fields.Required("graphic", _graphic);
    fields.Optional("punchZoom", _punchZoom);
    fields.Optional("isIndependentTweensUpdate", isIndependentTweensUpdate);
}

void BasePopup::Register(const Container& context) {
    // In a context without a storage the popup still works, but cannot be looked up.
    if (const Ref<PopupStorage> storage = context.Resolve<PopupStorage>()) storage->Add(this);
}

void BasePopup::OnInject() {
    // _isHidden already starts as true, so this brings the content and the alphas in line with it;
    // the hide signals go out as well.
    ForceHide();
}

void BasePopup::Init() {
    SetVisible(false);
    InitPrepare();
}

void BasePopup::Show() {
    if (!_isHidden || showBlocker.isBlocked()) return;
    // Set before the hooks and signals, so that a Show called from one of them returns at once.
    _isHidden = false;
    OnShowStart();
    showStarted.Dispatch();
    _content->SetActive(true);

    // A fade-out that is still running has the same id; left alive, it would pull the alphas the
    // other way.
    Tween::Kill(this);
    const Tween show = Tween::Sequence(this)
                           .Join(UiTween::Fade(_overlay, 1, SlowFadeSeconds).Ease(Ease::Linear))
                           .Join(UiTween::Fade(_graphic, 1, QuickFadeSeconds).Ease(Ease::Linear));
    // The joined parts run side by side, so CompleteShow comes after the longest one: 0.35 seconds
    // with the punch, 0.2 without.
    if (_punchZoom) show.Join(Tween::PunchScale(_graphic->GetObject(), Punch, PunchSeconds, PunchVibrato));
    show.Id(this).Unscaled(isIndependentTweensUpdate).OnComplete([this] { CompleteShow(); });
    // A punch that is cut short would leave the graphic at an odd scale. The lambda keeps its own
    // reference and tests it, as the graphic may be gone by then.
    show.OnKill([graphic = _graphic] {
        if (graphic) graphic->GetObject()->SetLocalScale(1);
    });
}

void BasePopup::Hide() {
    if (_isHidden || hideBlocker.isBlocked()) return;
    _isHidden = true;
    OnHideStart();
    hideStarted.Dispatch();

    Tween::Kill(this);
    Tween::Sequence(this)
        .Join(UiTween::Fade(_overlay, 0, QuickFadeSeconds))
        .Join(UiTween::Fade(_graphic, 0, SlowFadeSeconds).Ease(Ease::Linear))
        .Id(this)
        .Unscaled(isIndependentTweensUpdate)
        .OnComplete([this] { CompleteHide(); });
}

void BasePopup::ShowInternal() {
    SetVisible(true);
    CompleteShow();
}

void BasePopup::ForceHide() {
    hideStarted.Dispatch();
    OnHideComplete();
    SetVisible(false);
    hideCompleted.Dispatch();
    if (popupStorage) popupStorage->onHide.Dispatch(this);
}

void BasePopup::SetVisible(bool visible) {
    _content->SetActive(visible);
    _graphic->alpha = _overlay->alpha = visible ? 1 : 0;
}

void BasePopup::CompleteShow() {
    OnShowComplete();
    showCompleted.Dispatch();
    if (popupStorage) popupStorage->onShow.Dispatch(this);
}

void BasePopup::CompleteHide() {
    OnHideComplete();
    hideCompleted.Dispatch();
    // A listener may have shown the popup again; switching it off then would leave it open but unseen.
    if (_isHidden) _content->SetActive(false);
}

void DefaultPopup::Describe(Fields& fields) {
    BasePopup::Describe(fields);
    fields.Required("id", _id).NotEmpty();
}

}  // namespace Vormex
