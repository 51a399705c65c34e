#include "settings/tester/RamDisplay.h"

#include "platform/device/MemoryStats.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"

namespace zorbel {

COMPONENT(RamDisplay);

std::string RamDisplay::MemoryText(std::uint64_t allocated, std::uint64_t reserved) {
    return fmt::format("{}/{} mb", allocated / BYTES_MB, reserved / BYTES_MB);
}

void RamDisplay::OnStart() {
    uitext = GetComponent<Label>();
    timeleft = updateInterval;
}

void RamDisplay::OnFrame() {
    timeleft -= Time::Delta();
    if (timeleft > 0)
        return;
    if (uitext)
        uitext->text = MemoryText(MemoryStats::Allocated(), MemoryStats::Reserved());
    timeleft = updateInterval;
}

} // namespace zorbel
