#pragma once

#include "game/menu/SimpleButtonOverlayTutorial.h"

// The three steps that lead a player to the first talent and back to the battle.

namespace GameCore {

class DrawTalentButton;
class LevelManager;

/// Points at the talents tab when the player comes back from a level with enough gems for a draw.
class TalentsSectionTutorial : public SimpleButtonOverlayTutorial {
public:
    void Check(const Checker& check) override;

protected:
    std::string saveKey() const override { return "TalentsSectionTutorialCompleted"; }
    void OnInjectComplete() override;

private:
    void ShowIfDue();

    Injected<DrawTalentButton> drawTalentButton{this};
    Injected<LevelManager> levelManager{this};
};

/// Points at the draw button when the section it stands in opens and a talent can be drawn.
class TalentsDrawTutorial : public SimpleButtonOverlayTutorial {
protected:
    std::string saveKey() const override { return "TalentsDrawTutorialCompleted"; }
    void OnEnable() override;

private:
    Injected<DrawTalentButton> drawTalentButton{this};
};

/// Points at the battle tab after a draw.
class BattleSectionTutorial : public SimpleButtonOverlayTutorial {
protected:
    std::string saveKey() const override { return "BattleSectionTutorialCompleted"; }
    Listeners GetListeners() override;

private:
    Injected<DrawTalentButton> drawTalentButton{this};
};

}  // namespace GameCore
