/*
 * Feeds small YAML texts to a new run and checks what the assets make of them: templates and
 * configs that load with the right values, or a DataError that starts with the file and line at
 * fault. Most tests add text in memory, while the one on unreadable and oversized files writes
 * real files to a temporary folder. CheckAll() goes over the data as a whole, and Load() and
 * LoadTemplate() then give the objects whose fields are compared.
 */
#include <fstream>

#include "tests/engine/scene/Probe.h"

namespace Testing {
namespace {

class ProbeConfig : public Asset {
public:
    void Describe(Fields& fields) override {
        fields.Required("health", health).Positive();
        fields.Optional("title", title);
        fields.Optional("next", next);
        fields.Optional("steps", steps).EachWithin(1, 9);
    }
    void Check(const Checker& check) override { check.That(title != "forbidden", "that title is taken"); }

    float health = 0;
    std::string title;
    Ref<ProbeConfig> next;
    std::vector<int> steps;
};
REGISTER_TYPE(ProbeConfig);

/// A run whose only data is what the test adds.
class Data : public testing::Test {
protected:
    // The name carries no folder or extension: text added as "bad" is reported as assets/bad.yaml.
    void Add(const std::string& name, const std::string& yaml) { GetAssets().Files().AddText(name, yaml); }
    static Assets& GetAssets() { return Engine::Run::Get<Assets>(); }

    // Starts a new run without the texts added to the last one. Files written to the folder
    // outlive this, so a test that writes there must remove them itself.
    void Reset() {
        run.reset();
        run.emplace(RunSetup{folder.Path(), folder.Path()});
    }
    void SetUp() override { Reset(); }

