#pragma once

#include "engine/tween/Tween.h"
#include "game/upgrades/SelectableUpgradeConfig.h"

namespace Engine {
class Image;
}

namespace GameCore {

class SelectableUpgradeViewRarityValidator;
class UpgradeRollView2D;

/// Plays a card's spin: the reel, the flashes up through the rarities, and the reveal of the details.
class SelectableUpgradeViewRotator : public Component {
public:
    void Describe(Fields& fields) override;

    /// Gives every cell of the reel the picture of a random one of these.
    void SpawnItems(const std::vector<Ref<SelectableUpgradeConfig>>& configs);
    void SetPreRotate();
    void RotateToConfig(Ref<SelectableUpgradeConfig> config, float duration, float slowDownDuration,
                        Tween::Callback onEnd);
    void OnRotationEnded();
    void ChangeRarityWithDelay(Rarity rarity, float delay);

private:
    void BeginFlash();

    Ref<UpgradeRollView2D> _upgradeRollView2D;
    Ref<SelectableUpgradeViewRarityValidator> _rarityValidator;
    Ref<SceneObject> _rollContainer;
    /// The badge.
    Ref<SceneObject> _rarity;
    /// The details, which are off during the spin.
    Ref<SceneObject> _deactivateContainer;
    Vec3 _rarityLocalPosRotating{0};
    Vec3 _rarityLocalPosNotRotating{0};
    float _changeRarityInterval = 0;
    float _changeRarityAnimTime = 0;
    Ref<SceneObject> _bgLineEffect;
    Ref<Image> _bgLineEffectOver;
};

}  // namespace GameCore
