#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/TypeId.h"

namespace Engine {
namespace Detail {

constexpr std::size_t MaxNamedEnumValues = 32;

template <auto Value>
constexpr auto SignatureOfValue() {
    return static_cast<const char*>(__PRETTY_FUNCTION__);
}

/// The compiler spells a value without an enumerator as a cast, such as "(Rarity)7".
constexpr std::string_view EnumeratorIn(std::string_view signature) {
    const std::string_view text = TemplateArgument(signature);
    const bool isCast = text.front() == '(' && text[text.find_last_not_of("0123456789")] == ')';
    return isCast ? std::string_view() : text.substr(text.rfind(':') + 1);
}

template <class Enum, std::size_t... Values>
constexpr auto NamesOf(std::index_sequence<Values...>) {
    return std::array{EnumeratorIn(SignatureOfValue<static_cast<Enum>(Values)>())...};
}

}  // namespace Detail

/// The enumerators of an `enum class` by value, for values from 0 to 31; empty where there is none.
template <class Enum>
inline constexpr auto EnumNames = Detail::NamesOf<Enum>(std::make_index_sequence<Detail::MaxNamedEnumValues>());

template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    return EnumNames<Enum>.at(static_cast<std::size_t>(value));
}

}  // namespace Engine
