/*
 * Pops a badge in and out by scaling it, with _shown as the wanted state that turns repeated calls
 * into no-ops. The talents badge sets that state from CanDraw, asked at injection, on hard
 * currency changes and when a draw ends.
 */
#include "game/menu/NotifierView.h"

#include "framework/wallet/CurrencyModel.h"
#include "game/talents/DrawTalentButton.h"

namespace GameCore {
namespace {

constexpr float PopSeconds = 0.5f;

}  // namespace

REGISTER_TYPE(NotifierView);
REGISTER_TYPE(TalentsSectionNotifier);

void NotifierView::Describe(Fields& fields) {
    fields.Required("visual", _visual);
}

void NotifierView::OnCreate() {
    // On an object that starts inactive, the badge may have been asked for already.
    _visual->SetActive(_shown);
}

void NotifierView::ShowNotifier() {
    if (std::exchange(_shown, true)) return;
    // A shrink still under way would otherwise finish and switch the badge off after it was asked
    // for.
    _scaleTween.Kill();
    _visual->SetActive(true);
    _visual->SetLocalScale(0);
    _scaleTween = Tween::Scale(_visual, 1, PopSeconds).Ease(Ease::OutBack).Link(this);
}

void NotifierView::HideNotifier() {
    if (!std::exchange(_shown, false)) return;
    _scaleTween.Kill();
    // The visual stays active until the shrink is done, since switching it off at once would hide
    // the animation.
    _scaleTween = Tween::Scale(_visual, 0, PopSeconds).Ease(Ease::InBack).Link(this).OnComplete([this] {
        _visual->SetActive(false);
    });
}

Listeners TalentsSectionNotifier::GetListeners() {
    return {hardCurrencyModel->onChange().On(this, &TalentsSectionNotifier::Actualize),
            drawTalentButton->onDrawEnded.On(this, &TalentsSectionNotifier::Actualize)};
}

void TalentsSectionNotifier::Actualize() {
    if (drawTalentButton->CanDraw()) {
        ShowNotifier();
    } else {
        HideNotifier();
    }
}

}  // namespace GameCore
