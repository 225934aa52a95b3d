/*
 * Turns each child's index into a column and a row, and places the child at the start plus that
 * many gaps. Centring only changes the start, then runs the same layout.
 */
#include "framework/layout/GridArrangeChildren.h"

#include "framework/configs/Tuning.h"

namespace Vormex {

REGISTER_TYPE(GridArrangeChildren);

void GridArrangeChildren::Describe(Fields& fields) {
    fields.Optional("start", _start);
    fields.Optional("gapH", _gapH).Within(-Tuning::FarthestReach, Tuning::FarthestReach);
    fields.Optional("gapV", _gapV).Within(-Tuning::FarthestReach, Tuning::FarthestReach);
    fields.Optional("cols", _cols).AtLeast(1);
    fields.Optional("rows", _rows).AtLeast(1);
    fields.Operation("AlignCenterXZ", [this] { AlignCenterXZ(); });
}

void GridArrangeChildren::AlignCenterXZ() {
    // Half the grid's width, negated: 4 columns with a gap of 2 start at -3 and end at 3. The
    // start's height is kept.
    _start.x = _gapH * static_cast<float>(1 - _cols) / 2;
    _start.z = _gapV * static_cast<float>(1 - _rows) / 2;
    Validate();
}

void GridArrangeChildren::ValidateInternal(bool /*animate*/) {
    // Guards the division and remainder below.
    if (_cols <= 0) return;
    const auto children = GetObject()->Children();
    for (int i = 0; i < std::ssize(children) && i / _cols < _rows; ++i) {
        children[i]->SetLocalPosition(_start + Vec3(_gapH, 0, _gapV) * Vec3(i % _cols, 0, i / _cols));
    }
}

}  // namespace Vormex
