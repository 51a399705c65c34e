#include "platform/device/DeviceTimeOffset.h"

#include "platform/core/Clock.h"
#include "platform/storage/StateFile.h"

#include <cmath>

namespace zorbel::DeviceTimeOffset {
namespace {

constexpr const char* STATE_NAME = "device-time";

struct Boot {
    std::string id;
    /// When the device started, by its clock as it was set when first seen.
    DateTime time;
    FIELDS(id, time)
};

} // namespace

std::int64_t Measure() {
    const Boot now{Clock::BootId(), Clock::UtcNow() - Clock::Uptime()};
    const auto first = StateFile::Load<Boot>(STATE_NAME);
    if (first.id == now.id && first.time != DateTime())
        return std::llround((now.time - first.time).TotalSeconds());
    StateFile::Save(STATE_NAME, now);
    return 0;
}

} // namespace zorbel::DeviceTimeOffset
