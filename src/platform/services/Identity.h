#pragma once

#include "platform/services/Service.h"

#include <functional>
#include <string>

namespace zorbel {

/// The identifiers that a phone hands out. The local ones are made up once for each data folder.
class Identity : public Service {
public:
    struct AdvertisingId {
        std::string id;
        bool trackingEnabled = false;
        /// Empty on success.
        std::string error;
    };

    static Identity& Get();
    /// A random identifier of 32 lower-case hexadecimal digits in groups of 8-4-4-4-12. It does not draw from the
    /// game's generator, and never repeats from run to run, also under a simulated clock that starts each run at one
    /// moment.
    static std::string NewGuid();

    virtual std::string DeviceId() = 0;
    virtual std::string AndroidId() = 0;
    /// False, and no callback, when the request is refused at once.
    virtual bool RequestAdvertisingId(std::function<void(const AdvertisingId&)> done) = 0;
};

} // namespace zorbel
