/*
 * Checks that money spent brings goods and that money earned reaches the saves. Each fall of a
 * balance queues a payment with the count of goods that settles it, and Update clears payments in
 * order or reports them when they are overdue. Once the level has ended, Update also records each
 * frame what is still owed, and Close compares the last record with the save files. Close reads
 * only the ledger's own members and the saves, as the scene has gone by then.
 */
#include "tests/playtest/watchers/Ledger.h"

#include "engine/storage/SaveFiles.h"
#include "framework/wallet/CurrencyModel.h"
#include "framework/widgets/CanvasAnimateItem.h"
#include "game/actions/SelectableUpgradeAction.h"
#include "game/banners/RoomClearedInfoView.h"
#include "game/character/PlayerView.h"
#include "game/level/LevelManager.h"
#include "game/pickups/CurrencyPlayerInteractor.h"
#include "game/pickups/GetHCView.h"
#include "game/talents/TalentModel.h"
#include "game/talents/TalentsManager.h"
#include "game/weapons/WeaponModule.h"

namespace Playtest {
namespace {

// How long a payment may wait for its goods before it is reported.
constexpr float DeliverySeconds = 5;

/// Every upgrade, heal and armor leaves an instance of its action in the scene.
int CountItems(const PlayerView& hero) {
    const auto actions = Run::Get<World>().FindAll<SelectableUpgradeAction>();
    // Weapon changes are counted by their signal and added to the actions, so either kind of
    // purchase raises the same number.
    return static_cast<int>(actions.size()) + hero.weaponModule()->onChangedWeapon.dispatchCount();
}

int CountTalentLevels() {
    int levels = 0;
    for (const Ref<TalentModel>& talent : Run::Get<World>().Find<TalentsManager>()->models()) levels += talent->count();
    return levels;
}

/// Pickups that are out of their pools, whether or not they can be seen: no one collected them.
int CountLyingPickups() {
    const auto isOut = [](const auto& item) { return item->isTook; };
    const World& world = Run::Get<World>();
    return static_cast<int>(std::ranges::count_if(world.FindAll<ScPlayerInteractor>(), isOut) +
                            std::ranges::count_if(world.FindAll<HcPlayerInteractor>(), isOut));
}

bool AreIconsInFlight() {
    return std::ranges::any_of(Run::Get<World>().FindAll<CanvasAnimateItem>(),
                               [](const auto& icon) { return icon->isTook; });
}

// Adds up amountOf over each Owner in the world; with none the sum is 0.
template <class Owner, class Amount>
float SumInFlight(Amount amountOf) {
    float sum = 0;
    for (const Ref<Owner>& owner : Run::Get<World>().FindAll<Owner>()) sum += static_cast<float>(amountOf(*owner));
    return sum;
}

/// What the payers of icons still in the air owe, in coins and in gems.
std::pair<float, float> AmountsInFlight() {
    const auto carried = [](const CurrencyPlayerInteractor& pickup) { return pickup.amountInFlight(); };
    return {
        SumInFlight<ScPlayerInteractor>(carried) +
            SumInFlight<RoomClearedInfoView>([](const RoomClearedInfoView& banner) { return banner.coinsInFlight(); }),
        SumInFlight<HcPlayerInteractor>(carried) + SumInFlight<GetHCView>([](const GetHCView& view) {
            return view.amountInFlight();
        }) + SumInFlight<RoomClearedInfoView>([](const RoomClearedInfoView& banner) { return banner.gemsInFlight(); })};
}

}  // namespace

// The balances start from the amounts in hand, so the first change is measured against a true
// value. The coin counter captures the scene by reference, so the scene reader must outlive the
// ledger.
Ledger::Ledger(const SceneReader& scene)
    : _scene(scene),
      _coins{"coins", scene.coins->saveId(), scene.coins->savePath(), scene.coins->amount(),
             [&scene] { return CountItems(*scene.hero); }},
      _gems{"gems", scene.gems->saveId(), scene.gems->savePath(), scene.gems->amount(), CountTalentLevels} {
    scene.coins->onChange().On(this, [this](float balance) { _coins.OnChange(balance); });
    scene.gems->onChange().On(this, [this](float balance) { _gems.OnChange(balance); });
}

void Ledger::Update() {
    _coins.Settle();
    _gems.Settle();
    // Any frame after the level's end may be the scene's last.
    if (_scene.level->isCompleted()) {
        // These are overwritten each frame, so the values of the last frame are what Close sees.
        _lyingPickups = CountLyingPickups();
        const auto [coins, gems] = AmountsInFlight();
        // With a balance of 120 and 30 in the air, 150 is owed. If the level never ended this
        // stays 0, and Close finds nothing missing.
        _coins.owedAtEnd = _coins.balance + coins;
        _gems.owedAtEnd = _gems.balance + gems;
        // Icons are flying, yet no payer owes anything for them.
        _areIconsUnowned = AreIconsInFlight() && coins + gems == 0;
    }
}

void Ledger::Close() {
    // No goods can come any more, so open payments are written off without regard to their
    // deadlines.
    for (Account* account : {&_coins, &_gems}) {
        while (!account->payments.empty()) account->WriteOffOldest();
    }
    if (_lyingPickups > 0) Log::Error(fmt::format("The scene was reloaded with {} pickups unpaid.", _lyingPickups));
    if (_areIconsUnowned) Log::Error("The scene was reloaded with icons in the air that nobody pays for.");
    // Icons still in the air are paid as the scene goes.
    for (const Account* account : {&_coins, &_gems}) {
        // If 150 was owed and 120 is saved, 30 is reported. A difference of up to half a unit is
        // let pass.
        const float shortfall = account->owedAtEnd - account->Saved();
        if (shortfall > 0.5f)
            Log::Error(fmt::format("{} {} in the air were lost with the scene.", shortfall, account->name));
    }
}

float Ledger::Account::Saved() const {
    return Run::Get<SaveFiles>().Load(saveKey, saveFile, 0.0f);
}

void Ledger::Account::OnChange(float newBalance) {
    // The exchange stores the new balance and yields the old one: from 100 to 70 gives 30 paid. A
    // rise gives a negative number and queues nothing.
    const float paid = std::exchange(balance, newBalance) - newBalance;
    if (paid <= 0) return;
    // Each payment needs one more than both the goods present and the last target in the queue.
    // With 4 goods, two payments made before any delivery wait for 5 and 6, so one delivery cannot
    // settle both.
    const int goods = std::max(countGoods(), payments.empty() ? 0 : payments.back().goods);
    payments.push_back({paid, goods + 1, Timer(DeliverySeconds)});
}

void Ledger::Account::Settle() {
    while (!payments.empty() && countGoods() >= payments.front().goods) payments.pop_front();
    // Runs after the settled payments are gone, so goods that arrive on the very frame of the
    // deadline still count.
    if (!payments.empty() && payments.front().deadline.IsDue()) WriteOffOldest();
}

// The queue must not be empty; both callers check that first.
void Ledger::Account::WriteOffOldest() {
    Log::Error(fmt::format("{} {} were paid for nothing.", payments.front().amount, name));
    payments.pop_front();
}

}  // namespace Playtest
