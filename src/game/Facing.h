#pragma once

#include "game/Game.h"

namespace GameCore {

/// Turns a figure toward the point at once, about the vertical axis only.
inline void Face(SceneObject& figure, const Vec3& point) {
    figure.SetRotation(LookRotation(ProjectOnPlane(point - figure.Position(), Axis::Up)));
}

}  // namespace GameCore
