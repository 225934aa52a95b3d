/*
 * Ties a Changeable's change signal to the pulser's Punch while the component is enabled.
 */
#include "framework/effects/ChangeablePulser.h"

namespace Vormex {

REGISTER_TYPE(ChangeablePulser);

void ChangeablePulser::Check(const Checker& check) {
    check.That(_view && _pulser, "a ChangeablePulser needs a Pulser on its object and a Changeable above it");
}

void ChangeablePulser::OnEnable() {
    // Held in the field so that OnDisable can end it.
    _following = {_view->onChange.On(_pulser, &Pulser::Punch)};
}

}  // namespace Vormex
