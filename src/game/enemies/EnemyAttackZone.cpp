/*
 * Draws an attack's wind-up from the signals of the attack above it. The start of the wind-up
 * calls Fill, which grows a disc to the attack's radius, and the end of that tween calls Flash,
 * which switches its own disc off when done. A block, a disable or the end of a dead enemy's
 * attack cuts this short through Hide.
 */
#include "game/enemies/EnemyAttackZone.h"

#include "game/Wiring.h"
#include "game/enemies/EnemyAttack.h"
#include "game/enemies/EnemyAttackModule.h"

namespace GameCore {

REGISTER_TYPE(EnemyAttackZone);

namespace {
constexpr float FlashUpSeconds = 0.1f;
constexpr float FlashDownSeconds = 0.35f;
}  // namespace

void EnemyAttackZone::Describe(Fields& fields) {
    fields.Required("discTarget", _discTarget);
    fields.Required("discFillment", _discFillment);
    fields.Required("discBlick", _discBlick);
    fields.Optional("blickColor", _blickColor);
}

void EnemyAttackZone::Check(const Checker& check) {
    CheckFound(check, _attack);
    for (const Ref<Disc>& disc : {_discTarget, _discFillment, _discBlick}) {
        // If this component sat inside a disc's object, hiding that disc would switch the
        // component off as well.
        check.That(!GetObject()->IsInside(*disc->GetObject()), "each disc needs an object that can be switched off");
    }
}

void EnemyAttackZone::OnInject() {
    // Kept because Flash fades the disc to clear, and Fill needs the first color again for the
    // next attack.
    _colorDiscBlick = _discBlick->color;
    _discTarget->radius = _attack->collider()->Radius();
    _discBlick->radius = _discTarget->radius;
    Hide();
}

Listeners EnemyAttackZone::GetListeners() {
    return {_attack->onAttackPreLoad.On(this, &EnemyAttackZone::Fill),
            _attack->onAttackEnded.On(this, &EnemyAttackZone::HideIfDead),
            _attack->enemy()->attackModule()->blocker.onBlock.On(this, &EnemyAttackZone::Hide)};
}

void EnemyAttackZone::OnDisable() {
    InjectableMono::OnDisable();
    Hide();
}

void EnemyAttackZone::Fill() {
    ShowWindUp(true);
    _discBlick->color = _colorDiscBlick;
    _discFillment->radius = 0;
    _fillTween.Kill();
    // Growing over timePreload makes the disc full when the blow is due: a preload of 0.8 seconds
    // and a radius of 3 give 1.5 after 0.4 seconds if the growth is even.
    _fillTween = Tween::Member(_discFillment, &Disc::radius, _attack->collider()->Radius(), _attack->timePreload());
    _fillTween.Link(this).OnComplete([this] { Flash(); });
}

void EnemyAttackZone::Flash() {
    ShowWindUp(false);
    _discBlick->GetObject()->SetActive(true);
    _flashSequence.Kill();
    _flashSequence = Tween::Sequence(this)
                         .Append(Tween::Member(_discBlick, &Disc::color, _blickColor, FlashUpSeconds))
                         .Append(Tween::Member(_discBlick, &Disc::color, Colors::Clear, FlashDownSeconds))
                         .OnComplete([this] { _discBlick->GetObject()->SetActive(false); });
}

void EnemyAttackZone::Hide() {
    // The tweens go first: a fill left running would complete later and flash a disc that was just
    // hidden.
    _fillTween.Kill();
    _flashSequence.Kill();
    ShowWindUp(false);
    _discBlick->GetObject()->SetActive(false);
}

void EnemyAttackZone::HideIfDead() {
    // A living enemy's attack may end while the flash still plays, and that flash is left to
    // finish by itself.
    if (_attack->enemy()->isDead()) Hide();
}

void EnemyAttackZone::ShowWindUp(bool shown) {
    _discTarget->GetObject()->SetActive(shown);
    _discFillment->GetObject()->SetActive(shown);
}

}  // namespace GameCore
