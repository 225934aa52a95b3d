/*
 * Decides when each of three button tutorials tries to show, while the base class does the showing
 * and skips one already done. The triggers are the loader starting to hide, the object being
 * enabled, and the end of a talent draw.
 */
#include "game/menu/TalentsTutorials.h"

#include "framework/loading/SceneChanger.h"
#include "game/level/LevelManager.h"
#include "game/talents/DrawTalentButton.h"

namespace GameCore {

REGISTER_TYPE(TalentsSectionTutorial);
REGISTER_TYPE(TalentsDrawTutorial);
REGISTER_TYPE(BattleSectionTutorial);

void TalentsSectionTutorial::Check(const Checker& check) {
    SimpleButtonOverlayTutorial::Check(check);
    check.That(!stopsTime(), "\"stopTime\" would freeze the loading screen over this tutorial");
}

void TalentsSectionTutorial::OnInjectComplete() {
    SceneChanger& changer = SceneChanger::instance();
    if (changer.loaderShown()) {
        changer.onLoaderHideStarted.Once(this, &TalentsSectionTutorial::ShowIfDue);
    } else {
        ShowIfDue();
    }
}

void TalentsSectionTutorial::ShowIfDue() {
    // levelOnceCompleted turns true after a lost level as well, so no win is needed for this.
    if (levelManager->levelOnceCompleted() && drawTalentButton->CanDraw()) TryShowTutorial();
}

void TalentsDrawTutorial::OnEnable() {
    SimpleButtonOverlayTutorial::OnEnable();
    // An enable that comes before injection is passed over, as the draw button cannot be asked
    // yet.
    if (injected() && drawTalentButton->CanDraw()) TryShowTutorial();
}

Listeners BattleSectionTutorial::GetListeners() {
    return {drawTalentButton->onDrawEnded.On(this, &BattleSectionTutorial::TryShowTutorial)};
}

}  // namespace GameCore
