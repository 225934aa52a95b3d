#pragma once

#include "engine/render/Outline.h"
#include "game/stands/ItemStandView.h"

namespace GameCore {

class SelectWeaponPopUp;
class WeaponConfig;

/// A stand that displays a weapon, which the character swaps for its own by taking it.
class SelectWeaponView : public ItemStandView {
public:
    void Describe(Fields& fields) override;

    Ref<WeaponConfig> config() const { return _weaponConfig; }
    void SetData(Ref<WeaponConfig> config, int price, bool disappearOnRoomEnd);
    void OnSelectWeapon();

private:
    Ref<SelectItemPopUp> popUp() const override;
    void FillPopUp() override;
    void Take() override { OnSelectWeapon(); }

    Ref<SceneObject> _weaponVisible;
    Ref<SceneObject> _weaponDemonstrationContainer;
    std::vector<Ref<Outline>> _outlines;
    Ref<SelectWeaponPopUp> _popUp;
    Ref<WeaponConfig> _weaponConfig;
};

}  // namespace GameCore
