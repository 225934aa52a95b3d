#pragma once

#include "game/battle/BattleStartEndListener.h"

namespace Vormex {
class BackgroundMusic;
class ReversibleAnimationApplier;
class SoundItem;
}  // namespace Vormex

namespace GameCore {

class PlayerView;

/// Holds an animation for the length of a battle or, inverted, between battles.
class BattleAnimationApplier : public BattleStartEndListener {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

protected:
    void OnInject() override;
    void OnBattleStarted() override;
    void OnBattleEnded() override;

private:
    Ref<ReversibleAnimationApplier> _reversibleAnimationApplier;
    bool _apply = true;
    bool _revert = true;
    bool _invert = false;
};

/// Swaps the level's music for the battle's while a battle runs.
class BattleRoomMusicFx : public BattleStartEndListener {
public:
    void Describe(Fields& fields) override;

protected:
    void OnBattleStarted() override;
    void OnBattleEnded() override;

private:
    Ref<SoundItem> _music;
    Injected<BackgroundMusic> backgroundMusic{this};
};

/// Switches the battle camera on for the length of a battle.
class CameraBattleFx : public BattleStartEndListener {
public:
    void Describe(Fields& fields) override;

protected:
    void OnBattleStarted() override { _cameraBattleStarted->SetActive(true); }
    void OnBattleEnded() override { _cameraBattleStarted->SetActive(false); }

private:
    Ref<SceneObject> _cameraBattleStarted;
};

/// Starts every battle with a full magazine.
class ResetPlayerBattleFx : public BattleStartEndListener {
protected:
    void OnBattleStarted() override;
    void OnBattleEnded() override {}

private:
    Injected<PlayerView> playerView{this};
};

}  // namespace GameCore
