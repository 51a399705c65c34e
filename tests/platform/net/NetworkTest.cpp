/*
 * Checks time queries, HTTP requests and background work without leaving the machine. A loopback
 * server plays the remote side, with replies built by hand, and the helpers wait until an answer
 * or a timeout arrives. Requests finish asynchronously, so Fetch keeps things running until its
 * request is done. Switching Network off makes later requests to a server fail, while the app's
 * own files still load.
 */
#include "platform/net/Network.h"
#include "platform/net/Background.h"
#include "platform/net/Http.h"
#include "platform/net/Sntp.h"
#include "support/Harness.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <thread>

namespace zorbel {
namespace {

std::string TimeReply(std::uint32_t seconds, std::uint32_t fraction = 0, char header = 0x1C) {
    // Forty bytes of header and zeros put the two words at the place of the transmit time,
    // completing the 48-byte packet. The default header marks a server's reply in version 3.
    std::string packet = header + std::string(39, '\0');
    for (const std::uint32_t word : {seconds, fraction})
        for (const int shift : {24, 16, 8, 0})
            packet += static_cast<char>(word >> shift);
    return packet;
}

std::string AskServerThatSays(const std::string& reply) {
    const LoopbackServer server(LoopbackServer::Protocol::Udp, [&](const std::string& request) {
        // The reply is given only to a well-formed query, 48 bytes that begin with a version 3
        // client header.
        return request == '\x1B' + std::string(47, '\0') ? reply : "";
    });
    // By name, since "localhost" may resolve to an IPv6 address first.
    const std::string address = "localhost" + server.Address().substr(server.Address().find(':'));
    // An empty reply is expected to time out, so it waits only briefly; the others get ample time
    // for a slow machine.
    return Sntp::Query(address, std::chrono::milliseconds(reply.empty() ? 50 : 5000)).ToString("o");
}

std::shared_ptr<HttpRequest> Fetch(const std::string& url, float timeoutSeconds = 5) {
    const auto request = HttpRequest::Get(url, timeoutSeconds);
    // Even a request that fails at once reports it later, not within Get.
    EXPECT_FALSE(request->IsDone());
    EXPECT_TRUE(LoopbackServer::RunUntil([&] { return request->IsDone(); }));
    return request;
}

} // namespace

TEST(Sntp, ReadsTheServersTimeOnBothSidesOf2036) {
    // Seconds count from 1900 in 32 bits and wrap in February 2036. A large count is read as
    // before the wrap and 1 as just after it, but 0 stays in 1900, with or without a fraction.
    EXPECT_EQ(AskServerThatSays(TimeReply(3'976'214'400, 0x8000'0000)), "2026-01-01T00:00:00.5Z");
    EXPECT_EQ(AskServerThatSays(TimeReply(1)), "2036-02-07T06:28:17Z");
    EXPECT_EQ(AskServerThatSays(TimeReply(0)), "1900-01-01T00:00:00Z");
    EXPECT_EQ(AskServerThatSays(TimeReply(0, 0x8000'0000)), "1900-01-01T00:00:00.5Z");
}

TEST(Sntp, RefusesShortSilentAndNonsenseReplies) {
    // One byte short, no content, and a header that marks a client's packet instead of a server's.
    for (const std::string& reply :
         {TimeReply(3'976'214'400).substr(0, 47), std::string(), TimeReply(3'976'214'400, 0, 0x1B)})
        EXPECT_THROW(AskServerThatSays(reply), std::runtime_error) << reply.size();
}

TEST(Http, TellsSuccessFromStatusErrorsAndNetworkErrors) {
    const LoopbackServer server(LoopbackServer::Protocol::Tcp, [](const std::string& request) -> std::string {
        if (request.starts_with("GET /text"))
            return "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello";
        if (request.starts_with("GET /half"))
            return "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhello";
        if (request.starts_with("GET /moved"))
            return "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n";
        return "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n";
    });
    const std::string base = "http://" + server.Address();

    const auto text = Fetch(base + "/text");
    EXPECT_TRUE(text->Succeeded());
    EXPECT_EQ(text->Body(), "hello");

    const auto missing = Fetch(base + "/missing");
    EXPECT_TRUE(missing->IsHttpError() && !missing->IsNetworkError() && !missing->Succeeded());

    // Ten bytes are announced and five sent, so the request cannot complete, and its progress
    // stays at a half.
    const auto stalled = Fetch(base + "/half", 1);
    EXPECT_TRUE(stalled->IsNetworkError() && !stalled->Succeeded());
    EXPECT_EQ(stalled->Progress(), 0.5f);

    // The redirect leads from HTTP to a file and is not followed.
    EXPECT_TRUE(Fetch(base + "/moved")->IsNetworkError());
    // Comes last, since it would also fail the requests above.
    Network::SetEnabled(false);
    EXPECT_TRUE(Fetch(base + "/text")->IsNetworkError());
}

TEST(Http, ServesTheGamesOwnContentAndNothingOutsideIt) {
    EXPECT_TRUE(Fetch("content://config/RemoteConfig.doc")->Succeeded());
    EXPECT_EQ(Fetch("content:///etc/passwd")->Status(), 404);
    // Climbing out through the parent folder is refused, even on the way to a document of the same
    // name.
    EXPECT_EQ(Fetch("content://../resources/config/RemoteConfig.doc")->Status(), 404);
}

TEST(Http, ServesTheFilesOfTheAppAlsoOfflineButNotTheStandInServer) {
    Network::SetEnabled(false);
    EXPECT_TRUE(Fetch("asset://config/RemoteConfig.doc")->Succeeded());
    EXPECT_EQ(Fetch("asset://../resources/config/RemoteConfig.doc")->Status(), 404);
    // Content counts as coming from a server, so it fails offline where an asset does not.
    EXPECT_TRUE(Fetch("content://config/RemoteConfig.doc")->IsNetworkError());
}

TEST(RunAside, TheWorkRunsOnAThreadOfItsOwnAndItsActionComesInTheNextFrameHoweverLongItTakes) {
    const auto main = std::this_thread::get_id();
    std::vector<std::pair<std::thread::id, int>> done;
    for (const int milliseconds : {0, 200}) {
        RunAside([&done, milliseconds]() -> Action {
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
            return
                [&done, worker = std::this_thread::get_id(), milliseconds] { done.emplace_back(worker, milliseconds); };
        });
        EXPECT_EQ(done.size(), milliseconds == 0 ? 0u : 1u) << "the action waits for the next frame";
        // A single frame must be enough even for the 200 ms job, so the frame waits for the work
        // to finish.
        test::RunFrames(1);
        ASSERT_EQ(done.size(), milliseconds == 0 ? 1u : 2u);
        EXPECT_NE(done.back().first, main);
        EXPECT_EQ(done.back().second, milliseconds);
    }
}

} // namespace zorbel
