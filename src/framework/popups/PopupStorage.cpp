/*
 * Finds a popup by walking the list and asking each entry for its id.
 */
#include "framework/popups/PopupStorage.h"

namespace Vormex {

REGISTER_TYPE(PopupInstaller);

Ref<BasePopup> PopupStorage::Get(std::string_view id) const {
    for (const Ref<BasePopup>& popup : _popups) {
        // A destroyed popup stays in the list as an empty entry, hence the test first.
        if (popup && popup->id() == id) return popup;
    }
    return {};
}

bool PopupStorage::TryGet(std::string_view id, Ref<BasePopup>& popup) const {
    popup = Get(id);
    return static_cast<bool>(popup);
}

}  // namespace Vormex
