#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace Engine {

/// A wrapped, outlined label that shrinks to fit its rectangle. It understands <color=yellow>, <#rrggbb> and
/// <size=...>.
class Text : public Graphic {
public:
    std::string text;
};

}  // namespace Engine
