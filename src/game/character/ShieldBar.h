#pragma once

#include "engine/tween/Tween.h"
#include "framework/locks/Blocker.h"
#include "game/Game.h"

namespace Engine {
class CanvasGroup;
class LayoutElement;
class Slider;
class Text;
}  // namespace Engine

namespace GameCore {

class ShieldModule;

/// Shows the character's shield, and gives up its place in the layout while there is none.
class ShieldBar : public InjectableMono {
public:
    void Describe(Fields& fields) override;

    Ref<ShieldModule> shield() const;
    void Show(Identity sender);
    void Hide(Identity sender);

    Blocker showBlocker;
    TheSignal<> onChange;

protected:
    void OnInjectComplete() override;
    Listeners GetListeners() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Actualize(float currentShield);
    float FillOf(float currentShield) const;
    void SetHidden(bool hidden);

    Ref<ShieldModule> _shieldModule;
    Ref<CanvasGroup> _canvasGroup;
    Ref<LayoutElement> _layoutElement;
    Ref<Slider> _slider;
    bool _isHidden = false;
};

/// Fades a group in whenever the shield bar on its object changes, and out again after a while.
class ShieldBarAutoHider : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowForAWhile();
    void FadeTo(float alpha);

    Ref<CanvasGroup> _hideGroup;
    float _hideDelay = 0;
    OnSelf<ShieldBar> _shieldBar{this};
    Tween _alphaTween;
    Tween _hideDelayTween;
};

/// Writes the shield of the bar on its object as "12/30".
class ShieldBarTextUpdater : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    Ref<Text> _healthText;
    OnSelf<ShieldBar> _shieldBar{this};
};

}  // namespace GameCore
