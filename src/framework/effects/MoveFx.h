#pragma once

#include <memory>

#include "framework/Framework.h"

namespace Vormex {

class MoveFx;

/// A handle on one flight along a MoveFx's curves. It follows a destination that moves, and goes on without its handle,
/// its MoveFx or its target: the landing is called whatever has gone meanwhile.
class MoveTween {
public:
    /// Starts the flight.
    MoveTween(Ref<SceneObject> target, Ref<SceneObject> destinationPoint, Ref<MoveFx> moveFx);

    /// In the destination's own axes.
    MoveTween SetDestinationDelta(const Vec3& delta) const;
    /// On landing, the target becomes a child of the destination.
    MoveTween SetChangeParent(bool changeParent) const;
    /// Where the curve that lowers the arc is read.
    MoveTween SetProgress(float progress) const;
    /// With a change of parent and a rotating move, the target also lands without any local rotation.
    MoveTween SetLocalMove(bool localMove) const;
    MoveTween DisableOffsets() const;
    MoveTween OnComplete(Handler<> callback) const;

private:
    struct Flight;

    std::shared_ptr<Flight> _flight;
};

/// The shape of a flight from one place to another: its pace, and the arc that it makes on the way.
class MoveFx : public Component {
public:
    /// What a flight copies when it sets off, so that it lands even if this component goes first.
    struct Shape {
        float duration = 0;
        Curve slideCurve{{{0, 0}, {1, 1}}};
        Curve yCurve;
        Curve yDecreaseCurve{{{0, 1}, {1, 1}}};
        float xOffset = 0;
        float yOffset = 0;
        bool rotate = false;
    };

    void Describe(Fields& fields) override;

    MoveTween Move(Ref<SceneObject> target, Ref<SceneObject> destinationPoint, const Vec3& destinationDelta = Vec3(0),
                   bool changeParent = false, float progress = 0, bool localMove = false);

    const Shape& shape() const { return _shape; }

private:
    Shape _shape;
};

}  // namespace Vormex
