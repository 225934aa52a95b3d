#pragma once

#include "game/Game.h"

namespace Engine {
class Button;
}

namespace GameCore {

class StatsDisplayCanvas;

/// A button that switches a developer's overlay on and off, and remembers the choice in the preferences.
class SwitchCheat : public InjectableMono {
public:
    void Check(const Checker& check) override;

protected:
    virtual void Switch() = 0;
    void OnEnable() override;
    void OnDisable() override;

private:
    OnSelf<Button> _button{this};
};

/// Switches the log console, in a scene that has one.
class SwitchConsoleCheat : public SwitchCheat {
protected:
    void OnInjectComplete() override;
    void Switch() override;
};

/// Switches the overlay of frame rate and memory.
class SwitchStatsCheat : public SwitchCheat {
protected:
    void OnInjectComplete() override;
    void Switch() override;

private:
    Injected<StatsDisplayCanvas> statsDisplayCanvas{this};
};

}  // namespace GameCore
