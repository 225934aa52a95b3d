#pragma once

/// The names that scenes conventionally have.
namespace Vormex::SceneNames {
inline constexpr char gameScene[] = "GameScene";
inline constexpr char tutorialScene[] = "TutorialScene";
inline constexpr char loadingScene[] = "Loading";
inline constexpr char comingSoonScene[] = "ComingSoonScene";
inline constexpr char mapScene[] = "Map";
}  // namespace Vormex::SceneNames

/// Names that code and data must agree on.
namespace Vormex::GCStr {
inline constexpr char GameScene[] = "GameScene";
inline constexpr char MenuScene[] = "MenuScene";
/// The path-finding grid.
inline constexpr char Main[] = "Main";
}  // namespace Vormex::GCStr
