#pragma once

#include "framework/layout/TinyBehaviour.h"

namespace Vormex {

/// Lays its children out on the ground row by row, when it is created and on request. Children beyond the grid stay.
class GridArrangeChildren : public TinyBehaviour {
public:
    void Describe(Fields& fields) override;

    int cols() const { return _cols; }
    int rows() const { return _rows; }
    /// Centres the grid on its object and lays it out again.
    void AlignCenterXZ();

protected:
    void OnCreate() override { Validate(); }
    void ValidateInternal(bool animate) override;

private:
    Vec3 _start{0};
    float _gapH = 0;
    float _gapV = 0;
    int _cols = 1;
    int _rows = 1;
};

}  // namespace Vormex
