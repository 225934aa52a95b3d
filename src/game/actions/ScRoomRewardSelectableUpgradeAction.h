/*
 * Adds one amount, which may be negative, to the modifier of each room reward in the injected
 * storage. The base template applies it to present and later rewards, and on removal takes it off
 * by instance key.
 */
#pragma once

#include "game/actions/SelectableUpgradeAction.h"
#include "game/rewards/ScRoomCompletionReward.h"

namespace GameCore {

/// Adds to the coins that every cleared room pays.
class ScRoomRewardSelectableUpgradeAction : public ItemsStorageSelectableUpgradeAction<ScRoomCompletionReward> {
public:
    void Describe(Fields& fields) override;

private:
    ItemsStorage<ScRoomCompletionReward>& itemsStorage() const override { return *scRoomCompletionRewardStorage; }
    void ApplyToItem(Ref<ScRoomCompletionReward> reward) override;
    void RemoveFromItem(Ref<ScRoomCompletionReward> reward) override;

    int _addAmount = 0;
    Injected<ScRoomCompletionRewardStorage> scRoomCompletionRewardStorage{this};
};

}  // namespace GameCore
