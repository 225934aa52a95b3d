#include "tests/playtest/watchers/Ledger.h"

#include "framework/wallet/CurrencyModel.h"
#include "framework/widgets/CanvasAnimateItem.h"
#include "game/actions/SelectableUpgradeAction.h"
#include "game/character/PlayerView.h"
#include "game/level/LevelManager.h"
#include "game/pickups/CurrencyPlayerInteractor.h"
#include "game/talents/TalentModel.h"
#include "game/talents/TalentsManager.h"
#include "game/weapons/WeaponModule.h"

namespace Playtest {
namespace {

constexpr float DeliverySeconds = 5;

/// Every upgrade, heal and armor leaves an instance of its action in the scene.
int CountItems(const PlayerView& hero) {
    const auto actions = Run::Get<World>().FindAll<SelectableUpgradeAction>();
    return static_cast<int>(actions.size()) + hero.weaponModule()->onChangedWeapon.dispatchCount();
}

int CountTalentLevels() {
    int levels = 0;
    for (const Ref<TalentModel>& talent : Run::Get<World>().Find<TalentsManager>()->models()) levels += talent->count();
    return levels;
}

/// Pickups and flying icons that are out of their pools, whether or not they can be seen.
int CountUnpaidRewards() {
    const auto isOut = [](const auto& item) { return item->isTook; };
    const World& world = Run::Get<World>();
    return static_cast<int>(std::ranges::count_if(world.FindAll<ScPlayerInteractor>(), isOut) +
                            std::ranges::count_if(world.FindAll<HcPlayerInteractor>(), isOut) +
                            std::ranges::count_if(world.FindAll<CanvasAnimateItem>(), isOut));
}

}  // namespace

Ledger::Ledger(const SceneReader& scene)
    : _scene(scene),
      _coins{"coins", scene.coins->amount(), [&scene] { return CountItems(*scene.hero); }},
      _gems{"gems", scene.gems->amount(), CountTalentLevels} {
    scene.coins->onChange().On(this, [this](float balance) { _coins.OnChange(balance); });
    scene.gems->onChange().On(this, [this](float balance) { _gems.OnChange(balance); });
}

void Ledger::Update() {
    _coins.Settle();
    _gems.Settle();
    // Any frame after the level's end may be the scene's last.
    if (_scene.level->isCompleted()) _unpaidRewards = CountUnpaidRewards();
}

void Ledger::Close() {
    for (Account* account : {&_coins, &_gems}) {
        while (!account->payments.empty()) account->WriteOffOldest();
    }
    if (_unpaidRewards > 0)
        Log::Error(fmt::format("The scene was reloaded with {} pickups or flying icons unpaid.", _unpaidRewards));
}

void Ledger::Account::OnChange(float newBalance) {
    const float paid = std::exchange(balance, newBalance) - newBalance;
    if (paid <= 0) return;
    const int goods = std::max(countGoods(), payments.empty() ? 0 : payments.back().goods);
    payments.push_back({paid, goods + 1, Timer(DeliverySeconds)});
}

void Ledger::Account::Settle() {
    while (!payments.empty() && countGoods() >= payments.front().goods) payments.pop_front();
    if (!payments.empty() && payments.front().deadline.IsDue()) WriteOffOldest();
}

void Ledger::Account::WriteOffOldest() {
    Log::Error(fmt::format("{} {} were paid for nothing.", payments.front().amount, name));
    payments.pop_front();
}

}  // namespace Playtest
