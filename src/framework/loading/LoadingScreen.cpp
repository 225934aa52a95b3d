/*
 * Fills a percentage bar on a full-screen cover and tells listeners when the cover goes. Showing a
 * screen activates the object first, then SetSlider runs a tween that feeds each value to
 * InitSlider, so bar and text move together. The first screen reports a full bar through the
 * caller's callback; the second hides itself when its fill ends.
 */
#include "framework/loading/LoadingScreen.h"

#include "engine/ui/UiTweens.h"
#include "framework/loading/LoadingSettings.h"

namespace Vormex {
namespace {

constexpr float FadeSeconds = 0.5f;

}  // namespace

REGISTER_TYPE(LoadingScreen);
REGISTER_TYPE(PreLoadingScreen);
REGISTER_TYPE(PostLoadingScreen);

void LoadingScreen::Describe(Fields& fields) {
    fields.Required("slider", _slider);
    fields.Required("sliderText", _sliderText);
}

void LoadingScreen::Check(const Checker& check) {
    check.That(_canvasGroup.Get(), "a loading screen needs a CanvasGroup on the same object");
}

void LoadingScreen::InitSlider(float value) {
    _slider->SetValue(value);
    // The value is already a percentage, not a fraction: 70 reads "70%".
    _sliderText->text = fmt::format("{}%", ToInt(value));
}

void LoadingScreen::SetSlider(float targetValue, float duration, Tween::Callback complete) {
    _fill.Kill();
    _fill = Tween::Value(_slider, _slider->Value(), targetValue, duration, [this](float value) { InitSlider(value); })
                .Ease(Ease::Linear)
                .Link(this);
    if (complete) _fill.OnComplete(std::move(complete));
}

void LoadingScreen::Show() {
    GetObject()->SetActive(true);
    _canvasGroup->alpha = 1;
    OnShow();
}

void LoadingScreen::Hide(bool animate) {
    onHideStarted.Dispatch();
    // Without animation both signals are raised inside this call, and OnHide is not called.
    if (!animate) return CompleteHide();
    // Ends a fade begun by an earlier call, so that two fades don't both end in CompleteHide.
    Tween::Kill(this);
    UiTween::Fade(_canvasGroup, 0, FadeSeconds).Id(this).Link(this).OnComplete([this] { CompleteHide(); });
    OnHide();
}

void LoadingScreen::CompleteHide() {
    GetObject()->SetActive(false);
    onHiden.Dispatch();
}

void PreLoadingScreen::Show(Tween::Callback onComplete) {
    Show(LoadingSettings::data()->preLoadingAmount, std::move(onComplete), true);
}

void PreLoadingScreen::Show(float targetAmount, Tween::Callback onComplete, bool init) {
    Show(targetAmount, LoadingSettings::data()->preLoadingDuration, init, std::move(onComplete));
}

void PreLoadingScreen::Show(float targetAmount, float duration, bool init, Tween::Callback onComplete) {
    // The bar is emptied before the cover appears, so its old value never shows.
    if (init) InitSlider(0);
    Show();
    SetSlider(targetAmount, duration, std::move(onComplete));
}

void PostLoadingScreen::Show(float startAmount) {
    const Ref<LoadingSettings> settings = LoadingSettings::data();
    Show();
    InitSlider(startAmount);
    SetSlider(settings->postLoadingAmount, settings->postLoadingDuration, [this] { Hide(true); });
}

}  // namespace Vormex
