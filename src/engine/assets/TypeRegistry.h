#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeId.h"

namespace Engine {

class Asset;
class Component;

/// A class that data files can name.
struct RegisteredType {
    TypeId id;
    const std::type_info* runTimeType;
    bool isComponent;
    /// The ending of its files, for a FileAsset.
    std::string_view extension;
    std::unique_ptr<Object> (*create)();

    std::unique_ptr<Component> CreateComponent() const;
    std::unique_ptr<Asset> CreateAsset() const;
};

/// The component and asset classes, by name.
namespace TypeRegistry {

bool Add(const RegisteredType& type);
/// Null when there is none.
const RegisteredType* Named(std::string_view name);
const RegisteredType* WithExtension(std::string_view extension);
/// Every registered class, by name.
std::vector<const RegisteredType*> All();
/// Throws for a class that was never registered.
const RegisteredType& Of(const Object& object);

template <class T>
bool Add(std::string_view extension = {}) {
    const auto create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
    return Add({TypeIdOf<T>, &typeid(T), std::is_base_of_v<Component, T>, extension, create});
}

}  // namespace TypeRegistry
}  // namespace Engine

/// Stands once in the source file of a concrete component or asset. A FileAsset also gives its ending, such as ".svg".
#define REGISTER_TYPE(Class, ...) \
    [[maybe_unused]] static const bool registered##Class = ::Engine::TypeRegistry::Add<Class>(__VA_ARGS__)
