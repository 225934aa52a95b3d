/*
 * Both buttons feed OnTap, which collects taps for as long as they follow the pattern and opens
 * the panel once the two lists are equal. After that the pattern is no longer asked for.
 */
#include "game/cheats/OpenCheatPanelPattern.h"

#include "engine/ui/Button.h"
#include "framework/popups/PopupStorage.h"

namespace GameCore {

REGISTER_TYPE(OpenCheatPanelPattern);

void OpenCheatPanelPattern::Describe(Fields& fields) {
    fields.Required("pattern", _pattern).NotEmpty();
    fields.Required("leftButton", _leftButton);
    fields.Required("rightButton", _rightButton);
}

void OpenCheatPanelPattern::OnEnable() {
    _leftButton->onClick.Add(this, &OpenCheatPanelPattern::OnLeftTap);
    _rightButton->onClick.Add(this, &OpenCheatPanelPattern::OnRightTap);
}

void OpenCheatPanelPattern::OnDisable() {
    for (const Ref<Button>& button : {_leftButton, _rightButton}) {
        if (button) button->onClick.RemoveAll(this);
    }
}

void OpenCheatPanelPattern::OnTap(ButtonSide side) {
    if (_isOpened) return Open();
    // The index stays in range because a complete match is cleared in Open, so fewer taps than the
    // pattern's length are held here.
    if (side == _pattern.at(_currentPattern.size())) {
        _currentPattern.push_back(side);
    } else {
        // The wrong tap is not kept as the start of a new try: with the pattern Left, Right, the
        // taps Left, Left, Right do not open the panel.
        _currentPattern.clear();
    }
    if (_currentPattern == _pattern) Open();
}

void OpenCheatPanelPattern::Open() {
    _isOpened = true;
    popupStorage->Get("CheatPanel")->Show();
    _currentPattern.clear();
}

}  // namespace GameCore
