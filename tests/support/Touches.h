#pragma once

#include "engine/Engine.h"

/// Real touches, routed like a player's. Each of these runs the frames that deliver it.
namespace Testing {

/// The middle of the object's rectangle, in screen pixels.
Engine::Vec2 CenterOf(Engine::Ref<Engine::SceneObject> object);
/// Whether a touch on the object's middle would land on it or on something inside it.
bool CanTouch(Engine::Ref<Engine::SceneObject> object);

void Press(Engine::Vec2 position, int finger = 0);
void MoveFinger(Engine::Vec2 position, int finger = 0);
void Lift(Engine::Vec2 position, int finger = 0);

void Tap(Engine::Vec2 position, int finger = 0);
void Tap(Engine::Ref<Engine::SceneObject> object, int finger = 0);
void Tap(Engine::Ref<Engine::Component> component, int finger = 0);
/// Presses the object's middle, moves by so many pixels and lifts.
void Drag(Engine::Ref<Engine::SceneObject> object, Engine::Vec2 by, int finger = 0);

}  // namespace Testing
