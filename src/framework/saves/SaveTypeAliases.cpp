/*
 * Works from a static list of aliases that SaveAlias objects declare and a cache, held by the run,
 * of translations already made. A lookup tries the cache first, then scans the declarations and
 * records a match for both directions through AddAlias. Both lookups are handed to the save
 * library during static initialisation.
 */
#include "framework/saves/SaveTypeAliases.h"

#include <map>

#include "engine/storage/SaveFiles.h"
#include "framework/Framework.h"

namespace Vormex {
namespace {

constexpr std::string_view Prefix = "[A]";

struct AliasCache {
    std::map<TypeId, std::string> strings;
    std::map<std::string, TypeId> types;
};

// The list is built at its first use, so a SaveAlias in another source file can register during
// static initialisation, whichever file comes first.
std::vector<std::pair<TypeId, std::string>>& DeclaredAliases() {
    static std::vector<std::pair<TypeId, std::string>> aliases;
    return aliases;
}

[[maybe_unused]] const bool consulted =
    SaveFiles::UseTypeAliases({&SaveTypeAliases::TryGetAliasTypeString, &SaveTypeAliases::TryGetAliasType});

}  // namespace

SaveAlias::SaveAlias(TypeId type, std::string alias) {
    DeclaredAliases().emplace_back(type, std::move(alias));
}

std::optional<std::string> SaveTypeAliases::TryGetAliasTypeString(TypeId type) {
    const auto& strings = Run::Get<AliasCache>().strings;
    if (strings.contains(type)) return strings.at(type);
    for (const auto& [aliased, alias] : DeclaredAliases()) {
        if (aliased != type) continue;
        AddAlias(type, std::string(Prefix) + alias);
        // The reference looks into the cache that AddAlias has just filled, so the new entry is
        // found.
        return strings.at(type);
    }
    return std::nullopt;
}

TypeId SaveTypeAliases::TryGetAliasType(const std::string& typeString) {
    const auto& types = Run::Get<AliasCache>().types;
    if (types.contains(typeString)) return types.at(typeString);
    const auto prefixAt = typeString.find(Prefix);
    if (prefixAt == std::string::npos) return nullptr;
    // Only the prefix is cut out, so "[A]place" is matched against the declared alias "place".
    const std::string wanted = std::string(typeString).erase(prefixAt, Prefix.size());
    for (const auto& [type, alias] : DeclaredAliases()) {
        if (alias != wanted) continue;
        AddAlias(type, typeString);
        return type;
    }
    return nullptr;
}

void SaveTypeAliases::AddAlias(TypeId type, const std::string& typeString) {
    AliasCache& cache = Run::Get<AliasCache>();
    cache.types.emplace(typeString, type);
    cache.strings.emplace(type, typeString);
}

}  // namespace Vormex
