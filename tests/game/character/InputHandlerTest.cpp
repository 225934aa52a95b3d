/*
 * Drives an InputHandler through a component whose tilt the test sets by hand, and notes the
 * events it raises as one character each. Load has to come first, because it builds the scene and
 * subscribes the listeners. Hold then sets a tilt, runs two frames and returns what was heard.
 */
#include "game/character/InputHandler.h"

#include "tests/support/RunTest.h"

namespace GameCore {
namespace {

class HeldStick : public InputHandler {
public:
    Vec3 GetInput() const override { return ToGround(tilt.x, tilt.y); }

    Vec2 tilt{0};
};
REGISTER_TYPE(HeldStick);

class MoveInput : public Testing::RunTest {
protected:
    void Load(std::string_view fields = {}) {
        LoadScene(fmt::format("components: [HeldStick: {{sensitivity: 0.2, {}}}]", fields));
        stick = The<HeldStick>();
        stick->OnStartMove.Add(&listener, [this] { heard += '<'; });
        stick->OnStopMove.Add(&listener, [this] { heard += '>'; });
        stick->OnMove.Add(&listener, [this](const Vec3& move) {
            heard += 'm';
            lastMove = move;
        });
    }

    std::string Hold(Vec2 tilt) {
        stick->tilt = tilt;
        Frames(2);
        // The exchange empties the record, so the next Hold starts from nothing.
        return std::exchange(heard, {});
    }

    Ref<HeldStick> stick;
    std::string heard;
    Vec3 lastMove{0};
};

TEST_F(MoveInput, StartAndStopComeOncePerMoveOutsideTheDeadZone) {
    Load();
    // The lengths of these tilts are about 0.11 and 0.18, both under the sensitivity of 0.2, so
    // length is not what decides. The sums of their parts, 0.15 and 0.25, lie on either side of
    // it.
    EXPECT_EQ(Hold({0.1f, 0.05f}), "");
    EXPECT_EQ(Hold({0.15f, 0.1f}), "<mm");
    EXPECT_EQ(Hold({0.1f, 0.05f}), ">");
}

TEST_F(MoveInput, ItIsOffUntilTheLastSenderLetsGoAndThenCarriesOn) {
    Load();
    Object other;
    Hold({1, 0});
    stick->DisableHandle(&listener);
    // A sender counts once however often it disables, so its single EnableHandle below is enough.
    // The stick stays tilted throughout, and the move resumes with no second start.
    stick->DisableHandle(&listener);
    stick->DisableHandle(&other);
    stick->EnableHandle(&other);
    EXPECT_EQ(Hold({1, 0}), "");
    stick->EnableHandle(&listener);
    EXPECT_EQ(Hold({1, 0}), "mm");
}

TEST_F(MoveInput, TheMoveIsStretchedInvertedOrSwapped) {
    struct Case {
        std::string_view fields;
        Vec2 tilt;
        Vec3 move;
    };
    // Stretching divides by the larger part: 0.5 and 0.25 become 1 and 0.5. Next to 0.6, the small
    // 0.1 comes out as 0, not 0.17. The last case both swaps the axes and negates them.
    for (const Case& c : {Case{"maximizeMoveVector: true", {0.5f, 0.25f}, {1, 0, 0.5f}},
                          Case{"maximizeMoveVector: true", {0.1f, 0.6f}, {0, 0, 1}},
                          Case{"maximizeMoveVector: true", {-0.4f, 0.4f}, {-1, 0, 1}},
                          Case{"inverse: true, inverseAxis: true", {0.5f, 0.25f}, {-0.25f, 0, -0.5f}}}) {
        Load(c.fields);
        Hold(c.tilt);
        EXPECT_EQ(lastMove, c.move) << c.fields << " " << c.tilt.x;
    }
}

}  // namespace
}  // namespace GameCore
