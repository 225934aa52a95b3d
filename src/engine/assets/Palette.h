#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"

namespace Engine {

/// The named colours that any colour field may use, kept in Settings/Palette.
class Palette : public Asset {
public:
    static std::optional<Color> Find(const std::string& name);

    void Describe(Fields& fields) override;

private:
    std::map<std::string, Color> _colors;
};

}  // namespace Engine
