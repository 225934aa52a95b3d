#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "tests/support/TemporaryFolder.h"

namespace Testing {

using namespace Engine;

/// A fresh run of the real engine: the shipped assets, an empty save folder, a fixed seed and a clock that only the
/// test advances. An error in the log that the test did not take fails it.
class RunTest : public testing::Test {
protected:
    /// `projectContext` is the template of project-wide installers, if the test wants any.
    explicit RunTest(std::string projectContext = {});
    ~RunTest() override;

    /// Replaces the scene by one written in YAML, and returns its root.
    Ref<SceneObject> LoadScene(const std::string& yaml);
    /// Instantiates a template written in YAML in the current scene, with injection.
    Ref<SceneObject> Spawn(const std::string& yaml, Ref<SceneObject> parent = {});

    void Frames(int count = 1);
    void Seconds(float seconds);
    /// Runs frames until the condition holds; false when it did not within the time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 30);
    /// Ends the run without a quit notification, as a kill would, and begins a new one on the same saves.
    void Restart();
    /// Ends the run and begins a new one on empty saves, as a fresh install would.
    void RestartAfresh();

    /// The first T in the world, active or not.
    template <class T>
    static Ref<T> The() {
        return Run::Get<World>().Find<T>();
    }
    template <class T>
    static std::vector<Ref<T>> All(Inactive inactive = Inactive::Included) {
        return Run::Get<World>().FindAll<T>(inactive);
    }
    template <class T>
    static Ref<T> Resolve() {
        return Run::Get<Scenes>().SceneContainer()->Resolve<T>();
    }
    /// The first object of that name in the world; throws when there is none.
    static Ref<SceneObject> Named(std::string_view name);

    /// The errors logged so far, which then no longer fail the test.
    static std::vector<std::string> TakeErrors();
    /// The save folder, once what was stored has reached it: the save disk writes beside the game.
    const std::filesystem::path& SaveFolder() const;

    /// Hides the test base's own Run.
    using Run = Engine::Run;

    float frameSeconds = Time::Step;
    /// An owner for the test's own handlers and tweens.
    Object listener;

private:
    TemporaryFolder _saves;
    std::string _projectContext;
    std::unique_ptr<Engine::Run> _run;
};

}  // namespace Testing
