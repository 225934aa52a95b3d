/*
 * Flashes a coloured overlay by chaining fades up and down in one sequence, then deactivates it.
 */
#include "game/banners/ScreenColorView.h"

namespace GameCore {
namespace {

constexpr float PeakAlpha = 0.75f;
constexpr float RiseSeconds = 0.15f;
constexpr float FallSeconds = 0.5f;

}  // namespace

REGISTER_TYPE(ScreenColorView);

void ScreenColorView::Describe(Fields& fields) {
    fields.Required("canvasGroup", _canvasGroup);
    fields.Required("image", _image);
}

void ScreenColorView::EffectLoop(float time) {
    // Rounds up to whole flashes of 0.65 seconds: a time of 2 gives 4 flashes, which last 2.6
    // seconds.
    Flash(CeilToInt(time / (RiseSeconds + FallSeconds)));
}

void ScreenColorView::Flash(int times) {
    _canvasGroup->GetObject()->SetActive(true);
    _canvasGroup->alpha = 0;
    const Tween sequence = Tween::Sequence(this);
    for (int i = 0; i < times; ++i) {
        sequence.Append(UiTween::Fade(_canvasGroup, PeakAlpha, RiseSeconds));
        // Ending at 0 lets the next flash rise from clear.
        sequence.Append(UiTween::Fade(_canvasGroup, 0, FallSeconds));
    }
    sequence.AppendCallback([this] { _canvasGroup->GetObject()->SetActive(false); });
}

}  // namespace GameCore
