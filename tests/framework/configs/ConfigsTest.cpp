/*
 * Covers three small building blocks for configuration: settings loaded from a file named after
 * their class, a list of configs with checked positions, and value providers that may be absent.
 */
#include "framework/animation/AnimationParameterConfig.h"
#include "framework/configs/DataConfig.h"
#include "framework/configs/Settings.h"
#include "framework/configs/ValueProvider.h"
#include "tests/support/RunTest.h"

namespace Vormex {
namespace {

class LateSettings : public Settings<LateSettings> {};
REGISTER_TYPE(LateSettings);

class ParameterGroup : public GroupDataConfig<AnimationParameterConfig> {};
REGISTER_TYPE(ParameterGroup);

using Configs = Testing::RunTest;

TEST_F(Configs, MissingSettingsAreRefusedWhereRequiredAndLookedForAgain) {
    EXPECT_FALSE(LateSettings::data());
    EXPECT_THAT([] { LateSettings::Require(Checker(DataFiles::OriginOf("user"))); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("Settings/LateSettings.yaml")));
    // Added only after a failed lookup, to show that the failure is not remembered and the next
    // call to data searches again.
    Run::Get<Assets>().Files().AddText("Settings/LateSettings", "type: LateSettings");
    EXPECT_TRUE(LateSettings::data());
}

TEST_F(Configs, AGroupIsAListThatRefusesPositionsOutsideIt) {
    ParameterGroup& group = *Run::Get<Assets>()
                                 .AssetFromText("{type: ParameterGroup, items: [{parameter: a}, {parameter: b}]}")
                                 .As<ParameterGroup>();
    const auto first = group[0];
    group.RemoveAt(0);
    EXPECT_EQ(group.IndexOf(first), -1);
    // One item is left, so 0 and 1 are the valid places to insert and 2 is refused. Inserting at 1
    // appends, which makes the order b, a.
    EXPECT_THROW(group.Insert(2, first), std::out_of_range);
    group.Insert(1, first);
    EXPECT_EQ(group[1]->parameter, "a");
    EXPECT_THROW(group[-1], std::out_of_range);
}

TEST_F(Configs, AMissingProviderGivesAnEmptyValue) {
    const auto scene = LoadScene("components: [TransformProvider: {transform: .}]");
    EXPECT_EQ(TransformProvider::ValueOf(The<TransformProvider>()), scene);
    // An empty reference is allowed here and gives the type's zero value.
    EXPECT_EQ(FloatValueProvider::ValueOf({}), 0);
}

}  // namespace
}  // namespace Vormex
