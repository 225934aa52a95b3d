/*
 * Tests that showing and hiding a View drives the fragments beneath it or on its own object.
 * Scenes are given as text, and the outcome is read from active flags and scale.
 */
#include "framework/views/View.h"

#include "tests/support/RunTest.h"

namespace Vormex {
namespace {

using Views = Testing::RunTest;

TEST_F(Views, ReachInactiveFragmentsWhichSwitchThemselvesOrTheirTree) {
    LoadScene(R"(
        components: [View]
        children:
          - {name: Self, active: false, components: [ChangeActiveViewFragment], children: [{name: Left, active: false}]}
          - name: Tree
            active: false
            components: [ChangeActiveViewFragment: {self: false, child: true}]
            children: [{name: Leaf, active: false}])");
    The<View>()->Invoke("Show");
    // Leaf counts as active in the hierarchy only if Tree is switched on too, while Self leaves
    // its child Left alone.
    EXPECT_TRUE(Named("Self")->IsActiveSelf() && Named("Leaf")->IsActiveInHierarchy());
    EXPECT_FALSE(Named("Left")->IsActiveSelf());
    The<View>()->Hide();
    EXPECT_FALSE(Named("Self")->IsActiveSelf() || Named("Leaf")->IsActiveSelf());
}

TEST_F(Views, HidingInTheMiddleOfAZoomShrinksFromWhereItIs) {
    const auto object =
        LoadScene("{scale: 0, components: [View, ZoomViewFragment: {sameValues: true, duration: 1, ease: Linear}]}");
    The<View>()->Show();
    Seconds(0.5f);
    The<View>()->Hide();
    Seconds(0.5f);
    // Half a second of showing reaches 0.5. Hiding then takes a full second from there, so halfway
    // it stands at 0.25; starting from full size would give 0.5.
    EXPECT_NEAR(object->LocalScale().x, 0.25f, 0.02f);
}

}  // namespace
}  // namespace Vormex
