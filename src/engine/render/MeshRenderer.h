#pragma once

#include <vector>

#include "engine/render/Material.h"

namespace Engine {

/// Draws a model at its object's pose. Each material colours the model's parts of the same slot; a material past the
/// model's last slot is laid over the whole model, as strongly as its alpha says.
class MeshRenderer : public Component {
public:
    /// An empty slot draws nothing.
    const std::vector<Ref<Material>>& Materials() const;
    void SetMaterials(std::vector<Ref<Material>> materials);
    /// Replaces the material in a slot, once, by a copy that only this renderer uses, and returns that.
    Ref<Material> OwnMaterial(std::size_t slot);
};

}  // namespace Engine
