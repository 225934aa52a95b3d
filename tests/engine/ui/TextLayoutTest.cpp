/*
 * Lays out short texts with a font of square letters and checks line breaks, shrinking, alignment
 * and tags by simple counting. LayOut passes the fixture's style and font to LayOutText, and Lines
 * turns the placed letters back into text. Tests change the style before they call LayOut.
 */
#include "engine/ui/TextLayout.h"

#include "engine/assets/Palette.h"
#include "tests/support/RunTest.h"

namespace Testing {
namespace {

/// Letters are as wide as their size, so that widths can be counted.
class SquareFont final : public FontMetrics {
public:
    float Advance(char32_t, char32_t) override { return 1; }
    float CapHeight() const override { return 0.7f; }
};

class TextLayoutTest : public RunTest {
protected:
    // Without a room the text is not bounded and stays on one line.
    std::vector<PlacedLetter> LayOut(std::string_view text, Vec2 room = Vec2(0)) {
        return LayOutText(text, style, {Vec2(0), room}, font);
    }

    /// The letters, with a bar where a new line starts.
    static std::u32string Lines(const std::vector<PlacedLetter>& letters) {
        std::u32string lines;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            // Spaces are not among the placed letters and empty lines leave no trace, so "a\n\nb"
            // reads as a|b.
            if (i > 0 && letters[i].position.y < letters[i - 1].position.y) lines += U'|';
            lines += letters[i].code;
        }
        return lines;
    }

    SquareFont font;
    // With both sizes equal nothing can shrink; the shrinking test lowers minSize first.
    TextStyle style{.size = 10, .minSize = 10};
};

TEST_F(TextLayoutTest, BreaksLinesBetweenWords) {
    // A width of 50 holds five letters of size 10. Spaces at a break take no room, a longer word
    // is split, and a byte that isn't valid UTF-8 shows as '?'.
    const std::pair<const char*, const char32_t*> cases[] = {
        {"ab cd ef", U"abcd|ef"},    {"abcde  fg", U"abcde|fg"},         {"a\n\nb\n", U"a|b"},
        {"abcdefg h", U"abcde|fgh"}, {"\xc3\xa9 \xff\xc3", U"\u00e9??"}, {" \n", U""},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(Lines(LayOut(text, {50, 0})), lines) << text;
    EXPECT_EQ(Lines(LayOut("ab", {1, 1})), U"a|b");
    EXPECT_EQ(Lines(LayOut("a long line")), U"alongline");
}

TEST_F(TextLayoutTest, ShrinksRatherThanOverflowOrSplitAWord) {
    style.minSize = 4;
    EXPECT_EQ(LayOut("abcde", {50, 10})[0].size, 10);
    EXPECT_NEAR(LayOut("abcdefghij", {50, 100})[0].size, 4.9f, 0.1f);
    // The height allows one line, so seven letters, the space included, share 50: about 7 each.
    EXPECT_NEAR(LayOut("abc def", {50, 10})[0].size, 7, 0.15f);
    EXPECT_FLOAT_EQ(LayOut("abcdefghij", {20, 100})[0].size, 4);
}

TEST_F(TextLayoutTest, AlignsTheCapitals) {
    // The trailing space is not counted: (100 - 20) / 2 = 40 across, and capitals 7 high give (40
    // - 7) / 2 = 16.5.
    EXPECT_LT(glm::distance(LayOut("AB ", {100, 40})[0].position, Vec2(40, 16.5f)), 0.01f);
    style.align = Align::TopRight;
    EXPECT_LT(glm::distance(LayOut("AB", {100, 40})[0].position, Vec2(80, 31.5f)), 0.01f);
}

TEST_F(TextLayoutTest, TagsNestAndUnknownOnesAreShown) {
    // Colours and sizes close independently: the first </color> ends the red and leaves the 50% in
    // force, so d still has size 5. The third </color> has nothing left to close and is dropped.
    const auto letters = LayOut("<color=yellow>a<#ff0000><size=50%>b</color><size=7>c</size></color></color>d</size>e");
    ASSERT_EQ(Lines(letters), U"abcde");
    const auto is = [](float size, std::optional<Color> color) {
        return testing::FieldsAre(testing::_, testing::FloatEq(size), color, testing::_);
    };
    const auto gold = Palette::Find("gold");
    EXPECT_THAT(letters, testing::ElementsAre(is(10, gold), is(5, Colors::Red), is(7, gold), is(5, {}), is(10, {})));
    EXPECT_EQ(Lines(LayOut("<><size=x><color=mud>1<2")), U"<><size=x><color=mud>1<2");
}

}  // namespace
}  // namespace Testing
