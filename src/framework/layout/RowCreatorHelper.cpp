/*
 * Places each target at the first object's local position plus its index times the offset.
 */
#include "framework/layout/RowCreatorHelper.h"

namespace Vormex {

REGISTER_TYPE(RowCreatorHelper);

void RowCreatorHelper::Describe(Fields& fields) {
    fields.Required("first", _first);
    fields.Optional("target", _target);
    fields.Required("offset", _offset);
}

void RowCreatorHelper::ToRow() {
    // Read once before the loop, as the first object may itself be among the targets.
    const Vec3 start = _first->LocalPosition();
    for (std::size_t i = 0; i < _target.size(); ++i) {
        _target[i]->SetLocalPosition(start + _offset * static_cast<float>(i));
    }
}

}  // namespace Vormex
