#include "game/enemies/SpawnEffect.h"

#include "engine/tween/Tween.h"
#include "framework/pools/ParticlePool.h"
#include "game/character/HealthModule.h"
#include "game/enemies/Enemy.h"

namespace GameCore {

REGISTER_TYPE(SpawnEffect);

namespace {

struct Stretch {
    float height;
    float seconds;
};

constexpr float FirstHeight = 0.5f;
constexpr Stretch Stretches[] = {{0, 0.07f}, {1.5f, 0.14f}, {0.75f, 0.07f}, {1, 0.07f}};

}  // namespace

void SpawnEffect::Describe(Fields& fields) {
    fields.Optional("preSpawnParticle", _preSpawnParticle);
    fields.Required("preSpawnDelay", _preSpawnDelay).AtLeast(0);
    fields.Optional("spawnParticle", _spawnParticle);
}

void SpawnEffect::ApplyEffect(Ref<Enemy> enemy, float scale) {
    if (enemy->config()->skipPrespawn) {
        Appear(enemy, scale);
        return;
    }
    if (_preSpawnParticle) _preSpawnParticle->Play(enemy->GetObject()->Position());
    enemy->GetObject()->SetActive(false);

    const Tween wait = Tween::DelayedCall(this, _preSpawnDelay, [=, this] { Appear(enemy, scale); }).Link(enemy);
    // An enemy that is killed while it is hidden never appears.
    const SignalHandle deathWatch = enemy->healthModule()->onDie.On(this, [wait] { wait.Kill(); });
    wait.OnKill([deathWatch] { deathWatch->Off(); });
}

void SpawnEffect::Appear(Ref<Enemy> enemy, float scale) {
    const Ref<SceneObject> body = enemy->GetObject();
    if (_spawnParticle) _spawnParticle->Play(body->Position());
    enemy->BlockBecomeTarget(this);
    enemy->Hold(this);
    body->SetActive(true);
    // The squash and stretch is about the size that the enemy's template gives it, which a pooled enemy no longer
    // has: it shrank away when it last died.
    const Vec3 size = enemy->config()->enemyTemplate->GetObject()->LocalScale() * scale;
    body->SetLocalScale(Vec3(1, FirstHeight, 1) * size);

    const Tween sequence = Tween::Sequence(body).Link(this);
    for (const Stretch& stretch : Stretches) {
        sequence.Append(Tween::Scale(body, Vec3(1, stretch.height, 1) * size, stretch.seconds));
    }
    sequence.OnComplete([this, enemy] {
        enemy->Release(this);
        enemy->UnblockBecomeTarget(this);
    });
}

}  // namespace GameCore
