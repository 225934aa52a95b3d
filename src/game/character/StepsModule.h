#pragma once

#include "game/Game.h"

namespace Vormex {
class CameraTargetRef;
class SoundPool;
}  // namespace Vormex

namespace GameCore {

/// Turns the walk animation's step events into signals.
class StepsModule : public Component {
public:
    void Describe(Fields& fields) override;
    void StepLeft();
    void StepRight();

    TheSignal<> onStep;
    TheSignal<> onStepLeft;
    TheSignal<> onStepRight;
};

/// Shakes the view at every step.
class StepsCameraShake : public InjectableMono {
public:
    void Describe(Fields& fields) override;

protected:
    Listeners GetListeners() override;

private:
    Ref<StepsModule> _stepsModule;
    Injected<CameraTargetRef> cameraTargetRef{this};
};

/// Gives each foot its sound.
class StepsSound : public InjectableMono {
public:
    void Describe(Fields& fields) override;

protected:
    Listeners GetListeners() override;

private:
    Ref<StepsModule> _stepsModule;
    Ref<SoundPool> _leftStepPool;
    Ref<SoundPool> _rightStepPool;
};

}  // namespace GameCore
