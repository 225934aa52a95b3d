/*
 * Keeps the shield display in step with a ShieldModule. ShieldBar hears each shield change, slides
 * its fill, shows or hides itself and then raises its own onChange, which makes ShieldBarAutoHider
 * fade its group in for a while. ShieldBarTextUpdater listens to the module directly instead. The
 * _isHidden flag holds the state last asked for, so it runs ahead of the visible alpha during a
 * fade.
 */
#include "game/character/ShieldBar.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/Wiring.h"
#include "game/character/BarTiming.h"
#include "game/character/ShieldModule.h"

namespace GameCore {

REGISTER_TYPE(ShieldBar);
REGISTER_TYPE(ShieldBarAutoHider);
REGISTER_TYPE(ShieldBarTextUpdater);

void ShieldBar::Describe(Fields& fields) {
    fields.Required("shieldModule", _shieldModule);
    fields.Optional("canvasGroup", _canvasGroup);
    fields.Optional("layoutElement", _layoutElement);
    fields.Optional("slider", _slider);
}

Ref<ShieldModule> ShieldBar::shield() const {
    return _shieldModule;
}

void ShieldBar::Show(Identity sender) {
    // Each sender lifts only its own block. After Hide from A and from B, Show from A just removes
    // A's entry, and Show from B also starts the fade in.
    showBlocker.Remove(sender);
    if (!showBlocker.isBlocked()) SetHidden(false);
}

void ShieldBar::Hide(Identity sender) {
    showBlocker.Add(sender);
    SetHidden(true);
}

void ShieldBar::OnInjectComplete() {
    Actualize(_shieldModule->amount());
}

Listeners ShieldBar::GetListeners() {
    return {_shieldModule->onShieldChange.On(this, &ShieldBar::Actualize)};
}

void ShieldBar::OnEnable() {
    InjectableMono::OnEnable();
    const float amount = _shieldModule->amount();
    // The flag follows the alpha, or a shield gained right now would stay invisible.
    _isHidden = amount <= 0;
    // Alpha, layout and fill are set at once, without tweens, so the bar comes back showing the
    // present amount and not a stale one.
    if (_canvasGroup) _canvasGroup->alpha = _isHidden ? 0 : 1;
    if (_layoutElement) _layoutElement->ignoreLayout = _isHidden;
    if (_slider) _slider->SetValue(FillOf(amount));
}

void ShieldBar::OnDisable() {
    InjectableMono::OnDisable();
    // Blocks do not outlive a disable; a sender that still wants the bar hidden must call Hide
    // again afterwards.
    showBlocker.ClearAll();
}

void ShieldBar::Actualize(float currentShield) {
    // A gained shield reveals the bar before the slide starts, so the filling can be seen.
    if (currentShield > 0 && _isHidden) SetHidden(false);

    // With a slider, this runs only after the slide, so the bar is seen draining to zero before it
    // fades. Without one there is nothing to wait for and it runs at once.
    const auto hideIfEmpty = [this, currentShield] {
        if (currentShield <= 0 && !_isHidden) SetHidden(true);
    };
    if (_slider) {
        Tween::Kill(_slider);
        UiTween::Slide(_slider, FillOf(currentShield), BarTiming::SlideSeconds).Link(this).OnComplete(hideIfEmpty);
    } else {
        hideIfEmpty();
    }
    onChange.Dispatch();
}

float ShieldBar::FillOf(float currentShield) const {
    const float maximum = _shieldModule->maxShieldAmount();
    // A maximum of 0 gives an empty bar instead of a division by zero; 12 of 30 gives 0.4.
    return maximum > 0 ? currentShield / maximum : 0;
}

void ShieldBar::SetHidden(bool hidden) {
    _isHidden = hidden;
    // The layout place is given up or taken back immediately, while the alpha takes FadeSeconds to
    // follow. A bar without a canvas group changes its layout only.
    if (_layoutElement) _layoutElement->ignoreLayout = hidden;
    if (!_canvasGroup) return;
    Tween::Kill(_canvasGroup);
    UiTween::Fade(_canvasGroup, hidden ? 0 : 1, BarTiming::FadeSeconds).Id(this);
}

void ShieldBarAutoHider::Describe(Fields& fields) {
    fields.Required("hideGroup", _hideGroup);
    fields.Required("hideDelay", _hideDelay).AtLeast(0);
}

void ShieldBarAutoHider::Check(const Checker& check) {
    CheckFound(check, _shieldBar);
}

void ShieldBarAutoHider::OnEnable() {
    _hideGroup->alpha = 0;
    _shieldBar->onChange.On(this, &ShieldBarAutoHider::ShowForAWhile);
}

void ShieldBarAutoHider::OnDisable() {
    _shieldBar->onChange.Off(this, &ShieldBarAutoHider::ShowForAWhile);
}

void ShieldBarAutoHider::ShowForAWhile() {
    // Each change restarts the wait. With a delay of 2 seconds and changes at 0 and 1.5, the fade
    // out begins at 3.5. The delay counts from the start of the fade in, not from its end.
    _hideDelayTween.Kill();
    FadeTo(1);
    _hideDelayTween = Tween::DelayedCall(this, _hideDelay, [this] { FadeTo(0); });
}

void ShieldBarAutoHider::FadeTo(float alpha) {
    _alphaTween.Kill();
    _alphaTween = UiTween::Fade(_hideGroup, alpha, BarTiming::FadeSeconds);
}

void ShieldBarTextUpdater::Describe(Fields& fields) {
    fields.Optional("healthText", _healthText);
}

void ShieldBarTextUpdater::Check(const Checker& check) {
    CheckFound(check, _shieldBar);
}

void ShieldBarTextUpdater::OnEnable() {
    // Signals sent while disabled were missed, so the text is brought up to date before listening
    // again.
    Refresh();
    _shieldBar->shield()->onShieldChange.On(this, &ShieldBarTextUpdater::Refresh);
}

void ShieldBarTextUpdater::OnDisable() {
    _shieldBar->shield()->onShieldChange.Off(this, &ShieldBarTextUpdater::Refresh);
}

void ShieldBarTextUpdater::Refresh() {
    const ShieldModule& shield = *_shieldBar->shield();
    if (_healthText) _healthText->text = fmt::format("{}/{}", ToInt(shield.amount()), ToInt(shield.maxShieldAmount()));
}

}  // namespace GameCore
