#include "game/character/MagnetModule.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/Wiring.h"
#include "game/pickups/IMagnetable.h"

namespace GameCore {

REGISTER_TYPE(MagnetModule);

namespace {
constexpr Vec3 Spin{0, 1080, 0};
}  // namespace

void MagnetModule::Describe(Fields& fields) {
    fields.Required("collider", _collider);
    fields.Required("magnetSpeed", _magnetSpeed).Positive();
}

void MagnetModule::Check(const Checker& check) {
    CheckOwnTrigger(check, *this, *_collider);
}

void MagnetModule::OnItemEntered(Ref<IMagnetable> item) {
    if (std::ranges::find(_items, item) == _items.end()) MagnetItem(item);
}

void MagnetModule::OnTriggerEnter(Collider& other) {
    if (const Ref<IMagnetable> item = other.GetObject()->Find<IMagnetable>()) OnItemEntered(item);
}

void MagnetModule::MagnetItem(Ref<IMagnetable> item) {
    _items.push_back(item);
    item->OnMagnetingStarted();

    const Ref<SceneObject> object = item->itemGO();
    const Vec3 start = object->Position();
    const float seconds = Distance(start, GetObject()->Position()) / _magnetSpeed;
    Tween::LocalRotate(object, Spin, seconds, Turn::Full).Ease(Ease::InBack).Link(this);

    // A pickup that was collected on the way may be out again already, somewhere else.
    const auto pull = [this, object, start, appearance = object->Deactivations()](float progress) {
        if (!object || !object->IsActiveInHierarchy() || object->Deactivations() != appearance) return;
        object->SetPosition(LerpUnclamped(start, GetObject()->Position(), progress));
    };
    Tween::Value(this, 0, 1, seconds, pull).Ease(Ease::InBack).OnComplete([this, item] { std::erase(_items, item); });
}

}  // namespace GameCore
