#include "engine/ui/draw/ImagePainter.h"

#include <SDL_image.h>

#include <numbers>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Engine {
namespace {

// Small pictures are painted finer than they are shown, which keeps them crisp between pixels and while they pulse.
constexpr float Oversampling = 1.4f;
constexpr float LargestOversampled = 256;
constexpr float LargestPainted = 768;
constexpr float SmallestPainted = 8;
/// From this many pixels on, a plain rectangle is worth a draw call of its own.
constexpr float LargeArea = 100'000;
/// How far a full blur smears each way, as a share of the height.
constexpr float BlurReach = 0.2f;
/// The least of a sliced sprite's middle that is kept.
constexpr float Waist = 2;
constexpr int GlowSide = 64;
constexpr UiBatch::Key WhiteKey{0, -1};
constexpr UiBatch::Key GlowKey{0, -2};

/// The cuts through an image along one axis, from the left or the bottom.
struct Cuts {
    struct Cut {
        float position;
        float texel;
    };

    Cut& First() { return at[0]; }
    Cut& Last() { return at[count - 1]; }

    /// Moves both ends outwards by so many texels, keeping the picture where it is.
    void Extend(float texels) {
        const auto extend = [texels](Cut& end, const Cut& inner) {
            const float share = texels / std::max(std::abs(end.texel - inner.texel), 1.0f);
            end = {LerpUnclamped(end.position, inner.position, -share), LerpUnclamped(end.texel, inner.texel, -share)};
        };
        extend(First(), at[1]);
        extend(Last(), at[count - 2]);
    }

    std::array<Cut, 4> at;
    std::size_t count = 2;
};

using Grid = std::array<Cuts, 2>;

/// A picture in the atlas.
struct Cutout {
    Vec2 TexelAt(Vec2 share) const { return PointIn(texels, {share.x, 1 - share.y}); }

    Rect texels;
    /// The size in its own units, and the borders that do not stretch.
    Vec2 size{1};
    Vec4 borders{0};
};

Cutout White(UiBatch& batch) {
    const Rect place = batch.Place(WhiteKey, [] {
        Bitmap bitmap({4, 4});
        std::ranges::fill(bitmap.pixels, Pixel(255));
        return bitmap;
    });
    return {{place.Center(), place.Center()}};
}

Bitmap SoftDisc() {
    Bitmap bitmap({GlowSide, GlowSide});
    for (int y = 0; y < GlowSide; ++y) {
        for (int x = 0; x < GlowSide; ++x) {
            const float distance = glm::length((Vec2(x, y) + 0.5f) / (GlowSide / 2.0f) - 1.0f);
            bitmap.At(x, y) = ToPixel(Vec4(glm::smoothstep(0.0f, 0.75f, 1 - distance)));
        }
    }
    return bitmap;
}

/// Pixels per unit, in steps so coarse that an object which pops in or pulses is not painted anew for every size.
float SteadyScale(float pixelsPerUnit) {
    const float atRest = Canvas::ScreenScale();
    return atRest * std::exp2(std::max(std::round(std::log2(pixelsPerUnit / atRest)), -2.0f));
}

Cutout CutoutOf(UiBatch& batch, const Sprite& sprite, float pixelsPerSpriteUnit) {
    const float side = std::max(sprite.Size().x, sprite.Size().y);
    const float shown = side * pixelsPerSpriteUnit;
    const float wanted = std::max(shown, std::min(shown * Oversampling, LargestOversampled));
    const float halfOctaves = std::ceil(2 * std::log2(std::max(wanted, SmallestPainted)));
    const int width = CeilToInt(std::min(std::exp2(halfOctaves / 2), LargestPainted) * sprite.Size().x / side);
    const Rect place = batch.Place({Identity(&sprite).Key(), width}, [&] {
        SDL_RWops* svg = SDL_RWFromConstMem(sprite.Svg().data(), static_cast<int>(sprite.Svg().size()));
        Bitmap bitmap = Bitmap::Adopt(IMG_LoadSizedSVG_RW(svg, width, 0));
        SDL_RWclose(svg);
        if (bitmap.pixels.empty()) Log::Error(fmt::format("Cannot paint {}: {}", sprite.Path(), IMG_GetError()));
        return bitmap;
    });
    const Vec2 texels = glm::min(sprite.Size() * (static_cast<float>(width) / sprite.Size().x), place.Size());
    return {{place.min, place.min + texels}, sprite.Size(), sprite.Borders()};
}

Grid Stretched(const Rect& rect, const Cutout& picture, Vec2 filled = Vec2(1)) {
    const auto cuts = [&](int axis) {
        return Cuts{{{{rect.min[axis], picture.TexelAt(Vec2(0))[axis]},
                      {PointIn(rect, filled)[axis], picture.TexelAt(filled)[axis]}}}};
    };
    return {cuts(0), cuts(1)};
}

Grid Sliced(const Rect& rect, const Cutout& picture, float borderScale) {
    Grid grid = Stretched(rect, picture);
    const Rect middle = Inset({Vec2(0), picture.size}, picture.borders);
    for (int axis = 0; axis < 2; ++axis) {
        // A pill or bar that is no longer than its picture needs no cuts that way.
        const float length = rect.Size()[axis];
        if (Approximately(length, picture.size[axis] * borderScale)) continue;
        const float scale = std::min(borderScale, length / (picture.size - middle.Size())[axis]);
        Cuts& cuts = grid[axis];
        cuts = {{cuts.First(),
                 {rect.min[axis] + middle.min[axis] * scale, picture.TexelAt(middle.min / picture.size)[axis]},
                 {rect.max[axis] - (picture.size - middle.max)[axis] * scale,
                  picture.TexelAt(middle.max / picture.size)[axis]},
                 cuts.Last()},
                4};
    }
    return grid;
}

void AddGrid(UiBatch& batch, const Grid& grid, const Brush& brush, Pixel color) {
    std::array<UiVertex, 16> vertices;
    std::size_t count = 0;
    for (const auto& y : std::span(grid[1].at).first(grid[1].count)) {
        for (const auto& x : std::span(grid[0].at).first(grid[0].count)) {
            vertices[count++] = brush.Vertex({x.position, y.position}, {x.texel, y.texel}, color);
        }
    }
    batch.SetState(brush.state);
    batch.AddGrid(std::span(vertices).first(count), grid[0].count);
}

void AddPie(UiBatch& batch, const Rect& rect, const Cutout& picture, float amount, const Brush& brush, Pixel color) {
    constexpr int Octants = 8;
    const auto vertex = [&](Vec2 share) { return brush.Vertex(PointIn(rect, share), picture.TexelAt(share), color); };
    std::vector<UiVertex> vertices;
    for (int octant = 0; octant <= CeilToInt(amount * Octants); ++octant) {
        const float angle = std::min(static_cast<float>(octant) / Octants, amount) * 2 * std::numbers::pi_v<float>;
        const Vec2 ray(std::sin(angle), std::cos(angle));
        vertices.push_back(vertex(Vec2(0.5f)));
        vertices.push_back(vertex(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y))));
    }
    batch.SetState(brush.state);
    batch.AddGrid(vertices, 2);
}

