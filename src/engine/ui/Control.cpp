/*
 * Decides whether a control can be worked, from its own state and the canvas groups around it.
 */
#include "engine/ui/Control.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiParts.h"

namespace Engine {

void Control::Describe(Fields& fields) {
    fields.Optional("interactable", interactable);
}

bool Control::IsUsable() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    // Starts at the control's own object, so a group there counts too.
    for (const SceneObject* object = GetObject(); object; object = object->Parent()) {
        const CanvasGroup* group = IfEnabled(UiParts(*object).group);
        if (group && !group->interactable) return false;
    }
    return true;
}

}  // namespace Engine
