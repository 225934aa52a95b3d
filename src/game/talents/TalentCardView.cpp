/*
 * Shows a talent on a reusable card, where the stored config decides the side: with one the front
 * is active, without one the back. Initialize fills the whole face, and the rarity goes two ways,
 * to the background through TalentCardRarity and to the label's text and colour.
 */
#include "game/talents/TalentCardView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Wiring.h"

namespace GameCore {

REGISTER_TYPE(TalentCardView);
REGISTER_TYPE(TalentCardRarity);

void TalentCardView::TalentRarityData::Describe(Fields& fields) {
    fields.Required("rarity", rarity);
    fields.Required("color", color);
}

void TalentCardView::Describe(Fields& fields) {
    fields.Required("front", _front);
    fields.Required("back", _back);
    fields.Required("bg", _bg);
    fields.Required("icon", _icon);
    fields.Required("pictogram", _pictogram);
    fields.Required("cardRarity", _cardRarity);
    fields.Required("title", _title);
    fields.Required("rarity", _rarity);
    fields.Required("stars", _stars);
    fields.Optional("rarityDatas", _rarityDatas);
}

void TalentCardView::Initialize(Ref<TalentConfig> config, int level) {
    Turn(config);
    _icon->sprite = config->icon;
    _pictogram->sprite = config->pictogram;
    // Set both ways, because a pooled card may have shown a talent with a pictogram before one
    // without.
    _pictogram->GetObject()->SetActive(bool(config->pictogram));
    _title->text = config->title;
    ShowRarity(config->rarity);
    // Every star is set, so none stays lit from an earlier use. With three stars, level 2 gives
    // on, on, off; a level above the number of stars lights them all.
    for (int i = 0; i < ArrayExtensions::Count(_stars); ++i) _stars[i]->SetActive(i < level);
}

void TalentCardView::Turn(Ref<TalentConfig> config) {
    _config = config;
    _front->SetActive(bool(config));
    _back->SetActive(!config);
}

void TalentCardView::ShowRarity(Rarity rarity) {
    _cardRarity->SetRarity(rarity);
    _rarity->text = fmt::format("({})", EnumName(rarity));
    const auto data = std::ranges::find(_rarityDatas, rarity, &TalentRarityData::rarity);
    // The list is optional: a rarity without an entry leaves the label's colour as it was.
    if (data != _rarityDatas.end()) _rarity->color = data->color;
}

void TalentCardRarity::Describe(Fields& fields) {
    fields.Required("commonBg", _commonBg);
    fields.Required("rareBg", _rareBg);
    fields.Required("epicBg", _epicBg);
}

void TalentCardRarity::Check(const Checker& check) {
    CheckFound(check, _card);
}

void TalentCardRarity::SetRarity(Rarity rarity) {
    // Any rarity other than Epic and Rare gets the common background, Fine included.
    _card->bg()->sprite = rarity == Rarity::Epic ? _epicBg : rarity == Rarity::Rare ? _rareBg : _commonBg;
}

}  // namespace GameCore
