#pragma once

#include "framework/scenery/Changeable.h"
#include "framework/scenery/Pulser.h"

namespace Vormex {

/// Punches the pulser on its object whenever the Changeable above it reports a change.
class ChangeablePulser : public Component {
public:
    void Check(const Checker& check) override;

protected:
    void OnEnable() override;
    void OnDisable() override { _following.Off(); }

private:
    InParents<Changeable> _view{this};
    OnSelf<Pulser> _pulser{this};
    Listeners _following;
};

}  // namespace Vormex
