/*
 * Runs a think loop of about ten decisions a second that ends in thumb touches. Each thought takes
 * the first thing that applies: loading, popups, the menu, a hero who cannot move, a fight, and
 * last an errand. Button presses go through a shared reading timer, so a button is tapped only
 * after it has been looked at for a while.
 */
#include "tests/playtest/players/Player.h"

#include "game/stands/SelectItemPopUp.h"
#include "tests/playtest/players/Choices.h"
#include "tests/playtest/players/Monkey.h"

namespace Playtest {
namespace {

/// A little under a tenth of a second, so that rounding never adds a frame to it.
constexpr float ThoughtSeconds = 0.095f;
constexpr float ReadingSeconds = 1;
constexpr float ZonePatienceSeconds = 3;
constexpr float StepBackSeconds = 0.8f;

}  // namespace

std::unique_ptr<Player> Player::Create(PlayerKind kind, const SceneReader& scene, RandomSource& random) {
    if (kind == PlayerKind::Monkey) return std::make_unique<Monkey>(scene, random);
    return std::make_unique<Player>(scene, random, kind == PlayerKind::Idle ? Ambition::Lazy : Ambition::Eager);
}

void Player::Update() {
    _thumb.Update();
    // A tap in progress must finish first, or the next thought could lift it or steer over it.
    if (_thumb.IsBusy() || !_nextThought.IsDue()) return;
    _nextThought.Set(ThoughtSeconds);
    Think();
}

void Player::Think() {
    _intent = "watching";
    if (scene.IsLoading() || AnswerPopups()) return;
    if (scene.IsInMenu()) return UseMenu();
    if (!scene.CanHeroMove()) return _thumb.Lift();

    // Fight and errands both find their way on this map, so it is brought up to date before
    // either.
    _floor.Update();
    if (!Fight()) RunErrand(NextErrand(scene, _floor, _ambition));
}

bool Player::AnswerPopups() {
    std::vector<Ref<BasePopup>> popups = scene.OpenPopups();
    // Item choices belong to a stand and are answered in AwaitAnswerIn. Counted here, they would
    // stop the errand.
    std::erase_if(popups, [](const auto& popup) { return !!popup.template As<SelectItemPopUp>(); });
    if (popups.empty()) return false;

    _intent = "answering a popup";
    Ref<Button> button;
    for (const Ref<BasePopup>& popup : popups) {
        if (!button) button = Choices::InPopup(scene, popup, _ambition, random);
    }
    Press(button);
    return true;
}

void Player::UseMenu() {
    _intent = "in the menu";
    if (const Ref<Button> button = Choices::InMenu(scene, _ambition)) return Press(button);
    if (HasRead()) Walk(FromAbove(Axis::Forward));
}

bool Player::Fight() {
    if (!scene.IsInBattle()) return false;
    // A lazy player gets a zero direction, not an empty one, so the fight still counts as handled
    // and he stands still.
    const std::optional<Vec2> direction = _ambition == Ambition::Eager ? _fighter.Decide() : Vec2(0);
    if (!direction) return false;
    _intent = "fighting";
    Walk(*direction);
    return true;
}

void Player::RunErrand(const Errand& errand) {
    _intent = fmt::format("{} at ({:.1f}, {:.1f})", errand.name, errand.place.x, errand.place.y);
    if (!_steppingBack.IsDue()) return Walk(DirectionOr(scene.HeroPlace() - errand.place, -FromAbove(Axis::Forward)));

    if (errand.zone && Overlap(scene.HeroBody(), errand.zone->WorldShape())) return AwaitAnswerIn(errand);
    _waitingInZone.reset();
    Walk(_floor.WayTo(errand.place, errand.shunned));
}

void Player::AwaitAnswerIn(const Errand& errand) {
    if (!_waitingInZone) _waitingInZone.emplace(ZonePatienceSeconds);
    // After 3 seconds in the zone without leaving, the next thoughts walk away from it for 0.8
    // seconds, and then the errand is tried afresh.
    if (_waitingInZone->IsDue()) {
        _waitingInZone.reset();
        _steppingBack.Set(StepBackSeconds);
    }
    for (const Ref<BasePopup>& popup : errand.stand ? scene.OpenPopups() : std::vector<Ref<BasePopup>>()) {
        if (const Ref<Button> take = Choices::AtStand(popup)) return Press(take);
    }
    Walk(_floor.WayTo(errand.place));
}

void Player::Press(Ref<Button> button) {
    _thumb.Lift();
    // With no button to press, the reading starts over, so a later one gets its full second.
    if (!button) return _reading.reset();
    if (HasRead()) _thumb.Tap(button);
}

bool Player::HasRead() {
    if (!_reading) _reading.emplace(ReadingSeconds);
    if (!_reading->IsDue()) return false;
    _reading.reset();
    return true;
}

}  // namespace Playtest
