/*
 * Binds a slider and a canvas group to a health module and keeps them in step with its events.
 * SetHealthModule swaps the module, FollowModule subscribes and sets the fill at once, and later
 * health changes slide it. Visibility depends on having a module and on no sender blocking the
 * bar. Fill tweens are keyed to the slider and fades to the bar itself, so stopping one leaves the
 * other running.
 */
#include "game/character/HealthBar.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"
#include "game/character/BarTiming.h"
#include "game/character/HealthModule.h"

namespace GameCore {

REGISTER_TYPE(ConfigurableHealthBar);
REGISTER_TYPE(HealthBar);

void ConfigurableHealthBar::Describe(Fields& fields) {
    fields.Optional("canvasGroup", _canvasGroup);
    fields.Optional("slider", _slider);
}

Ref<HealthModule> ConfigurableHealthBar::currentHealthModule() const {
    return _currentHealthModule;
}

Ref<HealthModule> ConfigurableHealthBar::GetCurrentHealthModule() const {
    return _currentHealthModule;
}

void ConfigurableHealthBar::SetHealthModule(Ref<HealthModule> module) {
    ResetVisualsOnce();
    if (module == _currentHealthModule) return;

    _moduleListeners.Off();
    _currentHealthModule = module;
    // An inactive bar only stores a new module, and OnEnable subscribes to it later. Clearing the
    // module takes effect at once either way.
    if (!module || GetObject()->IsActiveInHierarchy()) {
        FollowModule();
        FadeTo(WantedAlpha());
    }
    // Actualize is silent without a slider and is not reached on an inactive bar, so the new
    // binding is announced here as well.
    onChange.Dispatch();
}

void ConfigurableHealthBar::Show(Identity sender) {
    showBlocker.Remove(sender);
    // Another sender may still be hiding the bar, in which case it stays hidden.
    if (WantedAlpha() > 0) FadeTo(1);
}

void ConfigurableHealthBar::Hide(Identity sender) {
    showBlocker.Add(sender);
    FadeTo(0);
}

void ConfigurableHealthBar::OnEnable() {
    ResetVisualsOnce();
    FollowModule();
    if (_canvasGroup) _canvasGroup->alpha = WantedAlpha();
}

void ConfigurableHealthBar::OnDisable() {
    _moduleListeners.Off();
    // Requests to hide do not outlive a disable, so the bar comes back unblocked.
    showBlocker.ClearAll();
    if (_slider) Tween::Complete(_slider);
    Tween::Complete(this);
}

void ConfigurableHealthBar::Actualize(float currentHealth, bool animate) {
    if (!_slider) return;

    // A slide still running towards the old health would compete with the new value.
    Tween::Kill(_slider);
    if (animate && GetObject()->IsActiveInHierarchy()) {
        UiTween::Slide(_slider, FillOf(currentHealth), BarTiming::SlideSeconds).Link(this);
    } else {
        _slider->SetValue(FillOf(currentHealth));
    }
    onChange.Dispatch();
}

void ConfigurableHealthBar::ResetVisualsOnce() {
    // Callable from creation, enabling or binding, whichever comes first. Later calls must not
    // wipe what the bar already shows.
    if (std::exchange(_isInitialized, true)) return;
    if (_slider) _slider->SetValue(0);
    if (_canvasGroup) _canvasGroup->alpha = 0;
}

void ConfigurableHealthBar::FollowModule() {
    _moduleListeners.Off();
    if (_currentHealthModule) {
        _moduleListeners = {_currentHealthModule->onHealthChange.On(this, &ConfigurableHealthBar::OnHealthChange),
                            _currentHealthModule->onDie.On(this, &ConfigurableHealthBar::OnModuleDied)};
    }
    Actualize(_currentHealthModule ? _currentHealthModule->amount() : 0, false);
}

float ConfigurableHealthBar::FillOf(float currentHealth) const {
    if (!_currentHealthModule) return 0;
    const float maximum = _currentHealthModule->maxHealthAmount();
    // Health 30 of 120 fills 0.25, and 150 of 120 is capped at 1. A maximum of 0 skips the
    // division and shows a full bar for any positive health.
    if (maximum > 0) return Clamp01(currentHealth / maximum);
    return currentHealth > 0 ? 1 : 0;
}

float ConfigurableHealthBar::WantedAlpha() const {
    return _currentHealthModule && !showBlocker.isBlocked() ? 1 : 0;
}

void ConfigurableHealthBar::FadeTo(float alpha) {
    if (!_canvasGroup) return;
    Tween::Kill(this);
    UiTween::Fade(_canvasGroup, alpha, BarTiming::FadeSeconds).Id(this);
}

void HealthBar::Describe(Fields& fields) {
    ConfigurableHealthBar::Describe(fields);
    fields.Optional("healthModule", _healthModule);
}

void HealthBar::OnCreate() {
    ConfigurableHealthBar::OnCreate();
    // Goes through SetHealthModule, so a module named in the data is bound like one given at run
    // time.
    if (_healthModule) SetHealthModule(_healthModule);
}

}  // namespace GameCore
