/*
 * Loads small canvas scenes from text and compares where rectangles end up, in pixels, with
 * worked-out numbers. The screen starts at 540 by 960 with y pointing up, and expected values are
 * left, bottom, right, top. Tests then change the display, anchors, parents or layout members and
 * look again. Some checks come straight after a change and others after Frames, so both the
 * immediate answer and the settled one are covered.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Instantiate.h"
#include "engine/ui/Layout.h"
#include "tests/support/RunTest.h"

namespace Testing {
namespace {

class RectTransformTest : public RunTest {
protected:
    /// A canvas that holds "Box" with these components and children.
    void LoadBox(const std::string& components, const std::string& children = "") {
        // Doubled braces come out of fmt::format as single ones; the plain pairs take the
        // components and children.
        LoadScene(fmt::format(
            "{{name: Ui, components: [Canvas], children: [{{name: Box, components: [{}], children: [{}]}}]}}",
            components, children));
    }

    static void ExpectPixels(std::string_view name, Vec4 expected) {
        const Rect rect = RectTransform::WorldRectOf(*Named(name));
        const Vec4 corners(rect.min, rect.max);
        EXPECT_LT(glm::distance(corners, expected), 0.01f)
            << fmt::format("{} is at {}, {} to {}, {}", name, corners.x, corners.y, corners.z, corners.w);
    }

    // B has its pivot in a corner, so layouts must allow for pivots when they place it. It also
    // holds the one LayoutElement, which The<LayoutElement>() relies on.
    const std::string threeMembers = R"(
        {name: A, components: [RectTransform: {size: [40, 20]}]},
        {name: B, components: [RectTransform: {size: [60, 40], pivot: 0}, LayoutElement]},
        {name: C, components: [RectTransform: {size: [20, 20]}]})";
};

TEST_F(RectTransformTest, AnchorsPlaceItBeforeTheFirstFrame) {
    // Margins run left, top, right, bottom: [1, 2, 3, 4] leaves 1 to 537 across and 4 to 958 up.
    // In a stretched direction the size adds to the parent's, so StretchTop with -40 is 500 wide,
    // from 20 to 520.
    const std::pair<const char*, Vec4> cases[] = {
        {"RectTransform: {size: [100, 60]}", {220, 450, 320, 510}},
        {"RectTransform: {anchor: TopLeft, offset: [10, -20], size: 50}", {10, 890, 60, 940}},
        {"RectTransform: {anchor: BottomRight, margins: 12, size: 50}", {478, 12, 528, 62}},
        {"RectTransform: {anchor: Top, pivot: 0.5, size: 40}", {250, 940, 290, 980}},
        {"RectTransform: {anchor: Stretch, margins: [1, 2, 3, 4]}", {1, 4, 537, 958}},
        {"RectTransform: {anchor: StretchTop, size: [-40, 80]}", {20, 880, 520, 960}},
        {"RectTransform: {min: [0.5, 0], max: [1, 0.25]}", {270, 0, 540, 240}},
        {"AspectRatioFitter: {mode: EnvelopeParent}", {-210, 0, 750, 960}},
        {"AspectRatioFitter: {mode: FitInParent, ratio: 2}", {0, 345, 540, 615}},
        {"Image", {0, 0, 540, 960}},
    };
    for (const auto& [components, pixels] : cases) {
        SCOPED_TRACE(components);
        LoadBox(components);
        ExpectPixels("Box", pixels);
    }
}

TEST_F(RectTransformTest, FollowsTheScreenAndKeepsWhereItWasMovedTo) {
    LoadBox("CanvasGroup", "{name: Corner, active: false, components: [RectTransform: {anchor: TopRight, size: 100}]}");
    Named("Corner")->SetPosition({530, 940, 0});
    EXPECT_EQ(Named("Corner")->Find<RectTransform>()->AnchoredPosition(), Vec2(-10, -20));

    // The scale is the smaller of 1080 / 540 = 2 and 2520 / 960 = 2.625, so the offset of -10, -20
    // becomes -20, -40 and the box of 100 becomes 200. At 720 by 960 the height decides and the
    // scale is 1.
    Run::Current().display.size = {1080, 2520};
    ExpectPixels("Corner", {860, 2280, 1060, 2480});

    Run::Current().display.size = {720, 960};
    Frames();
    EXPECT_EQ(Named("Corner")->Position(), Vec3(710, 940, 0));
}

TEST_F(RectTransformTest, NewAnchorsCarryTheChildrenAlong) {
    LoadBox("RectTransform: {anchor: Stretch}", "{name: Bar, components: [RectTransform: {anchor: Top, size: 20}]}");
    // The top of Box drops to 0.75 * 960 = 720, and Bar, anchored there, must follow without a
    // frame in between.
    Named("Box")->Find<RectTransform>()->SetAnchors({0, 0.25f}, {1, 0.75f});
    EXPECT_EQ(Named("Bar")->Position(), Vec3(270, 720, 0));
}

TEST_F(RectTransformTest, CopiedMovedAndAddedRectanglesKeepTheirPose) {
    LoadBox("RectTransform: {anchor: Bottom, size: 200}",
            "{name: Item, components: [RectTransform: {anchor: Left, offset: [5, 0], size: 10}]}");
    const Ref<SceneObject> item = Named("Item");
    item->SetPosition({100, 100, 0});
    EXPECT_EQ(Instantiate(item, Named("Box"))->Position(), item->Position());

    item->SetParent(Named("Ui"));
    ExpectPixels("Item", {100, 95, 110, 105});
    // Measured from the middle of the left edge of Ui, at 0, 480, so the unchanged place 100, 100
    // reads as 100, -380.
    EXPECT_EQ(item->Find<RectTransform>()->AnchoredPosition(), Vec2(100, -380));

    const Ref<RectTransform> point = SceneObject::Create("Point", Named("Box"))->Add<RectTransform>();
    point->GetObject()->SetPosition({30, 40, 0});
    Frames();
    EXPECT_EQ(point->WorldRect().Center(), Vec2(30, 40));
}

TEST_F(RectTransformTest, LayoutsPlaceTheirMembers) {
    // In the first case the members and gaps take 40 + 10 + 60 + 10 + 20 = 140, so the row starts
    // at 200 and B at 250. With expand, the 540 less two gaps of 30 is shared out as 160 for each
    // member, and B starts at 190.
    const std::pair<const char*, Vec4> whereBStands[] = {
        {"HorizontalLayout: {spacing: 10}", {250, 460, 310, 500}},
        {"HorizontalLayout: {align: BottomLeft, padding: 5}", {45, 5, 105, 45}},
        {"HorizontalLayout: {expand: true, spacing: 30}", {190, 0, 350, 960}},
        {"VerticalLayout: {align: TopRight, spacing: 4}", {480, 896, 540, 936}},
        {"GridLayout: {cellSize: [100, 50], columns: 2, spacing: [10, 20], align: Top}", {275, 910, 375, 960}},
    };
    for (const auto& [layout, pixels] : whereBStands) {
        SCOPED_TRACE(layout);
        LoadBox(layout, threeMembers);
        ExpectPixels("B", pixels);
    }
    // Looks at the scene of the last case, so the grid has to stay last. C opens the second row:
    // 960 - 50 - 20 = 890 is its top.
    ExpectPixels("C", {165, 840, 265, 890});
}

TEST_F(RectTransformTest, AFittedLayoutClosesUpRoundWhatItSkips) {
    LoadBox("RectTransform: {anchor: BottomLeft}, VerticalLayout: {fitContent: true, spacing: 10, padding: 2}",
            threeMembers);
    // As wide as B plus padding, 60 + 4, and as high as 80 of members, 20 of gaps and 4 of
    // padding.
    ExpectPixels("Box", {0, 0, 64, 104});

    // Without B one gap remains and the height is 54, which puts the centre of A at 54 - 2 - 10 =
    // 42.
    The<LayoutElement>()->ignoreLayout = true;
    Frames();
    EXPECT_EQ(Named("A")->Position(), Vec3(22, 42, 0));

    Named("A")->SetActive(false);
    ExpectPixels("Box", {0, 0, 24, 24});
}

}  // namespace
}  // namespace Testing
