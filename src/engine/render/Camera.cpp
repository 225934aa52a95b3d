/*
 * Keeps a list of built cameras for the run, from which Main picks, and derives the view and
 * projection matrices afresh from the object's pose and the screen's size. WorldToViewport chains
 * the two matrices, and WorldToScreen scales its result to pixels.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine {
namespace {

struct Cameras {
    std::vector<Ref<Camera>> built;
};

}  // namespace

REGISTER_TYPE(Camera);

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : Run::Get<Cameras>().built) {
        if (camera && camera->IsEnabled() && camera->GetObject()->IsActiveInHierarchy()) return camera;
    }
    return {};
}

void Camera::Describe(Fields& fields) {
    fields.Optional("fieldOfView", fieldOfView).Within(1, 170);
    fields.Optional("nearPlane", nearPlane).Positive();
    fields.Optional("farPlane", farPlane).Positive().AtMost(100000);
}

void Camera::Check(const Checker& check) {
    check.That(farPlane > nearPlane, "a camera's farPlane must lie beyond its nearPlane");
}

void Camera::OnBuilt() {
    auto& built = Run::Get<Cameras>().built;
    // Clears out empty references but keeps the order, as Main takes the first camera that fits.
    std::erase(built, Ref<Camera>());
    built.emplace_back(this);
}

Vec3 Camera::WorldToViewport(const Vec3& point) const {
    constexpr float LeastDepth = 1e-4f;
    const Vec4 clip = ProjectionMatrix() * (ViewMatrix() * Vec4(point, 1));
    // Keeps the division away from zero. Behind the camera clip.w is negative, and it is returned
    // as it is, so callers can tell by the sign of Z.
    const float depth = std::abs(clip.w) < LeastDepth ? LeastDepth : clip.w;
    return {Vec2(clip) / depth * 0.5f + 0.5f, clip.w};
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
    return WorldToViewport(point) * Vec3(Screen::Size(), 1);
}

Mat4 Camera::ViewMatrix() const {
    return glm::translate(glm::mat4_cast(glm::conjugate(GetObject()->Rotation())), -GetObject()->Position());
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 screen = glm::max(Screen::Size(), Vec2(1));
    const float aspect = screen.x / screen.y;
    // Turns the horizontal angle into the vertical one: 90 degrees at an aspect of 0.5 gives 2 *
    // atan(1 / 0.5), about 127 degrees.
    const float verticalAngle = 2 * std::atan(std::tan(glm::radians(fieldOfView) / 2) / aspect);
    return glm::perspectiveLH_NO(verticalAngle, aspect, nearPlane, farPlane);
}

}  // namespace Engine
