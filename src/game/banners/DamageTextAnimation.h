#pragma once

#include "framework/pools/Pool.h"
#include "framework/widgets/IconLabelDataPanel.h"
#include "game/Game.h"

namespace Vormex {
class CameraRef;
class CollectCurrencyPoints;
}  // namespace Vormex

namespace GameCore {

class PlayerView;

/// Floats damage numbers and short texts up from places in the world, beside the hero rather than over him.
class DamageTextAnimation : public Component {
public:
    void Describe(Fields& fields) override;

    void Damage(int amount, Vec3 worldPosition);
    void DamagePlayer(int amount, Vec3 worldPosition);
    void ShowText(const std::string& text, Vec3 worldPosition, Color color);

private:
    void Float(Ref<IconLabelDataPanelPoolItem> panel, const std::string& text, Vec3 worldPosition);
    /// Moves a number aside, so that nowhere on its way up does it cover the hero or what floats over his head.
    void KeepClearOfHero(SceneObject& number) const;

    MonoPool<IconLabelDataPanelPoolItem> _pool;
    Injected<CollectCurrencyPoints> collectCurrencyPoints{this};
    Injected<CameraRef> cameraRef{this};
    Injected<PlayerView> playerView{this};
};

}  // namespace GameCore
