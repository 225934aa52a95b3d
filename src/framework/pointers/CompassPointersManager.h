#pragma once

#include <map>

#include "framework/pointers/HintPointers.h"

namespace Vormex {

/// Shows the way: an arrow at the host that turns towards a target, and markers over targets.
class CompassPointersManager : public InjectableMono {
public:
    void Describe(Fields& fields) override;

    Ref<ForwardPointer> forwardPointer() const { return _forwardPointer; }
    void SetHost(Ref<SceneObject> host);

    /// A pointer that is not asked for stays as it is. No target hides both.
    void SetTarget(Ref<SceneObject> target, float offsetY, bool showForwardPointer, bool showAbovePointer);
    void SetTarget(Ref<SceneObject> target, const Vec3& offset, bool showForwardPointer, bool showAbovePointer);
    /// Only the current target can be released.
    void ReleaseTarget(Ref<SceneObject> target);

    /// The target's own extra marker, made on the first call.
    Ref<AbovePointer> SetFreeAbovePointerFor(Ref<SceneObject> target, float offsetY);
    Ref<AbovePointer> SetFreeAbovePointerFor(Ref<SceneObject> target, const Vec3& offset);
    void ReleaseFreeAbovePointerFor(Ref<SceneObject> target);

protected:
    void OnInject() override { HidePointers(); }

private:
    void HidePointers();

    Ref<AbovePointer> _abovePointer;
    Ref<ForwardPointer> _forwardPointer;
    Ref<SceneObject> _target;
    std::map<Identity, Ref<AbovePointer>> _freeAbovePointers;
};

}  // namespace Vormex
