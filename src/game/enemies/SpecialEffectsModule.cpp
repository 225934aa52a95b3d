/*
 * Tracks the senders whose effects are on the enemy; RemoveEffect takes the same identity that
 * ApplyEffect was given.
 */
#include "game/enemies/SpecialEffectsModule.h"

#include "framework/helpers/ArrayExtensions.h"

namespace GameCore {

REGISTER_TYPE(SpecialEffectsModule);

void SpecialEffectsModule::Describe(Fields& fields) {
    fields.Optional("blocked", _blocked);
}

void SpecialEffectsModule::RemoveEffect(Identity sender) {
    ArrayExtensions::Remove(_senders, sender);
}

}  // namespace GameCore
