/*
 * Reads glibc's malloc counters afresh on each call; both sums include blocks mapped outside the
 * arenas.
 */
#include "platform/device/MemoryStats.h"

#include <malloc.h>

namespace zorbel::MemoryStats {

std::uint64_t Allocated() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

std::uint64_t Reserved() {
    const struct mallinfo2 info = mallinfo2();
    return info.arena + info.hblkhd;
}

} // namespace zorbel::MemoryStats
