#pragma once

#include "engine/ui/Button.h"
#include "framework/Framework.h"

namespace Vormex {

/// A component that hears the clicks of a button while it is enabled: by default, of the button on its own object.
class ButtonListener : public Component {
public:
    void Check(const Checker& check) override;

    virtual Ref<Button> button() const { return GetObject()->Find<Button>(); }
    virtual void OnClick() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Vormex
