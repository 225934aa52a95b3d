#pragma once

#include "framework/popups/PopupStorage.h"
#include "framework/widgets/ButtonListener.h"
#include "game/Game.h"

namespace Engine {
class Text;
}

namespace GameCore {

class TalentCardView;
class TalentConfig;
class TalentsManager;

/// Tells what a talent does at the level the player has.
class TalentCardInfoPopup : public TypePopup {
public:
    void Describe(Fields& fields) override;

    using TypePopup::Show;
    void Show(Ref<TalentConfig> config);

private:
    Ref<TalentCardView> _card;
    Ref<Text> _description;
    Injected<TalentsManager> talentsManager{this};
};

/// Opens the info popup when the card on its object is tapped face up.
class TalentCardInfoPresenter : public ButtonListener {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;
    Ref<Button> button() const override { return _button; }
    void OnClick() override;

private:
    Ref<Button> _button;
    OnSelf<TalentCardView> _card{this};
    PopupOf<TalentCardInfoPopup> _popup{this};
};

}  // namespace GameCore
