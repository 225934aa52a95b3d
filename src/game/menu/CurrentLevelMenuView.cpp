/*
 * Fills the level text and the hint once, as soon as LevelManager has a config: at injection if it
 * is already there, otherwise on the next onLoadedLevel.
 */
#include "game/menu/CurrentLevelMenuView.h"

#include "engine/ui/Text.h"
#include "game/level/LevelManager.h"

namespace GameCore {

REGISTER_TYPE(CurrentLevelMenuView);

void CurrentLevelMenuView::Describe(Fields& fields) {
    fields.Required("levelText", _levelText);
    fields.Required("levelHintText", _levelHintText);
    // Only compared with the level and shown as the levels to go.
    fields.Optional("secretModeIndex", _secretModeIndex).AnyValue();
}

void CurrentLevelMenuView::OnInjectComplete() {
    if (levelManager->levelConfig()) {
        UpdateTexts();
    } else {
        levelManager->onLoadedLevel.Once(this, &CurrentLevelMenuView::UpdateTexts);
    }
}

void CurrentLevelMenuView::UpdateTexts() {
    const int level = levelManager->levelIndex();
    _levelText->text = fmt::format("Level {0}", level);
    // With the default index of 10, level 7 shows the hint with 3 levels to go. From level 10 on
    // the hint is inactive, so the zero or negative count written below stays hidden.
    _levelHintText->GetObject()->SetActive(level < _secretModeIndex);
    _levelHintText->text =
        fmt::format("Secret mode unlocks in <color=yellow>{0}</color> levels!", _secretModeIndex - level);
}

}  // namespace GameCore
