/*
 * Turns the command line into Options, starting from the defaults and overwriting them one name
 * and value pair at a time. Anything that cannot be read ends in a std::invalid_argument whose
 * text is meant for the user. Folders and files are only stored here, not looked up.
 */
#include "tests/playtest/Options.h"

#include <charconv>

#include "engine/device/Folders.h"

namespace Playtest {
namespace {

// The type comes from the least value unless it is named, as for the seed. The whole text must be
// used up: "12x" stops early, an empty text has no digits and a number too large for the type sets
// an error, so each is refused.
template <class Number>
Number NumberFrom(std::string_view text, Number least) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end() || number < least)
        throw std::invalid_argument(fmt::format("\"{}\" is not a whole number of at least {}.", text, least));
    return number;
}

// "540x960" splits at index 3 into 540 and 960. Only the first x splits, so "1x2x3" fails on its
// second part, "2x3".
Vec2Int SizeFrom(std::string_view text) {
    const auto cross = text.find('x');
    if (cross == std::string_view::npos) throw std::invalid_argument("A size looks like 540x960.");
    return {NumberFrom(text.substr(0, cross), 1), NumberFrom(text.substr(cross + 1), 1)};
}

PlayerKind PlayerFrom(std::string_view name) {
    if (name == "good") return PlayerKind::Good;
    if (name == "idle") return PlayerKind::Idle;
    if (name == "monkey") return PlayerKind::Monkey;
    throw std::invalid_argument(fmt::format("There is no player \"{}\".", name));
}

// An option given twice keeps the later value.
void Apply(Options& options, std::string_view name, std::string_view value) {
    if (name == "--attempts") {
        options.attempts = NumberFrom(value, 1);
    } else if (name == "--seed") {
        options.seed = NumberFrom<std::uint64_t>(value, 0);
    } else if (name == "--saves") {
        options.saves = value;
    } else if (name == "--player") {
        options.player = PlayerFrom(value);
    } else if (name == "--assets") {
        options.assets = value;
    } else if (name == "--shots") {
        options.shots = value;
    } else if (name == "--rolls") {
        options.rolls = value;
    } else if (name == "--size") {
        options.size = SizeFrom(value);
    } else if (name == "--fps") {
        options.framesPerSecond = NumberFrom(value, 1);
    } else {
        throw std::invalid_argument(fmt::format("There is no option {}.", name));
    }
}

}  // namespace

// The defaults in brackets are written by hand and have to follow the initial values in Options
// and the folder set in Parse.
const char* const Options::Usage = R"(usage: playtest --saves DIR [options]
Plays the game through touches, and prints one JSON line after each attempt at a level.
  --saves DIR      the folder that holds "Saves/"; play goes on from what is there
  --attempts N     how many attempts to play (1)
  --seed S         the same seed and saves give the same lines (1)
  --player NAME    good, idle or monkey (good)
  --assets DIR     the game's data (the shipped assets)
  --shots DIR      saves a picture of each room kind, popup, banner and so on as it first meets them
  --rolls FILE     adds a line of JSON to it as each upgrade roll stops: the coins in hand and the cards' prices
  --size WxH       of the screen (540x960)
  --fps N          frames in a second of play (60)
Ends with status 0; 1 when it got stuck or an error was logged; 2 for bad data.
)";

// Expects the arguments without the program's name, since names are taken from the even places.
Options Options::Parse(std::span<char*> arguments) {
    Options options{.assets = ShippedAssetsFolder()};
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        // Comes before the name is looked at, so a lone "--help" is told that it needs a value.
        if (i + 1 == arguments.size()) throw std::invalid_argument(fmt::format("{} needs a value.", arguments[i]));
        Apply(options, arguments[i], arguments[i + 1]);
    }
    // The saves have no default. Checked after the loop because the options may come in any order.
    if (options.saves.empty()) throw std::invalid_argument("Name a folder for the saves.");
    return options;
}

}  // namespace Playtest
