#pragma once

#include "engine/Engine.h"

namespace Engine {

/// A perspective view of the world along its object's forward axis.
class Camera : public Component {
public:
    /// The camera that the world is drawn with, or empty.
    static Ref<Camera> Main();

    /// X and Y from 0 to 1, from the bottom left; Z is the distance in front of the camera.
    Vec3 WorldToViewport(const Vec3& point) const;
    /// The same in pixels, which are also the world coordinates of a screen canvas.
    Vec3 WorldToScreen(const Vec3& point) const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
};

}  // namespace Engine
