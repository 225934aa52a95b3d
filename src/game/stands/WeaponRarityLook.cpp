/*
 * Spreads a weapon's rarity over a group of widgets. The sender passes it to the changers it finds
 * under its object, and each changer looks it up in its own table and copies the matching color,
 * sprite or text into a neighbouring component. One template does this for all three, taking the
 * member to read and the member to write as pointers.
 */
#include "game/stands/WeaponRarityLook.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GameCore {
namespace {

/// Copies one member of the rarity's entry into a neighbouring component, when both are there.
template <class Neighbour, class Entry, class Value, class Owner>
void Show(const Component& changer, const std::vector<Entry>& entries, WeaponRarity rarity, Value Entry::*from,
          Value Owner::*to) {
    // If a rarity is listed twice, the first entry counts.
    const auto entry = std::ranges::find(entries, rarity, &Entry::rarity);
    const Ref<Neighbour> neighbour = changer.GetObject()->Find<Neighbour>();
    // Without an entry for the rarity, the neighbour keeps the look it had before.
    if (entry != entries.end() && neighbour) (*neighbour).*to = (*entry).*from;
}

}  // namespace

REGISTER_TYPE(WeaponRaritySender);
REGISTER_TYPE(WeaponRarityColorChanger);
REGISTER_TYPE(WeaponRaritySpriteChanger);
REGISTER_TYPE(WeaponRarityTextChanger);

void WeaponRaritySender::SendRarity(WeaponRarity rarity) const {
    // Searched anew on each call, so changers added since the last one are reached too.
    for (const auto& changer : GetObject()->FindAllInChildren<IWeaponRarityApperanceChanger>())
        changer->SetRarity(rarity);
}

void WeaponRarityColorData::Describe(Fields& fields) {
    fields.Required("rarity", rarity);
    fields.Required("color", color);
}

void WeaponRarityColorChanger::Describe(Fields& fields) {
    fields.Required("colorData", _colorData);
}

void WeaponRarityColorChanger::SetRarity(WeaponRarity rarity) {
    // The color is a member of Graphic, which Image and Text share, so both are tried and
    // whichever is present gets tinted.
    Show<Image>(*this, _colorData, rarity, &WeaponRarityColorData::color, &Graphic::color);
    Show<Text>(*this, _colorData, rarity, &WeaponRarityColorData::color, &Graphic::color);
}

void WeaponRaritySpriteData::Describe(Fields& fields) {
    fields.Required("rarity", rarity);
    fields.Required("sprite", sprite);
}

void WeaponRaritySpriteChanger::Describe(Fields& fields) {
    fields.Required("spriteData", _spriteData);
}

void WeaponRaritySpriteChanger::SetRarity(WeaponRarity rarity) {
    Show<Image>(*this, _spriteData, rarity, &WeaponRaritySpriteData::sprite, &Image::sprite);
}

void WeaponRarityTextData::Describe(Fields& fields) {
    fields.Required("rarity", rarity);
    fields.Required("text", text);
}

void WeaponRarityTextChanger::Describe(Fields& fields) {
    fields.Required("textData", _textData);
}

void WeaponRarityTextChanger::SetRarity(WeaponRarity rarity) {
    Show<Text>(*this, _textData, rarity, &WeaponRarityTextData::text, &Text::text);
}

}  // namespace GameCore
