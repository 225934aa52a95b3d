/*
 * Takes popups through showing and hiding and checks their signals, blockers, registry, guards and
 * the pausing of time. The fixture loads a screen with the installers, resolves the storage from
 * it and adds popups to that screen through AddPopup. Record notes the signals of a popup and of
 * the storage in one list, so their order can be compared. Show and Hide start animations, and
 * tests let time pass between the calls to land before, inside or after a phase.
 */
#include "engine/inject/Installer.h"
#include "framework/locks/PauseController.h"
#include "framework/popups/PopupButtons.h"
#include "framework/popups/PopupGuard.h"
#include "tests/support/RunTest.h"
#include "tests/support/Touches.h"

namespace Vormex {
namespace {

using testing::ElementsAre;

class PopupPauseInstaller : public Installer {
    void InstallBindings(Container& container) override { container.Bind<PauseController>(); }
};
REGISTER_TYPE(PopupPauseInstaller);

class ShopGuard : public PopupGuard {
    // The popup is looked up at each call, so the guard copes with a shop that is added later or
    // is missing.
    Ref<BasePopup> GetPopupToGuardFrom() override { return _storage->Get("Shop"); }

    Injected<PopupStorage> _storage{this};
};
REGISTER_TYPE(ShopGuard);

class Popups : public Testing::RunTest {
protected:
    Popups() {
        screen = LoadScene(R"(
            bind: [InjectStarter]
            components: [InjectStarter: {awakeWaitFrames: 1}, PopupInstaller, PopupPauseInstaller, Canvas])");
        storage = Resolve<PopupStorage>();
    }

    Ref<BasePopup> AddPopup(std::string_view id, std::string_view neighbours = "") {
        // Doubled braces are literal ones for the formatter. The neighbours go into the component
        // list of the same object, next to the popup.
        static constexpr char Yaml[] = R"(
            template: templates/ui/popup
            components: [DefaultPopup: {{id: {}, content: ./Content, overlay: $Overlay, graphic: $Panel}}, {}])";
        const Ref<BasePopup> popup = Spawn(fmt::format(Yaml, id, neighbours), screen)->Find<BasePopup>();
        // Lets the new popup start up before the test uses it.
        Frames();
        return popup;
    }

    void Record(BasePopup& popup) {
        // The inner lambda copies the pointer, which comes from a string literal and stays valid
        // for as long as the signals exist.
        const auto note = [this](const char* what) { return [this, what] { heard.push_back(what); }; };
        popup.showStarted.On(&listener, note("showing"));
        popup.showCompleted.On(&listener, note("shown"));
        popup.hideStarted.On(&listener, note("hiding"));
        popup.hideCompleted.On(&listener, note("hidden"));
        storage->onShow.On(&listener, note("storage shown"));
        storage->onHide.On(&listener, note("storage hidden"));
    }

