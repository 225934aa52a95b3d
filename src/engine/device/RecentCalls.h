#pragma once

#include <deque>

namespace Engine {

/// Appends to a stand-in's record, which keeps the latest calls only.
template <class Call>
void RecordCall(std::deque<Call>& recent, Call call) {
    constexpr std::size_t KeptCalls = 256;
    recent.push_back(std::move(call));
    if (recent.size() > KeptCalls) recent.pop_front();
}

}  // namespace Engine
