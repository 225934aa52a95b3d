/*
 * Fires single bullets at enemies placed by Target and counts whom they hit. FireOnce opens the
 * weapon for one shot and blocks it again, and HitsOfOneShot follows that bullet until its isTook
 * flag clears, then reports the new hits per enemy. Hits accumulate over a test, so only
 * differences are compared when targets are used again.
 */
#include "tests/game/character/HeroTest.h"

namespace GameCore {
namespace {

using testing::Each;
using testing::ElementsAre;

class Bullets : public HeroTest {
protected:
    /// Lets one bullet leave, and holds the rest back.
    Ref<BulletBase> FireOnce() {
        Ref<BulletBase> bullet;
        // Subscribed before shooting is unblocked, so the first shot cannot be missed.
        weapon().onShotBullet.Once(&listener, [&](Ref<BulletBase> shot) { bullet = shot; });
        weapon().UnblockShooting(&listener);
        if (!RunUntil([&] { return static_cast<bool>(bullet); })) throw std::runtime_error("Nothing was fired.");
        weapon().BlockShooting(&listener);
        return bullet;
    }

    /// How often one bullet hits each of the enemies.
    std::vector<int> HitsOfOneShot(const std::vector<Ref<Enemy>>& enemies) {
        std::vector<int> hits;
        // Starts from the negative of the earlier count: with 2 hits before and 3 after, -2 + 3
        // gives 1.
        for (const Ref<Enemy>& enemy : enemies) hits.push_back(-HitsOn(enemy));
        const Ref<BulletBase> bullet = FireOnce();
        EXPECT_TRUE(RunUntil([&] { return !bullet->isTook; }, 5));
        for (std::size_t i = 0; i < enemies.size(); ++i) hits[i] += HitsOn(enemies[i]);
        return hits;
    }
};

TEST_F(Bullets, ABulletHitsAsManyAsItMayAndPiercingOnesHitAll) {
    const std::vector row{Target(0, 2), Target(0, 3.5f), Target(0, 5), Target(0, 6.5f)};
    EXPECT_THAT(HitsOfOneShot(row), ElementsAre(1, 0, 0, 0));
    // Raises the limit from one target to two, so the second enemy in the row is now hit as well.
    Raise(weapon().maxTargets(), 1);
    EXPECT_THAT(HitsOfOneShot(row), ElementsAre(1, 1, 0, 0));
    for (const char* id : {"rifle", "cannon"}) {
        Equip(id);
        EXPECT_THAT(HitsOfOneShot(row), Each(1)) << id;
    }
}

TEST_F(Bullets, AShotAtAnEnemyOfAnyHeightStaysLevelForThoseBehind) {
    for (const char* kind : {"slime", "knight"}) {
        const Ref<Enemy> enemy = Target(0, 1.5f, kind);
        EXPECT_NEAR(FireOnce()->GetObject()->Forward().y, 0, 0.05f) << kind;
        // Takes this enemy out of the way before the next kind is placed at the same spot.
        enemy->GetObject()->SetActive(false);
        Seconds(1);
    }
}

TEST_F(Bullets, TheShotgunFansOutAfreshWithEveryShot) {
    Equip("shotgun");
    const std::vector line{Target(0, 4.5f), Target(-1.4f, 4.6f), Target(1.4f, 4.6f)};
    // More shots than the pool has bullets.
    for (int shot = 0; shot <= weapon().bulletsAmount().Value(); ++shot) {
        const std::vector<int> hits = HitsOfOneShot(line);
        EXPECT_THAT(hits, Each(testing::Gt(0)));
        // Five hits in total with at least one on each enemy, for example 3, 1 and 1.
        EXPECT_EQ(hits[0] + hits[1] + hits[2], 5);
    }
}

TEST_F(Bullets, ABulletWhoseTargetDiesFliesOnAndGoesBackToItsPool) {
    const Ref<Enemy> doomed = Target(0, 4);
    const Ref<Enemy> behind = Target(0, 6);
    const Ref<BulletBase> bullet = FireOnce();
    doomed->healthModule()->Damage(TargetHealth);
    EXPECT_TRUE(RunUntil([&] { return !bullet->isTook; }, 2));
    // The bullet may hit only one target, so this hit shows that the enemy already dead did not
    // use it up.
    EXPECT_EQ(HitsOn(behind), 1);
}

}  // namespace
}  // namespace GameCore
