/*
 * Rewrites the health text whenever the bar on the same object reports a change. Refresh reads the
 * module's current values and either writes them at once or starts a routine that counts towards
 * them. The number on display is remembered, so an interrupted count continues from there.
 */
#include "game/character/HealthBarTextUpdater.h"

#include "engine/ui/Text.h"
#include "game/Wiring.h"
#include "game/character/HealthBar.h"
#include "game/character/HealthModule.h"

namespace GameCore {

REGISTER_TYPE(HealthBarTextUpdater);

namespace {
constexpr float ShortestTickDelay = 0.001f;
}  // namespace

void HealthBarTextUpdater::Describe(Fields& fields) {
    fields.Optional("healthText", _healthText);
    fields.Optional("animateTextUpdates", _animateTextUpdates);
    fields.Optional("textTickDelay", _textTickDelay).AtLeast(0);
}

void HealthBarTextUpdater::Check(const Checker& check) {
    CheckFound(check, _healthBar);
}

void HealthBarTextUpdater::OnEnable() {
    if (!_healthText) {
        SetEnabled(false);
        return;
    }
    _healthBar->onChange.On(this, &HealthBarTextUpdater::Refresh);
    // Catches up with changes made while this component was not subscribed.
    Refresh();
}

void HealthBarTextUpdater::OnDisable() {
    _healthBar->onChange.Off(this, &HealthBarTextUpdater::Refresh);
    _textUpdateRoutine.Stop();
}

void HealthBarTextUpdater::Refresh() {
    // Only one count may write the text, so the old one ends before new values are read.
    _textUpdateRoutine.Stop();
    const Ref<HealthModule> health = _healthBar->currentHealthModule();
    if (!health) {
        _healthText->text.clear();
        _displayedAmount = 0;
        return;
    }

    // Rounds down, so 36.9 shows as 36, and anything negative shows as 0.
    const int current = std::max(FloorToInt(health->amount()), 0);
    const int maximum = std::max(FloorToInt(health->maxHealthAmount()), 0);
    if (_animateTextUpdates && GetObject()->IsActiveInHierarchy()) {
        _textUpdateRoutine = StartRoutine(CountTo(current, maximum));
    } else {
        SetText(current, maximum);
    }
}

Routine HealthBarTextUpdater::CountTo(int target, int maximum) {
    while (_displayedAmount != target) {
        SetText(_displayedAmount + (target > _displayedAmount ? 1 : -1), maximum);
        // Delays of a millisecond or less advance one point per frame instead.
        co_await (_textTickDelay > ShortestTickDelay ? WaitSeconds(_textTickDelay) : NextFrame());
    }
    // From 40 to 37 the loop has already written 39, 38 and 37. This write matters when only the
    // maximum changed and the loop never ran.
    SetText(target, maximum);
}

void HealthBarTextUpdater::SetText(int current, int maximum) {
    _displayedAmount = current;
    _healthText->text = fmt::format("{}/{}", current, maximum);
}

}  // namespace GameCore
