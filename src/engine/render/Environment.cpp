/*
 * Holds an atmosphere read from the scene's data and, for each picture, copies it into the draw
 * list with its light and fog centre brought into the world.
 */
#include "engine/render/Environment.h"

#include "engine/render/DrawList.h"

namespace Engine {

REGISTER_TYPE(Environment);

void Environment::Describe(Fields& fields) {
    fields.Optional("background", _atmosphere.background);
    fields.Optional("light", _atmosphere.light);
    fields.Optional("lightColor", _atmosphere.lightColor);
    fields.Optional("shadeColor", _atmosphere.shadeColor);
    fields.Optional("rimColor", _atmosphere.rimColor);
    fields.Optional("vignette", _atmosphere.vignette).Within(0, 1);
    fields.Optional("center", _center);
    fields.Optional("clearExtent", _atmosphere.clearExtent);
    fields.Optional("fogDistance", _atmosphere.fogDistance).Positive();
    fields.Optional("fogDepth", _atmosphere.fogDepth).Positive();
}

void Environment::Check(const Checker& check) {
    check.That(Normalized(_atmosphere.light) != Vec3(0), "\"light\" of Environment must be a direction");
}

void Environment::Submit(DrawList& list) {
    // The whole copy comes first, or it would overwrite the two values set below.
    list.atmosphere = _atmosphere;
    // The light is given relative to the object, so turning the object turns the light.
    list.atmosphere.light = GetObject()->Rotation() * _atmosphere.light;
    list.atmosphere.fogCenter = _center ? _center->Position() : GetObject()->Position();
}

}  // namespace Engine
