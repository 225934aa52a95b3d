/*
 * Picks the button to press from those that can be touched at the moment, and presses nothing
 * itself. Goals that need several presses are not remembered: each call looks at the screen afresh
 * and gives the next step. An empty result tells the caller to wait, move or walk on.
 */
#include "tests/playtest/players/Choices.h"

#include "engine/ui/Joystick.h"
#include "framework/popups/BasePopup.h"
#include "framework/popups/PopupButtons.h"
#include "game/menu/MenuSelectorTab.h"
#include "game/roomeffects/SelectRoomEffectPopUp.h"
#include "game/talents/DrawTalentButton.h"
#include "game/upgrades/SelectUpgradePopUp.h"
#include "game/upgrades/SelectableUpgradeView.h"
#include "tests/playtest/players/Shopper.h"

namespace Playtest::Choices {
namespace {

using Buttons = std::vector<Ref<Button>>;

// Turns an empty list into an empty Ref, which the choices below pass on as "nothing to press".
Ref<Button> FirstOf(const Buttons& buttons) {
    return buttons.empty() ? nullptr : buttons.front();
}

/// The buttons that belong to a T.
template <class T>
Buttons Only(Buttons buttons) {
    std::erase_if(buttons, [](const auto& button) { return !button->GetObject()->template FindInParents<T>(); });
    return buttons;
}

// The counterpart of Only: it drops the buttons that belong to a T.
template <class T>
Buttons Without(Buttons buttons) {
    std::erase_if(buttons, [](const auto& button) { return !!button->GetObject()->template FindInParents<T>(); });
    return buttons;
}

/// The tab of a closed section, with or without the draw button in it.
Ref<Button> TabTo(const DrawTalentButton& draw, bool talents) {
    for (const Ref<MenuSelectorTab>& tab : SceneReader::Shown<MenuSelectorTab>()) {
        const Ref<SceneObject> section = tab->section();
        // Skips tabs without a section, the section already open, and those on the wrong side of
        // the question. With talents true, only the section that holds the draw button is left.
        if (!section || section->IsActiveSelf() || draw.GetObject()->IsInside(*section) != talents) continue;
        if (const Ref<Button> button = FirstOf(TouchableIn(tab))) return button;
    }
    return {};
}

// When the draw button is out of reach this gives the tab that leads to it, and a later call then
// finds the button itself.
Ref<Button> TowardsDraw(Ref<DrawTalentButton> draw) {
    const Ref<Button> button = FirstOf(TouchableIn(draw));
    return button ? button : TabTo(*draw, true);
}

// Gives nothing until the roll awaits a choice. A lazy player, or an eager one for whom the
// Shopper picks no card, gets the first button that is not on a card.
Ref<Button> InRoll(const SceneReader& scene, Ref<SelectUpgradePopUp> roll, Ambition ambition, RandomSource& random) {
    if (!roll->awaitsChoice()) return {};
    const auto card = ambition == Ambition::Eager ? Shopper::ChooseCard(scene, roll->upgradeViews(), random) : nullptr;
    return FirstOf(card ? TouchableIn(card) : Without<SelectableUpgradeView>(TouchableIn(roll)));
}

}  // namespace

// Expects a DrawTalentButton in the world.
Ref<Button> InMenu(const SceneReader& scene, Ambition ambition) {
    const Ref<DrawTalentButton> draw = Run::Get<World>().Find<DrawTalentButton>();
    if (ambition == Ambition::Eager && draw->CanDraw()) {
        if (const Ref<Button> button = TowardsDraw(draw)) return button;
    }
    // A joystick within reach means the player can leave by moving, so there is no need to press.
    if (TouchPointOf(scene.joystick)) return {};

    // A tutorial leaves only its own button to press, so this follows it too.
    const Ref<Button> battleTab = TabTo(*draw, false);
    return battleTab ? battleTab : TowardsDraw(draw);
}

// The roll is asked first because it may have to be waited for, while the rules below would press
// whatever they find. Then come room effects, one at random, then the close button, and any other
// button only if there is no way to close.
Ref<Button> InPopup(const SceneReader& scene, Ref<BasePopup> popup, Ambition ambition, RandomSource& random) {
    if (const auto roll = popup.As<SelectUpgradePopUp>()) return InRoll(scene, roll, ambition, random);

    const Buttons buttons = TouchableIn(popup);
    if (const Buttons variants = Only<RoomEffectsVariantView>(buttons); !variants.empty())
        return AnyOf(variants, random);
    const Ref<Button> close = FirstOf(Only<ClosePopupButton>(buttons));
    return close ? close : FirstOf(buttons);
}

// Empty when closing is all that can be pressed.
Ref<Button> AtStand(Ref<BasePopup> popup) {
    return FirstOf(Without<ClosePopupButton>(TouchableIn(popup)));
}

}  // namespace Playtest::Choices
