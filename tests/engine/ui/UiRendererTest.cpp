/*
 * Draws small scenes into a window of 540 by 960 and checks the pixels that come back. Draw lets
 * the scene run, renders it and reads the picture, after which single colours are compared or the
 * box round the white pixels is measured. The sample points are worked out from the sizes in the
 * scene text, so a changed size or window needs new points.
 */
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/LogConsole.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEffect.h"
#include "tests/support/RunTest.h"

namespace Testing {
namespace {

class UiRendererTest : public RunTest {
protected:
    /// A screen canvas with these children, on black.
    void LoadCanvas(const std::string& children) {
        // Doubled braces come out of fmt as single ones. The children are passed as an argument,
        // so their own braces need no doubling.
        LoadScene(fmt::format("{{name: Ui, components: [Canvas, Image: {{color: black}}], children: [{}]}}", children));
    }

    Picture Draw() {
        Frames();
        renderer.Draw();
        return renderer.ReadPicture();
    }

    static void ExpectColor(const Color& seen, Vec3 expected) {
        EXPECT_LT(Distance({seen.r, seen.g, seen.b}, expected), 0.03f) << seen.r << ", " << seen.g << ", " << seen.b;
    }

    /// The box round everything that is nearly white.
    static Rect WhiteBox(const Picture& picture) {
        // Starts inside out, so the first white pixel sets both corners. With no white pixel the
        // size stays negative, which the console test relies on.
        Rect box{picture.size, Vec2(0)};
        for (int y = 0; y < picture.size.y; ++y) {
            for (int x = 0; x < picture.size.x; ++x) {
                if (picture.At({x, y}).g > 0.9f)
                    box = {glm::min(box.min, Vec2(x, y)), glm::max(box.max, Vec2(x, y) + 1.0f)};
            }
        }
        return box;
    }

    Window window{Vec2Int(540, 960)};
    Renderer renderer{window};
};

TEST_F(UiRendererTest, FadesMasksAndFillsImages) {
    LoadCanvas(R"({name: Window, components: [RectTransform: {size: 200}, Mask, CanvasGroup: {alpha: 0.5}], children: [
        {name: Bar, components: [RectTransform: {size: [400, 40]},
                                 Image: {sprite: sprites/ui/rounded.svg, color: "#ff0000", fillAmount: 0.5}]}]})");
    const Picture picture = Draw();
    // The mask shows x from 170 to 370, and the filled half of the bar covers 70 to 270. So 200 is
    // red at half alpha, 160 is cut off by the mask, 280 is past the fill, and (268, 498) lies in
    // the rounded corner of the filled part, whose edges are at 270 and 500.
    ExpectColor(picture.At({200, 480}), {0.5f, 0, 0});
    ExpectColor(picture.At({160, 480}), Vec3(0));
    ExpectColor(picture.At({280, 480}), Vec3(0));
    ExpectColor(picture.At({268, 498}), Vec3(0));
}

TEST_F(UiRendererTest, CentresTextAndKeepsItInside) {
    LoadCanvas("{name: Label, components: [RectTransform: {size: [200, 100]}, Text: {text: HHHHHHHH, size: 80}]}");
    const Rect box = WhiteBox(Draw());
    EXPECT_LT(glm::distance(box.Center(), Vec2(270, 480)), 1.5f);
    EXPECT_NEAR(box.Size().x, 180, 20);
}

TEST_F(UiRendererTest, AWorldCanvasFacesTheCamera) {
    LoadScene(R"({name: World, children: [
        {name: Eye, position: [0, 10, 0], rotation: [90, 0, 0], components: [Camera]},
        {name: Bar, rotation: [0, 70, 0], scale: 0.01, components: [Canvas: {space: World}, RectTransform: {size: [100, 50]}, Image]}]})");
    // The camera looks straight down on a bar that is turned by 70 degrees. Its box keeps the
    // ratio 100 / 50 = 2 when the bar is drawn square to the view.
    const Rect box = WhiteBox(Draw());
    EXPECT_LT(glm::distance(box.Center(), Vec2(270, 480)), 1.5f);
    EXPECT_NEAR(box.Size().x / box.Size().y, 2, 0.1f);
}

TEST_F(UiRendererTest, ShowsMoreThanTheAtlasHolds) {
    std::string children;
    for (const char* sprite : {"ring", "glow", "rays", "vignette", "joystick_base", "joystick_knob", "circle"}) {
        children += fmt::format("{{name: {0}, components: [Image: {{sprite: sprites/ui/{0}.svg}}]}},", sprite);
    }
    LoadCanvas(children + "{name: Dot, components: [RectTransform: {size: 20}, Image: {color: '#00ff00'}]}");
    const Picture picture = Draw();
    // Dot is the last child, so it must cover the seven sprites stacked beneath it.
    ExpectColor(picture.At({270, 480}), {0, 1, 0});
    ExpectColor(picture.At({270, 700}), Vec3(1));
}

TEST_F(UiRendererTest, AReplicaShinesWithItsTargetWhileTheGameIsPaused) {
    LoadCanvas(R"({name: Source, components: [UIEffect: {shineColor: "#0000ff"}, UIEffectTweener: {duration: 1}]},
                  {name: Card, components: [Image: {color: "#ff0000"}, UIEffectReplica: {target: ../Source}]})");
    // With game time stopped, the shine can reach the centre at half its duration only if the
    // tween runs on unscaled time.
    Time::SetScale(0);
    The<UIEffectTweener>()->Play();
    Seconds(0.5f);
    ExpectColor(Draw().At({270, 480}), {0, 0, 1});
    Seconds(0.5f);
    ExpectColor(Draw().At({270, 480}), {1, 0, 0});
}

TEST_F(UiRendererTest, TheConsoleShowsTheLogOnceSwitchedOn) {
    Spawn("template: templates/ui/log_console");
    Log::Info("HELLO");
    EXPECT_LT(WhiteBox(Draw()).Size().x, 0);
    EXPECT_EQ(LogConsole::Instance()->Switch(), 1);
    EXPECT_GT(WhiteBox(Draw()).Size().x, 30);
    EXPECT_EQ(LogConsole::Instance()->Switch(), 0);
}

}  // namespace
}  // namespace Testing
