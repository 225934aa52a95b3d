/*
 * Builds a two-part scale tween, 0.075 seconds each way, with the optional callback between the
 * halves.
 */
#include "game/character/HitPunch.h"

namespace GameCore {

Tween HitPunch(Ref<SceneObject> model, float scale, Tween::Callback atPeak) {
    constexpr float HalfSeconds = 0.075f;
    const Tween punch = Tween::Sequence(model).Append(Tween::Scale(model, scale, HalfSeconds));
    if (atPeak) punch.AppendCallback(std::move(atPeak));
    // The kill handler restores unit scale when the flinch is cut short midway.
    return punch.Append(Tween::Scale(model, 1.0f, HalfSeconds).Ease(Ease::OutBack)).OnKill([model] {
        model->SetLocalScale(1);
    });
}

}  // namespace GameCore
