/*
 * Flies an object to a destination that may itself be moving. Move starts a tween whose two
 * callbacks share one Flight: Place runs at each step with a time from 0 to 1, and Land runs at
 * the end. The setters of MoveTween write into that same Flight, so they still count although the
 * tween has already been created, and every handle they return steers the same flight.
 */
#include "framework/effects/MoveFx.h"

#include "engine/tween/Tween.h"
#include "framework/configs/Tuning.h"

namespace Vormex {

REGISTER_TYPE(MoveFx);

/// Its own owner: the tween that carries it keeps it, and it lives as long as that tween.
struct MoveTween::Flight : Object {
    // The starting pose is read once, here, so each step blends from the same place however far
    // the target has moved since. Without a target the defaults stay, and Place does nothing.
    Flight(Ref<SceneObject> flying, Ref<SceneObject> destinationPoint, const MoveFx::Shape& flightShape)
        : target(flying), destination(destinationPoint), shape(flightShape) {
        if (!target) return;
        startPosition = target->Position();
        startRotation = target->Rotation();
    }

    void Place(float time) const {
        if (!target || !destination) return;
        // The clamp keeps the slide between start and end even where the curve overshoots.
        const float slide = Clamp01(shape.slideCurve.Evaluate(time));
        // Worked out anew at each step, which is how a moving or turning destination is followed.
        const Vec3 end = destination->Position() + destination->Rotation() * destinationDelta;
        Vec3 position = Lerp(startPosition, end, slide);
        if (enableOffsets) {
            // The lowering curve is read at yProgress, not at the time, so it scales the whole arc
            // evenly. With a yOffset of 4, a reading of 0.5 and yCurve at 1, the target is lifted
            // by 2; xOffset is not lowered.
            const float height = shape.yDecreaseCurve.Evaluate(yProgress) * shape.yOffset;
            position += Vec3(shape.xOffset, height, 0) * shape.yCurve.Evaluate(time);
        }
        if (std::isnan(position.y)) position.y = 0;
        target->SetPosition(position);
        if (shape.rotate) target->SetRotation(Lerp(startRotation, destination->Rotation(), slide));
    }

    void Land() const {
        if (changeParent && target && destination) {
            // The parent is changed first, since the local position and rotation set next are
            // measured from the new parent.
            target->SetParent(destination);
            target->SetLocalPosition(destinationDelta);
            if (localMove && shape.rotate) target->SetLocalRotation(NoRotation);
        }
        // Comes last, so that the callback finds the target already in its final place.
        if (onComplete) (*onComplete)();
    }

    Ref<SceneObject> target;
    Ref<SceneObject> destination;
    const MoveFx::Shape shape;
    Vec3 startPosition{0};
    Quat startRotation = NoRotation;
    Vec3 destinationDelta{0};
    bool changeParent = false;
    float yProgress = 0;
    bool localMove = false;
    bool enableOffsets = true;
    std::optional<Handler<>> onComplete;
};

// Needs a live moveFx, whose shape is read here. The tween belongs to the Flight and has the
// target only as its id. Linear easing leaves the pace to the shape's curves.
MoveTween::MoveTween(Ref<SceneObject> target, Ref<SceneObject> destinationPoint, Ref<MoveFx> moveFx)
    : _flight(std::make_shared<Flight>(target, destinationPoint, moveFx->shape())) {
    Tween::Value(_flight.get(), 0, 1, _flight->shape.duration, [flight = _flight](float time) { flight->Place(time); })
        .Ease(Ease::Linear)
        .Id(target)
        .OnComplete([flight = _flight] { flight->Land(); });
}

MoveTween MoveTween::SetDestinationDelta(const Vec3& delta) const {
    _flight->destinationDelta = delta;
    return *this;
}

MoveTween MoveTween::SetChangeParent(bool changeParent) const {
    _flight->changeParent = changeParent;
    return *this;
}

MoveTween MoveTween::SetProgress(float progress) const {
    _flight->yProgress = progress;
    return *this;
}

MoveTween MoveTween::SetLocalMove(bool localMove) const {
    _flight->localMove = localMove;
    return *this;
}

MoveTween MoveTween::DisableOffsets() const {
    _flight->enableOffsets = false;
    return *this;
}

// There is one slot, so a second callback replaces the first.
MoveTween MoveTween::OnComplete(Handler<> callback) const {
    _flight->onComplete = std::move(callback);
    return *this;
}

void MoveFx::Describe(Fields& fields) {
    fields.Required("duration", _shape.duration).AtLeast(0);
    fields.Optional("slideCurve", _shape.slideCurve);
    fields.Optional("yCurve", _shape.yCurve);
    fields.Optional("yDecreaseCurve", _shape.yDecreaseCurve);
    fields.Optional("xOffset", _shape.xOffset).Within(-Tuning::FarthestReach, Tuning::FarthestReach);
    fields.Optional("yOffset", _shape.yOffset).Within(-Tuning::FarthestReach, Tuning::FarthestReach);
    fields.Optional("rotate", _shape.rotate);
}

MoveTween MoveFx::Move(Ref<SceneObject> target, Ref<SceneObject> destinationPoint, const Vec3& destinationDelta,
                       bool changeParent, float progress, bool localMove) {
    return MoveTween(target, destinationPoint, this)
        .SetDestinationDelta(destinationDelta)
        .SetChangeParent(changeParent)
        .SetProgress(progress)
        .SetLocalMove(localMove);
}

}  // namespace Vormex
