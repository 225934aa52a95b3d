/*
 * Runs the layout components on a root with three children and compares the places and scales they
 * end up with. Load builds this scene again on every call, so a second Load within a test starts
 * from untouched children. A stands at height 9 while B and C stand at the origin, which shows
 * whether a tool keeps or replaces the starting place.
 */
#include "framework/layout/GridArrangeChildren.h"
#include "framework/layout/MoveHelper.h"
#include "framework/layout/RandomTrsOffsetForChildren.h"
#include "framework/layout/RowCreatorHelper.h"
#include "framework/layout/TransformRandomizer.h"
#include "tests/support/RunTest.h"

namespace Vormex {
namespace {

class LayoutTools : public Testing::RunTest {
protected:
    void Load(const std::string& components) {
        LoadScene("{name: Root, children: [{name: A, position: [0, 9, 0]}, {name: B}, {name: C}], components: [" +
                  components + "]}");
    }

    static Vec3 PlaceOf(std::string_view name) { return Named(name)->LocalPosition(); }
};

TEST_F(LayoutTools, AGridFillsRowByRowAndCanBeCentred) {
    Load("GridArrangeChildren: {start: [1, 2, 3], gapH: 2, gapV: 4, cols: 2, rows: 2}");
    EXPECT_EQ(PlaceOf("B"), Vec3(3, 2, 3));
    EXPECT_EQ(PlaceOf("C"), Vec3(1, 2, 7));
    The<GridArrangeChildren>()->AlignCenterXZ();
    // Centring replaces the start in x and z but keeps its height. A 2 by 2 grid with gaps 2 and 4
    // begins at -1, -2, so C in the second row is at z = -2 + 4 = 2.
    EXPECT_EQ(PlaceOf("C"), Vec3(-1, 2, 2));

    Load("GridArrangeChildren: {start: 1, cols: 2, rows: 1}");
    // The grid has two cells, so the third child is left where it was.
    EXPECT_EQ(PlaceOf("C"), Vec3(0));
}

TEST_F(LayoutTools, RandomOffsetsNeverDriftAndCanBeTakenBack) {
    Load(R"(RandomTrsOffsetForChildren: {randomizeAtStart: true, randomPosition: true, minPositionOffset: 1,
        maxPositionOffset: 2, randomScale: true, uniform: true, minScaleOffsetUniform: 1, maxScaleOffsetUniform: 2})");
    Frames();
    // Each Validate rolls again from the original values: height 9 plus 1 to 2, scale 1 plus 1 to
    // 2. Offsets that piled up would leave these ranges on the second pass.
    for (int i = 0; i < 5; ++i) {
        const Vec3 scale = Named("A")->LocalScale();
        EXPECT_NEAR(PlaceOf("A").y, 10.5f, 0.5f);
        EXPECT_NEAR(scale.x, 2.5f, 0.5f);
        EXPECT_EQ(scale.x, scale.z);
        The<RandomTrsOffsetForChildren>()->Validate();
    }
    The<RandomTrsOffsetForChildren>()->Reset();
    EXPECT_EQ(PlaceOf("A"), Vec3(0, 9, 0));
}

TEST_F(LayoutTools, OneRandomizerActsAtItsFirstFrameAndTheOtherOnRequest) {
    Load(R"(TransformRandomizer: {scaleRange: [3, 2], rotationMin: [0, 40, 0], rotationMax: [0, 50, 0]},
            TransformEditorRandomizer: {target: ./A, scaleRange: [4, 5]})");
    Frames();
    // The range is given as 3 to 2, and reversed bounds must still yield a value between them.
    EXPECT_NEAR(Named("Root")->LocalScale().x, 2.5f, 0.5f);
    EXPECT_NEAR(EulerAngles(Named("Root")->LocalRotation()).y, 45, 5);
    EXPECT_EQ(Named("A")->LocalScale().x, 1);
    The<TransformEditorRandomizer>()->Randomize();
    EXPECT_NEAR(Named("A")->LocalScale().x, 4.5f, 0.5f);
}

TEST_F(LayoutTools, AMoveIsKeptOrTakenBackAndARowStartsAtItsFirst) {
    Load("MoveHelper: {targets: [./A]}, RowCreatorHelper: {first: ./A, offset: [2, 0, 0]}");
    MoveHelper& mover = *The<MoveHelper>();
    mover.StartMove();
    mover.SetMove(Axis::Right);
    mover.Revert();
    mover.StartMove();
    mover.SetMove(Axis::Forward);
    // A move is measured from where StartMove found the target, so Up replaces Forward instead of
    // adding to it. After Apply, the last SetMove has no effect.
    mover.SetMove(Axis::Up);
    mover.Apply();
    mover.SetMove(Axis::Right);
    EXPECT_EQ(PlaceOf("A"), Vec3(0, 10, 0));

    The<RowCreatorHelper>()->AutoFill();
    The<RowCreatorHelper>()->ToRow();
    // The row starts at the place A was moved to: 0, 10, 0 plus two offsets of 2 in x.
    EXPECT_EQ(PlaceOf("C"), Vec3(4, 10, 0));
}

}  // namespace
}  // namespace Vormex
