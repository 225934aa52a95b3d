#pragma once

#include <string>

namespace Engine {

/// What the program tells the engine about its game.
struct AppSetup {
    std::string title;
    /// Under the user's data folder.
    std::string saveFolderName;
    std::string projectContext;
    std::string firstScene;
};

/// Checks the data, opens the window and plays until the player quits. Returns the program's exit status.
int RunApp(const AppSetup& setup);

}  // namespace Engine
