#pragma once

#include "engine/ui/Canvas.h"

namespace Engine {

class Text;

/// Shows the latest lines of the log while its canvas is enabled.
class LogConsole : public Component {
public:
    /// Empty in a scene without one.
    static Ref<LogConsole> Instance();

    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    Ref<Canvas> GetCanvas() const { return _canvas; }
    /// Returns 1 when it is now shown, else 0.
    int Switch();

private:
    void OnLateFrame() override;

    OnSelf<Canvas> _canvas{this};
    Ref<Text> _label;
    int _lines = 14;
    int _shownLineCount = -1;
};

}  // namespace Engine
