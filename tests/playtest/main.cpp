/*
 * Runs a playthrough from the command line and turns its outcome into an exit status.
 */
#include "engine/assets/DataNode.h"
#include "tests/playtest/Playthrough.h"

int main(int count, char** arguments) {
    using namespace Playtest;
    constexpr int BadDataStatus = 2;
    try {
        const bool finished = Playthrough(Options::Parse(std::span(arguments, count).subspan(1))).Play();
        // A finished run still fails if an error was logged on the way.
        return finished && Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::invalid_argument& error) {
        // Must be caught before std::exception, its base class.
        fmt::print(stderr, "{}\n{}", error.what(), Options::Usage);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        if (dynamic_cast<const DataError*>(&error)) return BadDataStatus;
    }
    return EXIT_FAILURE;
}
