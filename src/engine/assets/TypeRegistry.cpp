/*
 * Keeps the classes that data may name and finds them by name, file extension or run-time type.
 * REGISTER_TYPE fills the table from static variables, before main in the usual case, and lookups
 * hand out pointers into it. Those pointers stay good because entries are never removed and map
 * nodes do not move.
 */
#include "engine/assets/TypeRegistry.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>
#include <unordered_map>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace Engine {
namespace {

struct Tables {
    std::map<std::string_view, RegisteredType> byName;
    std::unordered_map<const std::type_info*, const RegisteredType*> byRunTimeType;
};

// A local static is built on first use, so a registration finds the tables ready in whatever order
// the source files initialize.
Tables& Types() {
    static Tables tables;
    return tables;
}

// The cast is unchecked, so the caller must know from isComponent which kind create makes.
template <class T>
std::unique_ptr<T> Downcast(std::unique_ptr<Object> object) {
    return std::unique_ptr<T>(static_cast<T*>(object.release()));
}

}  // namespace

std::unique_ptr<Component> RegisteredType::CreateComponent() const {
    return Downcast<Component>(create());
}

std::unique_ptr<Asset> RegisteredType::CreateAsset() const {
    return Downcast<Asset>(create());
}

bool TypeRegistry::Add(const RegisteredType& type) {
    const auto [entry, isNew] = Types().byName.emplace(*type.id, type);
    if (!isNew) throw std::logic_error(fmt::format("Two registered classes are named {}.", *type.id));
    Types().byRunTimeType.emplace(type.runTimeType, &entry->second);
    return true;
}

const RegisteredType* TypeRegistry::Named(std::string_view name) {
    const auto found = Types().byName.find(name);
    return found == Types().byName.end() ? nullptr : &found->second;
}

const RegisteredType* TypeRegistry::WithExtension(std::string_view extension) {
    for (const auto& [name, type] : Types().byName) {
        // Types without an extension hold an empty one, and an empty request would otherwise match
        // the first of them.
        if (!extension.empty() && type.extension == extension) return &type;
    }
    return nullptr;
}

std::vector<const RegisteredType*> TypeRegistry::All() {
    std::vector<const RegisteredType*> all;
    for (const auto& [name, type] : Types().byName) all.push_back(&type);
    return all;
}

const RegisteredType& TypeRegistry::Of(const Object& object) {
    // This looks up the object's own class, so a registered base class does not cover a class
    // derived from it.
    const auto found = Types().byRunTimeType.find(&typeid(object));
    if (found == Types().byRunTimeType.end()) {
        throw std::logic_error(fmt::format("{} lacks its REGISTER_TYPE.", FullClassName(typeid(object))));
    }
    return *found->second;
}

}  // namespace Engine
