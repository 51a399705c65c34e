#pragma once

#include <cstdint>

/// Notices that the device's clock has been set, without any network: the clock and the uptime should move together.
/// What it has seen is kept on disk, so it also notices a change made between two runs. A new boot starts it afresh.
namespace zorbel::DeviceTimeOffset {

/// Whole seconds by which the device's clock has been moved ahead since it was first seen on this boot.
std::int64_t Measure();

} // namespace zorbel::DeviceTimeOffset
