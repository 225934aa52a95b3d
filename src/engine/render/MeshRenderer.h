#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace Engine {

class Model;
class Outline;

/// Draws a model at its object's pose. Each material colours the model's parts of the same slot; a material past the
/// model's last slot is laid over the whole model, as strongly as its alpha says.
class MeshRenderer : public Drawable {
public:
    MeshRenderer();

    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;
    void Submit(DrawList& list) override;

    /// An empty slot draws nothing.
    const std::vector<Ref<Material>>& Materials() const { return _materials; }
    void SetMaterials(std::vector<Ref<Material>> materials);
    /// Replaces the material in a slot, once, by a copy that only this renderer uses, and returns that.
    Ref<Material> OwnMaterial(std::size_t slot);

    /// Has it look again for the nearest Outline above it.
    void ForgetOutline() { _outline.reset(); }

protected:
    void OnBuilt() override;
    void OnEnable() override;

private:
    bool HasPlainMaterial() const;

    Ref<Model> _model;
    std::vector<Ref<Material>> _materials;
    std::vector<std::unique_ptr<Material>> _ownMaterials;
    std::optional<Ref<Outline>> _outline;
};

}  // namespace Engine
