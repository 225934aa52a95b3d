#pragma once

#include <map>
#include <string>

#include "engine/Engine.h"

namespace Engine {

enum class Blend { Opaque, Transparent, Additive };

/// How a surface or a UI graphic is drawn.
class Material : public Asset {
public:
    void Describe(Fields& fields) override;
    /// A copy that the caller owns.
    std::unique_ptr<Material> Clone() const;

    Color color;
    Blend blend = Blend::Opaque;
    /// Shows its colour as it is, without light or shade.
    bool unlit = false;
    /// Fades from the middle of each quad to nothing at its rim: a pool of light, or of shadow.
    bool radial = false;
    /// How strong the highlight is, and the light along the edge of the shaded side.
    float gloss = 0.25f;
    float rim = 0.25f;
    /// Settings of its shader by name, such as "_BlurStrength".
    std::map<std::string, float> floats;
};

}  // namespace Engine
