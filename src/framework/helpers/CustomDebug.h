#pragma once

#include <string_view>

namespace Vormex::CustomDebug {

/// A log line that is switched off in every build.
inline void ConditionLog(std::string_view /*text*/, bool /*condition*/) {}

}  // namespace Vormex::CustomDebug
