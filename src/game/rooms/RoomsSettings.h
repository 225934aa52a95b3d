#pragma once

#include "engine/render/Material.h"
#include "framework/configs/Settings.h"
#include "game/rooms/RoomType.h"

namespace GameCore {

/// One surface's material for one room type.
struct RoomColorMaterial {
    void Describe(Fields& fields);

    RoomType roomType = RoomType::Default;
    Ref<Material> material;
};

/// The materials of one surface, such as the floor, over the room types.
struct MaterialMapping {
    void Describe(Fields& fields);

    std::vector<RoomColorMaterial> colorVariants;
};

/// Finds, for any material of a surface, that surface's material for another room type.
class MaterialMapConfig : public Asset {
public:
    void Describe(Fields& fields) override;

    /// Empty when no mapping holds the material, or its mapping has nothing for the type.
    Ref<Material> GetMaterial(Ref<Material> mat, RoomType color) const;

    std::vector<MaterialMapping> mappings;
};

/// What all rooms share.
class RoomsSettings : public Settings<RoomsSettings> {
public:
    void Describe(Fields& fields) override;

    Ref<MaterialMapConfig> materialMapConfig;
};

}  // namespace GameCore
