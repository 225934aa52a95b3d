/*
 * Tracks who holds a lock and announces only the change from none to one and back. If a and b are
 * added, only a's add is announced; removing a is silent, and removing b opens the lock.
 */
#include "framework/locks/Blocker.h"

namespace Vormex {

Blocker::Blocker(Callback onBlockCallback, Callback onUnblockCallback)
    : _onBlockCallback(std::move(onBlockCallback)), _onUnblockCallback(std::move(onUnblockCallback)) {}

void Blocker::Add(Identity sender) {
    if (std::ranges::count(_blockObjects, sender) > 0) return;
    _blockObjects.push_back(sender);
    if (blockersCount() > 1) return;
    if (_onBlockCallback) _onBlockCallback();
    onBlock.Dispatch();
}

void Blocker::Remove(Identity sender) {
    // The erase count keeps a stranger's removal from announcing an unblocking on an open lock.
    if (std::erase(_blockObjects, sender) > 0 && !isBlocked()) Unblock();
}

void Blocker::ClearAll() {
    if (isBlocked()) Unblock();
    _blockObjects.clear();
}

void Blocker::Dispose() {
    _onBlockCallback = nullptr;
    _onUnblockCallback = nullptr;
    _blockObjects.clear();
    onBlock.OffAll();
    onUnblock.OffAll();
}

void Blocker::Unblock() {
    if (_onUnblockCallback) _onUnblockCallback();
    onUnblock.Dispatch();
}

}  // namespace Vormex
