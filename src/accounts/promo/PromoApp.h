#pragma once

#include <string>

namespace zorbel {

/// Another game that this one can advertise.
// TODO(accounts): its texts and pictures.
struct PromoApp {
    std::string package;
};

} // namespace zorbel
