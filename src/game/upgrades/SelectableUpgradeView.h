#pragma once

#include "engine/tween/Tween.h"
#include "game/upgrades/SelectableUpgradeConfig.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Text;
class UIEffectTweener;
}  // namespace Engine

namespace Vormex {
class IconLabelDataPanel;
class SoftCurrencyModel;
}  // namespace Vormex

namespace GameCore {

class SelectableUpgradeViewRotator;

/// One card of the roll: spins to an upgrade, and sells it from the end of the spin until the roll's choice is made.
class SelectableUpgradeView : public InjectableMono {
public:
    void Describe(Fields& fields) override;

    Ref<SelectableUpgradeConfig> config() const { return _config; }
    int price() const { return _price; }

    void SpawnItems(const std::vector<Ref<SelectableUpgradeConfig>>& availableUpgrades);
    void SetPreRotate();
    void RotateToConfig(Ref<SelectableUpgradeConfig> config, float duration, float slowDownDuration,
                        Tween::Callback onEnd);
    void SetConfig(Ref<SelectableUpgradeConfig> config);
    void OnRotationEnded();
    /// No click pays or picks until the next spin has ended.
    void StopSelling();
    void EffectOnSelected();
    void EffectOnNotSelected();
    void OnClick();

    /// The upgrade has been paid for.
    TheSignal<Ref<SelectableUpgradeConfig>> onSelect;
    TheSignal<> onNotEnoughMoney;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanAfford() const;

    Ref<Image> _icon;
    Ref<Image> _pictogram;
    Ref<Text> _description;
    Ref<IconLabelDataPanel> _pricePanel;
    Ref<Button> _button;
    Ref<SelectableUpgradeViewRotator> _selectableUpgradeViewRotator;
    Ref<CanvasGroup> _canvasGroup;
    Ref<UIEffectTweener> _bgBlick;
    Injected<SoftCurrencyModel> softCurrencyModel{this};

    Ref<SelectableUpgradeConfig> _config;
    int _price = 0;
    bool _isSelected = false;
};

}  // namespace GameCore
