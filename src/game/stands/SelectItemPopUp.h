#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/popups/BasePopup.h"
#include "game/Game.h"

namespace Vormex {
class CanvasRef;
class IconLabelDataPanel;
class SoftCurrencyModel;
}  // namespace Vormex

namespace GameCore {

class SelectableUpgradeConfig;
class WeaponConfig;
class WeaponRaritySender;

/// Shows a stand's item with its price, and takes the coins when it is selected.
class SelectItemPopUp : public TypePopup {
public:
    void Describe(Fields& fields) override;

    Ref<Button> selectButton() const { return _selectButton; }
    int price() const { return _price; }
    /// 0 or less is free.
    void SetPrice(int price);
    void ValidateAvailability();
    void OnSelect();
    void ShowNotEnoughMoney();

    TheSignal<> onSelect;

protected:
    void OnInject() override;
    Listeners GetListeners() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsAffordable() const;

    Ref<Button> _selectButton;
    Ref<SceneObject> _selectText;
    Ref<IconLabelDataPanel> _pricePanel;
    Ref<SceneObject> _notEnoughMoney;
    Injected<SoftCurrencyModel> softCurrencyModel{this};
    Injected<CanvasRef> canvasRef{this};
    int _price = 0;
};

/// The popup of a heal or armor stand.
class SelectEffectPopUp : public SelectItemPopUp {
public:
    void Describe(Fields& fields) override;
    void SetData(Ref<SelectableUpgradeConfig> config, const std::string& title);

private:
    Ref<Text> _title;
    Ref<Text> _description;
    Ref<Image> _icon;
};

/// The popup of a weapon stand, with the weapon's numbers.
class SelectWeaponPopUp : public SelectItemPopUp {
public:
    void Describe(Fields& fields) override;
    void SetData(Ref<WeaponConfig> config);

private:
    Ref<Text> _title;
    Ref<Image> _icon;
    Ref<Text> _damage;
    Ref<Text> _bullets;
    Ref<Text> _range;
    Ref<Text> _shootingInterval;
    Ref<SceneObject> _specialSkillContainer;
    Ref<Text> _specialSkill;
    Ref<WeaponRaritySender> _weaponRaritySender;
};

}  // namespace GameCore
