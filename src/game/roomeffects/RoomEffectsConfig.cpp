/*
 * Reads the effect variants from data and requires at least one variant and one effect in each, so
 * that a choice is never blank.
 */
#include "game/roomeffects/RoomEffectsConfig.h"

namespace GameCore {

REGISTER_TYPE(RoomEffectsConfig);

void RoomEffectData::Describe(Fields& fields) {
    fields.Required("type", type);
    fields.Required("description", description);
    fields.Required("actions", actions);
}

void RoomEffectsVariant::Describe(Fields& fields) {
    fields.Required("effects", effects).NotEmpty();
}

void RoomEffectsConfig::Describe(Fields& fields) {
    fields.Required("variants", variants).NotEmpty();
}

}  // namespace GameCore
