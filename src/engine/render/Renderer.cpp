/*
 * Puts a frame together and reads it back. Draw has the scene drawn into a picture of its own,
 * turns to the window, lays the picture over the game area and draws the interface on top. The
 * order matters, because DrawPicture leaves its own target bound until BeginWindow binds the
 * window again. Without a camera only the bar colour and the interface are drawn.
 */
#include "engine/render/Renderer.h"

#include <SDL_image.h>

#include "engine/core/Run.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/draw/UiRenderer.h"

namespace Engine {
namespace {

constexpr Color BarColor{0.055f, 0.043f, 0.1f};
constexpr float LeastRenderScale = 0.1f;
constexpr std::uint8_t FullByte = 255;

}  // namespace

// Turns y over, as the rows are stored from the top: in a picture of 4 by 3, pixel (1, 0) is at 2
// * 4 + 1 = 9. x must be below size.x, as a larger one falls into another row.
Color Picture::At(Vec2Int pixel) const {
    const Vec4 color = Vec4(pixels.at((size.y - 1 - pixel.y) * size.x + pixel.x)) / float{FullByte};
    return {color.r, color.g, color.b, color.a};
}

// Keeps a reference to the window, which therefore has to outlive the renderer.
Renderer::Renderer(const Window& window)
    : _window(window), _scene(std::make_unique<SceneRenderer>()), _ui(std::make_unique<UiRenderer>()) {
    Run::Current().display.size = window.GameArea().size;
}

// Defined here because the header only declares the types that the two unique_ptrs delete.
Renderer::~Renderer() = default;

void Renderer::Draw() {
    const Ref<Camera> camera = Camera::Main();
    const float scale = Clamp(Run::Current().display.renderScale, LeastRenderScale, 1);
    if (camera) _scene->DrawPicture(*camera, glm::max(Vec2Int(glm::round(Screen::Size() * scale)), 1));
    BeginWindow();
    if (camera) _scene->ShowPicture();
    DrawInterface();
    _drawCalls = Gl::TakeDrawCalls();
}

void Renderer::BeginWindow() const {
    const PixelArea area = _window.GameArea();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(area.corner.x, area.corner.y, area.size.x, area.size.y);
    glClearColor(BarColor.r, BarColor.g, BarColor.b, 1);
    // A clear ignores the viewport, so it also paints the bars round the game area.
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::DrawInterface() {
    // The viewport is the game's area, without depth or culling; blending expects colours multiplied by their alpha.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _ui->Draw();
    glDisable(GL_BLEND);
}

void Renderer::Finish() const {
    glFinish();
}

Picture Renderer::ReadPicture() const {
    const Vec2Int size = _window.Size();
    Picture picture{size, std::vector<glm::u8vec4>(size.x * size.y)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    const auto row = [&](int y) { return picture.pixels.begin() + y * size.x; };
    // OpenGL gives the bottom row first. With an odd height the middle row stays where it is.
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    for (glm::u8vec4& pixel : picture.pixels) pixel.a = FullByte;
    return picture;
}

void Renderer::SaveScreenshot(const std::filesystem::path& pngFile) const {
    constexpr int PixelBytes = sizeof(glm::u8vec4);
    Picture picture = ReadPicture();
    // The surface borrows the pixels, so the picture has to outlive it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.size.x, picture.size.y, PixelBytes * CHAR_BIT,
                                           picture.size.x * PixelBytes, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), pngFile.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", pngFile.string(), SDL_GetError()));
    }
}

}  // namespace Engine
