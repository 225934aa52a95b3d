/*
 * Adds one flat circle to each picture, straight below or above the object at the floor's height.
 * A single factor, nearness, scales both its radius and its alpha.
 */
#include "engine/render/BlobShadow.h"

#include "engine/render/DrawList.h"

namespace Engine {
namespace {

/// The shadow of something this high up is half as wide and half as dark.
constexpr float HalvingHeight = 4;
// The lowest order there is, so that discs of a higher order are drawn over shadows.
constexpr int BelowDiscs = std::numeric_limits<int>::min();

}  // namespace

REGISTER_TYPE(BlobShadow);

void BlobShadow::Describe(Fields& fields) {
    fields.Optional("radius", _radius).Positive();
    fields.Optional("color", _color);
    fields.Optional("softness", _softness).Within(0, 1);
    fields.Optional("floorHeight", _floorHeight).Within(-1000, 1000);
}

void BlobShadow::Submit(DrawList& list) {
    const Vec3 position = GetObject()->Position();
    // Is 1 at the floor, 4 / (4 + 4) = 0.5 at 4 units from it and 0.25 at 12, and never reaches 0.
    const float nearness = HalvingHeight / (HalvingHeight + std::abs(position.y - _floorHeight));
    const float radius = _radius * GetObject()->WorldScale().x * nearness;
    const Color color = _color.WithAlpha(_color.a * nearness);
    list.circles.push_back({{position.x, _floorHeight, position.z},
                            Axis::Right * radius,
                            Axis::Forward * radius,
                            color,
                            color,
                            0,
                            _softness,
                            BelowDiscs});
}

}  // namespace Engine
