/*
 * Combines the kernel's page counts with glibc's heap statistics.
 */
#include "engine/device/MemoryCounters.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace Engine {

MemoryCounters MemoryCounters::Read() {
    std::size_t mappedPages = 0;
    std::size_t residentPages = 0;
    // The mapped count is read only to get past it. If the file cannot be read, both stay zero.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks mapped on their own are counted in hblkhd, outside uordblks.
    return {.totalAllocated = heap.uordblks + heap.hblkhd,
            .totalReserved = residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)),
            .heapUsed = heap.uordblks};
}

}  // namespace Engine
