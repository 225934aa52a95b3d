/*
 * Footsteps enter through StepLeft and StepRight, which are offered as named operations, and leave
 * as signals: first the common one, then the one for the foot. The camera shake listens to the
 * common signal, as it does not matter to it which foot fell. The sound listens to the two
 * separate signals, so that each foot plays from its own pool.
 */
#include "game/character/StepsModule.h"

#include "framework/scenery/CameraTargetRef.h"
#include "framework/sound/SoundPool.h"

namespace GameCore {

REGISTER_TYPE(StepsModule);
REGISTER_TYPE(StepsCameraShake);
REGISTER_TYPE(StepsSound);

namespace {
constexpr float ShakeStrength = 1;
constexpr float ShakeSeconds = 0.1f;
}  // namespace

void StepsModule::Describe(Fields& fields) {
    fields.Operation("StepLeft", [this] { StepLeft(); });
    fields.Operation("StepRight", [this] { StepRight(); });
}

void StepsModule::StepLeft() {
    onStep.Dispatch();
    onStepLeft.Dispatch();
}

void StepsModule::StepRight() {
    // One step raises two signals, so a listener on both onStep and a foot's own signal is called
    // twice for it.
    onStep.Dispatch();
    onStepRight.Dispatch();
}

void StepsCameraShake::Describe(Fields& fields) {
    fields.Required("stepsModule", _stepsModule);
}

Listeners StepsCameraShake::GetListeners() {
    return {_stepsModule->onStep.On(this, [this] { cameraTargetRef->Shake(ShakeStrength, ShakeSeconds); })};
}

void StepsSound::Describe(Fields& fields) {
    fields.Required("stepsModule", _stepsModule);
    fields.Required("leftStepPool", _leftStepPool);
    fields.Required("rightStepPool", _rightStepPool);
}

Listeners StepsSound::GetListeners() {
    return {_stepsModule->onStepLeft.On(this, [this] { _leftStepPool->PlaySound(); }),
            _stepsModule->onStepRight.On(this, [this] { _rightStepPool->PlaySound(); })};
}

}  // namespace GameCore
