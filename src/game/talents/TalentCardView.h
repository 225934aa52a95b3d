#pragma once

#include "framework/pools/Pool.h"
#include "game/talents/TalentConfig.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace GameCore {

class TalentCardRarity;

/// A talent's card: face up with a star for each level, or face down.
class TalentCardView : public Component, public IPoolItem<TalentCardView> {
public:
    struct TalentRarityData {
        void Describe(Fields& fields);

        Rarity rarity = Rarity::Fine;
        Color color;
    };

    void Describe(Fields& fields) override;

    /// Empty while the card lies face down.
    Ref<TalentConfig> config() const { return _config; }
    Ref<Image> bg() const { return _bg; }

    void Initialize(Ref<TalentConfig> config, int level);
    void ShowBack() { Turn(nullptr); }

private:
    void Turn(Ref<TalentConfig> config);
    void ShowRarity(Rarity rarity);

    Ref<SceneObject> _front;
    Ref<SceneObject> _back;
    Ref<Image> _bg;
    Ref<Image> _icon;
    Ref<Image> _pictogram;
    Ref<TalentCardRarity> _cardRarity;
    Ref<Text> _title;
    Ref<Text> _rarity;
    std::vector<Ref<SceneObject>> _stars;
    std::vector<TalentRarityData> _rarityDatas;
    Ref<TalentConfig> _config;
};

/// Gives the card on its object the background of a rarity.
class TalentCardRarity : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    void SetRarity(Rarity rarity);

private:
    Ref<Sprite> _commonBg;
    Ref<Sprite> _rareBg;
    Ref<Sprite> _epicBg;
    OnSelf<TalentCardView> _card{this};
};

}  // namespace GameCore
