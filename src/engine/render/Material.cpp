#include "engine/render/Material.h"

namespace Engine {

REGISTER_TYPE(Material);

void Material::Describe(Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("blend", blend);
    fields.Optional("unlit", unlit);
    fields.Optional("radial", radial);
    fields.Optional("gloss", gloss).Within(0, 1);
    fields.Optional("rim", rim).Within(0, 1);
    fields.Optional("floats", floats);
}

std::unique_ptr<Material> Material::Clone() const {
    auto copy = std::make_unique<Material>();
    // Describing only lists the fields, so the original stays as it is.
    FieldTraits<Material>::Copy(const_cast<Material&>(*this), *copy, {});
    return copy;
}

}  // namespace Engine
