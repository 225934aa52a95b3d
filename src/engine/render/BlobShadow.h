#pragma once

#include "engine/render/Drawable.h"

namespace Engine {

/// A soft dark spot on the floor under its object, which shrinks and pales as the object rises.
class BlobShadow : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Submit(DrawList& list) override;

private:
    float _radius = 0.5f;
    Color _color{0.106f, 0.082f, 0.2f, 0.38f};
    float _softness = 0.4f;
    float _floorHeight = 0;
};

}  // namespace Engine
