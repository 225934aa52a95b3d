#include "engine/ui/Sprite.h"

#include "tests/support/RunTest.h"

namespace Testing {
namespace {

TEST(SpriteTest, ReadsItsSizeAndBorders) {
    Sprite sprite;
    sprite.Read(
        "<?xml?><!-- a > b --><svg stroke-width=\"2\"\nwidth=\"96\" height=\"64\" data-slice=\"1 2 3 4\"><g/></svg>");
    EXPECT_EQ(sprite.Size(), Vec2(96, 64));
    EXPECT_EQ(sprite.Borders(), Vec4(1, 2, 3, 4));
}

TEST(SpriteTest, RefusesBrokenFiles) {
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

}  // namespace
}  // namespace Testing
