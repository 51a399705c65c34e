// The reply of a time server.
#include "Fuzzing.h"
#include "platform/net/Sntp.h"

#include <span>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorbel;
    try {
        const DateTime time = Sntp::Decode(std::span(data, size));
        (void)time.ToString();
        (void)time.ToString("yyyy-MM-dd HH:mm:ss");
    } catch (const std::runtime_error&) {
        // What a reply that is too short or not from a server gives.
    }
    return 0;
}
