#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// The root of a piece of UI, on the screen or in the world; nested in another, it can lift its part above the rest.
/// Disabled, it hides everything below it.
class Canvas : public Component {
public:
    Ref<Canvas> Root();

    bool overrideSorting = false;
    int sortingOrder = 0;
};

}  // namespace Engine