    // Declared before the run so that it is destroyed after it, as the run is given this folder's
    // path.
    TemporaryFolder folder;
    std::optional<Engine::Run> run;
};

TEST_F(Data, ATemplateExtendsAndOverridesAnother) {
    // The base has no child named Hat, so its $Hat can be met only by a template that extends it,
    // as hero does below.
    Add("base", R"(
        partial: true
        components: [Probe: {count: 1, mood: Angry, target: $Hat, color: "#ff000080"}]
        children: [{name: Body, children: [{name: Arm, components: [Probe: {count: 2, target: ..}]}]}, name: Tail])");
    // The path Body/Arm reaches into a child of the base and changes that object in place, while
    // Hat matches nothing there and is added as a new child.
    Add("hero", R"(
        template: base
        remove: [Tail]
        components: [Probe: {count: 5}]
        children: [{name: Body/Arm, components: [Probe: {target: none}]}, name: Hat])");
    GetAssets().CheckAll();

    const Ref<SceneObject> hero = GetAssets().LoadTemplate("hero");
    const Ref<Probe> probe = hero->Find<Probe>();
    EXPECT_EQ(probe->count, 5);
    EXPECT_EQ(probe->mood, Probe::Mood::Angry);
    // The last two digits of the color are its alpha: 0x80 is 128, and 128 / 255 is about 0.502,
    // hence the tolerance.
    EXPECT_NEAR(probe->color.a, 0.5f, 0.01f);
    EXPECT_EQ(probe->target, hero->FindChild("Hat"));
    EXPECT_FALSE(hero->FindChild("Tail"));
    // The override of Arm gives just a target, so its count of 2 must survive from the base, while
    // "none" must clear the target that ".." had set to Body.
    EXPECT_EQ(hero->FindChild("Body/Arm")->Find<Probe>()->count, 2);
    EXPECT_FALSE(hero->FindChild("Body/Arm")->Find<Probe>()->target);
}

TEST_F(Data, ConfigsShareExtendAndReferToEachOther) {
    // The health above "each" is shared by the entries, so small gets 3 from it and big replaces
    // it with 9. Big has no title of its own and takes "Small" from the entry it extends. The two
    // also point at each other, which loading must survive.
    Add("foes", R"(
        type: ProbeConfig
        health: 3
        each:
          small: {title: Small, next: foes#big}
          big: {extends: foes#small, health: 9, next: foes#small})");
    const auto small = GetAssets().Load<ProbeConfig>("foes#small");
    EXPECT_EQ(small->health, 3);
    EXPECT_EQ(small->next->health, 9);
    EXPECT_EQ(small->next->title, "Small");
    // This compares the references and not the values: going round the circle must lead back to
    // the same object, not to a second copy of it.
    EXPECT_EQ(small->next->next, small);
}

TEST_F(Data, EachFaultIsReportedWithItsFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"type: ProbeConfig\nhealth: 1\nhelth: 2", R"(3: unknown field "helth" of ProbeConfig)"},
        {"type: ProbeConfig", R"(1: missing field "health" of ProbeConfig)"},
        {"type: ProbeConfig\nhealth: lots", R"(2: expected a number for "health", found "lots")"},
        {"type: ProbeConfig\nhealth: nan", "2: expected a number"},
        {"type: ProbeConfig\nhealth: 0", R"(2: "health" of ProbeConfig must be above 0)"},
        {"type: ProbeConfig\nhealth: 1e-45", R"(2: "health" of ProbeConfig must be above 0)"},
        {"type: ProbeConfig\nhealth: 1\nhealth: 2", R"(3: "health" is given twice)"},
        {"type: ProbeConfig\nhealth: 1\nnext: gone", "3: there is no file assets/gone.yaml"},
        {"type: ProbeConfig\nhealth: 1\nnext: ../bad", "3: there is no file"},
        {"type: ProbeConfig\nhealth: 1\nnext: {extends: bad}", "3: this holds itself"},
        {"type: ProbeConfig\nhealth: 1\ntitle: forbidden", "1: that title is taken"},
        {"extends: bad", "1: bad extends itself"},
        {"components:\n  - Prob", R"(2: unknown component "Prob")"},
        {"components:\n  - Probe: {mood: Sad}", "2: expected one of Calm, Angry"},
        {"components:\n  - Probe: {target: ./Arm}", R"(2: "./Arm" leads nowhere)"},
        {"components:\n  - Probe: {friends: [$A]}\nchildren: [name: A]", "2: bad/A has no Probe"},
        {"components:\n  - Probe: {target: $A}\nchildren: [name: A, name: A]", R"(2: "$A" could be)"},
        {"children:\n  - template: bad", "2: template bad holds itself"},
        {"position: [1, 2]", "1: expected a list of 3 numbers"},
        {"name: [unclosed", "1: "},
        {"children: &loop [*loop]", "1: *loop stands inside its own anchor"},
    };
    for (const auto& [yaml, message] : cases) {
        // Without a new run, the text named "bad" from the case before would still be there.
        Reset();
        Add("bad", yaml);
        // Messages are matched by their start, so a case may leave out the end of a long one.
        EXPECT_THAT([] { GetAssets().CheckAll(); },
                    testing::ThrowsMessage<DataError>(testing::StartsWith("assets/bad.yaml:" + message)));
    }
}

// Text in UTF-8 is read as it stands, from its mark at the start of the file to the last letter that there is.
TEST_F(Data, ReadsTextInUtf8AsItStands) {
    // The letters take two, three and four bytes. U+D7FF and U+E000 are the neighbours of the
    // surrogate range, and U+10FFFF is the last code point, so a decoder that is off by one at any
    // of these edges fails here.
    const std::string title = "\u00c9p\u00e9e \u20ac \ud7ff \ue000 \U0001f5e1 \U0010ffff";
    // The first three bytes are the UTF-8 byte order mark. If they were taken as part of the first
    // key, "type" would not be recognized.
    Add("sword", "\xef\xbb\xbftype: ProbeConfig\nhealth: 1\ntitle: " + title);
    GetAssets().CheckAll();
    EXPECT_EQ(GetAssets().Load<ProbeConfig>("sword")->title, title);
}

// A long map laid over another takes each key once, merging what both hold and keeping the base's order.
TEST(DataNodeTest, ALongMapLaidOverAnotherMergesEachKeyOnce) {
    std::string base;
    std::string over;
    for (int i = 0; i < 30; ++i) base += fmt::format("k{}: {{a: {}, b: base}}\n", i, i);
    // The keys k20 to k29 stand in both maps. For them the new "a" must win while "b", which this
    // map lacks, stays from the base.
    for (int i = 20; i < 50; ++i) over += fmt::format("k{}: {{a: {}}}\n", i, -i);
    DataNode merged = DataNode::Parse(base, "base");
    merged.Merge(DataNode::Parse(over, "over"));
    // 30 and 30 entries with 10 in common leave 50. The loop below relies on this size when it
    // indexes the items.
    ASSERT_EQ(merged.items.size(), 50u);
    for (int i = 0; i < 50; ++i) {
        SCOPED_TRACE(i);
        const DataNode& entry = merged.items[static_cast<std::size_t>(i)];
        EXPECT_EQ(entry.key, fmt::format("k{}", i));
        // For example, k5 keeps 5 from the base, k25 becomes -25 but still has its "b", and k40 is
        // -40 without one.
        EXPECT_EQ(entry.Find("a")->AsInt(), i < 20 ? i : -i);
        EXPECT_EQ(entry.Find("b") != nullptr, i < 30);
    }
}

/// Files on disk that cannot be read, that would flood the memory, or that hold nothing to run, are refused at the file
/// and line at fault, even when another file leads to them first.
TEST_F(Data, FilesThatCannotBeReadOrGrowPastTheirLimitsAreNamed) {
    const std::string big(20'000, 'x');
    // Writes a YAML list that holds the item the given number of times: "1" three times gives [1,
    // 1, 1]. With an alias as the item, a short file stands for a great deal of data.
    const auto repeated = [](std::string_view item, int times) {
        std::string list = "[";
        for (int i = 0; i < times; ++i) list += fmt::format("{}{}", i ? ", " : "", item);
        return list + "]";
    };
    // 150 lists inside each other, past the limit of 100.
    const std::string deep = "children: " + std::string(150, '[') + std::string(150, ']');
    // The repeated key comes after twenty others, so that a double is also noticed in a longer
    // map.
    std::string longMap = "name: B\nmap: {";
    for (int i = 0; i < 20; ++i) longMap += fmt::format("k{}: 1, ", i);
    longMap += "k5: 2}";
    // The anchor's own copy of its value is what takes this one past 16 MB of text: the keys, the name and the value
    // come to 1,012 bytes, the copy to 1,000 more, and the aliases to 16,776,000.
    const std::string kept(1000, 'k');
    // 16 MB is 16,777,216 bytes. Without the anchor's copy the text comes to 16,777,012, which is
    // 204 short of the limit, and with it to 16,778,012, which is 796 past it.
    const std::string justPastWithTheCopy = fmt::format("name: B\nkept: &k {}\nlist: {}", kept, repeated("*k", 16776));
    // The two big aliases break different limits: 1,000 copies of 20,000 letters are 20 MB of text
    // in few values, while 300 copies of a list of 1,000 are 300,000 values with little text.
    const struct {
        std::string file, text, message;
    } cases[] = {
        {"bad", "# a config\ntipe: ProbeConfig\nhealth: 1",
         R"(assets/bad.yaml:2: "tipe" should be "type"? bad has no "type" and is used as a config at assets/a.yaml:3)"},
        {"bad", "helth: 1",
         R"(assets/bad.yaml:1: bad has no "type" or "extends" and is used as a config at assets/a.yaml:3)"},
        {"bad", std::string(300 << 10, '#'),
         "assets/bad.yaml:1: the file holds more than 256 KB, the most that a data file may hold"},
        {"bad", fmt::format("name: B\nbig: &b {}\nlist: {}", big, repeated("*b", 1000)),
         "assets/bad.yaml:3: the data grows past 200000 values or 16 MB of text"},
        {"bad", fmt::format("name: B\nmany: &m {}\nlist: {}", repeated("1", 1000), repeated("*m", 300)),
         "assets/bad.yaml:3: the data grows past 200000 values"},
        {"bad", justPastWithTheCopy, "assets/bad.yaml:3: the data grows past 200000 values or 16 MB of text"},
        {"bad", deep, "assets/bad.yaml:1: the data is nested more than 100 deep"},
        // Text that is not UTF-8, anywhere in the file: a stray byte in a comment, a letter cut short by the end of
        // the file, one written longer than it need be, a surrogate, a file in UTF-16, and after a CR alone.
        {"bad", "# caf\xe9\ntype: ProbeConfig\nhealth: 1",
         "assets/bad.yaml:1: the line is not UTF-8 at its byte 6 (0xE9); save the file as UTF-8"},
        {"bad", "type: ProbeConfig\nhealth: 1\ntitle: \xe2\x82\xac\xe2\x82",
         "assets/bad.yaml:3: the line is not UTF-8 at its byte 11 (0xE2)"},
        {"bad", "type: ProbeConfig\nhealth: 1\ntitle: \xc0\xaf",
         "assets/bad.yaml:3: the line is not UTF-8 at its byte 8 (0xC0)"},
        {"bad", "type: ProbeConfig\nhealth: 1\ntitle: \xed\xa0\x80",
         "assets/bad.yaml:3: the line is not UTF-8 at its byte 8 (0xED)"},
        {"bad", std::string("\xff\xfet\0y\0p\0e\0", 10),
         "assets/bad.yaml:1: the line is not UTF-8 at its byte 1 (0xFF)"},
        {"bad", "type: ProbeConfig\rhealth: 1\r\rtitle: \xf4\x90\x80\x80",
         "assets/bad.yaml:4: the line is not UTF-8 at its byte 8 (0xF4)"},
        {"bad", "name: B\nchildren:\n  - name: X\n    components: &c [*c]",
         "assets/bad.yaml:4: *c stands inside its own anchor"},
        {"bad", longMap, R"(assets/bad.yaml:2: "k5" is given twice)"},
        {"bad", "type: ProbeConfig\nhealth: 1\nsteps:\n  - 9\n  - 10",
         R"(assets/bad.yaml:5: "steps[1]" of ProbeConfig must be at most 9)"},
        {"bad", "type: ProbeConfig\nhealth: 1\nsteps: [5, 0]",
         R"(assets/bad.yaml:3: "steps[1]" of ProbeConfig must be at least 1)"},
        {"scenes/Main", "{}", "assets/scenes/Main.yaml:1: the scene holds no component"},
        {"scenes/Main", "{}\nchildren: [{name: A, components: [Probe]}]",
         "assets/scenes/Main.yaml:2: a data file holds one"},
        {"scenes/Main", "name: Main\nchildren: [{name: Empty}]",
         "assets/scenes/Main.yaml:1: the scene holds no component"},
    };
    for (const auto& [file, text, message] : cases) {
        SCOPED_TRACE(message);
        Reset();
        std::filesystem::create_directories(folder.Path() / "scenes");
        // A config that leads to the file first, so that the fault is found through it.
        if (file == "bad") std::ofstream(folder.Path() / "a.yaml") << "type: ProbeConfig\nhealth: 1\nnext: bad";
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before CheckAll() reads it.
        std::ofstream(folder.Path() / (file + ".yaml")) << text;
        EXPECT_THAT([] { GetAssets().CheckAll(); }, testing::ThrowsMessage<DataError>(testing::StartsWith(message)));
        // What one case wrote must not be found by the next. Removing a.yaml is harmless in the
        // cases that never wrote it, since remove() returns false for a missing file instead of
        // throwing.
        std::filesystem::remove(folder.Path() / (file + ".yaml"));
        std::filesystem::remove(folder.Path() / "a.yaml");
    }
    Reset();
    // The link points to itself, so it is listed in the folder but cannot be opened. The expected
    // message stops at the colon because the reason after it is left open.
    std::filesystem::create_symlink("loop.yaml", folder.Path() / "loop.yaml");
    EXPECT_THAT(
        [] { GetAssets().CheckAll(); },
        testing::ThrowsMessage<DataError>(testing::StartsWith("assets/loop.yaml:1: the file cannot be read: ")));
}

}  // namespace
}  // namespace Testing
