/*
 * Fills the popup with a talent's card and description before showing it; the presenter on a card
 * passes that card's config along on a tap.
 */
#include "game/talents/TalentCardInfoPopup.h"

#include "engine/ui/Text.h"
#include "game/Wiring.h"
#include "game/talents/TalentCardView.h"
#include "game/talents/TalentsManager.h"

namespace GameCore {

REGISTER_TYPE(TalentCardInfoPopup);
REGISTER_TYPE(TalentCardInfoPresenter);

void TalentCardInfoPopup::Describe(Fields& fields) {
    TypePopup::Describe(fields);
    fields.Required("card", _card);
    fields.Required("description", _description);
}

void TalentCardInfoPopup::Show(Ref<TalentConfig> config) {
    // The model is used without a test, so the config must belong to the talents group; GetModel
    // finds nothing for others.
    const Ref<TalentModel> model = talentsManager->GetModel(config);
    _description->text = model->GetDescription();
    _card->Initialize(config, model->count());
    Show();
}

void TalentCardInfoPresenter::Describe(Fields& fields) {
    fields.Required("button", _button);
}

void TalentCardInfoPresenter::Check(const Checker& check) {
    CheckFound(check, _card);
}

void TalentCardInfoPresenter::OnClick() {
    // A face-down card has no config, and the tap then does nothing.
    if (_card->config()) _popup.Get()->Show(_card->config());
}

}  // namespace GameCore
