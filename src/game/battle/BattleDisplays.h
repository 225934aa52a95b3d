#pragma once

#include "game/battle/BattleStartEndListener.h"

namespace Engine {
class CanvasGroup;
class Slider;
class Text;
}  // namespace Engine

namespace GameCore {

/// A piece of the battle's HUD that fades as a whole.
class BattleHudPanel : public BattleStartEndListener {
public:
    void Describe(Fields& fields) override;

protected:
    void FadeTo(float alpha, float seconds);
    /// Such as "Wave 2/3".
    std::string WaveText() const;

    Ref<CanvasGroup> _canvasGroup;
};

/// Names the wave that a battle opens with.
class BattleDisplay : public BattleHudPanel {
public:
    void Describe(Fields& fields) override;
    void Show();
    void Hide();

protected:
    void OnInject() override;
    void OnBattleStarted() override;
    void OnBattleEnded() override;

private:
    Ref<Text> _waveDisplayText;
    bool _hideOnBattleEnd = true;
};

/// Names the running wave for as long as the battle lasts.
class WaveDisplay : public BattleHudPanel {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    Listeners GetListeners() override;
    void OnBattleStarted() override;
    void OnBattleEnded() override;

private:
    void UpdateText();

    Ref<Text> _text;
};

/// A slider that shows how many of its waves a battle had behind it when it started or ended.
class WavesProgressDisplay : public BattleHudPanel {
public:
    void Describe(Fields& fields) override;
    void Show();
    void Hide();

protected:
    void OnInject() override { Show(); }
    void OnBattleStarted() override { UpdateSlider(); }
    void OnBattleEnded() override { UpdateSlider(); }

private:
    void UpdateSlider();

    float _fadeDuration = 0.35f;
    Ref<Slider> _progressSlider;
};

}  // namespace GameCore
