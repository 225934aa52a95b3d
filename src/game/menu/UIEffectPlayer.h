#pragma once

#include "game/menu/CustomUIEffectTweener.h"

namespace GameCore {

/// Marks a graphic that takes the effect of a UIEffectPlayer.
class UIEffectUser : public Component {};

/// Lends one effect at a time to all the marked graphics below an object.
class UIEffectPlayer : public Component {
public:
    void Describe(Fields& fields) override;

    void UseEffect(Ref<UIEffect> effect);
    void PlayerEffect(Ref<UIEffect> effect, Ref<CustomUIEffectTweener> tweener);

protected:
    void OnCreate() override;
    void OnEnable() override { UseEffect(_effect); }

private:
    Ref<UIEffect> _effect;
    Ref<SceneObject> _effectUsersParent;
    std::vector<Ref<UIEffectReplica>> _replicas;
};

/// Plays effects through a player, one after another.
class UIEffectPlaySequence : public Component {
public:
    struct SequenceItem {
        void Describe(Fields& fields);

        /// From the start of the item before it.
        float delay = 0;
        Ref<UIEffect> effect;
        Ref<CustomUIEffectTweener> tweener;
    };

    void Describe(Fields& fields) override;
    void Play();

protected:
    void OnEnable() override;
    void OnDisable() override { _effectTween.Kill(); }

private:
    Ref<UIEffectPlayer> _player;
    bool _playOnEnable = true;
    std::vector<SequenceItem> _sequence;
    Tween _effectTween;
};

}  // namespace GameCore
