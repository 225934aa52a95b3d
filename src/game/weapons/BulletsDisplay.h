/*
 * Declares a weapon follower that turns two amounts into text. SetAmount does the writing and the
 * pulse, while a derived class can override FormatAmount to change only the wording.
 */
#pragma once

#include "game/weapons/WeaponFollower.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Vormex {
class Pulser;
}  // namespace Vormex

namespace GameCore {

/// The magazine's counter on the HUD: "7/12".
class BulletsDisplay : public WeaponFollower {
public:
    void Describe(Fields& fields) override;

    Ref<RectTransform> icon() const;
    void SetAmount(float amount, float maxAmount);

protected:
    virtual std::string FormatAmount(float amount, float maxAmount) const;
    void OnBuilt() override;
    Listeners Follow(Weapon& weapon) override;

private:
    void Update();

    Ref<RectTransform> _iconRect;
    Ref<Text> _amountText;
    // Without one the text still changes, but nothing pulses.
    Ref<Pulser> _pulseAnimation;
};

}  // namespace GameCore
