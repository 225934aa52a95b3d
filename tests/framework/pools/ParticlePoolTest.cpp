/*
 * Plays pooled particle effects and checks where they appear and when their items return to the
 * pool.
 */
#include "framework/pools/ParticlePool.h"

#include "tests/support/RunTest.h"

namespace Vormex {
namespace {

class ParticlePools : public Testing::RunTest {
protected:
    Ref<SceneObject> holder = LoadScene(R"(
        components:
          - ParticlePool:
              positionDelta: [0, 1, 0]
              particlePool:
                parent: .
                template: {components: [ParticleItem, ParticleSystem: {duration: 1, lifetime: [1, 2], burst: 1}]})");
};

TEST_F(ParticlePools, AnEffectPlayedInTheWorldStaysThereAndComesBackEvenInAPause) {
    Time::SetScale(0);
    The<ParticlePool>()->PlayInWorld({3, 0, 0});
    holder->SetPosition({9, 9, 9});
    const Ref<ParticleItem> item = The<ParticleItem>();
    Seconds(1.4f);
    // The place is the requested one plus the pool's delta of 1 in y, and the moved holder doesn't
    // drag it along.
    EXPECT_EQ(item->GetObject()->Position(), Vec3(3, 1, 0));
    Seconds(0.2f);
    EXPECT_FALSE(item->isTook);
    EXPECT_EQ(item->GetObject()->Parent(), holder.Get());
}

TEST_F(ParticlePools, AnItemWaitsForItsLastParticleCountedFromItsLatestPlay) {
    const Ref<ParticleItem> item = The<ParticlePool>()->pool().Get();
    item->Play();
    Seconds(1);
    item->Play();
    Seconds(2.9f);
    // An item is held for the duration of 1 plus the longest lifetime of 2, so 3 s from the second
    // play. Counting from the first play would have returned it a second earlier.
    EXPECT_TRUE(item->isTook);
    Seconds(0.2f);
    EXPECT_FALSE(item->isTook);
}

}  // namespace
}  // namespace Vormex
