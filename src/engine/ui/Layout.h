#pragma once

#include "engine/Engine.h"

namespace Engine {

/// How the layout group above it treats this object.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
};

enum class AspectMode { None, FitInParent, EnvelopeParent };

/// Sizes its rectangle to a ratio of width to height.
class AspectRatioFitter : public Component {
public:
    AspectMode mode = AspectMode::None;
    float ratio = 1;
};

}  // namespace Engine
