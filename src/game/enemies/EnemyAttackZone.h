#pragma once

#include "engine/render/Disc.h"
#include "engine/tween/Tween.h"
#include "game/Game.h"

namespace GameCore {

class EnemyAttack;

/// The telegraph of an attack: a disc on the floor that fills during the wind-up and flashes at the blow.
class EnemyAttackZone : public InjectableMono {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

protected:
    void OnInject() override;
    Listeners GetListeners() override;
    void OnDisable() override;

private:
    void Fill();
    void Flash();
    void Hide();
    void HideIfDead();
    void ShowWindUp(bool shown);

    Ref<Disc> _discTarget;
    Ref<Disc> _discFillment;
    Ref<Disc> _discBlick;
    Color _blickColor;
    InParents<EnemyAttack> _attack{this};
    Color _colorDiscBlick;
    Tween _fillTween;
    Tween _flashSequence;
};

}  // namespace GameCore
