/*
 * Puts the subject into the run as its first scene and adds what it lacks to be seen. A model is
 * first wrapped in a small scene of its own, while other subjects load as templates. A subject
 * with a main camera, or one under "scenes/", is left as it is; the rest get a camera, a light if
 * there is none, and optionally a floor.
 */
#include "Stage.h"

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace Preview {
namespace {

// This text passes through fmt::format, so its literal braces are doubled and the single pair
// takes the model's path. The templates below are used as they stand.
constexpr const char* ModelScene = R"(
name: Model
components: [MeshRenderer: {{model: "{}"}}, Outline])";

constexpr const char* CameraTemplate = R"(
name: PreviewCamera
components: [Camera: {nearPlane: 0.5}])";

/// Its tiles are one unit wide. It lies just below any floor that the subject brings.
constexpr const char* FloorTemplate = R"(
name: PreviewFloor
position: [0, -0.02, 0]
components:
  - MeshRenderer:
      model: {parts: [{shape: Quad, size: 40, tiles: 40, gap: 0.06, checker: 0.05, color: "#8d85c9"}]})";

bool IsAsset(const std::string& path) {
    // A path with '#' is settled here, before any file is parsed under that name.
    if (path.find('#') != std::string::npos) return true;
    const DataNode& data = Run::Get<Assets>().Files().Parsed(path, DataFiles::OriginOf(path));
    return data.Find("type") || data.Find("extends");
}

Ref<SceneObject> Spawn(const char* yaml) {
    return Instantiate(Run::Get<Assets>().TemplateFromText(yaml));
}

}  // namespace

void LoadSubject(const Options& options) {
    Assets& assets = Run::Get<Assets>();
    Run::Get<Scenes>().LoadNow(IsAsset(options.subject)
                                   ? assets.TemplateFromText(fmt::format(ModelScene, options.subject))
                                   : assets.LoadTemplate(options.subject));
    if (Camera::Main() || options.subject.starts_with("scenes/")) return;

    const Ref<SceneObject> camera = Spawn(CameraTemplate);
    camera->SetRotation(Euler({options.camera.x, options.camera.y, 0}));
    // Backs away from the point looked at, along the line of sight. With distance 7 and height
    // 0.7, the camera stands 7 units from the point 0.7 above the origin and faces it.
    camera->SetPosition(Axis::Up * options.camera.w - camera->Forward() * options.camera.z);
    // Lit from where the game's camera would see it lit.
    if (!Run::Get<World>().Find<Environment>()) {
        Spawn("{name: PreviewLight, components: [Environment]}")->SetRotation(Euler({0, options.camera.y, 0}));
    }
    if (options.floor) Spawn(FloorTemplate);
}

}  // namespace Preview
