/*
 * Passes requested types to a bounded record, which Recent exposes without copying.
 */
#include "engine/device/Haptics.h"

#include "engine/device/RecentCalls.h"

namespace Engine {

void Haptics::Play(int type) {
    RecordCall(_recent, type);
}

const std::deque<int>& Haptics::Recent() const {
    return _recent;
}

}  // namespace Engine
