#pragma once

#include "engine/Engine.h"

namespace Engine {

/// A perspective view of the world along its object's forward axis.
class Camera : public Component {
public:
    /// The camera that the world is drawn with, or empty: the first one built that is switched on.
    static Ref<Camera> Main();

    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    /// X and Y from 0 to 1, from the bottom left; Z is the distance in front of the camera.
    Vec3 WorldToViewport(const Vec3& point) const;
    /// The same in pixels, which are also the world coordinates of a screen canvas.
    Vec3 WorldToScreen(const Vec3& point) const;
    /// Into a space that looks along +Z.
    Mat4 ViewMatrix() const;
    /// Into clip space with depth from -1 to 1.
    Mat4 ProjectionMatrix() const;

    /// In degrees from the left edge to the right, so that a room fills the width of any phone.
    float fieldOfView = 24;
    float nearPlane = 1;
    float farPlane = 150;

protected:
    void OnBuilt() override;
};

}  // namespace Engine
