#include "platform/services/Identity.h"

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/storage/StateFile.h"

#include <cstdint>
#include <random>

namespace zorbel {
namespace {

constexpr const char* STATE_NAME = "identity";

/// The machine's own noise, 64 bits of it.
std::uint64_t Noise() {
    std::random_device noise;
    return std::uint64_t{noise()} << 32 ^ noise();
}

/// Fills each "x" of the pattern with a hexadecimal digit. An id is no chance of the game's but must differ from every
/// other, also from those of an earlier life run with the same seed and started at the same moment of a simulated
/// clock, so its generator is always seeded from the machine's own noise, and from the moment besides.
std::string RandomDigits(std::string pattern) {
    static RandomGenerator generator(static_cast<std::uint64_t>(Clock::TrueUtcNow().Ticks()) ^ Noise());
    for (char& place : pattern)
        if (place == 'x')
            place = "0123456789abcdef"[generator.Range(0, 16)];
    return pattern;
}

class LocalIdentity final : public Identity {
public:
    LocalIdentity() : ids(StateFile::Load<Ids>(STATE_NAME)) {
        if (!ids.device.empty())
            return;
        ids = {RandomDigits(std::string(32, 'x')), RandomDigits(std::string(16, 'x')), NewGuid()};
        StateFile::Save(STATE_NAME, ids);
    }

    std::string DeviceId() override { return ids.device; }
    std::string AndroidId() override { return ids.android; }

    bool RequestAdvertisingId(std::function<void(const AdvertisingId&)> done) override {
        AnswerLater([this, done = std::move(done)](bool working) {
            done(working ? AdvertisingId{ids.advertising, true, ""}
                         : AdvertisingId{"", false, "The service is unavailable"});
        });
        return true;
    }

private:
    struct Ids {
        std::string device;
        std::string android;
        std::string advertising;
        FIELDS(device, android, advertising)
    };

    Ids ids;
};

} // namespace

Identity& Identity::Get() {
    static LocalIdentity service;
    return service;
}

std::string Identity::NewGuid() {
    return RandomDigits("xxxxxxxx-xxxx-4xxx-axxx-xxxxxxxxxxxx");
}

} // namespace zorbel
