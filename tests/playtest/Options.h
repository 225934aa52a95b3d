#pragma once

#include <filesystem>
#include <span>

#include "tests/playtest/Playtest.h"

namespace Playtest {

enum class PlayerKind { Good, Idle, Monkey };

/// What the command line asks for.
struct Options {
    static const char* const Usage;
    /// Throws std::invalid_argument for what it cannot read.
    static Options Parse(std::span<char*> arguments);

    int attempts = 1;
    std::uint64_t seed = 1;
    PlayerKind player = PlayerKind::Good;
    int framesPerSecond = 60;
    Vec2Int size{540, 960};
    std::filesystem::path saves;
    std::filesystem::path assets;
    /// Empty for none.
    std::filesystem::path shots;
    /// Empty for none.
    std::filesystem::path rolls;
};

}  // namespace Playtest
