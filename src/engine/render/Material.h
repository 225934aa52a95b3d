#pragma once

#include <map>
#include <string>

#include "engine/Engine.h"

namespace Engine {

/// How a surface or a UI graphic is drawn.
class Material : public Asset {
public:
    /// A copy that the caller owns.
    std::unique_ptr<Material> Clone() const;

    Color color;
    /// Settings of its shader by name, such as "_BlurStrength".
    std::map<std::string, float> floats;
};

}  // namespace Engine
