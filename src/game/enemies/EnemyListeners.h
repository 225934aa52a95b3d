#pragma once

#include "game/enemies/EnemyModule.h"

namespace GameCore {

/// Hears the health that its enemy loses.
class EnemyDamageListener : public EnemyModule {
protected:
    virtual void OnDamaged(float damage) = 0;
    Listeners GetListeners() override;
};

/// Hears its enemy die, and come back to life on the way to its pool.
class EnemyDeathListener : public EnemyModule {
protected:
    virtual void OnDied() = 0;
    virtual void OnRevived() = 0;
    Listeners GetListeners() override;
    void OnDisable() override;
};

/// Hears the phases of its enemy's attacks.
class EnemyAttackListener : public EnemyModule {
protected:
    virtual void OnAttackStarted() = 0;
    virtual void OnAttackCompleted() = 0;
    virtual void OnAttackEnded() = 0;
    Listeners GetListeners() override;
};

}  // namespace GameCore
