#pragma once

#include "framework/widgets/ButtonListener.h"
#include "game/Game.h"

namespace Engine {
class Image;
}

namespace Vormex {
class ClickSoundPool;
class IHapticService;
}  // namespace Vormex

namespace GameCore {

class MenuManager;

/// A tab of the menu, which opens its section; without one it is locked.
class MenuSelectorTab : public ButtonListener {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;

    Ref<Image> icon() const { return _icon; }
    const std::string& title() const { return _title; }
    Ref<SceneObject> section() const { return _section; }

protected:
    void OnCreate() override;

private:
    Ref<Image> _icon;
    std::string _title;
    Ref<SceneObject> _section;
    Ref<SceneObject> _locked;
    Injected<MenuManager> menuManager{this};
    InjectedIfBound<IHapticService> hapticService{this};
    InjectedIfBound<ClickSoundPool> clickSoundPool{this};
};

}  // namespace GameCore
