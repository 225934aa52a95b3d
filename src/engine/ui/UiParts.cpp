#include "engine/ui/UiParts.h"

#include <unordered_map>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEffect.h"

namespace Engine {
namespace {

/// Puts a component into its slot.
using Filer = void (*)(UiParts& parts, Component& component);

template <auto Slot, auto... OtherSlots>
Filer FilerFor(Component& sample) {
    using Pointer = std::remove_reference_t<decltype(std::declval<UiParts&>().*Slot)>;
    if (dynamic_cast<Pointer>(&sample)) {
        return [](UiParts& parts, Component& component) { parts.*Slot = static_cast<Pointer>(&component); };
    }
    if constexpr (sizeof...(OtherSlots) > 0) return FilerFor<OtherSlots...>(sample);
    return nullptr;
}

}  // namespace

UiParts::UiParts(const SceneObject& object) {
    // A dozen dynamic casts per component would cost more than the rest of the UI, so each class is tried only once.
    static std::unordered_map<const std::type_info*, Filer> filers;
    for (const auto& owned : object.Components()) {
        Component& component = *owned;
        const auto [entry, isNew] = filers.try_emplace(&typeid(component));
        if (isNew) {
            entry->second = FilerFor<&UiParts::rect, &UiParts::canvas, &UiParts::group, &UiParts::mask, &UiParts::image,
                                     &UiParts::text, &UiParts::control, &UiParts::layout, &UiParts::element,
                                     &UiParts::fitter, &UiParts::effect, &UiParts::replica>(component);
        }
        if (entry->second) entry->second(*this, component);
    }
}

}  // namespace Engine
