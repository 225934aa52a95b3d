/*
 * Throws on behalf of every Ref type, so Ref.h itself needs neither fmt nor stdexcept.
 */
#include "engine/core/Ref.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Engine {

void ThrowEmptyRef(std::string_view typeName) {
    throw std::logic_error(fmt::format("Used a reference to a {} that is missing or destroyed.", typeName));
}

}  // namespace Engine
