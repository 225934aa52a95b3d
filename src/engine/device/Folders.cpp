#include "engine/device/Folders.h"

#include <SDL.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using SdlText = std::unique_ptr<char, decltype(&SDL_free)>;

/// The variable's value, or nothing when it is unset or empty.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// Makes the folder; says why when that fails.
std::optional<std::string> WhyNot(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && fs::is_directory(folder, error)) return std::nullopt;
    return fmt::format("{} cannot be made ({})", folder.string(), error ? error.message() : "something else is there");
}

}  // namespace

std::filesystem::path UserFolder(const std::string& name, const std::filesystem::path& besideProgram) {
    // The order of the user's data folders: $XDG_DATA_HOME, then ~/.local/share.
    std::vector<std::string> whyNot;
    std::vector<fs::path> tried;
    if (const fs::path data = Variable("XDG_DATA_HOME"); data.is_absolute()) {
        tried.push_back(data / name);
    } else {
        whyNot.push_back(data.empty() ? "XDG_DATA_HOME is not set" : "XDG_DATA_HOME is not an absolute path");
    }
    if (const fs::path home = Variable("HOME"); home.is_absolute()) {
        tried.push_back(home / ".local" / "share" / name);
    } else {
        whyNot.push_back(home.empty() ? "HOME is not set" : "HOME is not an absolute path");
    }
    // Why the folders before the one used were not, which the unset variables are not.
    std::vector<std::string> failed;
    for (const fs::path& folder : tried) {
        const std::optional<std::string> why = WhyNot(folder);
        if (!why) {
            Log::Info(failed.empty()
                          ? fmt::format("The saves are in {}.", folder.string())
                          : fmt::format("The saves are in {}, since {}.", folder.string(), fmt::join(failed, "; ")));
            return folder;
        }
        whyNot.push_back(*why);
        failed.push_back(*why);
    }
    const fs::path folder = besideProgram / (name + "-saves");
    Log::Warning(fmt::format("The saves are in {}, beside the program, since there is no user data folder: {}.",
                             folder.string(), fmt::join(whyNot, "; ")));
    return folder;
}

std::filesystem::path ProgramFolder() {
    const SdlText path(SDL_GetBasePath(), &SDL_free);
    return path ? path.get() : ".";
}

}  // namespace Engine
