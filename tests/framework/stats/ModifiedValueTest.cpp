/*
 * Checks how a stat derives its value from a start value and a list of modifiers, each tied to a
 * sender and optionally to a name. The cases cover order and replacement, whole-number limits, the
 * text shown for a modifier, and what a copied component takes along.
 */
#include "framework/stats/ModifiedValue.h"

#include "tests/support/RunTest.h"

namespace Vormex {
namespace {

using enum NumericAction;

class Buffed : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("speed", speed);
        fields.Required("haste", haste);
    }

    ModifiedValue<float> speed;
    FloatModifier haste;
};
REGISTER_TYPE(Buffed);

using Stats = Testing::RunTest;

TEST_F(Stats, ModifiersApplyInOrderAndASendersNewOneGoesLast) {
    Object first;
    Object second;
    ModifiedValue<float> stat(10);
    stat.AddModifier(&first, {5, Add});
    stat.AddModifier(&second, {2, Multiply}, "double");
    // (10 + 5) * 2 = 30. Adding again for the first sender drops its old entry and puts the new
    // one last: 10 * 2 + 5 = 25.
    EXPECT_EQ(stat.Value(), 30);
    stat.AddModifier(&first, {5, Add});
    EXPECT_EQ(stat.Value(), 25);
    // A modifier added without a name is filed under "null".
    EXPECT_EQ(stat.GetModifiers("null").size(), 1u);

    stat.RemoveModifier("double");
    stat.RemoveModifier(&second);
    stat.SetStartValue(1);
    EXPECT_EQ(stat.Value(), 6);
    // Three additions, one removal and the new start value make five; removing for the second
    // sender found nothing and sent no signal.
    EXPECT_EQ(stat.onChange.dispatchCount(), 5);
}

TEST_F(Stats, WholeStatsTruncateAndNeverOverflow) {
    // All start from 7. Division cuts toward zero, 3.5 to 3 and -3.5 to -3, and dividing by zero
    // yields 0. A bare 1.5f multiplies, 10.5 becoming 10, and adding INT_MAX stops at that limit.
    const std::pair<IntModifier, int> cases[] = {
        {{2, Divide}, 3}, {{-2, Divide}, -3},      {{0, Divide}, 0},          {{9, Sub}, -2},
        {{}, 7},          {IntModifier(1.5f), 10}, {{INT_MAX, Add}, INT_MAX}, {{5, None}, 7}};
    for (const auto& [modifier, result] : cases) {
        ModifiedValue<int> stat(7);
        stat.AddModifier({}, modifier);
        EXPECT_EQ(stat.Value(), result);
    }
}

TEST_F(Stats, ModifiersReadAsSignedPercentagesAndCompareLoosely) {
    // Factors read as their distance from 1 in percent: 1.125 is 12.5, shown as 12. The plus is
    // put before a negative number too, and a division by 2 counts as minus 100.
    const std::pair<FloatModifier, const char*> cases[] = {{{1.125f, Multiply}, "+12"},
                                                           {{0.8f, Multiply}, "+-20"},
                                                           {{2, Divide}, "-100"},
                                                           {{0.5f, Add}, "+0.5"},
                                                           {{3, None}, "3"}};
    for (const auto& [modifier, text] : cases) EXPECT_EQ(modifier.GetString(), text);
    EXPECT_EQ(IntModifier(3, Divide).GetDelta(), 200);
    // (INT_MAX - 1) * 100 would overflow, so the result is held at INT_MAX.
    EXPECT_EQ(IntModifier(INT_MAX, Multiply).GetDelta(), INT_MAX);
    // In floats 1.51 lies just under 0.01 above 1.5.
    EXPECT_TRUE(FloatModifier(1.5f, Multiply) == FloatModifier(1.51f, Multiply));
    EXPECT_FALSE(FloatModifier(1.5f, Multiply) == FloatModifier(1.52f, Multiply));
    EXPECT_FALSE(FloatModifier(1.5f, Multiply) == FloatModifier(1.5f, Add));
}

TEST_F(Stats, ACopyGetsTheStartValueFromDataButNoModifiers) {
    LoadScene("components: [Buffed: {speed: 4, haste: {action: Multiply, value: 1.5}}]");
    const Ref<Buffed> original = The<Buffed>();
    original->speed.AddModifier(original, original->haste);
    EXPECT_EQ(original->speed.Value(), 6);
    // The original stands at 4 * 1.5 = 6, while the copy starts again from 4.
    EXPECT_EQ(Instantiate(original)->speed.Value(), 4);
}

}  // namespace
}  // namespace Vormex
