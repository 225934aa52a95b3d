/*
 * Adds one circle to each picture, spanned by the object's X and Z axes, and works out its edge
 * colour from the current fill.
 */
#include "engine/render/Disc.h"

#include "engine/render/DrawList.h"

namespace Engine {
namespace {

constexpr float EdgeAlphaGain = 3;

}  // namespace

REGISTER_TYPE(Disc);

void Disc::Describe(Fields& fields) {
    fields.Optional("radius", radius).AtLeast(0);
    fields.Optional("color", color);
    fields.Optional("edgeWidth", _edgeWidth).AtLeast(0);
    fields.Optional("edgeColor", _edgeColor);
    fields.Optional("softness", _softness).Within(0, 1);
    // Only sorts the discs against each other.
    fields.Optional("order", _order).AnyValue();
}

void Disc::Submit(DrawList& list) {
    Color edge = color.WithAlpha(Clamp01(color.a * EdgeAlphaGain));
    // An edge with its own colour fades with the fill: at 0.4 of a full 0.8, its alpha halves.
    if (_edgeColor) edge = _edgeColor->WithAlpha(_edgeColor->a * (_fullAlpha > 0 ? Clamp01(color.a / _fullAlpha) : 1));
    // Leaving here on a radius of 0 also protects the division by it below.
    if (radius <= 0 || (color.a <= 0 && edge.a <= 0)) return;
    const Mat4& pose = GetObject()->WorldMatrix();
    list.circles.push_back({pose[3], pose[0] * radius, pose[2] * radius, color, _edgeWidth > 0 ? edge : color,
                            Clamp01(_edgeWidth / radius), _softness, _order});
}

}  // namespace Engine
