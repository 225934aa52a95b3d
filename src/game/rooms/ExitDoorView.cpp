/*
 * Scales a door's visual down to open it and back up to close it. While the door is open, a
 * trigger is live that closes it when the player enters. Open and Close share SetOpen and dispatch
 * only on a real change, as the movement begins rather than when it is finished. The sound
 * component follows the door found among its parents.
 */
#include "game/rooms/ExitDoorView.h"

#include "engine/physics/TriggerRelay.h"
#include "framework/sound/SoundItem.h"
#include "game/Wiring.h"
#include "game/character/PlayerView.h"

namespace GameCore {
namespace {

constexpr float DoorSeconds = 1;
constexpr Vec3 SunkScale{1, 0.01f, 1};

}  // namespace

REGISTER_TYPE(ExitDoorView);
REGISTER_TYPE(ExitDoorViewOpenFx);

void ExitDoorView::Describe(Fields& fields) {
    fields.Required("closeCollider", _closeCollider);
    fields.Required("visual", _visual);
}

void ExitDoorView::OnInject() {
    TriggerRelay::Of(_closeCollider)->entered.Add(this, [this](const Ref<Collider>& other) {
        if (other->GetObject()->Find<PlayerView>()) Close();
    });
    // The door starts closed, so its trigger stays off until SetOpen switches it on.
    _closeCollider->GetObject()->SetActive(false);
}

void ExitDoorView::Open() {
    if (_isOpen) return;
    SetOpen(true);
    onOpen.Dispatch();
}

void ExitDoorView::Close() {
    if (!_isOpen) return;
    SetOpen(false);
    onClosed.Dispatch();
}

void ExitDoorView::SetOpen(bool open) {
    _isOpen = open;
    // A door closed within a second of opening would otherwise have two tweens pulling at one
    // scale.
    _visualTween.Kill();
    _visualTween = Tween::Scale(_visual, open ? SunkScale : Vec3(1), DoorSeconds).Link(this);
    _closeCollider->GetObject()->SetActive(open);
}

void ExitDoorViewOpenFx::Describe(Fields& fields) {
    fields.Required("soundItem", _soundItem);
}

void ExitDoorViewOpenFx::Check(const Checker& check) {
    CheckFound(check, _door);
}

Listeners ExitDoorViewOpenFx::GetListeners() {
    return {_door->onOpen.On(this, &ExitDoorViewOpenFx::OnDoorOpened)};
}

void ExitDoorViewOpenFx::OnDoorOpened() {
    _soundItem->Play();
}

}  // namespace GameCore
