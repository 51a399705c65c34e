#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <string>

namespace zorbel {

class Label;

/// A memory label for any screen: twice a second, the heap's allocated and reserved mebibytes, as "3/10 mb".
class RamDisplay : public Component {
public:
    static constexpr std::uint64_t BYTES_MB = 1048576;

    float updateInterval = 0.5f;
    FIELDS(updateInterval)

    static std::string MemoryText(std::uint64_t allocated, std::uint64_t reserved);

private:
    void OnStart() override;
    void OnFrame() override;

    float timeleft = 0;
    MaybeRef<Label> uitext;
};

} // namespace zorbel
