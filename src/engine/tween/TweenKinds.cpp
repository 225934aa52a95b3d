// The operations of Tween that make a tween of one value.

#include "engine/Engine.h"
#include "engine/tween/TweenState.h"

namespace Engine {
namespace {

using Apply = ValueTween::Apply;
using State = std::shared_ptr<TweenState>;

// Bounds the list of offsets when a long tween has a high vibrato.
constexpr int MostSwings = 1000;

/// One of the vectors of a transform.
struct Property {
    // Plain pointers, so a Property can be a constant and is cheap to copy into the closures
    // below.
    Vec3 (*get)(const SceneObject&);
    void (SceneObject::*set)(const Vec3&);
};

constexpr Property WorldPosition{[](const SceneObject& o) { return o.Position(); }, &SceneObject::SetPosition};
constexpr Property LocalPosition{[](const SceneObject& o) { return o.LocalPosition(); },
                                 &SceneObject::SetLocalPosition};
constexpr Property LocalScale{[](const SceneObject& o) { return o.LocalScale(); }, &SceneObject::SetLocalScale};

// The common frame of the tweens here. Begin is told whether the tween is relative, reads the
// start value and returns the Apply that sets the value for an eased amount. Reading that late
// lets a tween start from where an earlier one in a sequence left the object.
State Changing(Identity target, float seconds, ValueTween::Begin begin) {
    const auto state = std::make_shared<ValueTween>(seconds, std::move(begin));
    state->target = target;
    return state;
}

/// Exactly the end value at 1, which the arithmetic alone may miss.
template <class T>
T Between(const T& from, const T& to, float amount) {
    // Unclamped, because the Back and Elastic easings go past the end: from 0 to 10, an amount of
    // 1.1 must give 11.
    return amount == 1 ? to : LerpUnclamped(from, to, amount);
}

template <class T, class Get, class Set>
State Toward(Identity target, Get get, Set set, T to, float seconds) {
    return Changing(target, seconds, [=](bool relative) -> Apply {
        const T from = get();
        // From 2 with a target of 3, a relative tween ends at 5 and an absolute one at 3.
        const T end = relative ? from + to : to;
        return [=](float amount) { set(Between(from, end, amount)); };
    });
}

State Whole(Ref<SceneObject> target, Property property, Vec3 to, float seconds) {
    const auto get = [=] { return property.get(*target); };
    const auto set = [=](const Vec3& value) { (*target.*property.set)(value); };
    return Toward(target, get, set, to, seconds);
}

State Along(Ref<SceneObject> target, Property property, int axis, float to, float seconds) {
    const auto get = [=] { return property.get(*target)[axis]; };
    const auto set = [=](float value) {
        // The vector is read anew at each step and one coordinate replaced, so tweens along
        // different axes can run together without undoing each other.
        Vec3 vector = property.get(*target);
        vector[axis] = value;
        (*target.*property.set)(vector);
    };
    return Toward(target, get, set, to, seconds);
}

// Turns from one rotation to the other by the shorter way. Scaling the angle about a fixed axis
// lets an amount above 1 turn past the end.
Quat TurnedToward(const Quat& from, const Quat& to, float amount) {
    Quat turn = glm::inverse(from) * to;
    // A quaternion and its negative are the same rotation, but a negative w stands for more than
    // half a turn: 270 degrees has w = -0.71, and negated it is 90 degrees the other way.
    if (turn.w < 0) turn = -turn;
    const Vec3 axis(turn.x, turn.y, turn.z);
    // The vector's length and w are the sine and cosine of half the angle: 0.71 and 0.71 give 90
    // degrees.
    return from * AngleAxis(glm::degrees(2 * std::atan2(Length(axis), turn.w)) * amount, axis);
}

/// Each from -180 to 180.
Vec3 SignedAngles(const Quat& rotation) {
    // glm::mod rounds down, so negative angles wrap too: 350 becomes -10 and -190 becomes 170.
    // Exactly 180 becomes -180.
    return glm::mod(EulerAngles(rotation) + 180.0f, 360.0f) - 180.0f;
}

// Ten a second for half a second is 5. At least two are needed, since the first and last offsets
// are zero and a count of 1 would leave nothing between them.
int SwingCount(int vibrato, float seconds) {
    return std::clamp(ToInt(static_cast<float>(vibrato) * seconds), 2, MostSwings);
}

/// Offsets to pass through, from none to none.
using Swings = std::vector<Vec3>;

// For a count of 4 and an elasticity of 1 the offsets are 0, 1, -0.75, 0.5 and 0 times the punch.
// With an elasticity of 0 the backward ones are 0, so it swings out to one side.
Swings PunchSwings(Vec3 punch, int count, float elasticity) {
    Swings swings(count + 1);
    for (int i = 1; i < count; ++i) {
        const float fade = 1 - static_cast<float>(i - 1) / static_cast<float>(count);
        swings[i] = punch * fade * (i % 2 == 1 ? 1 : -Clamp01(elasticity));
    }
    return swings;
}

Swings ShakeSwings(Vec3 strength, int count, float randomness) {
    // A unit punch supplies the fading and the change of sign; the loop gives each swing its
    // direction and strength. The zero offsets at both ends stay zero.
    Swings swings = PunchSwings(Vec3(1), count, 1);
    float heading = Random::Range(0.0f, 360.0f);
    for (Vec3& swing : swings) {
        // The heading wanders from swing to swing. With a randomness of 0 it stays put, and the
        // shake goes back and forth on one line.
        heading += Random::Range(-randomness, randomness);
        swing *= strength * (Euler({0, Random::Range(-randomness, randomness), heading}) * Axis::Right);
    }
    return swings;
}

/// The first swings are the quickest.
Vec3 OffsetAt(const Swings& swings, float amount) {
    // The square root hurries the start: with 4 swings, a quarter of the time already reaches
    // offset 2.
    const float place = std::sqrt(Clamp01(amount)) * static_cast<float>(swings.size() - 1);
    // At an amount of 1 the place is the last offset, which has no next one. Staying one before it
    // makes the fraction 1, and Between then returns the last offset exactly.
    const std::size_t index = std::min<std::size_t>(FloorToInt(place), swings.size() - 2);
    return Between(swings[index], swings[index + 1], Eased(Ease::InOutSine, place - static_cast<float>(index)));
}

State Swinging(Ref<SceneObject> target, Property property, Swings swings, float seconds) {
    // The relative flag is ignored, since offsets are added to the rest value anyway.
    return Changing(target, seconds, [=](bool) -> Apply {
        const Vec3 rest = property.get(*target);
        return [=](float amount) { (*target.*property.set)(rest + OffsetAt(swings, amount)); };
    });
}

}  // namespace

Tween Tween::Move(Ref<SceneObject> target, Vec3 to, float seconds) {
    return Start(Whole(target, WorldPosition, to, seconds), target);
}

Tween Tween::MoveAlong(Ref<SceneObject> target, int axis, float to, float seconds) {
    return Start(Along(target, WorldPosition, axis, to, seconds), target);
}

Tween Tween::LocalMove(Ref<SceneObject> target, Vec3 to, float seconds) {
    return Start(Whole(target, LocalPosition, to, seconds), target);
}

Tween Tween::LocalMoveAlong(Ref<SceneObject> target, int axis, float to, float seconds) {
    return Start(Along(target, LocalPosition, axis, to, seconds), target);
}

Tween Tween::Scale(Ref<SceneObject> target, Vec3 to, float seconds) {
    return Start(Whole(target, LocalScale, to, seconds), target);
}

Tween Tween::Scale(Ref<SceneObject> target, float to, float seconds) {
    return Scale(target, Vec3(to), seconds);
}

Tween Tween::ScaleAlong(Ref<SceneObject> target, int axis, float to, float seconds) {
    return Start(Along(target, LocalScale, axis, to, seconds), target);
}

Tween Tween::Rotate(Ref<SceneObject> target, Quat to, float seconds) {
    const auto begin = [=](bool relative) -> Apply {
        const Quat from = target->Rotation();
        // Multiplying from the left turns about the outer axes, not the object's own.
        const Quat end = Normalized(relative ? to * from : to);
        return [=](float amount) { target->SetRotation(TurnedToward(from, end, amount)); };
    };
    return Start(Changing(target, seconds, begin), target);
}

Tween Tween::LocalRotate(Ref<SceneObject> target, Vec3 degrees, float seconds, Turn turn) {
    const auto begin = [=](bool relative) -> Apply {
        const Quat from = target->LocalRotation();
        const Vec3 fromAngles = SignedAngles(from);
        const Vec3 endAngles = relative ? fromAngles + degrees : degrees;
        // The end rotation is worked out once as the tween begins, not at each step.
        return [=, end = Euler(endAngles)](float amount) {
            // Full goes through the angles themselves, so 0 to 720 makes two turns; the shortest
            // way would not move at all, as both ends are the same rotation.
            target->SetLocalRotation(turn == Turn::Full ? Euler(Between(fromAngles, endAngles, amount))
                                                        : TurnedToward(from, end, amount));
        };
    };
    return Start(Changing(target, seconds, begin), target);
}

Tween Tween::Jump(Ref<SceneObject> target, Vec3 to, float height, int jumps, float seconds) {
    const auto begin = [=](bool relative) -> Apply {
        const Vec3 from = target->Position();
        const Vec3 end = relative ? from + to : to;
        return [=](float amount) {
            // Two jumps at an amount of 0.25 give an arc of 0.5, the top, where 4 * 0.5 * 0.5 is
            // the whole height. At 1 the fraction is 0, so the object lands on the end. A count
            // below 1 makes one jump.
            const float arc = glm::fract(Clamp01(amount) * static_cast<float>(std::max(jumps, 1)));
            target->SetPosition(Between(from, end, amount) + Axis::Up * (4 * height * arc * (1 - arc)));
        };
    };
    return Start(Changing(target, seconds, begin), target);
}

Tween Tween::PunchScale(Ref<SceneObject> target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    const Swings swings = PunchSwings(punch, SwingCount(vibrato, seconds), elasticity);
    // Linear, because OffsetAt already shapes the timing.
    return Start(Swinging(target, LocalScale, swings, seconds), target).Ease(Ease::Linear);
}

Tween Tween::PunchRotation(Ref<SceneObject> target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    const auto begin = [=, swings = PunchSwings(punch, SwingCount(vibrato, seconds), elasticity)](bool) -> Apply {
        const Quat rest = target->LocalRotation();
        // Multiplying from the right swings about the object's own axes as they are at rest.
        return [=](float amount) { target->SetLocalRotation(rest * Euler(OffsetAt(swings, amount))); };
    };
    return Start(Changing(target, seconds, begin), target).Ease(Ease::Linear);
}

Tween Tween::ShakePosition(Ref<SceneObject> target, float seconds, Vec3 strength, int vibrato, float randomness) {
    // The random offsets are drawn here, once, while the rest position is read when the tween
    // begins.
    const Swings swings = ShakeSwings(strength, SwingCount(vibrato, seconds), randomness);
    return Start(Swinging(target, LocalPosition, swings, seconds), target).Ease(Ease::Linear);
}

Tween Tween::Value(Ref<Object> owner, float from, float to, float seconds, std::function<void(float)> set) {
    // The start is a constant, and the target is empty: the owner guards the tween, but its
    // identity does not find it.
    const auto get = [from] { return from; };
    return Start(Toward({}, get, std::move(set), to, seconds), owner);
}

Tween Tween::IntValue(Ref<Object> owner, int from, int to, float seconds, std::function<void(int)> set) {
    const auto begin = [=, set = std::move(set)](bool relative) -> Apply {
        // A double holds the distance between any two ints: -2000000000 to 2000000000 would
        // overflow an int.
        const double distance = relative ? to : static_cast<double>(to) - from;
        return [=](float amount) { set(RoundToInt(from + distance * amount)); };
    };
    return Start(Changing({}, seconds, begin), owner);
}

template <class T>
Tween Tween::To(Ref<Object> target, std::type_identity_t<std::function<T()>> get,
                std::type_identity_t<std::function<void(T)>> set, T to, float seconds) {
    return Start(Toward(target, std::move(get), std::move(set), to, seconds), target);
}

// The body of To is in this file, so another value type needs its own line here to link.
template Tween Tween::To(Ref<Object>, std::function<float()>, std::function<void(float)>, float, float);
template Tween Tween::To(Ref<Object>, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween Tween::To(Ref<Object>, std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween Tween::To(Ref<Object>, std::function<Color()>, std::function<void(Color)>, Color, float);

}  // namespace Engine
