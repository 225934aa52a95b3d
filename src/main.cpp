/*
 * Starts the engine with the game's title, save folder, project context and first scene.
 */
#include "engine/device/App.h"

int main() {
    return Engine::RunApp({.title = "Emberhall",
                           .saveFolderName = "emberhall",
                           .projectContext = "Settings/ProjectContext",
                           .firstScene = "BootScene"});
}
