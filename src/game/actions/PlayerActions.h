#pragma once

#include "framework/stats/ModifiedValue.h"
#include "game/actions/SelectableUpgradeAction.h"

namespace GameCore {

class PlayerView;
class RoomsManager;

/// An action on the character.
class PlayerAction : public SelectableUpgradeAction {
protected:
    Injected<PlayerView> playerView{this};
};

/// Adds to the chance of dodging a blow.
class PlayerDodgeChanceSelectableUpgradeAction : public PlayerAction {
public:
    void Describe(Fields& fields) override;
    void ApplyAction() override;
    void RemoveAction() override;

private:
    float _addAmount = 0;
};

/// Multiplies the walking speed.
class PlayerSpeedSelectableUpgradeAction : public PlayerAction {
public:
    void Describe(Fields& fields) override;
    void ApplyAction() override;
    void RemoveAction() override;

private:
    float _multiplier = 1;
};

/// Changes the maximum health, and heals by the gain or to the full.
class PlayerMaxHealthSelectableUpgradeAction : public PlayerAction {
public:
    void Describe(Fields& fields) override;
    void ApplyAction() override;
    void RemoveAction() override;

private:
    FloatModifier _modifier;
    bool _addThisAmountToCurrentHealth = false;
    bool _updateCurrentHealth = true;
};

/// Raises the maximum shield and fills it.
class PlayerMaxShieldSelectableUpgradeAction : public PlayerAction {
public:
    void Describe(Fields& fields) override;
    void ApplyAction() override;
    void RemoveAction() override;

private:
    float _addAmount = 0;
};

/// Adds shield points, raising the maximum for good as far as they need.
class PlayerShieldSelectableUpgradeAction : public PlayerAction {
public:
    void Describe(Fields& fields) override;
    void ApplyAction() override;
    void RemoveAction() override {}

private:
    float _amount = 0;
};

/// Heals once.
class PlayerHealSelectableUpgradeAction : public PlayerAction {
public:
    void Describe(Fields& fields) override;
    void ApplyAction() override;
    void RemoveAction() override {}

private:
    float _amount = 0;
};

/// Heals whenever a room is left.
class PlayerHealEachRoomSelectableUpgradeAction : public PlayerAction {
public:
    void Describe(Fields& fields) override;
    void ApplyAction() override;
    void RemoveAction() override;

private:
    void OnRoomLeaved();

    float _healAmount = 0;
    Injected<RoomsManager> roomsManager{this};
};

/// Cancels the first hits of every room from the next one on; unused charges do not carry over. Two instances would
/// count each other's charges, so the data gives it one source.
class PlayerNoDamageEachRoomSelectableUpgradeAction : public PlayerAction {
public:
    void Describe(Fields& fields) override;
    void ApplyAction() override;
    void RemoveAction() override;

private:
    void OnRoomLeaved();
    void OnNoDamage() { ++_usedNoDamageTimesInThisRoom; }

    int _noDamageTimes = 0;
    int _usedNoDamageTimesInThisRoom = 0;
    bool _usedInPrevRoom = false;
    Injected<RoomsManager> roomsManager{this};
};

}  // namespace GameCore
