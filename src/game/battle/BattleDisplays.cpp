/*
 * Keeps the battle HUD in step with the battle manager. The panels share one way to fade and one
 * wave text, both in BattleHudPanel, and read the current wave from the manager whenever they
 * refresh instead of storing it. Battle signals drive the two text panels.
 */
#include "game/battle/BattleDisplays.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace GameCore {

REGISTER_TYPE(BattleDisplay);
REGISTER_TYPE(WaveDisplay);
REGISTER_TYPE(WavesProgressDisplay);

namespace {
constexpr float BattleFadeSeconds = 0.5f;
constexpr float WaveFadeSeconds = 0.35f;
}  // namespace

void BattleHudPanel::Describe(Fields& fields) {
    fields.Required("canvasGroup", _canvasGroup);
}

void BattleHudPanel::FadeTo(float alpha, float seconds) {
    // The panel is the id of its own fade, so a new fade replaces a running one and the two never
    // pull alpha in opposite directions.
    Tween::Kill(this);
    UiTween::Fade(_canvasGroup, alpha, seconds).Id(this).Link(this);
}

std::string BattleHudPanel::WaveText() const {
    // The index counts from 0, so the first of 5 waves reads "Wave 1/5".
    return fmt::format("Wave {}/{}", battleManager->currentWaveIndex() + 1, battleManager->currentWavesData.size());
}

void BattleDisplay::Describe(Fields& fields) {
    BattleHudPanel::Describe(fields);
    fields.Required("waveDisplayText", _waveDisplayText);
    fields.Optional("hideOnBattleEnd", _hideOnBattleEnd);
}

void BattleDisplay::Show() {
    FadeTo(1, BattleFadeSeconds);
}

void BattleDisplay::Hide() {
    FadeTo(0, BattleFadeSeconds);
}

void BattleDisplay::OnInject() {
    // A panel that hides between battles must also be hidden before the first one.
    if (_hideOnBattleEnd) Hide();
}

void BattleDisplay::OnBattleStarted() {
    _waveDisplayText->text = WaveText();
    Show();
}

void BattleDisplay::OnBattleEnded() {
    if (_hideOnBattleEnd) Hide();
}

void WaveDisplay::Describe(Fields& fields) {
    BattleHudPanel::Describe(fields);
    fields.Required("text", _text);
}

void WaveDisplay::OnCreate() {
    _canvasGroup->alpha = 0;
}

Listeners WaveDisplay::GetListeners() {
    // Extends the base class's list instead of replacing it; without the added signal the text
    // would keep the number from the battle's start.
    return BattleHudPanel::GetListeners() + Listeners{battleManager->waveStarted.On(this, &WaveDisplay::UpdateText)};
}

void WaveDisplay::OnBattleStarted() {
    FadeTo(1, WaveFadeSeconds);
    UpdateText();
}

void WaveDisplay::OnBattleEnded() {
    FadeTo(0, WaveFadeSeconds);
}

void WaveDisplay::UpdateText() {
    _text->text = WaveText();
}

void WavesProgressDisplay::Describe(Fields& fields) {
    BattleHudPanel::Describe(fields);
    fields.Optional("fadeDuration", _fadeDuration).AtLeast(0);
    fields.Required("progressSlider", _progressSlider);
}

void WavesProgressDisplay::Show() {
    UpdateSlider();
    FadeTo(1, _fadeDuration);
}

void WavesProgressDisplay::Hide() {
    FadeTo(0, _fadeDuration);
}

void WavesProgressDisplay::UpdateSlider() {
    const auto waves = static_cast<float>(battleManager->currentWavesData.size());
    // Shows the share of waves already passed: in the third of 4 waves the index is 2, which gives
    // 0.5. With no waves it gives 0 instead of dividing by zero.
    _progressSlider->SetValue(waves > 0 ? static_cast<float>(battleManager->currentWaveIndex()) / waves : 0);
}

}  // namespace GameCore
