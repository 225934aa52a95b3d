#pragma once

#include "framework/Framework.h"

namespace Vormex {

/// Switches its object off some real time after it came on, on again after it went off, or both. All changers share
/// one tween identifier, so one that calls off its own pending switch calls off everyone's.
class DelayedActiveChanger : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SwitchLater(bool active);

    bool _enable = false;
    bool _disable = false;
    float _delay = 0;
};

}  // namespace Vormex
