// Plays a scene, template or model without a display, on a stepped clock and fresh saves, and saves pictures of it.

#include <chrono>
#include <map>

#include "Stage.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/device/Folders.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "tests/support/TemporaryFolder.h"

namespace Preview {
namespace {

constexpr std::uint64_t Seed = 1;
constexpr float TapSeconds = 0.05f;
constexpr int MeasuredFrames = 100;
constexpr const char* ProjectContext = "Settings/ProjectContext";

/// What happens when, in seconds.
using Script = std::multimap<float, std::function<void()>>;

void Show(const std::string& name) {
    for (const auto& root : Run::Get<World>().Roots()) {
        const Ref<SceneObject> found = root->name == name ? root.get() : root->FindDescendant(name);
        // Walks up to the root, since an object under an inactive parent would stay inactive. When
        // nothing was found, the loop does not run and the search goes on to the next root.
        for (SceneObject* object = found.Get(); object; object = object->Parent()) object->SetActive(true);
        if (found) return;
    }
    throw std::runtime_error(fmt::format("There is no object named {}.", name));
}

// The form of the text picks the kind of parameter: "jump" sets a trigger, "run=true" a bool and
// "speed=0.5" a float. Any other value throws from Numbers, and only when its moment in the script
// comes.
void SetParameter(const std::string& assignment) {
    const Ref<Animator> animator = Run::Get<World>().Find<Animator>();
    const auto equals = assignment.find('=');
    if (equals == std::string::npos) return animator->SetTrigger(assignment);
    const std::string name = assignment.substr(0, equals);
    const std::string value = assignment.substr(equals + 1);
    if (value == "true" || value == "false") return animator->SetBool(name, value == "true");
    animator->SetFloat(name, Numbers(value, 1)[0]);
}

void AddFinger(Script& script, Vec2 from, Vec2 to, float start, float seconds) {
    // The script's size serves as a number no other finger has, because each finger adds at least
    // two events. After a tap on an empty script took 0, the next finger is 2.
    const int finger = static_cast<int>(script.size());
    script.emplace(start, [=] { Run::Get<Input>().TouchDown(finger, from); });
    // The move comes one step after the press, to reach the game in a later frame. A drag should
    // last at least a step, since the lift is sorted by its own time. A tap has equal ends and
    // gets no move.
    if (to != from) script.emplace(start + Time::Step, [=] { Run::Get<Input>().TouchMove(finger, to); });
    script.emplace(start + seconds, [=] { Run::Get<Input>().TouchUp(finger, to); });
}

// The order of these loops matters for equal times, because a multimap keeps equal keys in the
// order of insertion: objects are shown before parameters are set, and both come before touches.
// The handlers for those two refer to entries of options, which must therefore outlive the script.
Script ScriptOf(const Options& options, const Window& window) {
    // Picture pixels become fractions of the window first: 270,480 in a 540x960 picture is
    // 0.5,0.5.
    const auto point = [&](float x, float y) { return window.ToGameArea(Vec2(x, y) / Vec2(window.Size())); };
    Script script;
    for (const Timed& shown : options.shown) script.emplace(shown.seconds, [&] { Show(shown.what); });
    for (const Timed& set : options.parameters) script.emplace(set.seconds, [&] { SetParameter(set.what); });
    for (const Timed& tap : options.taps) {
        const auto at = Numbers(tap.what, 2);
        AddFinger(script, point(at[0], at[1]), point(at[0], at[1]), tap.seconds, TapSeconds);
    }
    for (const Timed& drag : options.drags) {
        const auto path = Numbers(drag.what, 5);
        AddFinger(script, point(path[0], path[1]), point(path[2], path[3]), drag.seconds, path[4]);
    }
    return script;
}

// Runs at least one frame, even when the time has already been reached. Due events fire before the
// frame and leave the script as they do, so a later call carries on from there. The loop ends once
// the clock reaches the given time, so an event set for exactly that time normally waits for the
// next call.
void PlayUntil(float seconds, Script& script) {
    do {
        // Unscaled time keeps the script on schedule when the game slows or pauses its own clock.
        while (!script.empty() && script.begin()->first <= Time::UnscaledNow())
            script.extract(script.begin()).mapped()();
        Run::Current().Frame(Time::Step);
    } while (Time::UnscaledNow() < seconds);
}

std::filesystem::path FileOfPicture(const Options& options, std::size_t index) {
    std::filesystem::path file = options.output;
    // With several pictures, "out.png" at index 0 becomes "out-1.png"; a single picture keeps the
    // path exactly as given.
    if (options.frames.size() > 1) file.replace_filename(fmt::format("{}-{}.png", file.stem().string(), index + 1));
    return file;
}

void Measure(Renderer& renderer) {
    std::vector<double> milliseconds;
    // No game frame runs between the draws, so the samples are of the same moment.
    for (int i = 0; i < MeasuredFrames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        renderer.Draw();
        renderer.Finish();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(milliseconds);
    // Of 100 sorted samples, index 50 is the upper of the two middle ones.
    fmt::print("drawing takes {:.1f} ms (median), {:.1f} ms at best\n", milliseconds[MeasuredFrames / 2],
               milliseconds[0]);
}

void Play(const Options& options) {
    // Declared before the run so that it is destroyed after it: the folder must last as long as
    // the run that saves there.
    const Testing::TemporaryFolder saves;
    const bool hasContext = DataFiles(ShippedAssetsFolder()).Exists(ProjectContext);
    const Run run({ShippedAssetsFolder(), saves.Path(), Seed, hasContext ? ProjectContext : ""});
    Run::Get<Assets>().CheckAll();

    const Window window(options.size);
    Renderer renderer(window);
    // Built before the subject loads, so unreadable taps and drags are refused early.
    Script script = ScriptOf(options, window);
    LoadSubject(options);
    for (std::size_t i = 0; i < options.frames.size(); ++i) {
        PlayUntil(options.frames[i], script);
        renderer.Draw();
        renderer.SaveScreenshot(FileOfPicture(options, i));
        fmt::print("{}: {} draw calls\n", FileOfPicture(options, i).string(), renderer.DrawCalls());
    }
    if (options.measure) Measure(renderer);
}

}  // namespace
}  // namespace Preview

int main(int count, char** arguments) {
    try {
        // Drops the program's own name, so that Parse finds the subject first.
        Preview::Play(Preview::Options::Parse(std::span(arguments, count).subspan(1)));
        // Play has returned and its run is gone, so errors logged during shutdown count as well.
        // The pictures may be saved and the exit code still report failure.
        return Engine::Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::invalid_argument& error) {
        // Must stand before the handler for std::exception, its base class, which would otherwise
        // catch these too and leave out the usage text.
        fmt::print(stderr, "{}\n{}", error.what(), Preview::Options::Usage);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    return EXIT_FAILURE;
}
