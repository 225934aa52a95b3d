/*
 * Places a model in the draw list with its materials and the nearest outline above it. A renderer
 * starts with one shared plain material, which OnBuilt spreads over the model's slots. Materials
 * are shared references until OwnMaterial puts a private copy in a slot.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Model.h"
#include "engine/render/Outline.h"

namespace Engine {
namespace {

/// White, so that a model shows its own colours.
struct PlainMaterial : Material {};

}  // namespace

REGISTER_TYPE(MeshRenderer);

MeshRenderer::MeshRenderer() : _materials{&Run::Get<PlainMaterial>()} {}

void MeshRenderer::Describe(Fields& fields) {
    fields.Optional("model", _model);
    fields.Optional("materials", _materials);
}

void MeshRenderer::Check(const Checker& check) {
    check.That(static_cast<bool>(_model), "a MeshRenderer needs a model");
    check.That(HasPlainMaterial() || _materials.size() >= _model->SlotCount(),
               fmt::format("this model needs {} materials", _model->SlotCount()));
}

void MeshRenderer::OnBuilt() {
    if (_model && HasPlainMaterial()) _materials.resize(_model->SlotCount(), _materials[0]);
}

void MeshRenderer::OnEnable() {
    Drawable::OnEnable();
    ForgetOutline();
}

bool MeshRenderer::HasPlainMaterial() const {
    return _materials.size() == 1 && _materials[0].Get() == &Run::Get<PlainMaterial>();
}

void MeshRenderer::Submit(DrawList& list) {
    if (!_model) return;
    if (!_outline) _outline = GetObject()->FindInParents<Outline>();
    // An unset optional means not searched yet, while an empty Ref inside means none was found, so
    // a failed search is not repeated.
    const Outline* outline = _outline->Get();
    list.models.push_back(
        {_model.Get(), &GetObject()->WorldMatrix(), _materials, outline && outline->IsEnabled() ? outline : nullptr});
}

void MeshRenderer::SetMaterials(std::vector<Ref<Material>> materials) {
    _materials = std::move(materials);
    // Runs after the new list is in place, so an own copy that was handed back in survives.
    std::erase_if(_ownMaterials, [this](const auto& own) {
        return std::ranges::find(_materials, own.get(), &Ref<Material>::Get) == _materials.end();
    });
}

Ref<Material> MeshRenderer::OwnMaterial(std::size_t slot) {
    Ref<Material>& material = _materials.at(slot);
    const bool isOwn = std::ranges::any_of(_ownMaterials, [&](const auto& own) { return own.get() == material.Get(); });
    // Later calls find the copy in _ownMaterials and return it unchanged. An empty slot stays
    // empty.
    if (material && !isOwn) material = _ownMaterials.emplace_back(material->Clone()).get();
    return material;
}

}  // namespace Engine
