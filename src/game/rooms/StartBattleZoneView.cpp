/*
 * Reacts to the character entering the zone: listeners are told first, then the character slides
 * onto the spot while the zone pops away.
 */
#include "game/rooms/StartBattleZoneView.h"

#include "engine/physics/Collider.h"
#include "game/character/PlayerView.h"
#include "game/rooms/Pop.h"

namespace GameCore {

REGISTER_TYPE(StartBattleZoneView);

Tween PlaceCharacter(const PlayerView& player, const SceneObject& spot) {
    constexpr float Seconds = 0.25f;
    // In the terms of the character's parent, so that the spot stays the goal while the location turns.
    const SceneObject* parent = player.GetObject()->Parent();
    const Vec3 position = parent ? parent->InverseTransformPoint(spot.Position()) : spot.Position();
    // The turn is joined to the slide instead of appended, so both run together within the same
    // quarter second.
    return Tween::Sequence(player.GetObject())
        .Append(Tween::LocalMove(player.GetObject(), position, Seconds))
        .Join(Tween::Rotate(player.rotateModel(), spot.Rotation(), Seconds));
}

void StartBattleZoneView::Describe(Fields& fields) {
    fields.Required("visible", _visible);
}

void StartBattleZoneView::OnPlayerEnter() {
    onPlayerEntered.Dispatch();
    PlaceCharacter(*playerView, *GetObject());
    Hide();
}

void StartBattleZoneView::Hide() {
    // Goes at once, so that the zone can't be triggered again while its visible part is still
    // popping away.
    collider()->SetEnabled(false);
    PopAway(_visible).Link(this);
}

}  // namespace GameCore
