#pragma once

#include <functional>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Identity.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace Engine {

class SceneObject;
class TweenState;

enum class LoopType { Restart, Yoyo, Incremental };
inline constexpr int Endless = -1;

/// Whether a rotation takes the shortest way to its end, or turns through every degree that was asked for.
enum class Turn { Shortest, Full };

/// A handle on one tween or sequence; harmless when it is empty or the tween is over. A tween begins in the next tween
/// pass, runs on game time, keeps running on inactive objects, and is dropped without any callback once its target,
/// owner or link is destroyed. A callback that uses anything else must Link it.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;

    static Tween Move(Ref<SceneObject> target, Vec3 to, float seconds);
    /// Along one world axis only: 0 for X, 1 for Y, 2 for Z.
    static Tween MoveAlong(Ref<SceneObject> target, int axis, float to, float seconds);
    static Tween LocalMove(Ref<SceneObject> target, Vec3 to, float seconds);
    static Tween LocalMoveAlong(Ref<SceneObject> target, int axis, float to, float seconds);
    static Tween Rotate(Ref<SceneObject> target, Quat to, float seconds);
    static Tween LocalRotate(Ref<SceneObject> target, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
    static Tween Scale(Ref<SceneObject> target, Vec3 to, float seconds);
    static Tween Scale(Ref<SceneObject> target, float to, float seconds);
    static Tween ScaleAlong(Ref<SceneObject> target, int axis, float to, float seconds);
    /// Moves to a world position in arcs of the given height.
    static Tween Jump(Ref<SceneObject> target, Vec3 to, float height, int jumps, float seconds);

    /// Swings out by `punch` and back to where it began, `vibrato` times a second. Elasticity, from 0 to 1, is how far
    /// it swings the other way.
    static Tween PunchScale(Ref<SceneObject> target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(Ref<SceneObject> target, Vec3 punch, float seconds, int vibrato = 10,
                               float elasticity = 1);
    /// Shakes the local position, fading out, and ends where it began.
    static Tween ShakePosition(Ref<SceneObject> target, float seconds, Vec3 strength, int vibrato = 10,
                               float randomness = 90);

    /// Calls `set` with values between two given ones.
    static Tween Value(Ref<Object> owner, float from, float to, float seconds, std::function<void(float)> set);
    static Tween IntValue(Ref<Object> owner, int from, int to, float seconds, std::function<void(int)> set);
    /// Starts from what `get` returns when the tween begins. For float, Vec2, Vec3 and Color.
    template <class T>
    static Tween To(Ref<Object> target, std::type_identity_t<std::function<T()>> get,
                    std::type_identity_t<std::function<void(T)>> set, T to, float seconds);
    /// Tweens a public data member: `Tween::Member(disc, &Disc::radius, 2.0f, 0.5f)`.
    template <class Target, class Class, class T>
    static Tween Member(const Target& target, T Class::*member, std::type_identity_t<T> to, float seconds) {
        const Ref<Class> object = target;
        return To<T>(
            object, [=] { return (*object).*member; }, [=](T value) { (*object).*member = value; }, to, seconds);
    }

    static Tween DelayedCall(Ref<Object> owner, float seconds, Callback call);

    /// An empty sequence. It owns what is added to it, whose own identifiers, links and time scale no longer count.
    static Tween Sequence(Ref<Object> owner);
    /// After everything in the sequence so far.
    Tween Append(Tween tween) const;
    /// Together with the tween or interval appended last.
    Tween Join(Tween tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback call) const;

    /// On a sequence, eases its whole timeline, which is linear otherwise.
    Tween Ease(Engine::Ease ease) const;
    Tween Delay(float seconds) const;
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    /// The end value is added to the start value.
    Tween Relative() const;
    Tween Unscaled(bool unscaled = true) const;
    Tween Id(Identity id) const;
    Tween Link(Ref<Object> owner) const;
    /// The tween no longer counts as running inside this callback.
    Tween OnComplete(Callback call) const;
    /// Runs inside Kill, and also right after completion.
    Tween OnKill(Callback call) const;

    bool IsRunning() const;
    /// The length of one loop, without the delay.
    float Duration() const;
    void Kill() const;
    /// Jumps to the end, with its callbacks.
    void Complete() const;

    /// These match a tween's identifier, and the target of a tween that changes one object or component.
    static bool IsRunning(Identity id);
    static void Kill(Identity id);
    static void Complete(Identity id);
    static void KillAll();

private:
    explicit Tween(Ref<TweenState> state) : _state(state) {}
    static Tween Start(std::shared_ptr<TweenState> state, Ref<Object> owner);

    Ref<TweenState> _state;
};

}  // namespace Engine
