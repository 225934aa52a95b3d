#pragma once

#include <cstddef>

namespace Engine {

/// The process's memory, in bytes.
struct MemoryCounters {
    static MemoryCounters Read();

    std::size_t totalAllocated = 0;
    std::size_t totalReserved = 0;
    std::size_t heapUsed = 0;
};

}  // namespace Engine
