#pragma once

#include <filesystem>

namespace Engine {

/// The folder of the running program, wherever it was started from.
std::filesystem::path ProgramFolder();
/// The folder of that name under the user's data folder; one beside the program when that cannot be made.
std::filesystem::path UserFolder(const std::string& name);
inline std::filesystem::path ShippedAssetsFolder() {
    return ProgramFolder() / "assets";
}

}  // namespace Engine
