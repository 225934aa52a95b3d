#pragma once

#include "game/Game.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace GameCore {

class ConfigurableHealthBar;

/// Writes the health of the bar on its object as "37/100", at once or counting one point at a time.
class HealthBarTextUpdater : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    Routine CountTo(int target, int maximum);
    void SetText(int current, int maximum);

    Ref<Text> _healthText;
    bool _animateTextUpdates = false;
    float _textTickDelay = 0.025f;
    OnSelf<ConfigurableHealthBar> _healthBar{this};
    int _displayedAmount = 0;
    RoutineHandle _textUpdateRoutine;
};

}  // namespace GameCore
