/*
 * Lets the base player act first, then plays random pranks with a second finger. One prank runs at
 * a time: a new one waits until the finger is free and the pause timer is due. A double tap is
 * spread over two turns through _secondTap, which also shortens the pause between them.
 */
#include "tests/playtest/players/Monkey.h"

#include "engine/ui/TouchRouter.h"
#include "game/cheats/OpenCheatPanelPattern.h"
#include "tests/playtest/senses/Buttons.h"

namespace Playtest {
namespace {

enum class Prank { Drag, TapAnywhere, Tap, DoubleTap, Count };

constexpr float LongestRestSeconds = 2.5f;
constexpr float LongestDoubleTapGap = 0.4f;
constexpr Vec2 DragSeconds{0.05f, 0.8f};

/// Cheats would take currency without goods, and end levels that were never played.
bool OpensCheats(Vec2 point) {
    const Ref<Control> control = TouchRouter::HitAt(point).control;
    return control && control->GetObject()->FindInParents<OpenCheatPanelPattern>();
}

}  // namespace

void Monkey::Update() {
    Player::Update();
    _finger.Update();
    if (_finger.IsBusy() || !_nextPrank.IsDue()) return;

    if (const std::optional<Vec2> point = std::exchange(_secondTap, std::nullopt)) {
        // Checked again, since a panel control may have come to lie there since the first tap.
        if (!OpensCheats(*point)) _finger.Tap(*point);
    } else {
        PlayPrank();
    }
    // PlayPrank may just have set _secondTap, so this must come after it: the gap is then at most
    // 0.4 seconds, not 2.5.
    _nextPrank.Set(random.Range(0.0f, _secondTap ? LongestDoubleTapGap : LongestRestSeconds));
}

void Monkey::PlayPrank() {
    const auto prank = static_cast<Prank>(random.Range(0, static_cast<int>(Prank::Count)));
    const Vec2 point = prank == Prank::Drag || prank == Prank::TapAnywhere ? AnyPoint() : AnyTarget();
    if (OpensCheats(point)) return;

    if (prank == Prank::Drag) {
        const Vec2 end = AnyPoint();
        _finger.Drag(point, end, random.Range(DragSeconds.x, DragSeconds.y));
    } else {
        _finger.Tap(point);
    }
    if (prank == Prank::DoubleTap) _secondTap = point;
}

Vec2 Monkey::AnyPoint() {
    return {random.Range(0.0f, Screen::Size().x), random.Range(0.0f, Screen::Size().y)};
}

Vec2 Monkey::AnyTarget() {
    const std::vector<Ref<Button>> buttons = Touchable(SceneReader::Shown<Button>());
    // The dereference holds because Touchable kept only buttons that have a touch point.
    return buttons.empty() ? AnyPoint() : *TouchPointOf(AnyOf(buttons, random));
}

}  // namespace Playtest
