#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"

namespace Vormex {

/// A cover over the whole screen with a bar that fills and says how far, in percent.
class LoadingScreen : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    void InitSlider(float value);
    /// Replaces a fill that is still running, whose callback then never comes.
    void SetSlider(float targetValue, float duration, Tween::Callback complete = {});
    void Show();
    void Hide(bool animate);

    TheSignal<> onHideStarted;
    TheSignal<> onHiden;

protected:
    virtual void OnShow() {}
    virtual void OnHide() {}

private:
    void CompleteHide();

    Ref<Slider> _slider;
    Ref<Text> _sliderText;
    OnSelf<CanvasGroup> _canvasGroup{this};
    Tween _fill;
};

/// The bar in the scene that is being left.
class PreLoadingScreen : public LoadingScreen {
public:
    using LoadingScreen::Show;
    void Show(Tween::Callback onComplete);
    /// With `init` the bar starts from 0, else from where it stands.
    void Show(float targetAmount, Tween::Callback onComplete, bool init);
    void Show(float targetAmount, float duration, bool init, Tween::Callback onComplete);
};

/// The bar in the scene that has just loaded; it fades away once it is full.
class PostLoadingScreen : public LoadingScreen {
public:
    using LoadingScreen::Show;
    void Show(float startAmount);
};

}  // namespace Vormex
