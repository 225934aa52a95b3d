#pragma once

#include <vector>

#include "engine/Engine.h"

namespace Engine {

class DrawList;

/// A component that shows in the 3D picture while it is enabled. Overrides of its hooks call these first.
class Drawable : public Component {
public:
    /// The enabled ones, in no particular order.
    static const std::vector<Drawable*>& All();

    /// Called once for every picture, so never in a run without a window.
    virtual void Submit(DrawList& list) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t _placeInAll = 0;
};

}  // namespace Engine
