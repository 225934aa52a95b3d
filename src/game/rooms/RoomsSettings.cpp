/*
 * Looks up a surface's material for a room type by scanning the configured mappings in order.
 */
#include "game/rooms/RoomsSettings.h"

namespace GameCore {

REGISTER_TYPE(MaterialMapConfig);
REGISTER_TYPE(RoomsSettings);

void RoomColorMaterial::Describe(Fields& fields) {
    fields.Required("roomType", roomType);
    fields.Required("material", material);
}

void MaterialMapping::Describe(Fields& fields) {
    fields.Required("colorVariants", colorVariants);
}

void MaterialMapConfig::Describe(Fields& fields) {
    fields.Required("mappings", mappings);
}

Ref<Material> MaterialMapConfig::GetMaterial(Ref<Material> mat, RoomType color) const {
    for (const auto& [variants] : mappings) {
        // The given material only identifies the surface, so it may be the variant of any room
        // type. The first mapping that holds it decides: if that one lacks the wanted type, later
        // mappings aren't tried.
        if (std::ranges::find(variants, mat, &RoomColorMaterial::material) == variants.end()) continue;
        const auto variant = std::ranges::find(variants, color, &RoomColorMaterial::roomType);
        return variant == variants.end() ? nullptr : variant->material;
    }
    return {};
}

void RoomsSettings::Describe(Fields& fields) {
    fields.Required("materialMapConfig", materialMapConfig);
}

}  // namespace GameCore
