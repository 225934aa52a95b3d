#pragma once

#include "engine/tween/Tween.h"
#include "game/Game.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace GameCore {

class MenuSelectorTab;

/// The highlight that slides to the selected tab and shows its picture and name.
class MenuSelectorView : public Component {
public:
    void Describe(Fields& fields) override;
    void Select(Ref<MenuSelectorTab> tab);

private:
    Ref<Image> _icon;
    Ref<Text> _title;
    Tween _moveTween;
};

}  // namespace GameCore
