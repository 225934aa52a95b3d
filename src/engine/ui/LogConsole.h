#pragma once

#include "engine/ui/Canvas.h"

namespace Engine {

/// Shows the latest lines of the log while its canvas is enabled.
class LogConsole : public Component {
public:
    /// Empty in a scene without one.
    static Ref<LogConsole> Instance();

    Ref<Canvas> GetCanvas() const;
    /// Returns 1 when it is now shown, else 0.
    int Switch();
};

}  // namespace Engine
