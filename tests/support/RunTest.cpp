/*
 * Keeps one engine run at a time on a temporary save folder and steps it by frameSeconds. The
 * constructor and RestartAfresh both end in Restart, where runs are made. Errors gather in the log
 * until TakeErrors empties it, and the destructor fails the test over what remains.
 */
#include "tests/support/RunTest.h"

#include "engine/device/Folders.h"
#include "engine/storage/SaveDisk.h"

namespace Testing {

RunTest::RunTest(std::string projectContext) : _projectContext(std::move(projectContext)) {
    Log::Clear();
    Restart();
}

RunTest::~RunTest() {
    // The run ends first, so that errors it logs while shutting down count too.
    _run.reset();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void RunTest::Restart() {
    constexpr std::uint64_t Seed = 1;
    // Without this, the new run would be built before the assignment destroyed the old one, and
    // both would exist on the same saves.
    _run.reset();
    _run = std::make_unique<Run>(RunSetup{ShippedAssetsFolder(), _saves.Path(), Seed, _projectContext});
}

void RunTest::RestartAfresh() {
    _run.reset();
    for (const auto& entry : std::filesystem::directory_iterator(_saves.Path())) std::filesystem::remove_all(entry);
    Restart();
}

Ref<SceneObject> RunTest::LoadScene(const std::string& yaml) {
    return Run::Get<Scenes>().LoadNow(Run::Get<Assets>().TemplateFromText(yaml));
}

Ref<SceneObject> RunTest::Spawn(const std::string& yaml, Ref<SceneObject> parent) {
    if (!Run::Get<Scenes>().Current()) LoadScene("name: Scene");
    return Run::Get<Scenes>().SceneContainer()->Instantiate(Run::Get<Assets>().TemplateFromText(yaml), parent);
}

void RunTest::Frames(int count) {
    for (int i = 0; i < count; ++i) _run->Frame(frameSeconds);
}

void RunTest::Seconds(float seconds) {
    Frames(RoundToInt(seconds / frameSeconds));
}

bool RunTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is asked before each frame, so one that already holds costs no frame. It is
    // asked again below and must bear repeated calls.
    for (int left = CeilToInt(seconds / frameSeconds); left > 0 && !condition(); --left) Frames();
    return condition();
}

const std::filesystem::path& RunTest::SaveFolder() const {
    Run::Get<SaveDisk>().Wait();
    return _saves.Path();
}

Ref<SceneObject> RunTest::Named(std::string_view name) {
    for (const auto& root : Run::Get<World>().Roots()) {
        if (root->name == name) return root.get();
        if (const Ref<SceneObject> found = root->FindDescendant(name)) return found;
    }
    throw std::runtime_error(fmt::format("There is no object named {}.", name));
}

std::vector<std::string> RunTest::TakeErrors() {
    std::vector<std::string> errors;
    for (const Log::Line& line : Log::Recent()) {
        if (line.level == Log::Level::Error) errors.push_back(line.text);
    }
    // The recent lines can be fewer than the error count: 2 lines against a count of 5 get 3
    // placeholders.
    errors.resize(static_cast<std::size_t>(Log::ErrorCount()), "(an earlier error)");
    Log::Clear();
    return errors;
}

}  // namespace Testing

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps memory in its globals. Once it is unloaded, the leak checker would take that for our leak.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