/// A fine picture's edge fades into the clear gutter, which smooths it; a magnified one would fade too far for that.
void FinishEdges(Grid& grid, float pixelsPerUnit) {
    for (Cuts& cuts : grid) {
        const float texels = cuts.at[1].texel - cuts.First().texel;
        if (std::abs(texels) >= (cuts.at[1].position - cuts.First().position) * pixelsPerUnit) {
            cuts.Extend(0.5f);
        } else {
            cuts.First().texel += std::copysign(0.5f, texels);
            cuts.Last().texel -= std::copysign(0.5f, texels);
        }
    }
}

Rect ShownRect(const Image& image, const Rect& rect) {
    if (!image.keepAspect || !image.sprite) return rect;
    const Vec2 scale = rect.Size() / image.sprite->Size();
    const Vec2 half = image.sprite->Size() * std::min(scale.x, scale.y) / 2.0f;
    return {rect.Center() - half, rect.Center() + half};
}

/// Both axes shrink together, so that round corners stay round.
float BorderScale(const Image& image, Vec2 size) {
    const Vec4& borders = image.sprite->Borders();
    const Vec2 fitting = size / (Vec2(borders[0] + borders[2], borders[1] + borders[3]) + Waist);
    return std::min({image.borderScale, fitting.x, fitting.y});
}

float BlurOf(const Image& image) {
    if (!image.material) return 0;
    const auto strength = image.material->floats.find("_BlurStrength");
    return strength == image.material->floats.end() ? 0 : Clamp01(strength->second);
}

}  // namespace

void PaintImage(UiBatch& batch, const Image& image, Brush brush) {
    const Rect rect = ShownRect(image, brush.rect);
    const Pixel color = brush.Paint(image.material ? image.color * image.material->color : image.color);
    const float amount = Clamp01(image.fillAmount);
    if (color.a == 0 || amount == 0 || !(rect.Size().x > 0 && rect.Size().y > 0)) return;

    const bool isPie = image.fill == FillMethod::Radial && amount < 1;
    const Vec2 filled = image.fill == FillMethod::Vertical ? Vec2(1, amount) : Vec2(amount, 1);
    if (!image.sprite) {
        const Vec2 pixels = rect.Size() * brush.pixelsPerUnit;
        brush.state.flat = pixels.x * pixels.y > LargeArea;
        if (isPie) return AddPie(batch, rect, White(batch), amount, brush, color);
        return AddGrid(batch, Stretched(rect, White(batch), filled), brush, color);
    }

    const bool sliced = image.sprite->IsSliced() && !isPie;
    const Vec2 stretch = rect.Size() / image.sprite->Size();
    const float scale = sliced ? BorderScale(image, rect.Size()) : std::max(stretch.x, stretch.y);
    const float blur = BlurOf(image);
    // A coarser picture hides the gaps between the blur's samples.
    const float detail = Lerp(1.0f, 0.3f, blur);
    const Cutout picture = CutoutOf(batch, *image.sprite, scale * SteadyScale(brush.pixelsPerUnit * detail));
    if (isPie) return AddPie(batch, rect, picture, amount, brush, color);

    Grid grid = sliced ? Sliced({rect.min, PointIn(rect, filled)}, picture, scale) : Stretched(rect, picture, filled);
    FinishEdges(grid, brush.pixelsPerUnit);
    if (blur > 0) {
        brush.state.shading.blur = {blur * BlurReach * picture.texels.Size().y, picture.texels.min.y,
                                    picture.texels.max.y};
        grid[1].Extend(brush.state.shading.blur.x);
    }
    AddGrid(batch, grid, brush, color);
}

void PaintGlow(UiBatch& batch, const Image& image, const Color& color, float reach, Brush brush) {
    const Pixel paint = brush.Paint(color.WithAlpha(color.a * image.color.a));
    if (paint.a == 0) return;
    const Rect rect = Inset(ShownRect(image, brush.rect), Vec4(-reach));
    const Cutout disc{batch.Place(GlowKey, SoftDisc), Vec2(2), Vec4(1)};
    const bool isBox = !image.sprite || image.sprite->IsSliced();
    brush.state.shading = {};
    AddGrid(batch, isBox ? Sliced(rect, disc, 2 * reach) : Stretched(rect, disc), brush, paint);
}

}  // namespace Engine
