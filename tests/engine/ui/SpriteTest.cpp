/*
 * Feeds SVG text to Sprite::Read and checks the size and borders it finds, the broken files it
 * refuses and the limits on how much a picture may hold. Refusal is a std::runtime_error. The
 * limit cases are built in pairs from the constants of Sprite: one text exactly at a limit, which
 * must pass, and one just past it, whose message is checked too.
 */
#include "engine/ui/Sprite.h"

#include "tests/support/RunTest.h"

namespace Testing {
namespace {

TEST(SpriteTest, ReadsItsSizeAndBorders) {
    Sprite sprite;
    // A '>' inside the comment must not end it, stroke-width must not be taken for width, and a
    // line break may separate attributes.
    sprite.Read(
        "<?xml?><!-- a > b --><svg stroke-width=\"2\"\nwidth=\"96\" height=\"64\" data-slice=\"1 2 3 4\"><g/></svg>");
    EXPECT_EQ(sprite.Size(), Vec2(96, 64));
    EXPECT_EQ(sprite.Borders(), Vec4(1, 2, 3, 4));
}

TEST(SpriteTest, RefusesBrokenFiles) {
    // Besides missing, zero and unclosed parts, the last case has borders of 5 and 5, which
    // together exceed the 8 of the picture.
    for (const char* svg : {
             "",
             "<html></html>",
             R"(<svg width="8"></svg>)",
             R"(<svg width="8" height="0"></svg>)",
             R"(<svg width="8" height="8"><path d="M0)",
             R"(<svg width="8" height="8"><g></svg>)",
             R"(<svg width="8" height="8" data-slice="1 2 3"></svg>)",
             R"(<svg width="8" height="8" data-slice="5 0 5 0"></svg>)",
         }) {
        EXPECT_THROW(Sprite().Read(svg), std::runtime_error) << svg;
    }
}

TEST(SpriteTest, RefusesAPictureThatHoldsFarMoreThanAnyOfOurs) {
    const auto picture = [](const std::string& inside) {
        return fmt::format(R"(<svg width="8" height="8">{}</svg>)", inside);
    };
    const auto repeated = [](std::string_view text, std::size_t times) {
        std::string result;
        for (std::size_t i = 0; i < times; ++i) result += text;
        return result;
    };
    const auto path = [&](std::string_view start, std::string_view each, std::size_t times) {
        return picture(fmt::format(R"(<path d="{}{}"/>)", start, repeated(each, times)));
    };
    // Fills the comment so that the whole text is exactly MostBytes long; one more 'x' is already
    // reported as 65 KB.
    const std::size_t padding = Sprite::MostBytes - picture("<!---->").size();
    // A move counts as a segment, so "M0 0" leaves room for one fewer. Closing counts as well: "M0
    // 0z" is two, and the small square at the end five, added up across paths. A new case must
    // stay under the other limits: the arcs, at 14 bytes each, take nearly 56,000 of the 64 KB.
    const std::size_t segments = Sprite::MostSegments;
    // What passes, and one more of the same, which is refused with these words.
    const struct {
        std::string within, past, says;
    } cases[] = {
        {picture("<!--" + std::string(padding, 'x') + "-->"), picture("<!--" + std::string(padding + 1, 'x') + "-->"),
         "the picture holds 65 KB, more than the 64 KB"},
        {picture(repeated("<g/>", Sprite::MostElements - 1)), picture(repeated("<g/>", Sprite::MostElements)),
         "more than 1000 elements"},
        {path("M0 0", "L1 1", segments - 1), path("M0 0", "L1 1", segments), "more than 4000 segments"},
        // A command goes on for as long as numbers follow it, whichever way they are written.
        {path("M0 0", " 1,1", segments - 1), path("M0 0", " 1,1", segments), "segments"},
        {path("M0 0h", "-1e-1", segments - 1), path("M0 0h", "-1e-1", segments), "segments"},
        {path("M0 0c", ".1.2.3.4.5.6", segments - 1), path("M0 0c", ".1.2.3.4.5.6", segments), "segments"},
        {path("M0 0a", " 1 1 0 0 1 2 2", segments - 1), path("M0 0a", " 1 1 0 0 1 2 2", segments), "segments"},
        {path("", "M0 0z", segments / 2), path("", "M0 0z", segments / 2 + 1), "segments"},
        {picture(fmt::format(R"(<polygon points="{}"/>)", repeated("1 2 ", segments))),
         picture(fmt::format(R"(<polygon points="{}"/>)", repeated("1 2 ", segments + 1))), "segments"},
        {picture(repeated(R"(<path d="M0 0h1v1h-1z"/>)", segments / 5)),
         picture(repeated(R"(<path d="M0 0h1v1h-1z"/>)", segments / 5 + 1)), "segments"},
    };
    for (const auto& [within, past, says] : cases) {
        EXPECT_NO_THROW(Sprite().Read(within)) << within.substr(0, 80);
        try {
            Sprite().Read(past);
            // Reached only if Read returns, which means the text past the limit was accepted.
            ADD_FAILURE() << "took " << past.substr(0, 80);
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(says));
        }
    }
}

}  // namespace
}  // namespace Testing
