#pragma once

#include "framework/loading/LoadingScreen.h"
#include "game/Game.h"

namespace Vormex {
class PondrelInitializeCallback;
}

namespace GameCore {

/// Fills the first loading bar while the publisher's SDK starts, then goes on to the game scene.
class BootSceneManager : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    void Load();
    static void CompleteLoad();

protected:
    void OnCreate() override;

private:
    Ref<PreLoadingScreen> _loadingScreen;
    Ref<PondrelInitializeCallback> _pondrelInitializeCallback;
};

}  // namespace GameCore
