/*
 * Looks up the visuals of a rarity in the settings and puts them on the card's images, title and
 * line effect.
 */
#include "game/upgrades/SelectableUpgradeViewRarityValidator.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEffect.h"
#include "game/upgrades/SelectUpgradeSettings.h"

namespace GameCore {

REGISTER_TYPE(SelectableUpgradeViewRarityValidator);

void SelectableUpgradeViewRarityValidator::Describe(Fields& fields) {
    fields.Required("bgImage", _bgImage);
    fields.Required("rarityImage", _rarityImage);
    fields.Required("rollBG", _rollBG);
    fields.Required("rarityText", _rarityText);
    fields.Required("bgLineEffect", _bgLineEffect);
}

// Overwrites all that it dresses, so it can be called repeatedly during a spin. A rarity without
// an entry leaves an empty title and no sprites.
void SelectableUpgradeViewRarityValidator::SetRarity(Rarity rarity) {
    const auto look = SelectUpgradeSettings::data()->GetRarityVisualData(rarity);
    _rarityText->text = look.title;
    _bgImage->sprite = look.bgIcon;
    _rarityImage->sprite = _rollBG->sprite = look.rarityBgIcon;
    _bgLineEffect->shadowColor = look.effectColor;
}

}  // namespace GameCore
