/*
 * Covers the life of subscriptions held by injectable objects, with Gong as the shared signal and
 * log. Keeper is a controller bound through an installer and writes to the log even while it is
 * disposed of, whereas Sleeper is a component that opts out of unsubscribing when disabled.
 */
#include "engine/inject/Installer.h"
#include "framework/startup/InjectableController.h"
#include "tests/support/RunTest.h"

namespace Vormex {
namespace {

struct Gong {
    TheSignal<> struck;
    std::string heard;
};

class Keeper : public InjectableController {
protected:
    Listeners GetListeners() override {
        // The null entry shows that a list of listeners may contain gaps.
        return {nullptr, Run::Get<Gong>().struck.On(this, [] { Run::Get<Gong>().heard += "gong "; })};
    }

    void OnDispose() override {
        // Were the subscription still there, this dispatch would add a second gong to the log. The
        // text also records whether the object already counts as destroyed at this point.
        Run::Get<Gong>().struck.Dispatch();
        Run::Get<Gong>().heard += destroyed() ? "disposed" : "still there";
    }
};

class KeeperInstaller : public Installer {
public:
    // No test asks for a Keeper, so the binding alone must bring it to life.
    void InstallBindings(Container& container) override { container.Bind<Keeper>(); }
};
REGISTER_TYPE(KeeperInstaller);

class Sleeper : public InjectableMono {
protected:
    bool offCallbacksOnDisable() const override { return false; }
    Listeners GetListeners() override {
        return {Run::Get<Gong>().struck.On(this, [] {})};
    }
};
REGISTER_TYPE(Sleeper);

using Injectables = Testing::RunTest;

TEST_F(Injectables, AControllerListensUntilItsSceneEndsAndIsReleasedBeforeItsLastHook) {
    LoadScene("{bind: [InjectStarter], components: [InjectStarter, KeeperInstaller]}");
    Run::Get<Gong>().struck.Dispatch();
    LoadScene("name: Next");
    EXPECT_EQ(Run::Get<Gong>().heard, "gong disposed");
}

TEST_F(Injectables, AComponentMayKeepItsSubscriptionsWhileDisabled) {
    LoadScene("{bind: [InjectStarter], components: [InjectStarter, Sleeper]}");
    for (const bool enabled : {false, true}) {
        The<Sleeper>()->SetEnabled(enabled);
        EXPECT_EQ(Run::Get<Gong>().struck.count(), 1);
    }
}

TEST_F(Injectables, WithoutAStarterNothingIsInjected) {
    LoadScene("components: [Sleeper]");
    // The missing starter is reported as a logged error, not an exception, and the component stays
    // uninjected.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("needs a InjectStarter")));
    EXPECT_FALSE(The<Sleeper>()->injected());
}

}  // namespace
}  // namespace Vormex
