#pragma once

#include "framework/locks/Blocker.h"
#include "game/Game.h"

namespace Engine {
class CanvasGroup;
class Slider;
}  // namespace Engine

namespace GameCore {

class HealthModule;

/// A bar that follows whichever health it is given, and fades out when that dies.
class ConfigurableHealthBar : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<HealthModule> currentHealthModule() const;
    Ref<HealthModule> GetCurrentHealthModule() const;
    virtual void SetHealthModule(Ref<HealthModule> module);

    void Show(Identity sender);
    void Hide(Identity sender);

    Blocker showBlocker;
    TheSignal<> onChange;

protected:
    void OnCreate() override { ResetVisualsOnce(); }
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnHealthChange(float amount) { Actualize(amount, true); }
    virtual void OnModuleDied() { FadeTo(0); }
    virtual void Actualize(float currentHealth, bool animate);

private:
    void ResetVisualsOnce();
    /// Subscribes to the bound module, if any, and shows its health at once.
    void FollowModule();
    float FillOf(float currentHealth) const;
    float WantedAlpha() const;
    void FadeTo(float alpha);

    Ref<CanvasGroup> _canvasGroup;
    Ref<Slider> _slider;
    Ref<HealthModule> _currentHealthModule;
    Listeners _moduleListeners;
    bool _isInitialized = false;
};

/// A health bar whose health is named in the data.
class HealthBar : public ConfigurableHealthBar {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    Ref<HealthModule> _healthModule;
};

}  // namespace GameCore
