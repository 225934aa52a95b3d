/*
 * Finds an animator on first use and remembers it for later calls. An animator given in the data
 * counts only with "assignManualy"; otherwise the children are searched.
 */
#include "framework/animation/AnimatorLinker.h"

namespace Vormex {

REGISTER_TYPE(AnimatorLinker);

void AnimatorLinker::Describe(Fields& fields) {
    fields.Optional("assignManualy", _assignManualy);
    fields.Optional("animator", _animator);
}

void AnimatorLinker::Check(const Checker& check) {
    check.That(!_assignManualy || _animator, "an AnimatorLinker with \"assignManualy\" needs an \"animator\"");
}

Ref<Animator> AnimatorLinker::animator() const {
    // Only a found animator is kept. While there is none, each call searches again, so a figure
    // that is added later is still picked up.
    if (!_animatorCash) {
        _animatorCash = _assignManualy ? _animator : GetObject()->FindInChildren<Animator>(Inactive::Skipped);
    }
    return _animatorCash;
}

}  // namespace Vormex
