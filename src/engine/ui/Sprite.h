#pragma once

#include "engine/Engine.h"

namespace Engine {

/// A picture from an SVG file.
class Sprite : public FileAsset {
public:
    /// In canvas units.
    Vec2 Size() const;
};

}  // namespace Engine
