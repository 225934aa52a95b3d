#pragma once

#include "engine/tween/Tween.h"
#include "game/Game.h"

namespace Vormex {
class HardCurrencyModel;
}

namespace GameCore {

class DrawTalentButton;

/// A badge that pops in and out.
class NotifierView : public InjectableMono {
public:
    void Describe(Fields& fields) override;

    void ShowNotifier();
    void HideNotifier();

protected:
    void OnCreate() override;

private:
    Ref<SceneObject> _visual;
    Tween _scaleTween;
    bool _shown = false;
};

/// The badge of the talents tab: up while a talent can be drawn.
class TalentsSectionNotifier : public NotifierView {
protected:
    void OnInjectComplete() override { Actualize(); }
    Listeners GetListeners() override;

private:
    void Actualize();

    Injected<HardCurrencyModel> hardCurrencyModel{this};
    Injected<DrawTalentButton> drawTalentButton{this};
};

}  // namespace GameCore
