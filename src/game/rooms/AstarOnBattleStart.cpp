/*
 * Rescans the path-finding graphs at each battle start, and does nothing at its end.
 */
#include "game/rooms/AstarOnBattleStart.h"

#include "game/navigation/AstarGridGraphsController.h"

namespace GameCore {

REGISTER_TYPE(AstarOnBattleStart);

void AstarOnBattleStart::OnBattleStarted() {
    astarController->Scan();
}

}  // namespace GameCore
