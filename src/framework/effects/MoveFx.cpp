#include "framework/effects/MoveFx.h"

#include "engine/tween/Tween.h"

namespace Vormex {

REGISTER_TYPE(MoveFx);

struct MoveTween::Flight {
    void Place(float time) const {
        if (!target || !destination) return;
        const float slide = Clamp01(fx->SlideCurve().Evaluate(time));
        const Vec3 end = destination->Position() + destination->Rotation() * destinationDelta;
        Vec3 position = Lerp(startPosition, end, slide);
        if (enableOffsets) {
            const float height = fx->YDecreaseCurve().Evaluate(yProgress) * fx->YOffset();
            position += Vec3(fx->XOffset(), height, 0) * fx->YCurve().Evaluate(time);
        }
        if (std::isnan(position.y)) position.y = 0;
        target->SetPosition(position);
        if (fx->Rotate()) target->SetRotation(Lerp(startRotation, destination->Rotation(), slide));
    }

    void Land() const {
        if (changeParent && target && destination) {
            target->SetParent(destination);
            target->SetLocalPosition(destinationDelta);
            if (localMove && fx->Rotate()) target->SetLocalRotation(NoRotation);
        }
        if (onComplete) (*onComplete)();
    }

    Ref<SceneObject> target;
    Ref<SceneObject> destination;
    Ref<MoveFx> fx;
    Vec3 startPosition = target->Position();
    Quat startRotation = target->Rotation();
    Vec3 destinationDelta{0};
    bool changeParent = false;
    float yProgress = 0;
    bool localMove = false;
    bool enableOffsets = true;
    std::optional<Handler<>> onComplete;
};

MoveTween::MoveTween(Ref<SceneObject> target, Ref<SceneObject> destinationPoint, Ref<MoveFx> moveFx)
    : _flight(std::make_shared<Flight>(Flight{target, destinationPoint, moveFx})) {
    Tween::Value(moveFx, 0, 1, moveFx->Duration(), [flight = _flight](float time) { flight->Place(time); })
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

MoveTween MoveTween::OnComplete(Handler<> callback) const {
    _flight->onComplete = std::move(callback);
    return *this;
}

void MoveFx::Describe(Fields& fields) {
    fields.Required("duration", _duration).AtLeast(0);
    fields.Optional("slideCurve", _slideCurve);
    fields.Optional("yCurve", _yCurve);
    fields.Optional("yDecreaseCurve", _yDecreaseCurve);
    fields.Optional("xOffset", _xOffset);
    fields.Optional("yOffset", _yOffset);
    fields.Optional("rotate", _rotate);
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
