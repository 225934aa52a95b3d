#pragma once

#include "game/enemies/EnemyModule.h"

namespace GameCore {

class BossAngryAnim;
class BossHealthBar;

/// Marks an enemy as a boss, which roars again when its room changes phase.
class BossEnemy : public Component {
public:
    void Describe(Fields& fields) override;
    Ref<BossAngryAnim> bossAngryAnim() const;

private:
    Ref<BossAngryAnim> _bossAngryAnim;
};

/// Introduces a boss as it appears: first its roar, then its name and health on the HUD.
class BossSpawnFx : public EnemyModule {
public:
    void Describe(Fields& fields) override;

protected:
    void OnDisable() override;

private:
    void OnLateFrame() override;

    Ref<BossAngryAnim> _bossAngryAnim;
    std::string _bossName;
    Injected<BossHealthBar> bossHealthBar{this};
    bool _isIntroduced = false;
};

}  // namespace GameCore
