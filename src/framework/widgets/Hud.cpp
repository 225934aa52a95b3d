/*
 * Fades the registered items as one, with a blocker that records which senders want them hidden.
 */
#include "framework/widgets/Hud.h"

#include "engine/ui/UiTweens.h"

namespace Vormex {
namespace {

constexpr float FadeSeconds = 0.5f;

}  // namespace

REGISTER_TYPE(Hud);
REGISTER_TYPE(HudItem);

void Hud::Add(Ref<HudItem> item) {
    if (std::ranges::find(_items, item) == _items.end()) _items.push_back(item);
}

void Hud::Hide(Identity sender) {
    _showBlocker.Add(sender);
    // Later senders are still recorded above, but the fade out starts only once.
    if (_isHide) return;
    _isHide = true;
    FadeItems(0);
}

void Hud::Show(Identity sender) {
    _showBlocker.Remove(sender);
    // If A and B both hid the HUD, Show(A) changes nothing visible; Show(B) then fades it in.
    if (_showBlocker.isBlocked()) return;
    _isHide = false;
    FadeItems(1);
}

void Hud::FadeItems(float alpha) {
    for (const Ref<HudItem>& item : _items) {
        // Items are never removed from the list, so null ones are skipped.
        if (item) UiTween::Fade(item->canvasGroup(), alpha, FadeSeconds).Id(item->canvasGroup());
    }
}

void HudItem::Check(const Checker& check) {
    check.That(_canvasGroup.Get(), "a HUD item needs a CanvasGroup on the same object");
}

}  // namespace Vormex
