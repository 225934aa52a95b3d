/*
 * Moves the highlight to the x position of the chosen tab and takes over its title and sprite.
 */
#include "game/menu/MenuSelectorView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/MenuSelectorTab.h"

namespace GameCore {

REGISTER_TYPE(MenuSelectorView);

void MenuSelectorView::Describe(Fields& fields) {
    fields.Required("icon", _icon);
    fields.Required("title", _title);
}

void MenuSelectorView::Select(Ref<MenuSelectorTab> tab) {
    constexpr int XAxis = 0;
    constexpr float SlideSeconds = 0.35f;
    _title->text = tab->title();
    // Without this, a second selection within the slide would leave two tweens pulling the
    // highlight towards different tabs.
    _moveTween.Kill();
    _moveTween =
        Tween::MoveAlong(GetObject(), XAxis, tab->GetObject()->Position().x, SlideSeconds).Ease(Ease::OutCubic);
    _icon->sprite = tab->icon()->sprite;
}

}  // namespace GameCore
