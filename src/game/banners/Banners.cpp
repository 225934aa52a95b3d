/*
 * Shows short-lived banners over the game. Banner holds one running sequence: Show restarts it and
 * hands it back, and callers append what should follow, such as a wait and a fade. The money badge
 * works on its own, with the badge itself as the key to its animation.
 */
#include "game/banners/Banners.h"

#include "engine/ui/Text.h"
#include "game/rooms/RoomConfig.h"

namespace GameCore {

REGISTER_TYPE(BattleStartedInfoView);
REGISTER_TYPE(SpecialRoomAppearedView);

void Banner::Describe(Fields& fields) {
    fields.Required("view", view);
    fields.Required("canvasGroup", canvasGroup);
}

Tween Banner::Show(Ref<Object> owner) {
    // A killed sequence can no longer reach its last callback, which would switch off the view
    // just shown again.
    sequence.Kill();
    view->SetActive(true);
    canvasGroup->alpha = 1;
    return sequence = Tween::Sequence(owner);
}

void Banner::ShowFor(Ref<Object> owner, float seconds) {
    // The view stays active until the fade has ended: with 1.25 seconds of stay, it goes after
    // 1.6.
    Show(owner).AppendInterval(seconds).Append(FadeAway()).AppendCallback([this] { view->SetActive(false); });
}

Tween Banner::FadeAway() const {
    constexpr float FadeSeconds = 0.35f;
    return UiTween::Fade(canvasGroup, 0, FadeSeconds);
}

void BattleStartedInfoView::OnBattleStarted() {
    constexpr float StaySeconds = 1.25f;
    _banner.ShowFor(this, StaySeconds);
}

void SpecialRoomAppearedView::Describe(Fields& fields) {
    _banner.Describe(fields);
    fields.Required("text", _text);
}

void SpecialRoomAppearedView::ShowRoomAppeared(Ref<RoomConfig> config, float stayDuration) {
    _text->text = config->roomTitle + " Appeared";
    _banner.ShowFor(this, stayDuration);
}

void ShowNotEnoughMoneyBadge(Ref<SceneObject> badge) {
    constexpr float SecondsEachWay = 0.5f;
    // Finds the sequence by the id set below, so a repeated call restarts the pop from scale 0.
    Tween::Kill(badge);
    badge->SetActive(true);
    badge->SetLocalScale(0);
    Tween::Sequence(badge)
        .Append(Tween::Scale(badge, 1, SecondsEachWay).Ease(Ease::OutBack))
        .Append(Tween::Scale(badge, 0, SecondsEachWay).Ease(Ease::InBack))
        .AppendCallback([badge] { badge->SetActive(false); })
        .Id(badge)
        .Unscaled();
}

}  // namespace GameCore
