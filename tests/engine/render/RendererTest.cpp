/*
 * Draws a small scene into a window and compares single pixels of the picture with expected
 * colors. The fixture loads the scene, SeenAt draws it again and reads one point, and the Looks
 * matcher allows for small differences in shading. Tests change the scene between reads, so each
 * read shows the state at that moment.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "tests/support/RunTest.h"

namespace Testing {
namespace {

// Compares by distance in RGB and leaves alpha out. A channel may be off by just under 0.15 if the
// other two match.
MATCHER_P(Looks, expected, "") {
    const Color off = arg - expected;
    *result_listener << fmt::format("it is {:.2f} {:.2f} {:.2f}", arg.r, arg.g, arg.b);
    return Length({off.r, off.g, off.b}) < 0.15f;
}

/// A red ball two units across at the origin, seen from -Z against blue and lit from the left.
class RendererTest : public RunTest {
protected:
    static constexpr Color Green{0, 1, 0};
    static constexpr Color Blue{0, 0, 1};

    RendererTest() {
        LoadScene(R"(
name: Scene
components: [Environment: {background: "#0000ff", light: [-1, 0, -0.2], vignette: 0}]
children:
  - {name: Camera, position: [0, 0, -12], components: [Camera]}
  - name: Ball
    components:
      - Outline: {width: 0.2, color: "#00ff00"}
      - MeshRenderer: {model: {parts: [{shape: Sphere, size: 2}]}, materials: [{color: "#ff0000", rim: 0}]})");
    }

    Color SeenAt(float x, float y = 0) {
        renderer.Draw();
        // The point is taken on the plane z = 0. WorldToScreen counts from the game area, so its
        // corner is added to reach the pixel in the whole window.
        return renderer.ReadPicture().At(Vec2Int(Camera::Main()->WorldToScreen({x, y, 0})) + window.GameArea().corner);
    }

    Window window{Vec2Int(320, 320)};
    Renderer renderer{window};
};

TEST_F(RendererTest, ABallIsLitShadedAndOutlinedBetweenSideBarsAtAnyRenderScale) {
    for (const float renderScale : {1.0f, 0.65f}) {
        Run::Current().display.renderScale = renderScale;
        EXPECT_THAT(SeenAt(-0.7f), Looks(Colors::Red));
        EXPECT_THAT(SeenAt(0.1f), Looks(Color{0.62f, 0, 0}));
        EXPECT_THAT(SeenAt(1.1f), Looks(Green));
        EXPECT_THAT(SeenAt(2), Looks(Blue));
        EXPECT_THAT(SeenAt(3), Looks(Color{0, 0, 0}));
    }
    // A negative scale on one axis mirrors the model, yet its left side must still be the lit one.
    Named("Ball")->SetLocalScale({-1, 1, 1});
    The<Outline>()->SetEnabled(false);
    EXPECT_THAT(SeenAt(-0.7f), Looks(Colors::Red));
    EXPECT_THAT(SeenAt(1.1f), Looks(Blue));
}

TEST_F(RendererTest, AnExtraMaterialCoversTheModelAndAnEmptySlotHidesIt) {
    const Ref<MeshRenderer> ball = The<MeshRenderer>();
    ball->SetMaterials({ball->Materials()[0], ball->Materials()[0]});
    // Half white over red gives 0.5 + 0.5 = 1 for red and 0.5 + 0 for green and blue.
    ball->OwnMaterial(1)->color = Colors::White.WithAlpha(0.5f);
    EXPECT_THAT(SeenAt(-0.7f), Looks(Color{1, 0.5f, 0.5f}));
    ball->SetMaterials({nullptr});
    EXPECT_THAT(SeenAt(-0.7f), Looks(Blue));
}

TEST_F(RendererTest, ADiscShowsItsFillAndEdgeAndIsHiddenByWhatIsInFront) {
    Spawn(R"({name: Disc, rotation: [90, 0, 0], components: [
        Disc: {radius: 2, color: white 0.5, edgeWidth: 0.3, edgeColor: "#00ff00"}]})");
    EXPECT_THAT(SeenAt(-0.7f), Looks(Colors::Red));
    EXPECT_THAT(SeenAt(1.5f), Looks(Color{0.5f, 0.5f, 1}));
    EXPECT_THAT(SeenAt(1.85f), Looks(Green));
    // This point is about 2.55 from the center, so it lies outside the radius of 2 though inside
    // the disc's bounding square.
    EXPECT_THAT(SeenAt(1.8f, 1.8f), Looks(Blue));
}

TEST_F(RendererTest, CopiesShareADrawCallWhateverTheirMaterialsAndWhatIsOutOfViewTakesNone) {
    renderer.Draw();
    const int forOne = renderer.DrawCalls();
    for (int i = 0; i < 30; ++i) {
        const Ref<MeshRenderer> copy = Instantiate(The<MeshRenderer>());
        copy->GetObject()->SetPosition({0, 3, i});
        copy->OwnMaterial(0)->color = Colors::White;
    }
    Spawn("{name: Far, position: [50, 0, 0], components: [MeshRenderer: {model: {parts: [{shape: Box}]}}]}");
    EXPECT_THAT(SeenAt(-0.7f, 3), Looks(Colors::White));
    EXPECT_EQ(renderer.DrawCalls(), forOne);
}

}  // namespace
}  // namespace Testing
