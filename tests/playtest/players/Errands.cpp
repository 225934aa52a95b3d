/*
 * Decides where the hero walks between fights by trying goals in a fixed order and taking the
 * first that exists. Each goal looks only at the hero's room and gives nothing when it does not
 * apply. Nothing is kept between calls, so a goal that has been reached or has vanished drops out
 * by itself. When there is nothing to walk to, the errand names his own place, which makes him
 * stand still.
 */
#include "tests/playtest/players/Errands.h"

#include "game/pickups/CurrencyPlayerInteractor.h"
#include "game/pickups/GetHCView.h"
#include "game/pickups/TreasureChestView.h"
#include "game/roomeffects/SelectRoomEffectsView.h"
#include "game/rooms/EndRoomView.h"
#include "game/rooms/ExitDoorView.h"
#include "game/rooms/RoomSpawnPresetView.h"
#include "game/rooms/RoomView.h"
#include "game/rooms/StartBattleZoneView.h"
#include "game/stands/ItemStandView.h"
#include "tests/playtest/players/Shopper.h"

namespace Playtest {
namespace {

using Chance = std::optional<Errand>;

// Aims at the centre of the zone's bounds, seen from above, rather than at the object it belongs
// to.
Errand Into(std::string name, Ref<Collider> zone) {
    return {std::move(name), FromAbove(zone->WorldBounds().Center()), zone};
}

// Solid colliders and switched-off triggers are passed over, as neither would notice the hero.
Ref<Collider> TriggerOf(Ref<Component> component) {
    for (const Ref<Collider>& collider : SceneReader::ShownIn<Collider>(component)) {
        if (collider->IsTrigger() && collider->IsActiveAndEnabled()) return collider;
    }
    return {};
}

/// To the nearest T in the hero's room that would notice him.
template <class T>
Chance Visit(const SceneReader& scene) {
    // Targets without a working trigger are left out, so that he does not walk to something that
    // cannot react yet.
    std::vector<Errand> errands;
    for (const Ref<T>& target : SceneReader::ShownIn<T>(scene.HeroRoom())) {
        if (const auto zone = TriggerOf(target)) errands.push_back(Into("walking to a " + target->ClassName(), zone));
    }
    if (errands.empty()) return std::nullopt;
    return std::ranges::min(errands, {}, [&](const Errand& to) { return glm::distance(to.place, scene.HeroPlace()); });
}

/// A pickup that has bounced into an obstacle is left to the magnet.
Chance GatherLoot(const SceneReader& scene, const FloorMap& floor) {
    // A pickup at a room of -0.3 is still fetched, while one at -0.7 is not.
    constexpr float LeastRoom = -0.5f;
    if (Chance heap = Visit<GetHCView>(scene)) return heap;
    Chance pickup = Visit<CurrencyPlayerInteractor>(scene);
    if (!pickup || floor.RoomAt(pickup->place) < LeastRoom) return std::nullopt;
    // Leaves out the zone, so the errand is only about reaching the place.
    return Errand{pickup->name, pickup->place};
}

Chance TakeFromStand(const SceneReader& scene, bool mustTakeOne) {
    const auto stands = SceneReader::ShownIn<ItemStandView>(scene.HeroRoom());
    const Ref<ItemStandView> stand = Shopper::ChooseStand(scene, stands, mustTakeOne);
    if (!stand) return std::nullopt;

    Errand errand = Into("walking to a stand", stand->collider());
    errand.stand = stand;
    // The other player triggers in the room become areas to avoid, or he could set one off on his
    // way to this stand. The chosen one is left out, since he has to step into it.
    for (const auto& zone : SceneReader::ShownIn<PlayerTriggerView>(scene.HeroRoom())) {
        if (zone.Get() != stand.Get()) errand.shunned.push_back(Footprint::Of(zone->collider()->WorldShape()));
    }
    return errand;
}

// The order of the list decides, not the distance: a chest far away comes before a battle zone
// close by. Distance counts only among targets of one kind. A stand is the last resort, and here
// one has to be taken.
Chance EndRoom(const SceneReader& scene) {
    for (const auto visit :
         {Visit<TreasureChestView>, Visit<SelectRoomEffectsView>, Visit<StartBattleZoneView>, Visit<EndRoomView>}) {
        if (Chance errand = visit(scene)) return errand;
    }
    return TakeFromStand(scene, true);
}

Errand Leave(const SceneReader& scene) {
    const Ref<ExitDoorView> door = scene.HeroRoom()->spawnPresetView()->exitDoorView();
    if (door->isOpen()) return Into("walking through the door", door->closeCollider());
    // A closed door gives an errand without a zone at his own place, so he waits where he is.
    return {"waiting for the door", scene.HeroPlace()};
}

}  // namespace

// An eager player sees to loot and stands before it asks about the room, so it gathers them even
// between waves or with the door already open. A lazy one skips both and takes from a stand only
// when EndRoom finds nothing else.
Errand NextErrand(const SceneReader& scene, const FloorMap& floor, Ambition ambition) {
    if (ambition == Ambition::Eager) {
        if (Chance loot = GatherLoot(scene, floor)) return *loot;
        if (Chance item = TakeFromStand(scene, false)) return *item;
    }
    const Ref<RoomView> room = scene.HeroRoom();
    if (room->isEnded()) return Leave(scene);
    if (scene.IsInBattle()) return {"waiting for the next wave", scene.HeroPlace()};
    // Always gives an errand: if nothing can end the room yet, he stays put and the next call
    // looks again.
    return EndRoom(scene).value_or(Errand{"looking for a way to end the room", scene.HeroPlace()});
}

}  // namespace Playtest
