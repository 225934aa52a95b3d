#include "game/boss/BossEnemy.h"

#include "game/boss/BossAngryAnim.h"
#include "game/boss/BossHealthBar.h"

namespace GameCore {

REGISTER_TYPE(BossEnemy);
REGISTER_TYPE(BossSpawnFx);

void BossEnemy::Describe(Fields& fields) {
    fields.Required("bossAngryAnim", _bossAngryAnim);
}

Ref<BossAngryAnim> BossEnemy::bossAngryAnim() const {
    return _bossAngryAnim;
}

void BossSpawnFx::Describe(Fields& fields) {
    fields.Required("bossAngryAnim", _bossAngryAnim);
    fields.Required("bossName", _bossName);
}

void BossSpawnFx::OnDisable() {
    EnemyModule::OnDisable();
    // The pool may bring the same boss out again in a later room.
    _isIntroduced = false;
}

void BossSpawnFx::OnLateFrame() {
    if (std::exchange(_isIntroduced, true)) return;
    _bossAngryAnim->AngryEffect();
    _bossAngryAnim->onEnd.Once(this, [this] {
        // Bullets that were on their way may have killed it during the roar.
        if (!enemy()->isDead() && GetObject()->IsActiveInHierarchy()) bossHealthBar->SetBoss(enemy(), _bossName);
    });
}

}  // namespace GameCore
