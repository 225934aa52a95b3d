#pragma once

#include <filesystem>
#include <string>

namespace Engine {

/// The folder of the running program, wherever it was started from.
std::filesystem::path ProgramFolder();
/// The folder of that name under the user's data folder ($XDG_DATA_HOME, else ~/.local/share), made when it is missing;
/// "NAME-saves" beside the program when neither can be made. Logs which, and why when it is not the first.
std::filesystem::path UserFolder(const std::string& name, const std::filesystem::path& besideProgram = ProgramFolder());
inline std::filesystem::path ShippedAssetsFolder() {
    return ProgramFolder() / "assets";
}

}  // namespace Engine
