/*
 * A frame's UI is drawn in two passes into one batch: world texts and canvases if there is a main
 * camera, then the screen's items over them. Both passes end in DrawItem, which turns an item's
 * state and the pass's view into a brush for the image and text painters. Overlap follows the
 * order of drawing, so sorting and walking decide what covers what. The closing flush sends out
 * the last triangles, and only then are unused text layouts dropped.
 */
#include "engine/ui/draw/UiRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIEffect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WorldText.h"
#include "engine/ui/draw/ImagePainter.h"

namespace Engine {
namespace {

constexpr Vec2 ShineDirection{1, -0.6f};
constexpr float NearestDepth = 0.1f;
/// In clip coordinates: something that stands this far out may still reach into the view.
constexpr float WorldMargin = 2;
constexpr float SmallestScale = 1e-3f;

const UIEffect* EffectOf(const UiParts& parts) {
    // An enabled replica replaces the object's own effect, which is not consulted even when the
    // replica's target is disabled.
    return IfEnabled(IfEnabled(parts.replica) ? parts.replica->target.Get() : parts.effect);
}

UiShading ShadingOf(const UIEffect& effect) {
    UiShading shading;
    if (effect.colorIntensity > 0)
        shading.tint = effect.color.WithAlpha(effect.color.a * Clamp01(effect.colorIntensity));
    // At 0 and 1 the band lies just outside the graphic, so the shine stays clear and a cheaper
    // shader may do.
    if (effect.transitionRate > 0 && effect.transitionRate < 1) {
        const float half = effect.shineWidth / 2;
        shading.shine = effect.shineColor;
        // The middle starts and ends half a width outside: with a width of 0.2 it runs from -0.1
        // to 1.1.
        shading.shineBand = {Lerp(-half, 1 + half, effect.transitionRate), half};
    }
    return shading;
}

/// Turns the world round the object until that faces the camera.
Mat4 Facing(const SceneObject& object, const Camera& camera) {
    // The conjugate undoes the object's own rotation before the camera's is applied.
    const Mat4 turn = glm::mat4_cast(camera.GetObject()->Rotation() * glm::conjugate(object.Rotation()));
    return glm::translate(glm::translate(Mat4(1), object.Position()) * turn, -object.Position());
}

bool IsEmpty(const Rect& rect) {
    // Written as a negation so that a size that is not a number counts as empty too.
    return !(rect.Size().x > 0 && rect.Size().y > 0);
}

}  // namespace

void UiRenderer::Draw() {
    if (const Ref<Camera> camera = Camera::Main()) DrawWorld(*camera);
    DrawScreen();
    _batch.Flush();
    _texts.ForgetUnused();
}

void UiRenderer::DrawWorld(const Camera& camera) {
    struct Standing {
        float depth;
        SceneObject* object;
        Canvas* canvas;
    };
    const Mat4 projection = camera.ProjectionMatrix();
    const Mat4 toClip = projection * camera.ViewMatrix();
    std::vector<Standing> visible;
    const auto consider = [&](SceneObject* object, Canvas* canvas) {
        const Vec4 at = toClip * Vec4(object->Position(), 1);
        // Only the object's origin is tested, up to twice as far from the middle as the view's
        // edge. The test on w drops what is behind the camera or too close to it.
        const bool inView = at.w > NearestDepth && std::max(std::abs(at.x), std::abs(at.y)) < at.w * WorldMargin;
        if (inView && (!canvas || canvas->IsRoot())) visible.push_back({at.w, object, canvas});
    };
    const UiSystem& ui = Run::Get<UiSystem>();
    for (const Ref<WorldText>& text : ui.worldTexts) consider(text->GetObject(), nullptr);
    for (const Ref<Canvas>& canvas : ui.worldCanvases) consider(canvas->GetObject(), canvas.Get());
    std::ranges::stable_sort(visible, {}, [](const Standing& standing) {
        // Within one sorting order the farthest comes first: depths 20 and 5 sort as -20 and -5.
        // Texts count as order 0, and ties keep the order of collection, texts before canvases.
        return std::pair(standing.canvas ? standing.canvas->sortingOrder : 0, -standing.depth);
    });

    for (const auto& [depth, object, canvas] : visible) {
        // Half the screen's height times the projection's vertical scale, over the depth: with a
        // scale of 1, a height of 1080 and a depth of 10, a unit covers 54 pixels.
        View view{toClip, projection[1][1] * Screen::Size().y / 2 / depth};
        if (!canvas) {
            DrawItem({object, UiParts(*object), {RectTransform::LocalRectOf(*object)}}, view);
            continue;
        }
        if (canvas->FacesCamera()) view.toClip *= Facing(*object, camera);
        for (const UiItem& item : _walk.Of(*canvas)) DrawItem(item, view);
    }
}

void UiRenderer::DrawScreen() {
    const Vec2 screen = Screen::Size();
    const View view{glm::ortho(0.0f, screen.x, 0.0f, screen.y), 1};
    for (const UiItem& item : _walk.OfScreen()) {
        const Rect& clip = item.state.clip;
        const Rect box = Transformed(item.state.rect, item.object->WorldMatrix());
        // Only a bare image is sure to stay inside its rectangle.
        const bool spills = item.parts.text || EffectOf(item.parts);
        // A text or an effect is skipped only if its clip is empty, a bare image also if its box
        // misses the clip.
        if (IsEmpty(spills ? clip : Overlap(clip, box))) continue;
        // A clip that spans the whole screen is left out, so these items share a state with
        // unclipped ones and need not split the batch.
        const bool masked = clip.min != Vec2(0) || clip.max != screen;
        DrawItem(item, view, masked ? std::optional(Vec4(clip.min, clip.max)) : std::nullopt);
    }
}

void UiRenderer::DrawItem(const UiItem& item, const View& view, std::optional<Vec4> clip) {
    const UiState& state = item.state;
    Mat4 toWorld = item.object->WorldMatrix();
    // The sink is in world units, since it moves the finished matrix's translation.
    toWorld[3].y -= state.sink;
    // The longer axis decides, so a stretched item is painted finely enough for both.
    const float pixelsPerUnit = view.pixelsPerWorldUnit * std::max(Length(toWorld[0]), Length(toWorld[1]));
    if (!(pixelsPerUnit > SmallestScale && std::isfinite(pixelsPerUnit))) return;

    const UIEffect* effect = EffectOf(item.parts);
    // The sweep is scaled to grow by 1 from the top left corner to the bottom right. For 100 by 50
    // the divisor is 100 + 30 = 130, so the width adds 100/130 and the height 30/130. The floor of
    // 1 avoids a division by zero.
    const Brush brush{
        .rect = state.rect,
        .toClip = view.toClip * toWorld,
        .pixelsPerUnit = pixelsPerUnit,
        .modulation = {state.brightness, state.brightness, state.brightness, state.alpha},
        .sweepPerUnit = ShineDirection / std::max(glm::dot(state.rect.Size(), glm::abs(ShineDirection)), 1.0f),
        .state = {clip, effect ? ShadingOf(*effect) : UiShading()}};
    if (const Image* image = IfEnabled(item.parts.image)) {
        // The glow goes first to lie under the image, and the text comes last, over both.
        if (effect) PaintGlow(_batch, *image, effect->shadowColor, effect->shadowSize, brush);
        PaintImage(_batch, *image, brush);
    }
    if (const Text* text = IfEnabled(item.parts.text)) _texts.Paint(_batch, *text, brush);
}

}  // namespace Engine
