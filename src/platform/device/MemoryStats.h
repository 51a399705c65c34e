#pragma once

#include <cstdint>

/// What the process has taken from the system for its heap.
namespace zorbel::MemoryStats {

/// Bytes in use by the program's allocations.
std::uint64_t Allocated();
/// Bytes that the heap holds from the system, in use or not.
std::uint64_t Reserved();

} // namespace zorbel::MemoryStats
