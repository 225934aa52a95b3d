#include "engine/ui/CanvasGroup.h"

namespace Engine {

REGISTER_TYPE(CanvasGroup);

void CanvasGroup::Describe(Fields& fields) {
    fields.Optional("alpha", alpha).Within(0, 1);
    fields.Optional("interactable", interactable);
    fields.Optional("blocksTouches", blocksTouches);
}

}  // namespace Engine
