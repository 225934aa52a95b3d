/*
 * Spreads one UI effect over many objects and plays several effects in a timed order.
 * UIEffectPlayer gathers a replica for each user under its parent and keeps it disabled until
 * UseEffect points it at an effect. UIEffectPlaySequence calls that player for its items, so each
 * item's effect replaces the one before on the shared replicas.
 */
#include "game/menu/UIEffectPlayer.h"

namespace GameCore {

REGISTER_TYPE(UIEffectUser);
REGISTER_TYPE(UIEffectPlayer);
REGISTER_TYPE(UIEffectPlaySequence);

void UIEffectPlayer::Describe(Fields& fields) {
    fields.Required("effect", _effect);
    fields.Required("effectUsersParent", _effectUsersParent);
}

void UIEffectPlayer::OnCreate() {
    for (const Ref<UIEffectUser>& user : _effectUsersParent->FindAllInChildren<UIEffectUser>()) {
        // A replica already on the object is reused, so it does not end up with two.
        Ref<UIEffectReplica> replica = user->GetObject()->Find<UIEffectReplica>();
        if (!replica) replica = user->GetObject()->Add<UIEffectReplica>();
        replica->SetEnabled(false);
        _replicas.push_back(replica);
    }
}

void UIEffectPlayer::UseEffect(Ref<UIEffect> effect) {
    for (const Ref<UIEffectReplica>& replica : _replicas) {
        // The list is gathered once, in OnCreate, so an entry may have become empty since.
        if (!replica) continue;
        replica->target = effect;
        replica->SetEnabled(true);
    }
}

void UIEffectPlayer::PlayerEffect(Ref<UIEffect> effect, Ref<CustomUIEffectTweener> tweener) {
    UseEffect(effect);
    tweener->Play();
}

void UIEffectPlaySequence::SequenceItem::Describe(Fields& fields) {
    fields.Optional("delay", delay).AtLeast(0);
    fields.Required("effect", effect);
    fields.Required("tweener", tweener);
}

void UIEffectPlaySequence::Describe(Fields& fields) {
    fields.Required("player", _player);
    fields.Optional("playOnEnable", _playOnEnable);
    fields.Required("sequence", _sequence);
    fields.Operation("Play", [this] { Play(); });
}

void UIEffectPlaySequence::OnEnable() {
    if (_playOnEnable) Play();
}

void UIEffectPlaySequence::Play() {
    _effectTween.Kill();
    _effectTween = Tween::Sequence(this);
    // Each delay counts from the item before: delays of 1 and 2 seconds start the items at 1 and 3
    // seconds. The sequence does not wait for a tweener to finish.
    for (const SequenceItem& item : _sequence) {
        _effectTween.AppendInterval(item.delay).AppendCallback([this, item] {
            _player->PlayerEffect(item.effect, item.tweener);
        });
    }
}

}  // namespace GameCore
