/*
 * A fixture boots the game, moves the hero to an open spot and offers helpers to place targets and
 * cover, change weapons and adjust stats. Positions are given relative to Home, so tests can
 * reason as if the hero started at the origin.
 */
#pragma once

#include "engine/input/Input.h"
#include "game/character/HealthModule.h"
#include "game/character/PlayerView.h"
#include "game/enemies/Enemy.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponModule.h"
#include "tests/support/GameTest.h"

namespace GameCore {

/// The shipped hero in the shipped scene, on open ground far from any room.
class HeroTest : public Testing::GameTest {
protected:
    static constexpr Vec3 Home{200, 0, 0};
    // Enough health for a target to outlast many hits while they are counted.
    static constexpr float TargetHealth = 10000;

    HeroTest() {
        Boot();
        hero = Resolve<PlayerView>();
        hero->GetObject()->SetPosition(Home);
    }

    Vec3 Walked() const { return hero->GetObject()->Position() - Home; }
    // The weapon is looked up at each call, so a reference kept from before Equip may not be the
    // one in hand.
    Weapon& weapon() const { return *hero->weaponModule()->currentWeapon(); }
    static void SetKey(Key key, bool down) { Run::Get<Input>().SetKey(key, down); }

    void Equip(const std::string& id) const {
        hero->weaponModule()->SetWeapon(Run::Get<Assets>().Load<WeaponConfig>("configs/weapons/" + id));
    }

    /// A sturdy enemy that stands still, so far from the hero's home.
    Ref<Enemy> Target(float x, float z, const std::string& kind = "imp") {
        const Ref<Enemy> enemy = Spawn("template: templates/enemies/" + kind)->Find<Enemy>();
        enemy->GetObject()->SetPosition(Home + Vec3(x, 0, z));
        enemy->Hold(&listener);
        enemy->healthModule()->SetHealthMaxAndCurrent(TargetHealth);
        return enemy;
    }

    static int HitsOn(const Ref<Enemy>& enemy) { return enemy->healthModule()->onDamage.dispatchCount(); }

    /// A thin wall across the hero's way north.
    Ref<SceneObject> Cover(float z) {
        // The box reaches from the ground to a height of 1.2 and one unit to either side of the
        // hero's line.
        const Ref<SceneObject> cover =
            Spawn("components: [BoxCollider: {layer: Obstacle, center: [0, 0.6, 0], size: [2, 1.2, 0.2]}]");
        cover->SetPosition(Home + Vec3(0, 0, z));
        return cover;
    }

    template <class T>
    void Raise(ModifiedValue<T>& stat, T by) {
        stat.AddModifier(&listener, ModifierOf<T>(by, NumericAction::Add));
    }

    template <class T>
    void Set(ModifiedValue<T>& stat, T value) {
        // The difference from the start value is added, so a start of 3 and a value of 5 add 2.
        // The result equals the value only while no other modifier is on the stat.
        Raise(stat, value - stat.startValue());
    }

    Ref<PlayerView> hero;
};

}  // namespace GameCore
