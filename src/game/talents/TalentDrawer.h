#pragma once

#include "framework/popups/BasePopup.h"
#include "game/Game.h"

namespace Engine {
class Text;
}

namespace Vormex {
class AnimationApplier;
}

namespace GameCore {

class TalentCardView;
class TalentModel;
class TalentsManager;

/// The popup whose content holds the TalentDrawer.
class TalentCardDrawPopup : public TypePopup {};

/// Draws a talent whenever its popup opens, and keeps the popup open until the show is over and the level granted.
class TalentDrawer : public InjectableMono {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

protected:
    void OnInject() override;
    void OnEnable() override;

private:
    Ref<TalentModel> Pick() const;
    void Present(const TalentModel& model);
    void OnShowCompleted();

    Ref<TalentCardView> _resultCard;
    Ref<Text> _descriptionTitle;
    Ref<TalentCardView> _ownCard;
    Ref<TalentCardView> _upgradedCard;
    /// Switches between the layout of a new talent and the before and after of an owned one.
    Ref<AnimationApplier> _upgradeAnimation;
    Injected<TalentsManager> talentsManager{this};
    InParents<BasePopup> _popup{this};
};

}  // namespace GameCore
