#pragma once

#include "platform/core/DateTime.h"

#include <chrono>
#include <cstdint>
#include <span>
#include <string>

/// The client side of the Simple Network Time Protocol. Both functions throw std::runtime_error on failure.
namespace zorbel::Sntp {

/// What the failure says when the server's name is unknown, as it is on any device without a connection.
inline constexpr const char* UNRESOLVED = "Could not resolve host";

/// The transmit time of a server's reply, in UTC. A time stamp of zero reads as 1900-01-01.
DateTime Decode(std::span<const std::uint8_t> reply);

/// Asks "host" or "host:port" over IPv4 and blocks until the answer or the time-out.
DateTime Query(const std::string& server, std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));

} // namespace zorbel::Sntp
