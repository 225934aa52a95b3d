#pragma once

#include <filesystem>

namespace Engine {

/// The folder of the running program, wherever it was started from.
std::filesystem::path ProgramFolder();
inline std::filesystem::path ShippedAssetsFolder() {
    return ProgramFolder() / "assets";
}

}  // namespace Engine
