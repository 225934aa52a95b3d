/*
 * Gives clicks their feedback through the OnClick hook of ButtonListener, as a scale punch with
 * optional extras or as a plain sound.
 */
#include "framework/widgets/ButtonFeedback.h"

#include "engine/tween/Tween.h"
#include "framework/configs/Tuning.h"
#include "framework/haptics/HapticService.h"
#include "framework/sound/SoundPool.h"

namespace Vormex {
namespace {

constexpr Vec3 Punch{0.15f};
constexpr float PunchSeconds = 0.35f;
constexpr int PunchVibrato = 2;

}  // namespace

REGISTER_TYPE(ButtonClickZoom);
REGISTER_TYPE(ButtonClickSound);

void ButtonClickZoom::Describe(Fields& fields) {
    fields.Optional("punchMultiplayer", _punchMultiplayer).Within(0, Tuning::LargestFactor);
    fields.Optional("haptic", _haptic);
    fields.Optional("sound", _sound);
    fields.Optional("isIndependentUpdate", _isIndependentUpdate);
}

void ButtonClickZoom::OnClick() {
    // The punch below carries this object as its id, so clicks during its 0.35 seconds are dropped
    // whole, with no haptic or sound, and punches do not pile up.
    if (Tween::IsRunning(this)) return;
    // The service is injected only if bound, so both the setting and the reference are tested.
    if (_haptic && hapticService) hapticService->Selection();
    if (_sound && clickSoundPool) clickSoundPool->PlaySound();
    // A multiplier of 2 makes the punch 0.3 on each axis.
    Tween::PunchScale(GetObject(), Punch * _punchMultiplayer, PunchSeconds, PunchVibrato)
        .Unscaled(_isIndependentUpdate)
        .Id(this);
}

void ButtonClickSound::Describe(Fields& fields) {
    fields.Required("soundPool", _soundPool);
}

void ButtonClickSound::OnClick() {
    _soundPool->PlaySound();
}

}  // namespace Vormex
