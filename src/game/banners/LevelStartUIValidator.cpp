/*
 * Switches an object between its states before and after the start of a level. OnInject sets the
 * first state and waits for one start signal; OnLevelStarted then fades the object in or out.
 */
#include "game/banners/LevelStartUIValidator.h"

#include "engine/ui/UiTweens.h"
#include "game/Wiring.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelStartManager.h"

namespace GameCore {

REGISTER_TYPE(LevelStartUIValidator);

void LevelStartUIValidator::Describe(Fields& fields) {
    fields.Optional("showOnLevelStart", _showOnLevelStart);
    fields.Optional("hideIfFtue", _hideIfFtue);
}

void LevelStartUIValidator::Check(const Checker& check) {
    // The fade uses the group without a null check, so it has to be on this object.
    CheckFound(check, _canvasGroup);
}

void LevelStartUIValidator::OnInject() {
    const bool keptFromNewPlayer = _hideIfFtue && !levelManager->levelOnceCompleted();
    // An object that fades in starts inactive; one that fades out starts active, unless it is kept
    // from a new player.
    GetObject()->SetActive(!_showOnLevelStart && !keptFromNewPlayer);
    levelStartManager->onLevelStarted.Once(this, &LevelStartUIValidator::OnLevelStarted);
}

void LevelStartUIValidator::OnLevelStarted() {
    constexpr float FadeSeconds = 0.35f;
    const Ref<CanvasGroup> group = _canvasGroup;
    if (_showOnLevelStart) {
        GetObject()->SetActive(true);
        group->alpha = 0;
        UiTween::Fade(group, 1, FadeSeconds);
    } else {
        // A tab pressed during the fade would open its section over the running level.
        group->interactable = false;
        // Deactivation waits for the end of the fade, or the object would vanish at once.
        UiTween::Fade(group, 0, FadeSeconds).Link(this).OnComplete([this] { GetObject()->SetActive(false); });
    }
}

}  // namespace GameCore
