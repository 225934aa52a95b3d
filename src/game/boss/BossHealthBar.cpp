#include "game/boss/BossHealthBar.h"

#include "engine/ui/Text.h"
#include "game/character/HealthBar.h"
#include "game/character/HealthModule.h"
#include "game/enemies/Enemy.h"

namespace GameCore {

REGISTER_TYPE(BossHealthBar);

void BossHealthBar::Describe(Fields& fields) {
    fields.Required("configurableHealthBar", _configurableHealthBar);
    fields.Required("titleText", _titleText);
}

Ref<Enemy> BossHealthBar::boss() const {
    return _boss;
}

void BossHealthBar::SetBoss(Ref<Enemy> enemyBoss, std::string bossName) {
    _boss = enemyBoss;
    _configurableHealthBar->GetObject()->SetActive(true);
    // A pooled boss brings back the very module whose death faded the bar out, so that has to be let go first.
    _configurableHealthBar->SetHealthModule(nullptr);
    _configurableHealthBar->SetHealthModule(enemyBoss->healthModule());
    _titleText->text = std::move(bossName);
    onSetBoss.Dispatch();
}

void BossHealthBar::OnInject() {
    _configurableHealthBar->GetObject()->SetActive(false);
}

}  // namespace GameCore
