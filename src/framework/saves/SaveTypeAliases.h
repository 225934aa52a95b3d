#pragma once

#include <optional>
#include <string>

#include "engine/core/TypeId.h"

namespace Vormex {

/// Gives a record a lasting name in save files, whatever its class is called. Stands once, in a source file:
/// `const SaveAlias placeAlias{TypeIdOf<DeathPlace>, "place"};`.
struct SaveAlias {
    SaveAlias(Engine::TypeId type, std::string alias);
};

/// Translates between aliased types and their type strings; the save library asks here first.
namespace SaveTypeAliases {

std::optional<std::string> TryGetAliasTypeString(Engine::TypeId type);
/// Null when there is none.
Engine::TypeId TryGetAliasType(const std::string& typeString);
/// Neither direction replaces what is known already.
void AddAlias(Engine::TypeId type, const std::string& typeString);

}  // namespace SaveTypeAliases
}  // namespace Vormex
