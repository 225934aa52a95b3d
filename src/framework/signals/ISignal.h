#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace Vormex {

class SignalHub;

/// What every signal has, whatever it carries: its place in a tree of hubs.
class ISignal {
public:
    ISignal() = default;
    virtual ~ISignal() = default;
    ISignal(const ISignal&) = delete;
    ISignal& operator=(const ISignal&) = delete;

    Engine::Ref<SignalHub> hub() const { return _hub; }
    /// Only once.
    void SetHub(Engine::Ref<SignalHub> hub);
    /// The full name of the signal's own class.
    const std::string& hash() const;

    bool dispatchToParent = false;

protected:
    /// The signals of this class, in the parent hub and the child hubs, to which a dispatch travels on.
    std::vector<ISignal*> RelayTargets() const;

private:
    Engine::Ref<SignalHub> _hub;
    mutable std::string _hash;
};

}  // namespace Vormex
