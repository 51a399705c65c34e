/*
 * Answers requests on a loopback port from one background thread, which polls a single socket and
 * hands what arrives to the answer function. The constructor binds the port and settles the
 * address before that thread starts, so a caller can read it at once. RunUntil meanwhile steps the
 * engine on the caller's own thread.
 */
#include "support/LoopbackServer.h"

#include "platform/scene/Engine.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace zorbel {
namespace {

constexpr int POLL_MILLISECONDS = 10;

void Serve(int connection, const LoopbackServer::Answer& answer) {
    char request[4096];
    sockaddr_in peer{};
    socklen_t peerSize = sizeof peer;
    // For a datagram the kernel fills in the peer, which the reply needs as its destination. One
    // receive counts as the whole request, at most 4096 bytes.
    const ssize_t size =
        recvfrom(connection, request, sizeof request, 0, reinterpret_cast<sockaddr*>(&peer), &peerSize);
    const std::string reply = size > 0 ? answer(std::string(request, size)) : "";
    // MSG_NOSIGNAL keeps a client that has hung up from ending the test process with SIGPIPE.
    if (!reply.empty())
        sendto(connection, reply.data(), reply.size(), MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&peer), peerSize);
    // Only the sending side ends here; the descriptor stays open until the thread's loop is over.
    if (reply.find("Connection: close") != reply.npos)
        shutdown(connection, SHUT_WR);
}

} // namespace

LoopbackServer::LoopbackServer(Protocol protocol, Answer answer)
    : listener(socket(AF_INET, protocol == Protocol::Tcp ? SOCK_STREAM : SOCK_DGRAM, 0)) {
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof local;
    auto* name = reinterpret_cast<sockaddr*>(&local);
    // The zeroed port lets the kernel choose a free one, and getsockname writes that choice back
    // into `local` for the address below.
    if (bind(listener, name, size) != 0 || getsockname(listener, name, &size) != 0 ||
        (protocol == Protocol::Tcp && listen(listener, SOMAXCONN) != 0))
        throw std::runtime_error("No port on the loopback address");
    address = "127.0.0.1:" + std::to_string(ntohs(local.sin_port));

    thread = std::jthread([this, protocol, answer](const std::stop_token& stop) {
        std::vector<int> connections;
        while (!stop.stop_requested()) {
            // The time limit brings the loop back to its stop token even when no client calls.
            if (pollfd waiting{listener, POLLIN, 0}; poll(&waiting, 1, POLL_MILLISECONDS) > 0)
                Serve(protocol == Protocol::Udp ? listener
                                                : connections.emplace_back(accept(listener, nullptr, nullptr)),
                      answer);
        }
        for (const int connection : connections)
            close(connection);
    });
}

LoopbackServer::~LoopbackServer() {
    // The thread polls the listener, so it must have ended before the descriptor closes and its
    // number can be reused.
    thread.request_stop();
    thread.join();
    close(listener);
}

bool LoopbackServer::RunUntil(const std::function<bool()>& condition) {
    for (int frame = 0; frame < 1000 && !condition(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(POLL_MILLISECONDS));
        Engine::Step();
    }
    // Asked again because the loop may run out of frames right after the step that fulfilled the
    // condition.
    return condition();
}

} // namespace zorbel
