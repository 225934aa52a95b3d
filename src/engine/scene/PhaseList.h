#pragma once

#include <vector>

#include "engine/core/Run.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Calls a method of the engine components that have joined, in a phase of the frame that has no hook of its own.
template <class T, Phase When, void (T::*Method)()>
class PhaseList {
public:
    static void Join(T* member) { Run::Get<PhaseList>()._members.emplace_back(member); }
    static void Leave(T* member) { std::ranges::replace(Run::Get<PhaseList>()._members, Ref<T>(member), Ref<T>()); }

    PhaseList() {
        Run::Current().AddPass(When, [this] { CallAll(); });
    }

private:
    void CallAll() {
        // By index: a call may make others join or leave.
        for (std::size_t i = 0, count = _members.size(); i < count; ++i) {
            if (T* member = _members[i].Get()) member->Guarded("update", [member] { (member->*Method)(); });
        }
        std::erase(_members, Ref<T>());
    }

    std::vector<Ref<T>> _members;
};

}  // namespace Engine
