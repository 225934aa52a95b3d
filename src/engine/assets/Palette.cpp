/*
 * Looks a colour up by name in the asset at Settings/Palette. The result is none both when that
 * asset is absent and when it lacks the name.
 */
#include "engine/assets/Palette.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Run.h"

namespace Engine {

REGISTER_TYPE(Palette);

std::optional<Color> Palette::Find(const std::string& name) {
    const Ref<Palette> palette = Run::Get<Assets>().LoadIfPresent<Palette>("Settings/Palette");
    if (!palette || !palette->_colors.contains(name)) return std::nullopt;
    return palette->_colors.at(name);
}

void Palette::Describe(Fields& fields) {
    fields.Required("colors", _colors);
}

}  // namespace Engine
