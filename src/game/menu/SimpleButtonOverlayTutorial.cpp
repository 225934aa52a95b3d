/*
 * Runs a hint that ends with a press of its button: Show raises the button's canvas, fades the
 * overlay in and brings up the hand, and Hide reverses this, saves the flag and dispatches
 * onComplete. Subclasses supply the save key and decide when to call TryShowTutorial, which does
 * nothing once the flag is saved.
 */
#include "game/menu/SimpleButtonOverlayTutorial.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "framework/locks/PauseController.h"
#include "framework/pointers/HandPointer.h"
#include "framework/saves/SavePaths.h"

namespace GameCore {
namespace {

constexpr int HighlightSortingOrder = 15;
constexpr float OverlayAlpha = 0.94f;
constexpr float FadeSeconds = 0.5f;

}  // namespace

void SimpleButtonOverlayTutorial::Describe(Fields& fields) {
    fields.Required("overlay", _overlay);
    fields.Required("canvasComponent", _canvasComponent);
    fields.Required("handPointer", _handPointer);
    fields.Required("button", _button);
    fields.Optional("stopTime", _stopTime);
}

void SimpleButtonOverlayTutorial::Check(const Checker& check) {
    check.That(_button->GetObject()->FindInParents<Canvas>() == _canvasComponent,
               "the canvas must be the button's nearest, or the overlay would cover the button");
}

TheSaveProperty<bool>& SimpleButtonOverlayTutorial::tutorialCompleted() {
    // saveKey is pure virtual and cannot reach the subclass while this base is being constructed,
    // so the property is made at its first use.
    if (!_tutorialCompleted) _tutorialCompleted.emplace(saveKey(), SavePaths::crossLevelDefaultFile, false);
    return *_tutorialCompleted;
}

void SimpleButtonOverlayTutorial::TryShowTutorial() {
    if (!tutorialCompleted().value()) Show();
}

void SimpleButtonOverlayTutorial::Show() {
    // The saved flag is set only in Hide, so another TryShowTutorial while the hint is up still
    // gets this far; it must not pause or subscribe again.
    if (std::exchange(_shown, true)) return;
    if (_stopTime) pauseController->Pause(this);
    _canvasComponent->overrideSorting = true;
    _canvasComponent->sortingOrder = HighlightSortingOrder;
    _overlay->GetObject()->SetActive(true);
    _handPointer->GetObject()->SetActive(true);
    _overlay->color.a = 0;
    FadeOverlay(OverlayAlpha);
    _handPointer->Show();
    _button->onClick.Add(this, &SimpleButtonOverlayTutorial::Hide);
}

void SimpleButtonOverlayTutorial::Hide() {
    _button->onClick.Remove(this, &SimpleButtonOverlayTutorial::Hide);
    if (_stopTime) pauseController->Resume(this);
    if (!std::exchange(_shown, false)) return;
    // Saved at the press and not at the showing, so a player who quits before pressing gets the
    // hint again.
    tutorialCompleted().SetValue(true);
    _canvasComponent->overrideSorting = false;
    // The callback holds its own reference to the overlay instead of this, and so does the one for
    // the hand below.
    FadeOverlay(0).OnComplete([overlay = _overlay] { overlay->GetObject()->SetActive(false); });
    _handPointer->Hide().OnComplete([hand = _handPointer] { hand->GetObject()->SetActive(false); });
    onComplete.Dispatch();
}

Tween SimpleButtonOverlayTutorial::FadeOverlay(float alpha) {
    _fadeTween.Kill();
    // If the hint stops time, a fade on scaled time would stand still, so it runs unscaled in that
    // case.
    _fadeTween = UiTween::Fade(_overlay, alpha, FadeSeconds).Unscaled(_stopTime);
    return _fadeTween;
}

}  // namespace GameCore
