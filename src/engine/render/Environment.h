#pragma once

#include "engine/render/Atmosphere.h"
#include "engine/render/Drawable.h"

namespace Engine {

/// Gives its scene's picture an atmosphere, with the fog closing in round an object. A scene has one at most.
class Environment : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;
    void Submit(DrawList& list) override;

private:
    Atmosphere _atmosphere;
    /// Its own object, when empty.
    Ref<SceneObject> _center;
};

}  // namespace Engine
