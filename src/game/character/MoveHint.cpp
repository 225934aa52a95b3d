/*
 * Waits for injection before subscribing to the move event, then fades the canvas group to 0 and
 * deactivates the whole object once the fade completes.
 */
#include "game/character/MoveHint.h"

#include "engine/ui/UiTweens.h"
#include "game/Wiring.h"
#include "game/character/InputHandler.h"

namespace GameCore {

REGISTER_TYPE(MoveHint);

namespace {
constexpr float FadeSeconds = 0.35f;
}  // namespace

void MoveHint::Check(const Checker& check) {
    CheckFound(check, _canvasGroup);
}

void MoveHint::OnInjectComplete() {
    movementHandler->OnMove.Add(this, &MoveHint::FadeAway);
}

void MoveHint::FadeAway() {
    // Unsubscribing first keeps further move events from restarting the fade.
    movementHandler->OnMove.Remove(this, &MoveHint::FadeAway);
    Tween::Kill(_canvasGroup);
    UiTween::Fade(_canvasGroup, 0, FadeSeconds).Link(this).OnComplete([this] { GetObject()->SetActive(false); });
}

}  // namespace GameCore
