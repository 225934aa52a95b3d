/*
 * Resolves the owning PlayerView among the parents, with Check covering a lookup that finds none.
 */
#include "game/character/PlayerModule.h"

#include "game/Wiring.h"
#include "game/character/PlayerView.h"

namespace GameCore {

void PlayerModule::Check(const Checker& check) {
    CheckFound(check, _player);
}

Ref<PlayerView> PlayerModule::player() const {
    return _player;
}

}  // namespace GameCore
