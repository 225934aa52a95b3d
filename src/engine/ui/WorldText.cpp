/*
 * Starts the label with sizes that suit world units, and lists it in UiSystem's worldTexts while
 * it is enabled.
 */
#include "engine/ui/WorldText.h"

#include "engine/ui/UiSystem.h"

namespace Engine {

REGISTER_TYPE(WorldText);

WorldText::WorldText() {
    style.size = 0.5f;
    style.minSize = 0.25f;
}

void WorldText::OnEnable() {
    Run::Get<UiSystem>().worldTexts.emplace_back(this);
}

void WorldText::OnDisable() {
    std::erase(Run::Get<UiSystem>().worldTexts, Ref(this));
}

}  // namespace Engine
