#pragma once

#include "game/upgrades/SelectableUpgradeConfig.h"

namespace Engine {
class Image;
class Text;
class UIEffect;
}  // namespace Engine

namespace GameCore {

/// Dresses a card and its reel in the look of a rarity.
class SelectableUpgradeViewRarityValidator : public Component {
public:
    void Describe(Fields& fields) override;
    void SetRarity(Rarity rarity);

private:
    Ref<Image> _bgImage;
    Ref<Image> _rarityImage;
    Ref<Image> _rollBG;
    Ref<Text> _rarityText;
    Ref<UIEffect> _bgLineEffect;
};

}  // namespace GameCore
