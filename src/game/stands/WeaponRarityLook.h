#pragma once

#include "engine/ui/Sprite.h"
#include "game/weapons/WeaponConfig.h"

namespace GameCore {

/// Something whose look follows the rarity of the weapon on offer.
class IWeaponRarityApperanceChanger {
public:
    virtual ~IWeaponRarityApperanceChanger() = default;
    virtual void SetRarity(WeaponRarity rarity) = 0;
};

/// Tells every changer on and below its object which rarity to show.
class WeaponRaritySender : public Component {
public:
    void SendRarity(WeaponRarity rarity) const;
};

struct WeaponRarityColorData {
    void Describe(Fields& fields);

    WeaponRarity rarity = WeaponRarity::Common;
    Color color;
};

/// Colours the image and the label on its object.
class WeaponRarityColorChanger : public Component, public IWeaponRarityApperanceChanger {
public:
    void Describe(Fields& fields) override;
    void SetRarity(WeaponRarity rarity) override;

private:
    std::vector<WeaponRarityColorData> _colorData;
};

struct WeaponRaritySpriteData {
    void Describe(Fields& fields);

    WeaponRarity rarity = WeaponRarity::Common;
    Ref<Sprite> sprite;
};

/// Swaps the sprite of the image on its object.
class WeaponRaritySpriteChanger : public Component, public IWeaponRarityApperanceChanger {
public:
    void Describe(Fields& fields) override;
    void SetRarity(WeaponRarity rarity) override;

private:
    std::vector<WeaponRaritySpriteData> _spriteData;
};

struct WeaponRarityTextData {
    void Describe(Fields& fields);

    WeaponRarity rarity = WeaponRarity::Common;
    std::string text;
};

/// Rewrites the label on its object.
class WeaponRarityTextChanger : public Component, public IWeaponRarityApperanceChanger {
public:
    void Describe(Fields& fields) override;
    void SetRarity(WeaponRarity rarity) override;

private:
    std::vector<WeaponRarityTextData> _textData;
};

}  // namespace GameCore
