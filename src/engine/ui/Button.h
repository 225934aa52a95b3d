#pragma once

#include "engine/ui/Control.h"

namespace Engine {

/// Raises onClick when a touch goes down and comes up on it.
class Button : public Control {
public:
    void Describe(Fields& fields) override;
    Look CurrentLook() const override;

    Event<> onClick;

protected:
    void OnRelease(bool onIt) override;

private:
    bool _feedback = true;
};

}  // namespace Engine
