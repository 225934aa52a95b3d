#pragma once

#include "engine/ui/Button.h"
#include "framework/saves/TheSaveProperty.h"

namespace Vormex {

class IHapticService;

/// The settings toggle for haptics: keeps the player's choice and pushes it into the service.
class HapticChangeButton : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Construct() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();
    void ApplyChoice();

    Ref<Button> _button;
    Ref<SceneObject> _visualOn;
    Ref<SceneObject> _visualOff;
    InjectedIfBound<IHapticService> hapticService{this};
    TheSaveProperty<bool> _hapticEnableProperty{"HapticEnable", SavePaths::appDefaultFile, true};
};

}  // namespace Vormex
