/*
 * Pins the edge cases of the small helpers for lists, dictionaries, numbers, vectors and text:
 * ties, empty input, missing neighbours, ranges that run outside a list and halves in rounding.
 * The tests are independent of each other, and most call a helper directly and compare the plain
 * result. The run fixture matters where the shared random source or scene objects are involved.
 */
#include <set>

#include "framework/helpers/DictionaryExtensions.h"
#include "framework/helpers/IEnumerableExtensions.h"
#include "framework/helpers/NumberExtensions.h"
#include "framework/helpers/QuaternionExtensions.h"
#include "framework/helpers/SerializableDictionary.h"
#include "framework/helpers/TextFormatter.h"
#include "framework/helpers/VectorExtensions.h"
#include "framework/helpers/VormexMath.h"
#include "tests/support/RunTest.h"

namespace Vormex {
namespace {

namespace Lists = ArrayExtensions;
using testing::ElementsAre;
using Ints = std::vector<int>;
using Helpers = Testing::RunTest;

TEST_F(Helpers, OnlyRealChoicesAdvanceTheRandomSource) {
    // Copies the random source, runs the pick, then compares the next value of the copy with the
    // next value of the shared source. They are equal as long as the pick has drawn nothing.
    const auto draws = [](const std::function<void()>& pick) {
        RandomSource before = Run::Current().random;
        pick();
        return before.Range(0.0f, 1.0f) != Random::Value();
    };
    EXPECT_FALSE(draws([] { EXPECT_EQ(Lists::Random(Ints{}), 0); }));
    // The filter leaves a single candidate, so no draw is made, whereas the unfiltered list of one
    // below does use up a draw.
    EXPECT_FALSE(draws([] { EXPECT_EQ(Lists::Random(Ints{1, 2, 3}, [](int n) { return n == 2; }), 2); }));
    EXPECT_TRUE(draws([] { EXPECT_EQ(Lists::Random(std::array{7}), 7); }));
    EXPECT_TRUE(draws([] { EXPECT_THAT(Lists::Random(Ints{4, 5}), testing::AnyOf(4, 5)); }));
}

TEST_F(Helpers, UniquePicksKeepTheCacheUnlessAllAreWantedAndNeverHang) {
    const Ints list{1, 2, 3, 4, 5, 6, 7, 8};
    // All eight items are wanted, so the cached 9 is dropped. With two wanted, as further below,
    // the 9 stays first and one item of the list joins it.
    EXPECT_THAT(Lists::RandomUniqueItems(list, 8, {9}), testing::UnorderedElementsAreArray(list));
    EXPECT_NE(Lists::RandomUniqueItems(list, 8), list);
    EXPECT_THAT(Lists::RandomUniqueItems(list, 2, {9}), ElementsAre(9, testing::Le(8)));
    // There is one distinct value for two places. The result is shorter than asked instead of a
    // search that never ends.
    EXPECT_THAT(Lists::RandomUniqueItems(Ints{1, 1, 1}, 2), ElementsAre(1));
    EXPECT_THROW(Lists::RandomUniqueItems(list, 9), std::invalid_argument);
}

TEST_F(Helpers, SearchesTakeTheFirstOfEqualsAndNeverWrapAround) {
    const Ints list{3, 5, 5, 1};
    const auto itself = [](int n) { return n; };
    EXPECT_EQ(Lists::MaxItemIndex(list, itself), 2);
    EXPECT_EQ(Lists::MinItemIndex(list, itself, [](int n) { return n > 3; }), 2);
    EXPECT_EQ(Lists::MinItem(list, itself), 1);
    // NaN compares false with everything, so no item wins and the default 0 is returned.
    EXPECT_EQ(Lists::MaxItem(list, [](int) { return std::nanf(""); }), 0);
    // A missing neighbour gives 0: nothing is before 3 or after 1, and 9 isn't in the list. For
    // the repeated 5 the first one counts, so the item before it is 3. Middle takes index 2 for
    // both sizes, which fits half the size rounded to even: 1.5 and 2.5 both become 2.
    EXPECT_THAT((Ints{Lists::Prev(list, 3), Lists::Prev(list, 5), Lists::Next(list, 3), Lists::Next(list, 1),
                      Lists::Next(list, 9), Lists::Middle(Ints{1, 2, 3}), Lists::Middle(Ints{1, 2, 3, 4, 5})}),
                ElementsAre(0, 3, 5, 0, 0, 3, 3));
    int found = 0;
    EXPECT_TRUE(IEnumerableExtensions::Has(
        list, [](int n) { return n > 3; }, found));
    EXPECT_EQ(found, 5);
}

TEST_F(Helpers, EditsOutsideAListThrowAndLeaveItAlone) {
    Ints list{1, 2, 3, 4};
    EXPECT_THAT(Lists::ExtractRangeFromBack(list, 2), ElementsAre(3, 4));
    // Two items are left, so a range of two from index 1 passes the end and must throw without
    // removing anything.
    EXPECT_THROW(Lists::ExtractRange(list, 1, 2), std::out_of_range);
    EXPECT_THROW(Lists::Set(list, -1, 9), std::out_of_range);
    // Setting past the end grows the list and fills the gap with 0, giving 1, 2, 0, 9.
    Lists::Set(list, 3, 9);
    EXPECT_EQ(Lists::PopFirst(list), 1);
    // The flag walks from the back, and items appended on the way are not visited: 9 + 2, 0 + 1
    // and 2 + 0 add 11, 1, 2.
    Lists::ForEach(
        list, [&](int item, int position) { list.push_back(item + position); }, true);
    EXPECT_THAT(list, ElementsAre(2, 0, 9, 11, 1, 2));
}

TEST_F(Helpers, DictionariesFromDataKeepTheFirstOfEqualKeys) {
    SerializableDictionary<int, std::string> names;
    const auto data = DataNode::Parse("tempTuples: [{key: 1, value: a}, {key: 1, value: b}, {key: 2, value: c}]", "");
    FieldTraits<decltype(names)>::Load(names, data, {});
    EXPECT_EQ(names[1], "a");
    // A missing key throws here, unlike the index operator of std::map, which would insert an
    // empty value.
    EXPECT_THROW(names[3], std::out_of_range);

    auto copy = IEnumerableExtensions::Copy(names.dictionary());
    DictionaryExtensions::RemoveAllByValue(copy, "a");
    EXPECT_THAT(copy, ElementsAre(testing::Pair(2, "c")));
}

TEST_F(Helpers, ComponentsAtEqualDistancesKeepTheirOrder) {
    const auto scene = LoadScene("name: Scene");
    std::vector<Ref<Component>> all;
    for (const float x : {2.0f, -1.0f, 1.0f}) {
        all.push_back(SceneObject::Create("Spot", scene)->Add<Component>());
        VectorExtensions::SetX(all.back()->GetObject(), x);
    }
    EXPECT_EQ(IEnumerableExtensions::OrderByDistance(all, {}), (std::vector{all[1], all[2], all[0]}));
    // Distances are 2, 1, 1. Descending order is not the ascending one reversed, since the two
    // equal items keep their places among themselves.
    EXPECT_EQ(IEnumerableExtensions::OrderByDistanceDescending(all, {}), all);
}

TEST_F(Helpers, AmountsAreShortenedWithHalvesRoundedUp) {
    // The unit is chosen before rounding, so 999'999 becomes 1000.0K and not 1.0M. Negative
    // amounts are not shortened.
    const std::pair<int, const char*> cases[] = {{-1500, "-1500"},     {999, "999"},
                                                 {1000, "1.0K"},       {1049, "1.0K"},
                                                 {1050, "1.1K"},       {999'949, "999.9K"},
                                                 {999'999, "1000.0K"}, {1'000'000, "1.0M"},
                                                 {1'250'000, "1.3M"},  {2'000'000'000, "2000.0M"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(TextFormatter::ResourceCountIdleFormat(amount), text);
}

TEST_F(Helpers, NumbersAndVectorsAtTheirEdges) {
    // 0.625 / 0.25 is 2.5, which goes to the even 2, while 35 / 10 is 3.5 and goes to 4.
    EXPECT_EQ(NumberExtensions::RoundToNearest(0.625f, 0.25f), 0.5f);
    EXPECT_EQ(NumberExtensions::RoundToNearest(35, 10), 40);
    EXPECT_EQ(VormexMath::FastSqrt(9), 9);
    // Dividing by a zero component gives 0 instead of infinity.
    EXPECT_EQ(VectorExtensions::Divide({4, 0, 6}, {2, 5, 0}), Vec3(2, 0, 0));
    EXPECT_EQ(VectorExtensions::NormalizeInvert({2, 0, -1}), Vec3(0, 1, 1));
    // The point is taken from the centre towards the given position on the XZ plane, with y set to
    // 0: z is 2 + 2 = 4. Straight above the centre there is no direction, and the next case
    // expects the centre itself.
    EXPECT_EQ(VectorExtensions::GetPointOnCircle({1, 9, 6}, {1, 2, 2}, 2), Vec3(1, 0, 4));
    EXPECT_EQ(VectorExtensions::GetPointOnCircle({1, 9, 2}, {1, 2, 2}, 2), Vec3(1, 0, 2));
    EXPECT_EQ(VectorExtensions::Multiply(Quat(1, 2, 3, 4), Axis::Up), Quat(1, 0, 3, 0));
    // The opposite of forward is the hard case, because a half turn has no unique axis.
    for (const Vec3& direction : {Axis::Forward, -Axis::Forward, Normalized(Vec3(1, 2, -1))}) {
        EXPECT_LT(Distance(QuaternionExtensions::LookAt({}, direction) * Axis::Forward, direction), 1e-5f);
    }
    std::set<int> drawn;
    // The bounds are given in reverse and both can be drawn. A hundred draws make it very unlikely
    // that one of three values is missed.
    for (int i = 0; i < 100; ++i) drawn.insert(VectorExtensions::Random(Vec2Int(5, 3)));
    EXPECT_THAT(drawn, ElementsAre(3, 4, 5));
}

}  // namespace
}  // namespace Vormex
