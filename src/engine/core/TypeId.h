#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {

/// "GameCore::Enemy" gives "Enemy".
constexpr std::string_view WithoutNamespace(std::string_view name) {
    const auto separator = name.substr(0, name.find('<')).rfind("::");
    return separator == std::string_view::npos ? name : name.substr(separator + 2);
}

namespace Detail {

/// The text of the one template argument in a compiler-made function signature.
constexpr std::string_view TemplateArgument(std::string_view signature) {
    const auto start = signature.find(" = ") + 3;
    return signature.substr(start, signature.find_first_of(";]", start) - start);
}

template <class T>
constexpr auto SignatureOf() {
    return static_cast<const char*>(__PRETTY_FUNCTION__);
}

}  // namespace Detail

/// The name of a class without its namespace. Works on classes that are only declared.
template <class T>
inline constexpr std::string_view TypeName = WithoutNamespace(Detail::TemplateArgument(Detail::SignatureOf<T>()));

/// One value per class, which also leads to its name.
using TypeId = const std::string_view*;

template <class T>
inline constexpr TypeId TypeIdOf = &TypeName<T>;

/// The readable name of a run-time class, namespace and type arguments included.
std::string FullClassName(const std::type_info& type);

}  // namespace Engine
