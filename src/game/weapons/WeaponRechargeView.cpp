/*
 * Shows a bar that fades in, fills evenly over the weapon's recharge time and fades out. A new
 * recharge kills the running sequence and starts from empty, and a change of weapon hides the bar
 * at once.
 */
#include "game/weapons/WeaponRechargeView.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace GameCore {

REGISTER_TYPE(WeaponRechargeView);

namespace {
constexpr float FadeSeconds = 0.15f;
}  // namespace

void WeaponRechargeView::Describe(Fields& fields) {
    fields.Required("fill", _fill);
    fields.Required("canvasGroup", _canvasGroup);
}

void WeaponRechargeView::Check(const Checker& check) {
    // Hide switches the canvasGroup's object off. A view inside it would be switched off as well
    // and miss the next recharge.
    check.That(!GetObject()->IsInside(*_canvasGroup->GetObject()),
               "its canvasGroup needs an object that can be switched off");
}

Listeners WeaponRechargeView::Follow(Weapon& weapon) {
    Hide();
    return {weapon.onRecharge.On(this, &WeaponRechargeView::OnRecharge)};
}

void WeaponRechargeView::OnRecharge() {
    _sequence.Kill();
    _canvasGroup->GetObject()->SetActive(true);
    _canvasGroup->alpha = 0;
    _fill->fillAmount = 0;
    const Tween fill = Tween::Member(_fill, &Image::fillAmount, 1.0f, currentWeapon()->rechargeTime());
    // The fill is joined to the first fade, so both start together and the last fade waits for the
    // longer one. A recharge of 2 seconds takes 2.15 in all, one of 0.1 seconds takes 0.3.
    _sequence = Tween::Sequence(this)
                    .Append(UiTween::Fade(_canvasGroup, 1, FadeSeconds))
                    .Join(fill.Ease(Ease::Linear))
                    .Append(UiTween::Fade(_canvasGroup, 0, FadeSeconds))
                    .OnComplete([this] { Hide(); });
}

void WeaponRechargeView::Hide() {
    _sequence.Kill();
    _canvasGroup->GetObject()->SetActive(false);
}

}  // namespace GameCore
