#pragma once

#include "framework/wallet/CurrencyInFlight.h"
#include "game/banners/Banners.h"

namespace Vormex {
class HardCurrencyFlyInAnimation;
class HardCurrencyModel;
class IconLabelDataPanel;
class SoftCurrencyFlyInAnimation;
class SoftCurrencyModel;
}  // namespace Vormex

namespace GameCore {

/// The banner from which a cleared room's coins and gems fly to the wallet; it goes when the last coin has landed.
class RoomClearedInfoView : public InjectableMono {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    void SetReward(int scAmount, int hcAmount);
    void Show();
    /// Coins and gems in the air; they are paid when the scene goes first.
    int coinsInFlight() const { return _coinsInFlight.owed(); }
    int gemsInFlight() const { return _gemsInFlight.owed(); }

    TheSignal<> onHide;

protected:
    void OnInject() override { _banner.view->SetActive(false); }
    void OnDestroy() override;

private:
    void Pay();
    void Hide();

    Banner _banner;
    Ref<IconLabelDataPanel> _scRewardPanel;
    Ref<IconLabelDataPanel> _hcRewardPanel;
    Injected<SoftCurrencyFlyInAnimation> softCurrencyFlyInAnimation{this};
    Injected<HardCurrencyFlyInAnimation> hardCurrencyFlyInAnimation{this};
    Injected<SoftCurrencyModel> softCurrencyModel{this};
    Injected<HardCurrencyModel> hardCurrencyModel{this};
    int _scReward = 0;
    int _hcReward = 0;
    CurrencyInFlight _coinsInFlight;
    CurrencyInFlight _gemsInFlight;
};

}  // namespace GameCore
