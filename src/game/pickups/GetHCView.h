#pragma once

#include "framework/wallet/CurrencyInFlight.h"
#include "game/character/PlayerTriggerView.h"

namespace Vormex {
class CollectCurrencyPoints;
class HardCurrencyFlyInAnimation;
class HardCurrencyModel;
}  // namespace Vormex

namespace GameCore {

/// A heap of gems that pays once, when the character walks into it.
class GetHCView : public PlayerTriggerView {
public:
    void Describe(Fields& fields) override;

    /// True once the last gem has landed.
    bool isCollected() const { return _isCollected; }
    void CollectReward();
    void Hide();
    /// Gems in the air; they are paid when the scene goes first.
    int amountInFlight() const { return _inFlight.owed(); }

    TheSignal<> onCollected;

protected:
    void OnPlayerEnter() override;
    /// The scene may go while gems are still in the air.
    void OnDestroy() override;

private:
    int _amount = 0;
    CurrencyInFlight _inFlight;
    Injected<HardCurrencyFlyInAnimation> hardCurrencyFlyInAnimation{this};
    Injected<HardCurrencyModel> hardCurrencyModel{this};
    Injected<CollectCurrencyPoints> collectCurrencyPoints{this};
    bool _isHided = false;
    bool _isUsed = false;
    bool _isCollected = false;
};

}  // namespace GameCore
