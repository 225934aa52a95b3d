/*
 * Draws pickups to the owning object by tweening their positions. A trigger contact or a direct
 * call reaches OnItemEntered, which skips an item whose pull is already listed; otherwise
 * MagnetItem records the pull and starts a spin and a move of equal length. The record is erased
 * when the move completes.
 */
#include "game/character/MagnetModule.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "framework/configs/Tuning.h"
#include "game/Wiring.h"
#include "game/pickups/IMagnetable.h"

namespace GameCore {

REGISTER_TYPE(MagnetModule);

namespace {
constexpr Vec3 Spin{0, 1080, 0};
}  // namespace

void MagnetModule::Describe(Fields& fields) {
    fields.Required("collider", _collider);
    fields.Required("magnetSpeed", _magnetSpeed).Within(Tuning::SlowestFlight, Tuning::FastestShot);
}

void MagnetModule::Check(const Checker& check) {
    CheckOwnTrigger(check, *this, *_collider);
}

void MagnetModule::OnItemEntered(Ref<IMagnetable> item) {
    if (std::ranges::find(_items, PullOf(item)) == _items.end()) MagnetItem(item);
}

void MagnetModule::OnTriggerEnter(Collider& other) {
    if (const Ref<IMagnetable> item = other.GetObject()->Find<IMagnetable>()) OnItemEntered(item);
}

// The deactivation count tells one use of a pooled object from the next, so a reused pickup does
// not match its old record and can be pulled again.
MagnetModule::Pull MagnetModule::PullOf(const Ref<IMagnetable>& item) {
    return {item, item->itemGO()->Deactivations()};
}

void MagnetModule::MagnetItem(Ref<IMagnetable> item) {
    const Pull pull = _items.emplace_back(PullOf(item));
    item->OnMagnetingStarted();

    const Ref<SceneObject> object = item->itemGO();
    const Vec3 start = object->Position();
    // The duration is fixed by the starting distance: 6 units at speed 3 take 2 seconds, even if
    // the character moves meanwhile.
    const float seconds = Distance(start, GetObject()->Position()) / _magnetSpeed;
    const Tween spin = Tween::LocalRotate(object, Spin, seconds, Turn::Full).Ease(Ease::InBack).Link(this);

    const auto move = [this, pull, object, start, spin](float progress) {
        if (object && object->IsActiveInHierarchy() && object->Deactivations() == pull.appearance) {
            // The target is read afresh on each update, so the item still lands on a moving
            // character. InBack dips below 0 at first, and the unclamped lerp turns that into a
            // short backward swing.
            object->SetPosition(LerpUnclamped(start, GetObject()->Position(), progress));
        } else {
            spin.Kill();
        }
    };
    Tween::Value(this, 0, 1, seconds, move).Ease(Ease::InBack).OnComplete([this, pull] { std::erase(_items, pull); });
}

}  // namespace GameCore
