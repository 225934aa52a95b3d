#pragma once

#include "game/Game.h"

namespace Engine {
class Button;
}

namespace Vormex {
class PopupStorage;
}

namespace GameCore {

/// Opens the cheat panel when two invisible buttons are tapped in the secret order, and from then on at any tap.
class OpenCheatPanelPattern : public Component {
public:
    enum class ButtonSide { Left, Right };

    void Describe(Fields& fields) override;

    const std::vector<ButtonSide>& pattern() const { return _pattern; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLeftTap() { OnTap(ButtonSide::Left); }
    void OnRightTap() { OnTap(ButtonSide::Right); }
    void OnTap(ButtonSide side);
    void Open();

    std::vector<ButtonSide> _pattern;
    Ref<Button> _leftButton;
    Ref<Button> _rightButton;
    Injected<PopupStorage> popupStorage{this};
    bool _isOpened = false;
    std::vector<ButtonSide> _currentPattern;
};

}  // namespace GameCore
