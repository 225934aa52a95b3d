#pragma once

#include "engine/ui/UiTweens.h"
#include "game/battle/BattleStartEndListener.h"

namespace Engine {
class Text;
}

namespace GameCore {

class RoomConfig;

/// The part that all banners share: a view that is shown at full strength and later faded away.
struct Banner {
    void Describe(Fields& fields);

    /// Shows the view and returns the new sequence that will carry it; an earlier one is killed.
    Tween Show(Ref<Object> owner);
    void ShowFor(Ref<Object> owner, float seconds);
    Tween FadeAway() const;

    Ref<SceneObject> view;
    Ref<CanvasGroup> canvasGroup;
    Tween sequence;
};

/// Announces each battle for a moment.
class BattleStartedInfoView : public BattleStartEndListener {
public:
    void Describe(Fields& fields) override { _banner.Describe(fields); }

protected:
    bool offCallbacksOnDisable() const override { return false; }
    void OnInject() override { _banner.view->SetActive(false); }
    void OnBattleStarted() override;
    void OnBattleEnded() override {}

private:
    Banner _banner;
};

/// Names a special room while it is shown off.
class SpecialRoomAppearedView : public InjectableMono {
public:
    void Describe(Fields& fields) override;
    void ShowRoomAppeared(Ref<RoomConfig> config, float stayDuration);

protected:
    void OnInject() override { _banner.view->SetActive(false); }

private:
    Banner _banner;
    Ref<Text> _text;
};

/// Pops the badge that says a price is too high in and out again, on real time.
void ShowNotEnoughMoneyBadge(Ref<SceneObject> badge);

}  // namespace GameCore
