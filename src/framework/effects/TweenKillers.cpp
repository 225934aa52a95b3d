#include "framework/effects/TweenKillers.h"

#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"

namespace Vormex {
namespace {

/// Listens in the handlers' stead, since they are destroyed with their scene before it is reported as unloaded.
class UnloadListener : public Object {
public:
    void OnSceneUnloaded() {
        Tween::KillAll();
        Run::Get<Scenes>().unloaded.RemoveAll(this);
    }
};

}  // namespace

REGISTER_TYPE(TweenKiller);
REGISTER_TYPE(KillTweensHandler);

void TweenKiller::OnDestroy() {
    Tween::KillAll();
}

void KillTweensHandler::OnFirstFrame() {
    Run::Get<Scenes>().unloaded.Add(&Run::Get<UnloadListener>(), &UnloadListener::OnSceneUnloaded);
}

}  // namespace Vormex
