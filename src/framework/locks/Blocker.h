#pragma once

#include <functional>
#include <vector>

#include "framework/Framework.h"

namespace Vormex {

/// A lock that is shut while any sender holds it, and says when it shuts and opens.
class Blocker {
public:
    using Callback = std::function<void()>;

    Blocker() = default;
    /// Each callback runs before its signal.
    Blocker(Callback onBlockCallback, Callback onUnblockCallback);

    bool isBlocked() const { return !_blockObjects.empty(); }
    int blockersCount() const { return static_cast<int>(_blockObjects.size()); }
    const std::vector<Identity>& blockObjects() const { return _blockObjects; }

    /// A sender counts once, however often it is added.
    void Add(Identity sender);
    void Remove(Identity sender);
    /// Announces the unblocking while the senders are still held.
    void ClearAll();
    /// Drops senders, callbacks and subscribers without raising anything.
    void Dispose();

    TheSignal<> onBlock;
    TheSignal<> onUnblock;

private:
    void Unblock();

    std::vector<Identity> _blockObjects;
    Callback _onBlockCallback;
    Callback _onUnblockCallback;
};

}  // namespace Vormex
