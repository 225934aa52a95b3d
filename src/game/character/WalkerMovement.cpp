/*
 * Passes the joystick's moves on to the walker controller, and pins the rigid body for as long as
 * the blocker is blocked. Senders block and unblock by identity through DisableHandle and
 * EnableHandle, which tell the joystick handler too if one is bound. A push from AddForce takes
 * the same way with this component as the sender, and gives the handle back when its tween is
 * killed.
 */
#include "game/character/WalkerMovement.h"

#include "game/character/AnimationControl.h"
#include "game/character/InputHandler.h"
#include "game/character/Mover.h"
#include "game/character/PlayerView.h"
#include "game/character/SimpleWalkerController.h"

namespace GameCore {

REGISTER_TYPE(WalkerMovement);

namespace {
constexpr float PushSeconds = 0.35f;
}  // namespace

void WalkerMovement::Describe(Fields& fields) {
    fields.Required("mover", _mover);
    fields.Required("controller", _controller);
    fields.Required("animationControl", _animationControl);
}

ModifiedValue<float>& WalkerMovement::speed() {
    return _controller->speed();
}

float WalkerMovement::actualSpeed() const {
    return Length(_mover->rig()->velocity);
}

Ref<SimpleWalkerController> WalkerMovement::controller() const {
    return _controller;
}

Ref<IPlayerMovementAnimator> WalkerMovement::animations() const {
    return _animationControl;
}

void WalkerMovement::EnableHandle(Identity sender) {
    if (handler) handler->EnableHandle(sender);
    blocker.Remove(sender);
}

void WalkerMovement::DisableHandle(Identity sender) {
    if (handler) handler->DisableHandle(sender);
    blocker.Add(sender);
    // Disabling in mid-move counts as letting go of the stick: the moving flag drops and the
    // controller gets zero input.
    OnStopMove();
}

void WalkerMovement::AddForce(const Vec3& force) {
    if (forceBlocker.isBlocked()) return;
    // This must come before DisableHandle. Killing a push that is still running calls its OnKill,
    // which enables the handle and would lift the block of the new push.
    _forceTween.Kill();
    DisableHandle();
    const Ref<SceneObject> root = player()->GetObject();
    // The force is a distance, not an impulse: (0, 0, 2) moves the player's root two units along z
    // in 0.35 seconds. The tween moves the object itself, since the body is frozen meanwhile.
    _forceTween = Tween::Move(root, root->Position() + force, PushSeconds).Id(this).Link(this);
    _forceTween.OnKill([this] { EnableHandle(); });
}

void WalkerMovement::OnCreate() {
    blocker.onBlock.On(this, &WalkerMovement::FreezeBody);
    blocker.onUnblock.On(this, &WalkerMovement::ReleaseBody);
    // A block added before the two listeners were attached has not reached them, so it is applied
    // here.
    if (blocker.isBlocked()) FreezeBody();
}

void WalkerMovement::OnInjectComplete() {
    if (!handler) return;
    handler->OnStartMove.Add(this, &WalkerMovement::OnStartMove);
    handler->OnMove.Add(this, &WalkerMovement::OnMove);
    handler->OnStopMove.Add(this, &WalkerMovement::OnStopMove);
}

void WalkerMovement::OnDestroy() {
    PlayerModule::OnDestroy();
    if (!handler) return;
    handler->OnStartMove.RemoveAll(this);
    handler->OnMove.RemoveAll(this);
    handler->OnStopMove.RemoveAll(this);
}

// The ground plane is x and z, so the move's z becomes the second input axis and its y is dropped.
void WalkerMovement::OnMove(const Vec3& move) {
    // An earlier listener of this very move may have disabled the movement.
    if (!blocker.isBlocked()) _controller->EnterInput({move.x, move.z});
}

void WalkerMovement::OnStopMove() {
    _isMoving = false;
    _controller->EnterInput(Vec2(0));
}

void WalkerMovement::FreezeBody() {
    _mover->rig()->constraints = Constraints::FreezeAll;
    // Clearing the velocity keeps the old speed from carrying on once the constraints are lifted.
    _mover->SetVelocity(Vec3(0));
}

void WalkerMovement::ReleaseBody() {
    // Rotation stays frozen even in normal walking, so that collisions cannot tip the body over.
    _mover->rig()->constraints = Constraints::FreezeRotation;
}

}  // namespace GameCore
