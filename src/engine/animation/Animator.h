#pragma once

#include <string_view>

#include "engine/Engine.h"

namespace Engine {

enum class HumanoidBone { Hips, Chest, Head, LeftHand, RightHand, LeftFoot, RightFoot };

/// Plays a controller's states on the named parts below its object, and calls the operations that its clips' events
/// name. Setting a parameter that the controller lacks logs an error.
class Animator : public Component {
public:
    void SetFloat(std::string_view parameter, float value);
    void SetInt(std::string_view parameter, int value);
    void SetBool(std::string_view parameter, bool value);
    void SetTrigger(std::string_view parameter);
    /// A bool or trigger reads as 0 or 1.
    float Parameter(std::string_view parameter) const;
    bool HasParameter(std::string_view parameter) const;

    /// Empty when the figure has no such bone.
    Ref<SceneObject> Bone(HumanoidBone bone) const;

    /// Whether clips may move the animator's own object.
    bool applyRootMotion = false;
};

}  // namespace Engine
