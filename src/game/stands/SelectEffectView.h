#pragma once

#include "game/stands/ItemStandView.h"

namespace GameCore {

class SelectEffectPopUp;
class SelectableUpgradeConfig;

/// A heal or armor stand: taking its item applies an upgrade's actions.
class SelectEffectView : public ItemStandView {
public:
    void Describe(Fields& fields) override;

    Ref<SelectableUpgradeConfig> config() const { return _selectableUpgradeConfig; }
    void SetData(Ref<SelectableUpgradeConfig> config, int price, bool disappearOnRoomEnd);
    void OnSelectEffect();

private:
    Ref<SelectItemPopUp> popUp() const override;
    void FillPopUp() override;
    void Take() override { OnSelectEffect(); }

    std::string _title;
    Ref<SelectEffectPopUp> _popUp;
    Ref<SelectableUpgradeConfig> _selectableUpgradeConfig;
};

}  // namespace GameCore
