/*
 * Flips the saved haptics choice at each click and brings the service and the two visuals into
 * line with it. ApplyChoice does so both in Construct and after a click, always from the saved
 * value.
 */
#include "framework/haptics/HapticChangeButton.h"

#include "framework/haptics/HapticService.h"

namespace Vormex {

REGISTER_TYPE(HapticChangeButton);

void HapticChangeButton::Describe(Fields& fields) {
    fields.Required("button", _button);
    fields.Required("visualOn", _visualOn);
    fields.Required("visualOff", _visualOff);
}

void HapticChangeButton::Construct() {
    ApplyChoice();
}

void HapticChangeButton::OnEnable() {
    _button->onClick.Add(this, &HapticChangeButton::OnClick);
}

void HapticChangeButton::OnDisable() {
    _button->onClick.Remove(this, &HapticChangeButton::OnClick);
}

void HapticChangeButton::OnClick() {
    _hapticEnableProperty.SetValue(!_hapticEnableProperty.value());
    ApplyChoice();
}

void HapticChangeButton::ApplyChoice() {
    const bool isOn = _hapticEnableProperty.value();
    // The service is there only if one is bound; without it, the choice is still saved and shown.
    if (hapticService) hapticService->SetEnabled(isOn);
    _visualOn->SetActive(isOn);
    _visualOff->SetActive(!isOn);
}

}  // namespace Vormex
