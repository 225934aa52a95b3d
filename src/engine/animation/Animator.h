#pragma once

#include <string_view>

#include "engine/Engine.h"

namespace Engine {

class AnimationClip;
class AnimatorController;

enum class HumanoidBone { Hips, Chest, Head, LeftHand, RightHand, LeftFoot, RightFoot };

/// Plays a controller's states on the named parts below its object, and calls the operations that its clips' events
/// name. Setting a parameter that the controller lacks logs an error. Being switched off takes it back to its first
/// states, rest pose and initial parameters; what is set after that is kept for the next activation.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    void SetFloat(std::string_view parameter, float value);
    void SetInt(std::string_view parameter, int value);
    void SetBool(std::string_view parameter, bool value);
    /// It stays set until a transition uses it.
    void SetTrigger(std::string_view parameter);
    /// A bool or trigger reads as 0 or 1.
    float Parameter(std::string_view parameter) const;
    bool HasParameter(std::string_view parameter) const;

    /// Empty when the figure has no such bone.
    Ref<SceneObject> Bone(HumanoidBone bone) const;

    /// Whether clips may move the animator's own object.
    bool applyRootMotion = false;
    bool unscaledTime = false;
    float speed = 1;

protected:
    void OnBuilt() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playback;

    void Update();
    void ResetParameters();
    void CallEvents(const std::vector<std::string_view>& operations);
    Ref<AnimationClip> ClipNamed(const std::string& name) const;
    std::vector<Ref<Component>> ReceivingComponents() const;
    void CheckClip(const std::string& name, const Checker& check) const;

    Ref<AnimatorController> _controller;
    std::map<std::string, Ref<AnimationClip>> _clips;
    std::optional<std::vector<Ref<SceneObject>>> _receivers;
    std::map<std::string, Ref<SceneObject>> _bones;

    std::vector<float> _parameters;
    std::unique_ptr<Playback> _playback;
    unsigned _resets = 0;
};

}  // namespace Engine
