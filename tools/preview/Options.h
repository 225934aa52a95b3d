#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Preview {

using namespace Engine;

/// Something given as "what@seconds".
struct Timed {
    std::string what;
    float seconds = 0;
};

/// The preview's command line.
struct Options {
    static const char* const Usage;
    /// Throws std::invalid_argument for what it cannot read.
    static Options Parse(std::span<char*> arguments);

    std::string subject;
    std::string output;
    Vec2Int size{540, 960};
    /// When pictures are taken, in rising order.
    std::vector<float> frames{0.1f};
    std::vector<Timed> taps;
    std::vector<Timed> drags;
    std::vector<Timed> parameters;
    std::vector<Timed> shown;
    /// Pitch, yaw, distance and the height looked at.
    Vec4 camera{35, 180, 7, 0.7f};
    bool floor = true;
    bool measure = false;
};

/// The numbers of a text such as "540x960" or "1,2.5"; throws unless there are `count` of them, when that is given.
std::vector<float> Numbers(std::string text, std::optional<std::size_t> count = {});

}  // namespace Preview
