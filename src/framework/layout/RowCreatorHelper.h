#pragma once

#include <vector>

#include "framework/Framework.h"

namespace Vormex {

/// Lines objects up at even steps, starting where a first one stands.
class RowCreatorHelper : public Component {
public:
    void Describe(Fields& fields) override;

    /// Takes its object's children as the row.
    void AutoFill() { _target = GetObject()->Children(); }
    void ToRow();

private:
    Ref<SceneObject> _first;
    std::vector<Ref<SceneObject>> _target;
    Vec3 _offset{0};
};

}  // namespace Vormex
