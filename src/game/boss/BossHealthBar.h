#pragma once

#include "game/Game.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace GameCore {

class ConfigurableHealthBar;
class Enemy;

/// The boss's name and health on the HUD, out of sight until there is a boss.
class BossHealthBar : public InjectableMono {
public:
    void Describe(Fields& fields) override;

    /// The latest one, also after its death.
    Ref<Enemy> boss() const;
    void SetBoss(Ref<Enemy> enemyBoss, std::string bossName);

    TheSignal<> onSetBoss;

protected:
    void OnInject() override;

private:
    Ref<ConfigurableHealthBar> _configurableHealthBar;
    Ref<Text> _titleText;
    Ref<Enemy> _boss;
};

}  // namespace GameCore
