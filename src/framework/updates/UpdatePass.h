#pragma once

#include <map>

#include "framework/Framework.h"

namespace Vormex {

/// The members of one kind of pass. Joining and leaving take effect when the next pass begins; a member that is
/// destroyed leaves without being touched, and one that throws is logged and dropped.
template <class Member>
class UpdatePass {
public:
    void Start(Ref<Member> member) {
        _insertBuffer.emplace(member, member);
        _removeBuffer.erase(member);
    }

    void Stop(Ref<Member> member) {
        _removeBuffer.emplace(member, member);
        _insertBuffer.erase(member);
    }

    template <class Call>
    void CallAll(std::string_view passName, Call call) {
        ApplyBuffers();
        for (const auto& [identity, member] : _members) {
            if (!member || !TryCall(passName, call, *member)) _removeBuffer.emplace(identity, member);
        }
    }

private:
    using Members = std::map<Identity, Ref<Member>>;

    void ApplyBuffers() {
        for (const auto& leaver : _removeBuffer) _members.erase(leaver.first);
        _removeBuffer.clear();
        _members.merge(_insertBuffer);
        _insertBuffer.clear();
    }

    template <class Call>
    static bool TryCall(std::string_view passName, Call& call, Member& member) {
        // The stack is unwound by the time of the catch, so the member's class stands in for the trace.
        const std::type_info& type = typeid(member);
        try {
            call(member);
            return true;
        } catch (const std::exception& error) {
            Log::Error(fmt::format("[{}] Unhandled ex:: {} Stack: {}", passName, error.what(), FullClassName(type)));
            return false;
        }
    }

    Members _members;
    Members _insertBuffer;
    Members _removeBuffer;
};

}  // namespace Vormex
