/*
 * Steers two shared pointers and a set of extra markers, one per target. The forward pointer
 * follows the host and aims at the target, while the above pointer follows the target itself.
 * SetTarget never moves the forward pointer to a host, so SetHost has to be called for that. The
 * extra markers live in a map and are untouched by HidePointers.
 */
#include "framework/pointers/CompassPointersManager.h"

namespace Vormex {
namespace {

constexpr float HeightOverHost = 0.75f;

void Attach(const HintPointer& pointer, Ref<SceneObject> target, const Vec3& offset) {
    const Ref<FollowTarget> follow = pointer.follow();
    follow->target = target;
    follow->offset = offset;
    follow->Validate();
}

}  // namespace

REGISTER_TYPE(CompassPointersManager);

void CompassPointersManager::Describe(Fields& fields) {
    fields.Required("abovePointer", _abovePointer);
    fields.Required("forwardPointer", _forwardPointer);
}

void CompassPointersManager::SetHost(Ref<SceneObject> host) {
    // Only the place to follow is set here; what the arrow aims at comes from SetTarget.
    Attach(*_forwardPointer, host, Axis::Up * HeightOverHost);
}

void CompassPointersManager::SetTarget(Ref<SceneObject> target, float offsetY, bool showForwardPointer,
                                       bool showAbovePointer) {
    SetTarget(target, Axis::Up * offsetY, showForwardPointer, showAbovePointer);
}

void CompassPointersManager::SetTarget(Ref<SceneObject> target, const Vec3& offset, bool showForwardPointer,
                                       bool showAbovePointer) {
    if (!target) return HidePointers();
    // Remembered even when neither pointer is asked for, since ReleaseTarget compares against it.
    _target = target;
    if (showAbovePointer) {
        _abovePointer->Show();
        Attach(*_abovePointer, target, offset);
    }
    if (showForwardPointer) {
        _forwardPointer->Show();
        _forwardPointer->aim()->target = target;
    }
}

void CompassPointersManager::ReleaseTarget(Ref<SceneObject> target) {
    // A late release of an earlier target is ignored: after SetTarget for A and then B, releasing
    // A leaves B's pointers showing.
    if (target == _target) HidePointers();
}

Ref<AbovePointer> CompassPointersManager::SetFreeAbovePointerFor(Ref<SceneObject> target, float offsetY) {
    return SetFreeAbovePointerFor(target, Axis::Up * offsetY);
}

Ref<AbovePointer> CompassPointersManager::SetFreeAbovePointerFor(Ref<SceneObject> target, const Vec3& offset) {
    // Looking up a new target inserts an empty entry, and the reference lets the new marker be
    // stored straight into it. A target that has a marker gets the same one back, and the offset
    // passed this time is not applied.
    Ref<AbovePointer>& marker = _freeAbovePointers[target];
    if (!marker) {
        marker = Instantiate(_abovePointer);
        marker->Show();
        Attach(*marker, target, offset);
    }
    return marker;
}

void CompassPointersManager::ReleaseFreeAbovePointerFor(Ref<SceneObject> target) {
    // Takes the entry out of the map before its marker is destroyed, so the next request makes a
    // new one. For a target without an entry the result is empty and nothing happens.
    const auto entry = _freeAbovePointers.extract(target);
    if (entry && entry.mapped()) Destroy(entry.mapped()->GetObject());
}

void CompassPointersManager::HidePointers() {
    _abovePointer->Hide();
    _forwardPointer->Hide();
}

}  // namespace Vormex
