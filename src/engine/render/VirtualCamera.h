#pragma once

#include "engine/Engine.h"

namespace Engine {

class CameraRig;

/// Where a camera stands and looks, and how much of the rig's shake it shows.
struct Shot {
    Vec3 position{};
    Quat rotation = NoRotation;
    float shakeScale = 0;
};

/// A shot that the CameraRig blends to while this is the active one of the highest priority. With something to follow
/// it keeps its own rotation and stands `distance` back from that; without, it stays where its object is.
class VirtualCamera : public Component {
public:
    /// The enabled ones, the most recently enabled last.
    static const std::vector<Ref<VirtualCamera>>& Enabled();

    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    /// Lets the point it looks at catch up with what it follows.
    void Track(const CameraRig& rig, float seconds);
    Shot CurrentShot() const;

    Ref<SceneObject> follow;
    /// Follows the rig's target while `follow` is empty; a template cannot name that object itself.
    bool followRigTarget = false;
    Vec3 followOffset{};
    float distance = 10;
    /// The seconds it takes to cover about two thirds of the way to the followed point.
    float damping = 0;
    int priority = 0;
    /// Seconds for the blend to this camera.
    float blendTime = 0.6f;
    /// Seconds for the blend away when this camera is switched off; otherwise the next one's blendTime.
    std::optional<float> blendOutTime;
    float shakeScale = 0.12f;

    /// The origin and axes of the weights and limits; otherwise the camera's own position and the world's axes.
    Ref<SceneObject> anchor;
    /// Per axis, 0 looks at the anchor and 1 at the followed object.
    Vec3 followWeights{1};
    Vec3 minLimits{-Unlimited};
    Vec3 maxLimits{Unlimited};

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr float Unlimited = std::numeric_limits<float>::max();

    Vec3 FocusFor(const Vec3& followed) const;

    std::optional<Vec3> _focus;
};

}  // namespace Engine
