#pragma once

#include "engine/render/VirtualCamera.h"
#include "engine/scene/PhaseList.h"

namespace Engine {

/// Moves its object, the camera, to the shot of the leading virtual camera, and blends when another takes the lead.
class CameraRig : public Component {
public:
    void Describe(Fields& fields) override;

    /// The object that the cameras follow by default. Its parent carries it; whatever moves it away from the local
    /// position it was built with is a shake of the view.
    Ref<SceneObject> Target() const { return _target; }
    /// The object's position, without the shake if it is the target.
    Vec3 SteadyPositionOf(const SceneObject& object) const;

protected:
    void OnBuilt() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// A camera fading in over the blends before it. The shot outlives the camera.
    struct Blend {
        Ref<VirtualCamera> camera;
        Shot shot;
        float seconds = 0;
        float elapsed = 0;

        float Progress() const { return elapsed >= seconds ? 1 : elapsed / seconds; }
    };

    void Update();
    void BlendTo(Ref<VirtualCamera> camera);
    Shot AdvanceBlends();
    void Show(const Shot& shot);

    using Updates = PhaseList<CameraRig, Phase::Presentation, &CameraRig::Update>;

    Ref<SceneObject> _target;
    Vec3 _targetAtRest{};
    std::vector<Blend> _blends;
};

}  // namespace Engine
