/*
 * Draws the rank number, the progress slider and an optional XP text from the wallet's XP and the
 * rank controller. Both signals lead to the same full redraw, so if the XP listener here runs
 * before the controller has a new rank, the rank signal that follows corrects the picture.
 */
#include "game/rank/RankDisplay.h"

#include "framework/helpers/TextFormatter.h"
#include "framework/wallet/CurrencyModel.h"
#include "framework/wallet/CurrencyPresenter.h"
#include "game/rank/RankController.h"
#include "game/rank/RankSettings.h"

namespace GameCore {

REGISTER_TYPE(RankDisplay);

void RankDisplay::Describe(Fields& fields) {
    fields.Required("rankText", _rankText);
    fields.Required("xpSlider", _xpSlider);
    fields.Optional("xpText", _xpText);
}

Listeners RankDisplay::GetListeners() {
    return {xpCurrencyPresenter->model()->onChange().On(this, &RankDisplay::ValidateDisplay),
            rankController->onRankChanged.On(this, &RankDisplay::ValidateDisplay)};
}

void RankDisplay::ValidateDisplay() {
    constexpr float SlideSeconds = 0.25f;
    const int rank = rankController->currentRank();
    // XP gathered since the current rank was reached. With steps 100 and 200 and 150 XP, the rank
    // is 1, 50 is left and the slider goes to 50 / 200 = 0.25.
    const float xpInRank =
        xpCurrencyPresenter->model()->amount() - RankSettings::data()->GetFullRequiredXpForRank(rank);
    _rankText->text = std::to_string(rank);

    // A slide still running would go on writing its old target over the new value.
    _sliderTween.Kill();
    const float target = xpInRank / rankController->nextRankXp();
    if (_xpSlider->Value() < target) {
        _sliderTween = UiTween::Slide(_xpSlider, target, SlideSeconds).Link(this);
    } else {
        // A fall, as after a rank-up, is set at once instead of sliding backwards.
        _xpSlider->SetValue(target);
    }

    if (!_xpText) return;
    _xpText->text = TextFormatter::ResourceCountIdleFormat(FloorToInt(xpInRank)) + "/" +
                    TextFormatter::ResourceCountIdleFormat(FloorToInt(rankController->nextRankXp()));
}

void RankDisplay::CheatAddXp110() {
    xpCurrencyPresenter->model()->Earn(110, true);
}

}  // namespace GameCore
