/*
 * Checks where UserFolder puts the saves as the environment changes, and what it logs about the
 * choice. Each case sets or unsets XDG_DATA_HOME and HOME through a guard object, calls UserFolder
 * once and compares the folder and the last log line. The expected order is XDG_DATA_HOME, then
 * HOME, then a folder beside the program.
 */
#include "engine/device/Folders.h"

#include <cstdlib>
#include <fstream>
#include <optional>

#include "tests/support/TemporaryFolder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// Sets a variable, or unsets it, until the end of the test.
class Variable {
public:
    // The old value is copied into a string before the change, since setenv and unsetenv may
    // invalidate the pointer that getenv returned.
    Variable(const char* name, const std::optional<fs::path>& value) : _name(name) {
        if (const char* before = std::getenv(name)) _before = before;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    // A variable that was unset before is unset again, not left as an empty string, which getenv
    // would report as present.
    ~Variable() {
        if (_before) {
            setenv(_name, _before->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }
    // A copy would restore the variable a second time, perhaps after another object had changed
    // it.
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object. The callers pass literals.
    const char* _name;
    std::optional<std::string> _before;
};

struct Place {
    std::string name;
    // A path below the temporary folder, or nullopt to leave the variable unset.
    std::optional<std::string> data;
    std::optional<std::string> home;
    /// Below the temporary folder.
    std::string used;
    /// What the log line says besides the folder, with "{top}" for the temporary folder.
    std::vector<std::string> said;
};

TEST(Folders, TheSavesGoToTheFirstDataFolderThatCanBeMadeAndTheLogSaysWhichAndWhyNotTheOthers) {
    // "file" is a plain file, below which no folder can be made, whoever runs the test.
    const std::vector<Place> places{
        {"XDG_DATA_HOME", "data", "home", "data/emberhall", {}},
        {"HOME", std::nullopt, "home", "home/.local/share/emberhall", {}},
        {"HOME when XDG_DATA_HOME cannot be made",
         "file/data",
         "home",
         "home/.local/share/emberhall",
         {"{top}/file/data/emberhall cannot be made"}},
        {"beside the program",
         "file/data",
         "file",
         "program/emberhall-saves",
         {"beside the program", "{top}/file/data/emberhall cannot be made",
          "{top}/file/.local/share/emberhall cannot be made"}},
        {"beside the program without HOME",
         std::nullopt,
         std::nullopt,
         "program/emberhall-saves",
         {"beside the program", "XDG_DATA_HOME is not set", "HOME is not set"}},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        // Declared before the variables, so they are restored before the folder goes.
        const Testing::TemporaryFolder temporary;
        const fs::path top = temporary.Path();
        std::ofstream(top / "file") << "not a folder";
        // Keeps "unset" apart from a path: "file/data" becomes top / "file/data", while nullopt
        // stays nullopt.
        const auto below = [&](const std::optional<std::string>& path) {
            return path ? std::optional(top / *path) : std::nullopt;
        };
        const Variable data("XDG_DATA_HOME", below(place.data));
        const Variable home("HOME", below(place.home));
        // Without this, a line from the previous case could satisfy the checks below.
        Log::Clear();

        const fs::path folder = UserFolder("emberhall", top / "program");
        EXPECT_EQ(folder, top / place.used);
        ASSERT_FALSE(Log::Recent().empty());
        const std::string said = Log::Recent().back().text;
        EXPECT_THAT(said, testing::HasSubstr(fmt::format("The saves are in {}", folder.string())));
        for (const std::string& reason : place.said) {
            // The pattern comes from the table, so it must be passed as a runtime format. "{top}"
            // becomes the folder made for this case.
            EXPECT_THAT(said, testing::HasSubstr(fmt::format(fmt::runtime(reason), fmt::arg("top", top.string()))));
        }
        // With the first choice taken, or HOME used because XDG_DATA_HOME is unset, the sentence
        // must end right after the folder.
        if (place.said.empty()) {
            EXPECT_EQ(said, fmt::format("The saves are in {}.", folder.string()));
        }
    }
}

}  // namespace
}  // namespace Engine
