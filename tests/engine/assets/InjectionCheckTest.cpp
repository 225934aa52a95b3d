#include "engine/inject/Installer.h"
#include "tests/support/RunTest.h"

namespace Testing {
namespace {

class Member;

/// A registry of one context, which members join as they are injected.
class Roster : public Service {
public:
    std::vector<Ref<Member>> members;
};

class RosterInstaller : public Installer {
public:
    void InstallBindings(Container& container) override { container.Bind<Roster>(); }
};
REGISTER_TYPE(RosterInstaller);

/// Joins the roster of its context, unless its data says not to.
class Member : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("joins", joins); }

protected:
    void Register(const Container& context) override {
        const Ref<Roster> roster = context.Resolve<Roster>();
        if (joins && roster) roster->members.push_back(this);
    }

private:
    bool joins = true;
};
REGISTER_TYPE(Member);

/// Finds a member through the roster of its own context, as play does.
class Seeker : public Component {
public:
    static bool FoundIn(const Container& context) {
        const Ref<Roster> roster = context.Resolve<Roster>();
        return roster && !roster->members.empty();
    }

private:
    SoughtThrough<Member> _member{this, &FoundIn};
};
REGISTER_TYPE(Seeker);

/// Takes the roster of its context where there is one, and does without it elsewhere.
class Visitor : public Component {
public:
    InjectedIfBound<Roster> roster{this};
};
REGISTER_TYPE(Visitor);

/// Cannot do without the roster of its context.
class Clerk : public Component {
public:
    Injected<Roster> roster{this};
};
REGISTER_TYPE(Clerk);

/// A run whose only data is a project context and one scene.
class InjectionCheckTest : public testing::Test {
protected:
    void Reset() {
        run.reset();
        run.emplace(RunSetup{folder.Path(), folder.Path(), 0, "Project"});
    }
    void SetUp() override { Reset(); }

    TemporaryFolder folder;
    std::optional<Engine::Run> run;
};

/// What an object finds through a registry is looked for as play looks: only what joined the registry of the
/// object's own context counts, and not any component of that class that the scene or the project holds.
TEST_F(InjectionCheckTest, LooksUpWhatARegistryHoldsAsPlayWould) {
    const struct {
        std::string project, scene, complaint;
    } cases[] = {
        {"{}", "components: [RosterInstaller, Seeker, Member]", ""},
        {"components: [RosterInstaller, Member]", "components: [Seeker]", ""},
        {"{}", "components: [RosterInstaller, Seeker, Member: {joins: false}]",
         "assets/scenes/Main.yaml:1: Seeker looks for a Member, and Main holds none"},
        // The project's member joins the project's roster, which the scene's own roster hides.
        {"components: [Member]", "components: [RosterInstaller, Seeker]",
         "assets/scenes/Main.yaml:1: Seeker looks for a Member, and Main holds none"},
        {"components: [RosterInstaller, Member]", "components: [RosterInstaller, Seeker]",
         "assets/scenes/Main.yaml:1: Seeker looks for a Member, and Main holds none"},
    };
    for (const auto& [project, scene, complaint] : cases) {
        SCOPED_TRACE(project + " / " + scene);
        Reset();
        DataFiles& files = Run::Get<Assets>().Files();
        files.AddText("Project", project);
        files.AddText("scenes/Main", scene);
        if (complaint.empty()) {
            EXPECT_NO_THROW(Run::Get<Assets>().CheckAll());
        } else {
            EXPECT_THAT([] { Run::Get<Assets>().CheckAll(); },
                        testing::ThrowsMessage<DataError>(testing::StartsWith(complaint)));
        }
    }
}

/// A field that may stay unbound passes a scene that binds nothing for it, and stays empty in play; one that must be
/// bound is refused there, at its component's line.
TEST_F(InjectionCheckTest, RefusesOnlyAFieldThatMustBeBoundWhereNothingIsBound) {
    const struct {
        std::string scene, complaint;
        bool isBound;
    } cases[] = {
        {"components: [Visitor]", "", false},
        {"components: [RosterInstaller, Visitor]", "", true},
        {"components: [RosterInstaller, Clerk]", "", true},
        {"name: Main\ncomponents: [Visitor, Clerk]",
         "assets/scenes/Main.yaml:2: Clerk needs a Roster, and Main binds none", false},
    };
    for (const auto& [scene, complaint, isBound] : cases) {
        SCOPED_TRACE(scene);
        Reset();
        DataFiles& files = Run::Get<Assets>().Files();
        files.AddText("Project", "{}");
        files.AddText("scenes/Main", scene);
        if (!complaint.empty()) {
            EXPECT_THAT([] { Run::Get<Assets>().CheckAll(); },
                        testing::ThrowsMessage<DataError>(testing::StartsWith(complaint)));
            continue;
        }
        Run::Get<Assets>().CheckAll();
        const Ref<SceneObject> loaded = Run::Get<Scenes>().LoadNow("Main");
        const Ref<Roster> roster = Run::Get<Scenes>().SceneContainer()->Resolve<Roster>();
        EXPECT_EQ(static_cast<bool>(roster), isBound);
        if (const Ref<Visitor> visitor = loaded->Find<Visitor>()) {
            EXPECT_EQ(visitor->roster.Get(), roster.Get());
        }
        if (const Ref<Clerk> clerk = loaded->Find<Clerk>()) {
            EXPECT_EQ(clerk->roster.Get(), roster.Get());
        }
    }
}

/// In play, a member joins its context's roster as it is injected, so that the check's lookup and play's agree.
TEST_F(InjectionCheckTest, AnInjectedMemberJoinsTheRosterOfItsContext) {
    DataFiles& files = Run::Get<Assets>().Files();
    files.AddText("Project", "{}");
    files.AddText("scenes/Main", "components: [RosterInstaller, Seeker]\nchildren: [{name: A, components: [Member]}]");
    Run::Get<Assets>().CheckAll();
    const Ref<SceneObject> scene = Run::Get<Scenes>().LoadNow("Main");
    const Ref<Roster> roster = Run::Get<Scenes>().SceneContainer()->Resolve<Roster>();
    ASSERT_TRUE(roster);
    ASSERT_EQ(roster->members.size(), 1u);
    EXPECT_EQ(roster->members.front(), scene->FindChild("A")->Find<Member>());
}

}  // namespace
}  // namespace Testing
