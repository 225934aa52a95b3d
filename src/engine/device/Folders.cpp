#include "engine/device/Folders.h"

#include <SDL.h>

#include <memory>

namespace Engine {
namespace {

using SdlText = std::unique_ptr<char, decltype(&SDL_free)>;

}  // namespace

std::filesystem::path UserFolder(const std::string& name) {
    const SdlText path(SDL_GetPrefPath("", name.c_str()), &SDL_free);
    return path ? std::filesystem::path(path.get()) : ProgramFolder() / (name + "-saves");
}

std::filesystem::path ProgramFolder() {
    const SdlText path(SDL_GetBasePath(), &SDL_free);
    return path ? path.get() : ".";
}

}  // namespace Engine
