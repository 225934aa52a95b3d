#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace Playtest {

/// One line of JSON that is printed whatever text the game holds: a byte that is not UTF-8 shows as U+FFFD, rather
/// than ending the playtest before it says what it saw.
inline std::string JsonLine(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Playtest
