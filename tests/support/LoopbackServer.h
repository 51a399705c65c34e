#pragma once

#include <functional>
#include <string>
#include <thread>

namespace zorbel {

/// A real server on a free port of 127.0.0.1, for as long as it lives. It passes each request to `answer`, on a thread
/// of its own, and stays silent when that gives nothing.
class LoopbackServer {
public:
    enum class Protocol { Tcp, Udp };
    using Answer = std::function<std::string(const std::string& request)>;

    LoopbackServer(Protocol protocol, Answer answer);
    ~LoopbackServer();

    /// "127.0.0.1:PORT".
    const std::string& Address() const { return address; }

    /// Runs frames until the condition holds, for at most ten seconds of the machine's time.
    static bool RunUntil(const std::function<bool()>& condition);

private:
    int listener;
    std::string address;
    std::jthread thread;
};

} // namespace zorbel
