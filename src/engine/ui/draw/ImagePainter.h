#pragma once

#include "engine/ui/draw/Brush.h"

namespace Engine {

class Image;

void PaintImage(UiBatch& batch, const Image& image, Brush brush);
/// A soft light behind the image that reaches so far beyond its rectangle.
void PaintGlow(UiBatch& batch, const Image& image, const Color& color, float reach, Brush brush);

}  // namespace Engine
