#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Handler.h"

namespace Engine {

/// A plain list of handlers, called in the order they were added: a button's click, a slider's change.
template <class... Args>
class Event {
public:
    template <class Owner, class Function>
    void Add(const Owner& owner, Function function) {
        std::erase_if(_handlers, [](const auto& handler) { return !handler.IsAlive(); });
        _handlers.emplace_back(owner, std::move(function));
    }

    template <class Target, class Method>
    void Remove(const Target& target, Method method) {
        std::erase(_handlers, Handler<Args...>(target, method));
    }

    void RemoveAll(const Object* owner) {
        std::erase_if(_handlers, [&](const auto& handler) { return handler.Owner() == owner->GetHandle(); });
    }

    /// Calls the handlers there are now, except those that an earlier one removes.
    void Raise(const Args&... args) const {
        for (const auto& handler : std::vector(_handlers)) {
            if (std::find(_handlers.begin(), _handlers.end(), handler) != _handlers.end()) handler(args...);
        }
    }

private:
    std::vector<Handler<Args...>> _handlers;
};

}  // namespace Engine
