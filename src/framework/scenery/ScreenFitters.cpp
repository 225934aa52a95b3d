/*
 * Fits a picture and a panel to the screen. Both components work once, on the first frame, and do
 * not follow a later change of size. One picks an aspect ratio by comparing sprite and canvas; the
 * other turns the safe area into anchors.
 */
#include "framework/scenery/ScreenFitters.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"

namespace Vormex {
namespace {

constexpr float NarrowRatio = 0.1f;
constexpr float SquareRatio = 1;

float RatioOf(Vec2 size) {
    return size.x / size.y;
}

}  // namespace

REGISTER_TYPE(EnvelopAspectRatioFitter);
REGISTER_TYPE(ScreenSafeAreaCanvasAdapter);

void EnvelopAspectRatioFitter::Check(const Checker& check) {
    const Ref<Image> image = GetObject()->Find<Image>();
    check.That(image && image->sprite && GetObject()->Find<AspectRatioFitter>(),
               "there must be an Image with a sprite and an AspectRatioFitter on the same object");
}

void EnvelopAspectRatioFitter::OnFirstFrame() {
    const SceneObject& object = *GetObject();
    const Vec2 spriteSize = object.Find<Image>()->sprite->Size();
    const Vec2 canvasSize = object.FindInParents<Canvas>()->Root()->GetObject()->Find<RectTransform>()->Size();
    const Ref<AspectRatioFitter> fitter = object.Find<AspectRatioFitter>();
    fitter->mode = AspectMode::EnvelopeParent;
    // A 1000 by 1000 sprite has ratio 1; on a 1600 by 800 canvas, ratio 2, it is the narrower and
    // gets 0.1.
    fitter->ratio = RatioOf(spriteSize) < RatioOf(canvasSize) ? NarrowRatio : SquareRatio;
}

void ScreenSafeAreaCanvasAdapter::Describe(Fields& fields) {
    fields.Optional("unsafeAreaFillingOutImage", unsafeAreaFillingOutImage);
    fields.Required("safePanel", safePanel);
    fields.Optional("applyBottomY", _applyBottomY);
}

void ScreenSafeAreaCanvasAdapter::OnFirstFrame() {
    const Vec2 min = Screen::SafeArea().min / Screen::Size();
    const Vec2 max = Screen::SafeArea().max / Screen::Size();
    // On a screen 2000 high with a safe area from 100 to 1900, the panel's anchors run from 0.05
    // to 0.95 in height, or from 0 without _applyBottomY.
    safePanel->SetAnchors({min.x, _applyBottomY ? min.y : 0}, max);
    if (unsafeAreaFillingOutImage) unsafeAreaFillingOutImage->SetAnchors({min.x, _applyBottomY ? max.y : 0}, Vec2(1));
}

}  // namespace Vormex
