/*
 * Turns the present state of the scene into a list of named sights, each with the seconds it must
 * last before its picture. SightsOf goes from what covers the screen to what lies beneath: loading
 * alone, then popups, then the menu, and otherwise banners, room and battle together. The helpers
 * append to one shared list and keep nothing between calls, so the caller must match sights by
 * name from frame to frame to measure how long they last. Ids, titles and class names go into the
 * names to keep sights of one kind apart.
 */
#include "tests/playtest/senses/Sights.h"

#include "engine/ui/Text.h"
#include "framework/widgets/IconLabelDataPanel.h"
#include "game/banners/Banners.h"
#include "game/banners/RoomClearedInfoView.h"
#include "game/boss/BossAngryAnim.h"
#include "game/character/PlayerView.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyAttack.h"
#include "game/enemies/EnemyAttackModule.h"
#include "game/enemies/EnemyConfig.h"
#include "game/level/LevelConfig.h"
#include "game/level/LevelManager.h"
#include "game/menu/MenuSelectorTab.h"
#include "game/menu/SimpleButtonOverlayTutorial.h"
#include "game/pickups/CurrencyPlayerInteractor.h"
#include "game/rooms/ExitDoorView.h"
#include "game/rooms/RoomConfig.h"
#include "game/rooms/RoomSpawnPresetView.h"
#include "game/rooms/RoomView.h"
#include "game/rooms/RoomsManager.h"
#include "game/upgrades/SelectUpgradePopUp.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponModule.h"

namespace Playtest {
namespace {

using Sights = std::vector<Sight>;

// In the middle of a short motion; once something has popped in; well into something long.
constexpr float Moment = 0.35f;
constexpr float Settled = 0.9f;
constexpr float Underway = 1.6f;

void AddMenu(Sights& sights) {
    bool isTutoring = false;
    for (const auto& tutorial : SceneReader::Shown<SimpleButtonOverlayTutorial>()) {
        // The class name tells one tutorial from another, and the flag gathers over all of them
        // before the tabs are looked at.
        if (tutorial->isShown()) sights.push_back({"tutorial-" + tutorial->ClassName(), Settled});
        isTutoring |= tutorial->isShown();
    }
    for (const auto& tab : SceneReader::Shown<MenuSelectorTab>()) {
        // While a tutorial is shown no tab is listed, so a menu picture never has a tutorial over
        // it. A tab also needs a section that is active together with its parents.
        if (!isTutoring && tab->section() && tab->section()->IsActiveInHierarchy())
            sights.push_back({"menu-" + tab->title(), Settled});
    }
}

void AddPopup(Sights& sights, Ref<BasePopup> popup) {
    const auto roll = popup.As<SelectUpgradePopUp>();
    const bool spins = roll && !roll->awaitsChoice();
    sights.push_back(spins ? Sight{"reel-spin", Underway} : Sight{"popup-" + popup->id(), Settled});
}

template <class BannerView>
void AddBanner(Sights& sights) {
    for (const Ref<BannerView>& banner : SceneReader::Shown<BannerView>()) {
        // A banner with no active text below it is passed over, even if its own object is on.
        if (!SceneReader::ShownIn<Text>(banner).empty()) sights.push_back({"banner-" + banner->ClassName(), Settled});
    }
}

void AddRoom(Sights& sights, const SceneReader& scene) {
    const Ref<RoomView> room = scene.HeroRoom();
    sights.push_back({fmt::format("room-{}-{}", room->ClassName(), EnumName(room->roomConfig()->type)), Settled});
    // This holds from the first room left onwards, so the 0.35 seconds count from that first
    // leaving and not from later ones.
    if (scene.rooms->onRoomLeaved.dispatchedAtLeastOnce()) sights.push_back({"location-turn", Moment});
    if (room->spawnPresetView()->exitDoorView()->isOpen()) sights.push_back({"door-opening", Moment});
    if (!SceneReader::ShownIn<HcPlayerInteractor>(room).empty()) sights.push_back({"chest-opening", Moment});
}

void AddBattle(Sights& sights, const SceneReader& scene) {
    constexpr std::size_t Crowd = 3;
    const std::vector<Ref<Enemy>> enemies = scene.LivingEnemies();
    const Ref<Weapon> weapon = scene.hero->weaponModule()->currentWeapon();
    // There may be no weapon, so that is tested before its targets are asked for.
    if (weapon && !weapon->GetAvailableShootTargets().empty()) {
        sights.push_back({"first-battle-" + scene.level->levelConfig()->id, Moment});
        // The crowd must hold for 1.6 seconds: if it falls from three enemies to two before then,
        // the sight drops out and its wait is lost.
        if (enemies.size() >= Crowd) sights.push_back({"fight", Underway});
    }
    for (const Ref<Enemy>& enemy : enemies) {
        const auto attack = enemy->GetObject()->FindInChildren<EnemyAttack>();
        if (attack && attack->isAttacking()) sights.push_back({"attack-" + enemy->config()->id, Moment});
        // Only enemies with this component below them go on to the boss sights.
        if (!enemy->GetObject()->FindInChildren<BossAngryAnim>()) continue;
        // A blocked attack alone is not a roar; the hero must be held still as well. Otherwise the
        // boss counts as fighting, under another name and with a longer wait.
        const bool roars = enemy->attackModule()->blocker.isBlocked() && !scene.CanHeroMove();
        sights.push_back({(roars ? "boss-roar-" : "boss-fight-") + enemy->config()->id, roars ? Settled : Underway});
    }
    // The hero's own damage number, red, as it pops up and once it has risen.
    constexpr float Popping = 0.05f;
    for (const Ref<IconLabelDataPanelPoolItem>& number : SceneReader::Shown<IconLabelDataPanelPoolItem>()) {
        const Color color = number->txtLabel()->color;
        // Any green or blue rules a number out, as does full transparency: (1, 0, 0, 1) passes,
        // while white (1, 1, 1, 1) does not.
        if (color.g > 0 || color.b > 0 || color.a == 0) continue;
        // One number gives two sights, due at 0.05 and at 0.35 seconds. The names are the same for
        // any number, so the first red one is enough and the loop ends.
        sights.push_back({"hero-hit", Popping});
        sights.push_back({"hero-hit-risen", Moment});
        break;
    }
}

}  // namespace

std::vector<Sight> SightsOf(const SceneReader& scene) {
    // Nothing more is asked of the scene while it loads, and the picture needs no wait.
    if (scene.IsLoading()) return {{"loading", 0}};

    Sights sights;
    const std::vector<Ref<BasePopup>> popups = scene.OpenPopups();
    for (const Ref<BasePopup>& popup : popups) AddPopup(sights, popup);
    // What lies under a popup is left out, so its sights are missing from the list until the
    // popups have closed.
    if (!popups.empty()) return sights;

    if (scene.IsInMenu()) {
        AddMenu(sights);
        return sights;
    }
    AddBanner<BattleStartedInfoView>(sights);
    AddBanner<RoomClearedInfoView>(sights);
    AddBanner<SpecialRoomAppearedView>(sights);
    AddRoom(sights, scene);
    AddBattle(sights, scene);
    return sights;
}

}  // namespace Playtest