    Ref<SceneObject> screen;
    Ref<PopupStorage> storage;
    std::vector<std::string> heard;
};

TEST_F(Popups, AnnounceEachPhaseOnceAndOnTime) {
    const Ref<BasePopup> popup = AddPopup("Shop");
    Record(*popup);
    EXPECT_FALSE(Named("Content")->IsActiveSelf());
    // Hiding a hidden popup and showing it twice must add no signals, so the first check finds a
    // single entry.
    popup->Hide();
    popup->Show();
    popup->Show();
    Seconds(0.3f);
    EXPECT_THAT(heard, ElementsAre("showing"));
    EXPECT_EQ(Named("Overlay")->Find<CanvasGroup>()->alpha, 1);
    Seconds(0.1f);
    popup->Hide();
    Seconds(0.15f);
    // The content stays active until the hide has played out, because switching it off earlier
    // would cut the fade.
    EXPECT_TRUE(Named("Content")->IsActiveSelf());
    Seconds(0.1f);
    EXPECT_FALSE(Named("Content")->IsActiveSelf());
    EXPECT_THAT(heard, ElementsAre("showing", "shown", "storage shown", "hiding", "hidden"));

    heard.clear();
    popup->ForceHide();
    // ForceHide raises the hide signals at once, even on a popup that is already hidden. The
    // storage announces this one, while the timed hide above had raised nothing there.
    EXPECT_THAT(heard, ElementsAre("hiding", "hidden", "storage hidden"));
}

TEST_F(Popups, AHideCutsARunningShowShort) {
    const Ref<BasePopup> popup = AddPopup("Shop");
    Record(*popup);
    popup->Show();
    Seconds(0.1f);
    EXPECT_GT(Named("Panel")->LocalScale().x, 1);
    popup->Hide();
    // The show animation has the panel above its full size here. Hide must put it back at once,
    // since a stopped animation would leave it enlarged.
    EXPECT_EQ(Named("Panel")->LocalScale(), Vec3(1));
    Seconds(1);
    // The interrupted show never reports that it was completed, nor does the storage.
    EXPECT_THAT(heard, ElementsAre("showing", "hiding", "hidden"));
}

TEST_F(Popups, OneThatIsShownAgainAsItsHideCompletesCanBeSeen) {
    const Ref<BasePopup> popup = AddPopup("Shop");
    // The show starts from inside the last signal of the hide. If the hide switched the content
    // off after that signal, the new show would be invisible.
    popup->hideCompleted.Once(popup, &BasePopup::Show);
    popup->Show();
    popup->Hide();
    Seconds(1);
    EXPECT_TRUE(Testing::CanTouch(Named("Close")));
}

TEST_F(Popups, ButtonsOpenAndCloseThemUnlessBlocked) {
    const Ref<SceneObject> open =
        Spawn("{template: templates/ui/button, components: [OpenPopupButton: {id: Shop}]}", screen);
    const Ref<BasePopup> popup = AddPopup("Shop");
    popup->showBlocker.Add(&listener);
    Testing::Tap(open);
    EXPECT_TRUE(popup->isHidden());
    popup->showBlocker.Remove(&listener);
    Testing::Tap(open);
    // The open popup takes the touches, so the button that opened it is out of reach.
    EXPECT_FALSE(Testing::CanTouch(open));

    popup->hideBlocker.Add(&listener);
    popup->Hide();
    Seconds(0.5f);
    // A blocked Hide is refused, and the close button shrinks to nothing for as long as the
    // blocker is held. Releasing it brings the button back but doesn't carry out the refused hide.
    EXPECT_FALSE(popup->isHidden());
    EXPECT_EQ(Named("Close")->LocalScale(), Vec3(0));
    popup->hideBlocker.Remove(&listener);
    Seconds(0.5f);
    Testing::Tap(Named("Close"));
    EXPECT_TRUE(popup->isHidden());
}

TEST_F(Popups, TheRegistryGivesTheFirstMatch) {
    const Ref<BasePopup> first = AddPopup("Shop");
    AddPopup("Shop");
    EXPECT_EQ(storage->Get("Shop"), first);
    EXPECT_EQ(storage->Get<BasePopup>(), first);
    Ref<BasePopup> byId;
    Ref<SettingsPopUp> byClass;
    // Ids are compared with case, so "shop" doesn't find "Shop".
    EXPECT_FALSE(storage->TryGet("shop", byId));
    EXPECT_FALSE(storage->TryGet(byClass));
}

TEST_F(Popups, AGuardPutsBackOnlyAPopupThatWasShownAndMindsNoneThatIsMissing) {
    const Ref<BasePopup> guard = AddPopup("Warning", "ShopGuard");
    // No shop exists yet, and the guard must still open normally.
    guard->Show();
    Seconds(0.3f);
    EXPECT_FALSE(guard->isHidden());
    guard->Hide();
    Seconds(0.3f);

    const Ref<BasePopup> shop = AddPopup("Shop");
    // The hidden case comes first, so the shop is still hidden when it begins and is opened just
    // for the second pass.
    for (const bool wasShown : {false, true}) {
        if (wasShown) shop->Show();
        guard->Show();
        // While the guard is open, this show is refused and not remembered: afterwards the shop
        // returns if it was open before the guard came, and otherwise stays hidden.
        shop->Show();
        EXPECT_TRUE(shop->isHidden());
        guard->Hide();
        Seconds(0.3f);
        EXPECT_EQ(shop->isHidden(), !wasShown);
    }
}

TEST_F(Popups, APauserStopsTimeAndOnlyAnIndependentPopupFadesMeanwhile) {
    const Ref<BasePopup> popup = AddPopup("Shop", "PopupTimerPauser");
    for (const bool independent : {false, true}) {
        popup->isIndependentTweensUpdate = independent;
        popup->Show();
        Seconds(1);
        EXPECT_EQ(Time::Scale(), 0);
        // The popup stops time as it opens. Animations that follow game time never get going, so
        // the panel stays at 0, while independent ones finish.
        EXPECT_EQ(Named("Panel")->Find<CanvasGroup>()->alpha, independent ? 1 : 0);
        popup->Hide();
        // Time is back as soon as Hide is called, without waiting for the animation.
        EXPECT_EQ(Time::Scale(), 1);
    }
}

}  // namespace
}  // namespace Vormex
