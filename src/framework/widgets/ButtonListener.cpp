/*
 * Adds the click handler on enable and removes it on disable, asking button() afresh each time.
 */
#include "framework/widgets/ButtonListener.h"

namespace Vormex {

void ButtonListener::Check(const Checker& check) {
    check.That(button().Get(), ClassName() + " needs a Button");
}

void ButtonListener::OnEnable() {
    button()->onClick.Add(this, &ButtonListener::OnClick);
}

void ButtonListener::OnDisable() {
    // The button may be gone before its listener is disabled.
    if (const Ref<Button> heard = button()) heard->onClick.Remove(this, &ButtonListener::OnClick);
}

}  // namespace Vormex
