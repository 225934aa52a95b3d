#pragma once

#include "engine/animation/Keys.h"

namespace Engine {

enum class PartProperty { Position, Rotation, Scale, Alpha, Active };

/// Smooth passes through the keys without overshooting them, and comes to rest wherever it turns round.
enum class Interpolation { Smooth, Linear, Stepped };

/// One property of one named part over the time of a clip. A property that is a single number fills the whole vector.
class Track {
public:
    /// With a loop length, the last key leads on to the first.
    Track(std::string partName, PartProperty partProperty, Keys<Vec3> given, Interpolation interpolation,
          std::optional<float> loopLength);

    Vec3 Sample(float time) const;

    std::string part;
    PartProperty property;
    /// A figure may lack the part.
    bool optional = false;

private:
    /// A cubic in the seconds since its start.
    struct Piece {
        float start = 0;
        Vec3 value{}, linear{}, square{}, cube{};
    };

    std::vector<Piece> _pieces;
};

}  // namespace Engine
