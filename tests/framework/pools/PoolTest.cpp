/*
 * Checks how pools fill, hand out, take back and dispose of copies, and how a storage reports its
 * entries. Token is a pool item that logs its take and return calls, so a test can read their
 * order from a string. Copies wait in a queue: the one returned longest ago is handed out first,
 * and a new one is made when the queue is empty. Timed pools are tested with delays that are still
 * pending when the pool or the taker changes.
 */
#include "framework/pools/Pool.h"

#include "framework/pools/ItemsStorage.h"
#include "framework/pools/ManualPool.h"
#include "framework/widgets/CanvasAnimateItem.h"
#include "tests/support/RunTest.h"

namespace Vormex {
namespace {

class Token : public Component, public IPoolItem<Token> {
public:
    // Logs whether the object was already active, which would mean that the pool switched it on
    // before telling it.
    void TakeItem() override { calls += GetObject()->IsActiveSelf() ? "take while on " : "take "; }
    void ReturnItem() override { calls += "return "; }

    std::string calls;
    Injected<Container> container{this};
};
REGISTER_TYPE(Token);

class Pools : public Testing::RunTest {
protected:
    Ref<SceneObject> scene = LoadScene("name: Scene");
    // The original is a template outside the scene, so searches for tokens find copies and not
    // this one.
    Ref<Token> original = Run::Get<Assets>().TemplateFromText("components: [Token]")->Find<Token>();
};

TEST_F(Pools, FillOnFirstUseGrowWhenEmptyAndHandOutTheLongestWaiting) {
    std::vector<Ref<Token>> made;
    SimplePool<Token> pool(original, 2, scene, [&](int, Ref<Token> copy) { made.push_back(copy); });
    const Ref<Token> first = pool.Get();
    // Each fresh copy passes through a return before it waits in the pool, hence two signals and a
    // first entry of "return" in the log.
    EXPECT_EQ(pool.onReturn.dispatchCount(), 2);
    EXPECT_EQ(first->calls, "return take ");
    EXPECT_TRUE(first->isTook && first->IsActiveAndEnabled());
    EXPECT_FALSE(first->container);

    first->pool->Return(first);
    // The second return of the same copy must be ignored, or it would wait twice and be handed to
    // two takers.
    pool.Return(first);
    EXPECT_FALSE(first->isTook || first->IsActiveAndEnabled());
    const std::vector taken{pool.Get(), pool.Get(), pool.Get()};
    ASSERT_EQ(made.size(), 3u);
    // The unused copy has waited longer than the one just returned. The third Get finds the queue
    // empty and makes a new copy.
    EXPECT_EQ(taken, (std::vector{made[1], made[0], made[2]}));
}

TEST_F(Pools, ACopyIsAlwaysBackInPlaceWhenItIsHandedOut) {
    SimplePool<Token> pool(original, 1, scene);
    pool.Initialize(Resolve<Container>());
    pool.resetTransform = pool.disableOnReturn = false;
    const Ref<Token> token = pool.Get();
    EXPECT_TRUE(token->container);
    SceneObject& object = *token->GetObject();
    object.SetParent({});
    object.SetLocalPosition(Axis::Up);
    // With both options off, a return leaves the object active and where it is. Parent and
    // position are put right by the next Get.
    pool.Return(token);
    EXPECT_TRUE(object.IsActiveSelf());
    EXPECT_EQ(object.LocalPosition(), Axis::Up);

    EXPECT_EQ(pool.Get(), token);
    EXPECT_EQ(object.Parent(), scene.Get());
    EXPECT_EQ(object.LocalPosition(), Vec3(0));
}

TEST_F(Pools, DestroyedCopiesAreSkippedAndNoTemplateGivesNothing) {
    SimplePool<Token> pool(original, 0, {});
    // SpawnItem leaves a waiting copy whose object is then destroyed. Get must pass over it and
    // make a new one.
    Destroy(Ref(pool.SpawnItem()->GetObject()));
    Frames();
    EXPECT_TRUE(pool.Get());
    EXPECT_FALSE(SimplePool<Token>({}, 3, scene).Get());
}

TEST_F(Pools, AManualPoolFillsOverTimeAndDisposesOnlyItsFreeCopies) {
    ManualPool<Token> pool(original, 3, scene);
    bool filled = false;
    pool.Initialize(false);
    pool.SpawnInstancesDelayed(1, [&] { filled = true; });
    // This pool dies at the end of the statement, and its pending spawns must die with it.
    // Otherwise more than two tokens would exist after 2.5 s.
    std::make_unique<ManualPool<Token>>(original, 3, scene)->SpawnInstancesDelayed(1);
    Seconds(2.5f);
    EXPECT_EQ(All<Token>().size(), 2u);
    Seconds(1);
    EXPECT_TRUE(filled);

    const Ref<Token> kept = pool.Get();
    pool.Dispose();
    Frames();
    EXPECT_THAT(All<Token>(Inactive::Skipped), testing::ElementsAre(kept));
    // Inactive copies are counted here too, so the two free ones are really destroyed and not just
    // hidden, while the taken one lives on.
    EXPECT_EQ(All<Token>().size(), 1u);
}

TEST_F(Pools, AFlyingItemReturnsInRealTimeButNotForAnEarlierTaker) {
    Spawn(R"(components:
      - CanvasAnimateItemPool:
          returnDelay: 1
          pool: {size: 1, template: {components: [RectTransform, CanvasGroup, CanvasAnimateItem]}})");
    const auto pool = The<CanvasAnimateItemPool>();
    Time::SetScale(0);
    const auto item = pool->Get(true);
    item->canvasGroup()->alpha = 0;
    // The return delay of 1 s runs although game time stands still, and the return also restores
    // the alpha.
    Seconds(1.1f);
    EXPECT_FALSE(item->isTook);
    EXPECT_EQ(item->canvasGroup()->alpha, 1);

    // This take starts a delayed return but is given back by hand. The same item then goes to a
    // new taker, from whom the old delay must not take it.
    pool->Return(pool->Get(true));
    EXPECT_EQ(pool->Get(false), item);
    Seconds(2);
    EXPECT_TRUE(item->isTook);
}

TEST_F(Pools, AStorageAnnouncesEveryEntryAndIgnoresEmptyOnes) {
    ItemsStorage<SceneObject> storage;
    storage.AddRange({scene, nullptr, scene});
    EXPECT_EQ(storage.onItemAdded.dispatchCount(), 2);
    EXPECT_TRUE(storage.Remove(scene));
    EXPECT_FALSE(storage.Remove(original->GetObject()));
    EXPECT_EQ(storage.Count(), 1);
    storage.Clear();
    // Clear raises its own signal and no removal for the entry still inside. The one counted
    // removal comes from Remove, which dropped one of the two equal entries.
    EXPECT_EQ(storage.onItemRemoved.dispatchCount(), 1);
    EXPECT_EQ(storage.onCleared.dispatchCount(), 1);
}

}  // namespace
}  // namespace Vormex
