/*
 * Performs one draw each time the popup's content is enabled: it picks a talent, stores the
 * reservation, blocks hiding and fills the cards. The end of the show grants the level and lifts
 * the block. Should the game stop in between, the stored reservation is granted when
 * TalentsManager is next injected.
 */
#include "game/talents/TalentDrawer.h"

#include "engine/ui/Text.h"
#include "framework/animation/AnimationApplier.h"
#include "game/Wiring.h"
#include "game/talents/TalentCardView.h"
#include "game/talents/TalentsManager.h"

namespace GameCore {

REGISTER_TYPE(TalentCardDrawPopup);
REGISTER_TYPE(TalentDrawer);

void TalentDrawer::Describe(Fields& fields) {
    fields.Required("resultCard", _resultCard);
    fields.Required("descriptionTitle", _descriptionTitle);
    fields.Required("ownCard", _ownCard);
    fields.Required("upgradedCard", _upgradedCard);
    fields.Required("upgradeAnimation", _upgradeAnimation);
}

void TalentDrawer::Check(const Checker& check) {
    CheckFound(check, _popup);
}

void TalentDrawer::OnInject() {
    _popup->showCompleted.On(this, &TalentDrawer::OnShowCompleted);
}

void TalentDrawer::OnEnable() {
    InjectableMono::OnEnable();
    const Ref<TalentModel> target = Pick();
    if (!target) return;
    // Reserved before the cards are filled, so what the player sees is already owed to them.
    talentsManager->Reserve(target);
    _popup->hideBlocker.Add(this);
    Present(*target);
}

Ref<TalentModel> TalentDrawer::Pick() const {
    const std::vector<Ref<TalentModel>> candidates = talentsManager->growableModels();
    // With every talent at its maximum, any of them may be picked, so the popup still has
    // something to show; GrantReserved then adds no level.
    return ArrayExtensions::Random(candidates.empty() ? talentsManager->models() : candidates);
}

void TalentDrawer::Present(const TalentModel& model) {
    // The level is granted only after the show, so the new one is worked out here: level 1 of 3
    // previews 2, and 3 of 3 stays 3.
    const int newLevel = std::min(model.config->maxLevel(), model.count() + 1);
    if (model.isOwned()) {
        _ownCard->Initialize(model.config, model.count());
        _upgradedCard->Initialize(model.config, newLevel);
    }
    _resultCard->Initialize(model.config, 1);
    _upgradeAnimation->ApplyBool(model.isOwned());
    _descriptionTitle->text = model.GetDescription(newLevel);
}

void TalentDrawer::OnShowCompleted() {
    talentsManager->GrantReserved();
    _popup->hideBlocker.Remove(this);
}

}  // namespace GameCore
