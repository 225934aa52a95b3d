#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/device/Window.h"

namespace Engine {

class UiRenderer;

class SceneRenderer;

/// The pixels of a drawn frame.
struct Picture {
    /// From the bottom left.
    Color At(Vec2Int pixel) const;

    Vec2Int size{};
    /// Rows from the top down.
    std::vector<glm::u8vec4> pixels;
};

/// Draws the current run into a window. It is made once both exist, and holds everything that lives on the GPU.
class Renderer {
public:
    /// Also makes the window's game area the run's screen.
    explicit Renderer(const Window& window);
    ~Renderer();

    /// The scene at the run's render scale, then the interface at full resolution.
    void Draw();
    /// How many the last picture took.
    int DrawCalls() const { return _drawCalls; }
    /// Returns once the picture is complete.
    void Finish() const;

    /// These read the whole window, between Draw and the window's Present.
    Picture ReadPicture() const;
    void SaveScreenshot(const std::filesystem::path& pngFile) const;

private:
    void BeginWindow() const;
    void DrawInterface();

    const Window& _window;
    std::unique_ptr<SceneRenderer> _scene;
    std::unique_ptr<UiRenderer> _ui;
    int _drawCalls = 0;
};

}  // namespace Engine
