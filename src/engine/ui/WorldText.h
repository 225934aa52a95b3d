#pragma once

#include "engine/ui/Text.h"

namespace Engine {

/// A label that stands in the world by itself, sized in world units, and is read from its object's back.
class WorldText : public Text {
public:
    WorldText();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
