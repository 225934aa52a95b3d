#pragma once

#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/Game.h"

namespace Vormex {
class XpCurrencyPresenter;
}

namespace GameCore {

class RankController;

/// Shows the rank and the way to the next one on the HUD.
class RankDisplay : public InjectableMono {
public:
    void Describe(Fields& fields) override;

    void InjectStart() override { ValidateDisplay(); }
    void ValidateDisplay();
    void CheatAddXp110();

protected:
    Listeners GetListeners() override;

private:
    Ref<Text> _rankText;
    Ref<Slider> _xpSlider;
    Ref<Text> _xpText;
    Injected<XpCurrencyPresenter> xpCurrencyPresenter{this};
    Injected<RankController> rankController{this};
    Tween _sliderTween;
};

}  // namespace GameCore
