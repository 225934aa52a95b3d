/*
 * Gives pointers their link to a FollowTarget and lets the arrow hide its model near its target.
 * Each frame the arrow compares its distance with the limit, and a change of side starts a short
 * pop that shrinks or grows the model.
 */
#include "framework/pointers/HintPointers.h"

#include "engine/tween/Tween.h"

namespace Vormex {
namespace {

constexpr float PopSeconds = 0.3f;

}  // namespace

REGISTER_TYPE(HintPointer);
REGISTER_TYPE(AbovePointer);
REGISTER_TYPE(ForwardPointer);

void HintPointer::Describe(Fields& fields) {
    fields.Optional("manualAssignFollowTarget", _manualAssignFollowTarget);
    fields.Optional("followCached", _followCached);
}

void HintPointer::Check(const Checker& check) {
    check.That(follow().Get(), "a pointer needs a FollowTarget");
}

Ref<FollowTarget> HintPointer::follow() const {
    // An assigned reference wins; without one, each call searches the object.
    return _followCached ? _followCached : GetObject()->Find<FollowTarget>();
}

void ForwardPointer::Describe(Fields& fields) {
    HintPointer::Describe(fields);
    fields.Required("pointerModel", _pointerModel);
    fields.Optional("hideWhenCloseToTarget", _hideWhenCloseToTarget);
    fields.Optional("hideAtDistance", _hideAtDistance).AtLeast(0);
}

void ForwardPointer::Check(const Checker& check) {
    HintPointer::Check(check);
    check.That(_aim.Get(), "the arrow needs an AimTarget on the same object");
}

void ForwardPointer::OnFrame() {
    // With the option off or no target, the model stays as it last was, hidden or shown.
    if (!_hideWhenCloseToTarget || !_aim->target) return;
    // The limit itself counts as close: at a limit of 2, a distance of 2 hides the model and 2.1
    // shows it.
    const bool isClose = Distance(GetObject()->Position(), _aim->target->Position()) <= _hideAtDistance;
    // Acts only on a change; otherwise the pop would start afresh every frame and never finish.
    if (isClose != _pointerHidden) SetPointerHidden(isClose);
}

void ForwardPointer::SetPointerHidden(bool hidden) {
    // Ends an unfinished shrink, whose callback would switch the model off after it had been shown
    // again.
    Tween::Kill(_pointerModel);
    _pointerHidden = hidden;
    const Tween pop = Tween::Scale(_pointerModel, hidden ? 0 : 1, PopSeconds).Id(_pointerModel).Link(this);
    if (hidden) {
        // Switched off only after shrinking, so that the pop can be seen.
        pop.Ease(Ease::InBack).OnComplete([this] { _pointerModel->SetActive(false); });
    } else {
        pop.Ease(Ease::OutBack);
        _pointerModel->SetActive(true);
    }
}

}  // namespace Vormex
