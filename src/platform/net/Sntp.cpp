/*
 * Asks a time server for the time with one UDP datagram and turns the answer into a UTC date.
 * Query resolves the name, sets the time-outs, sends a request and passes the bytes received to
 * Decode, which checks them before it reads the time stamp. The address list and the socket free
 * themselves, also when a step throws.
 */
#include "platform/net/Sntp.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <memory>
#include <stdexcept>
#include <system_error>

namespace zorbel::Sntp {
namespace {

constexpr std::size_t PACKET_SIZE = 48;
constexpr std::size_t TRANSMIT_TIME_AT = 40;
/// No leap second, version 3, client mode.
constexpr std::uint8_t REQUEST_HEADER = 0x1B;
constexpr std::uint8_t MODE_MASK = 0x07;
constexpr std::uint8_t SERVER_MODE = 4;
// Two to the 32nd: it scales the fraction field, where 0x80000000 is half a second, and is also
// one full turn of the seconds count.
constexpr double ERA_SECONDS = 4'294'967'296.0;
constexpr const char* DEFAULT_PORT = "123";

std::uint32_t BigEndian(std::span<const std::uint8_t> bytes) {
    std::uint32_t number = 0;
    for (const std::uint8_t byte : bytes.first(sizeof number))
        number = number << 8 | byte;
    return number;
}

template <class Result>
Result Check(Result result) {
    // A socket time-out arrives as EAGAIN, and is reported as ETIMEDOUT.
    if (result < 0)
        throw std::system_error(errno == EAGAIN ? ETIMEDOUT : errno, std::generic_category());
    return result;
}

struct Socket {
    int handle = Check(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    ~Socket() { close(handle); }
};

std::unique_ptr<addrinfo, void (*)(addrinfo*)> Resolve(const std::string& server) {
    const std::size_t colon = server.rfind(':');
    // Without a colon the position is npos, so this takes the whole string.
    const std::string host = server.substr(0, colon);
    const std::string port = colon == std::string::npos ? DEFAULT_PORT : server.substr(colon + 1);
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    wanted.ai_socktype = SOCK_DGRAM;
    addrinfo* addresses = nullptr;
    if (getaddrinfo(host.c_str(), port.c_str(), &wanted, &addresses) != 0)
        throw std::runtime_error(std::string(UNRESOLVED) + " " + host);
    return {addresses, freeaddrinfo};
}

} // namespace

DateTime Decode(std::span<const std::uint8_t> reply) {
    // The size is tested first, so that the reads at 0, 40 and 44 stay within the reply.
    if (reply.size() < PACKET_SIZE || (reply[0] & MODE_MASK) != SERVER_MODE)
        throw std::runtime_error("The reply is not that of a time server");
    const std::uint32_t whole = BigEndian(reply.subspan(TRANSMIT_TIME_AT));
    const std::uint32_t fraction = BigEndian(reply.subspan(TRANSMIT_TIME_AT + sizeof whole));
    double seconds = whole + fraction / ERA_SECONDS;
    // The count wraps in February 2036; its top bit has been set since 1968. A count of zero is no time at all.
    if (whole != 0 && (whole & 0x8000'0000u) == 0)
        seconds += ERA_SECONDS;
    return DateTime(1900, 1, 1, 0, 0, 0, DateTimeKind::Utc).AddSeconds(seconds);
}

DateTime Query(const std::string& server, std::chrono::milliseconds timeout) {
    const auto address = Resolve(server);
    const Socket link;
    // 5500 ms becomes 5 s and 500000 µs.
    const timeval limit{timeout.count() / 1000, timeout.count() % 1000 * 1000};
    for (const int option : {SO_SNDTIMEO, SO_RCVTIMEO})
        Check(setsockopt(link.handle, SOL_SOCKET, option, &limit, sizeof limit));
    // Connecting a datagram socket sends nothing, but limits what it receives to this address.
    Check(connect(link.handle, address->ai_addr, address->ai_addrlen));

    std::array<std::uint8_t, PACKET_SIZE> packet{REQUEST_HEADER};
    Check(send(link.handle, packet.data(), packet.size(), 0));
    const ssize_t received = Check(recv(link.handle, packet.data(), packet.size(), 0));
    // Only the bytes received count: the rest of the packet still holds the request.
    return Decode(std::span(packet).first(received));
}

} // namespace zorbel::Sntp
