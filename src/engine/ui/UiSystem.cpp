/*
 * Hooks the UI into the frame with two passes: one for screen size, touches and joystick keys, in
 * that order, and one that arranges the enabled layouts.
 */
#include "engine/ui/UiSystem.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Layout.h"

namespace Engine {

UiSystem::UiSystem() {
    // Made first, so that its pass delivers the touches before ours reads them.
    Run::Get<Input>();
    Run::Current().AddPass(Phase::Input, [this] {
        FollowScreen();
        _router.Route();
        for (const Ref<Joystick>& joystick : joysticks) joystick->FollowKeys();
    });
    Run::Current().AddPass(Phase::Layout, [this] {
        for (const Ref<LayoutGroup>& layout : layouts) layout->Arrange();
    });
}

void UiSystem::FollowScreen() {
    // The exchange stores the new size and returns the old one, so canvases are refreshed only on
    // a change.
    if (std::exchange(_screenSize, Screen::Size()) == Screen::Size()) return;
    for (const Ref<Canvas>& canvas : screenCanvases) canvas->GetObject()->Find<RectTransform>()->Refresh();
}

}  // namespace Engine
