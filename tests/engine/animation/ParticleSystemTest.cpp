/*
 * Spawns particle systems from short pieces of data, lets frames pass, and checks what they hand
 * to a draw list. Drawn() builds a new list from all registered drawables, so it also counts what
 * an earlier round of the same test left behind. That is why the rounds below switch their system
 * or object off before the next one measures.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/render/DrawList.h"
#include "tests/support/RunTest.h"

namespace Engine {
namespace {

class Particles : public Testing::RunTest {
protected:
    Ref<ParticleSystem> Add(const std::string& fields, const std::string& children = "") {
        return Spawn("{components: [ParticleSystem: {" + fields + "}], children: [" + children + "]}")
            ->Find<ParticleSystem>();
    }

    static DrawList Drawn() {
        DrawList list;
        for (Drawable* drawable : Drawable::All()) drawable->Submit(list);
        return list;
    }
};

TEST_F(Particles, BurstOnceWhereTheyStandAtTheEndOfTheFrameAndLeaveTheGamesChanceAlone) {
    // This copy is taken before anything spawns. The last line draws once from the game's source
    // and once from the copy, and the two agree only if the particles took no number from the
    // game's source.
    RandomSource untouched = Run::Current().random;
    const Ref<ParticleSystem> system = Add("burst: 3, lifetime: 0.2, duration: 0.1",
                                           "{name: Bits, components: [ParticleSystem: {burst: 2, look: Chunk, "
                                           "playOnEnable: false}]}");
    system->Play();
    // The move comes after Play() but before a frame passes, so a puff at x = 5 shows that the
    // burst waits for the frame instead of leaving from the origin.
    system->GetObject()->SetPosition({5, 0, 0});
    Frames(2);
    ASSERT_EQ(Drawn().puffs.size(), 3u);
    EXPECT_EQ(Drawn().chunks.size(), 2u);
    EXPECT_EQ(Drawn().puffs[0].position, Vec3(5, 0, 0));
    Seconds(0.3f);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(Random::Value(), untouched.Range(0.0f, 1.0f));
}

TEST_F(Particles, EmitAtTheirRateWhateverTheFrameRateUntilStoppedAndVanishWhenSwitchedOff) {
    const Ref<ParticleSystem> system = Add("rate: 25, loop: true, duration: 0.33, lifetime: 9");
    for (const int rate : {10, 144}) {
        frameSeconds = 1.0f / rate;
        // This makes two seconds at either frame rate, and 25 a second for two seconds gives 50.
        // The second after Stop() must add none, and a lifetime of 9 keeps the early ones alive
        // until the count.
        Frames(2 * rate);
        system->Stop();
        Frames(rate);
        EXPECT_NEAR(Drawn().puffs.size(), 50, 1);
        system->SetEnabled(false);
        // Nothing calls Play() in the second round, so switching the system back on must also
        // start it again.
        system->SetEnabled(true);
        EXPECT_TRUE(Drawn().puffs.empty());
    }
}

TEST_F(Particles, FlyFallAndFadeAndOnlyLocalOnesAreCarriedAlong) {
    for (const bool local : {false, true}) {
        const Ref<SceneObject> object =
            Add(fmt::format("local: {}, ", local) +
                "burst: 1, lifetime: 2, direction: [0, 0, 1], spread: 0, speed: 3, gravity: 4, size: 1, "
                "sizeOverLife: {0: 1, 1: 3}, colorOverLife: {0: white, 1: white 0}")
                ->GetObject();
        object->SetRotation(Euler({0, 90, 0}));
        // The particle is born in this frame, at the origin, so that the move after it tells local
        // particles from the others.
        Frames();
        object->SetPosition({0, 0, 7});
        Frames(60);
        const Puff puff = Drawn().puffs.at(0);
        // After one second the forward direction, turned 90 degrees about y, has carried the puff
        // 3 along x, and gravity has pulled it down by 4 / 2 = 2. Halfway through its life of 2,
        // the size from 1 to 3 stands at 2 and the alpha at 0.5.
        EXPECT_LT(Distance(puff.position, {3, -2, local ? 7 : 0}), 1e-3);
        EXPECT_NEAR(puff.diameter, 2, 1e-3);
        EXPECT_NEAR(puff.color.a, 0.5, 1e-3);
        object->SetActive(false);
    }
}

TEST_F(Particles, OfTheGamesEffectsAreGoneBeforeAPoolTakesThemBack) {
    constexpr float PoolsGrace = 0.5f;
    Assets& assets = Run::Get<Assets>();
    for (const char* name :
         {"muzzle_flash", "hit_spark", "bullet_pop", "enemy_prespawn", "enemy_spawn", "enemy_death", "enemy_vanish",
          "heal", "armor", "weapon_pickup", "item_appear", "chest_burst", "dust", "roar"}) {
        const auto effect = Instantiate(assets.LoadTemplate(std::string("templates/effects/") + name));
        const Ref<ParticleSystem> root = effect->Find<ParticleSystem>();
        root->Play();
        Frames(3);
        EXPECT_FALSE(Drawn().puffs.empty()) << name;
        // A particle that lives 0.3 seconds is given 0.3 here, but one that lives 2 is given just
        // 0.5, so an effect that outlasts the grace is still playing and fails.
        Seconds(root->Duration() + std::min(PoolsGrace, root->MaxStartLifetime()));
        for (const auto& system : effect->FindAllInChildren<ParticleSystem>()) {
            EXPECT_FALSE(system->IsPlaying()) << system->GetObject()->Path();
        }
        effect->SetActive(false);
    }
}

}  // namespace
}  // namespace Engine
