#pragma once

#include "framework/pools/Pool.h"
#include "framework/widgets/IconLabelDataPanel.h"
#include "game/Game.h"

namespace Vormex {
class CollectCurrencyPoints;
}

namespace GameCore {

/// Floats damage numbers and short texts up from places in the world.
class DamageTextAnimation : public Component {
public:
    void Describe(Fields& fields) override;

    void Damage(int amount, Vec3 worldPosition);
    void DamagePlayer(int amount, Vec3 worldPosition);
    void ShowText(const std::string& text, Vec3 worldPosition, Color color);

private:
    void Float(Ref<IconLabelDataPanelPoolItem> panel, const std::string& text, Vec3 worldPosition);

    MonoPool<IconLabelDataPanelPoolItem> _pool;
    Injected<CollectCurrencyPoints> collectCurrencyPoints{this};
};

}  // namespace GameCore
