/*
 * Shows a cleared room's reward and pays it as the icons land. SetReward comes first, since Show
 * records the stored amounts as owed and then, after the pop-in, lets Pay launch the icons. Each
 * landing settles a share of the debt, and OnDestroy pays what is left, so both routes draw on the
 * same two counters.
 */
#include "game/banners/RoomClearedInfoView.h"

#include "engine/ui/Image.h"
#include "framework/wallet/CurrencyFlyInAnimation.h"
#include "framework/wallet/CurrencyModel.h"
#include "framework/widgets/IconLabelDataPanel.h"
#include "game/rooms/Pop.h"

namespace GameCore {
namespace {

// Gives null for a panel without an icon, which lets Check report it instead of crashing.
Ref<RectTransform> IconOf(const IconLabelDataPanel& panel) {
    return panel.icon() ? panel.icon()->GetObject()->Find<RectTransform>() : nullptr;
}

}  // namespace

REGISTER_TYPE(RoomClearedInfoView);

void RoomClearedInfoView::Describe(Fields& fields) {
    _banner.Describe(fields);
    fields.Required("scRewardPanel", _scRewardPanel);
    fields.Required("hcRewardPanel", _hcRewardPanel);
}

void RoomClearedInfoView::Check(const Checker& check) {
    check.That(IconOf(*_scRewardPanel) && IconOf(*_hcRewardPanel),
               "both reward panels need an icon with a RectTransform");
}

void RoomClearedInfoView::SetReward(int scAmount, int hcAmount) {
    _scReward = scAmount;
    _hcReward = hcAmount;
    _scRewardPanel->SetLabel(std::to_string(scAmount));
    _hcRewardPanel->SetLabel(std::to_string(hcAmount));
}

void RoomClearedInfoView::Show() {
    // Owed from now on, so that a scene that goes before the icons set off still pays.
    _coinsInFlight.Owe(_scReward);
    _gemsInFlight.Owe(_hcReward);
    _banner.Show(this).Append(PopIn(_banner.view)).AppendCallback([this] { Pay(); });
}

void RoomClearedInfoView::Pay() {
    // Only the coins' completion hides the banner; the gems get an empty callback, so onHide is
    // not sent twice. With 10 coins owed and 6 landed, 4 are still left for OnDestroy.
    softCurrencyFlyInAnimation->Earn(_scReward, IconOf(*_scRewardPanel),
                                     {this, [this](int share) { _coinsInFlight.Land(*softCurrencyModel, share); }},
                                     {this, &RoomClearedInfoView::Hide});
    hardCurrencyFlyInAnimation->Earn(_hcReward, IconOf(*_hcRewardPanel),
                                     {this, [this](int share) { _gemsInFlight.Land(*hardCurrencyModel, share); }},
                                     {this, [] {}});
}

void RoomClearedInfoView::OnDestroy() {
    InjectableMono::OnDestroy();
    // The scene may go, with the level's end, before the coins have landed.
    _coinsInFlight.PayRest(*softCurrencyModel);
    _gemsInFlight.PayRest(*hardCurrencyModel);
}

void RoomClearedInfoView::Hide() {
    // The view is switched off before onHide goes out, so listeners find the banner already gone.
    _banner.FadeAway().Link(this).OnComplete([this] {
        _banner.view->SetActive(false);
        onHide.Dispatch();
    });
}

}  // namespace GameCore
