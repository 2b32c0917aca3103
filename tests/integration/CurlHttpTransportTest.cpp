#include "platform/net/CurlHttpTransport.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/time/ManualSteadyClock.h"
#include "support/DevServerProcess.h"
#include "support/HttpStepping.h"

using TestSupport::StepUntilDone;

namespace {

class CurlHttpTransportTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Start()) << server.Problem(); }

    std::string Url(const std::string& path) const { return server.BaseUrl() + path; }

    TestSupport::DevServerProcess server;
    Platform::CurlHttpTransport transport;
};

std::vector<std::uint8_t> EveryByteValue() {
    std::vector<std::uint8_t> bytes;
    for (int round = 0; round < 8; ++round) {
        for (int v = 0; v < 256; ++v) {
            bytes.push_back(static_cast<std::uint8_t>(v));
        }
    }
    return bytes;
}

}  // namespace

TEST_F(CurlHttpTransportTest, GetsTheConnectionTest) {
    auto request = transport.Send(Platform::HttpRequestData::Get(Url("api/proxy/is_online")));
    EXPECT_FALSE(request->IsDone());
    ASSERT_TRUE(StepUntilDone(transport, *request));
    EXPECT_EQ(request->Result(), Platform::HttpResult::Success) << request->Error();
    EXPECT_EQ(request->Status(), 200);
    EXPECT_TRUE(request->Error().empty());
    EXPECT_EQ(request->ResponseHeader("content-type"), "application/x-msgpack");
    EXPECT_FALSE(request->Body().empty());
    EXPECT_EQ(transport.ActiveCount(), 0);
}

TEST_F(CurlHttpTransportTest, PostsRawBytesAndHeadersBothWays) {
    const auto body = EveryByteValue();
    auto request = transport.Send(Platform::HttpRequestData::Post(
        Url("__control/echo"), body,
        {{"Content-Type", "application/x-msgpack"}, {"Accept", "application/x-msgpack"}}));
    ASSERT_TRUE(StepUntilDone(transport, *request));
    ASSERT_EQ(request->Result(), Platform::HttpResult::Success) << request->Error();
    EXPECT_EQ(request->Body(), body);
    EXPECT_EQ(request->ResponseHeader("Content-Type"), "application/x-msgpack");
    EXPECT_EQ(request->ResponseHeader("X-Echo-Accept"), "application/x-msgpack");
    EXPECT_EQ(request->ResponseHeader("X-Echo-Content-Length"), std::to_string(body.size()));
    const auto& headers = request->ResponseHeaders();
    // No interim "100 Continue" round trip is asked for.
    EXPECT_TRUE(std::none_of(headers.begin(), headers.end(), [](const auto& h) { return h.first == "X-Echo-Expect"; }));

    // An empty upload is still a POST with a length of zero.
    auto empty = transport.Send(Platform::HttpRequestData::Post(Url("__control/echo"), {}));
    ASSERT_TRUE(StepUntilDone(transport, *empty));
    EXPECT_EQ(empty->Status(), 200) << empty->Error();
    EXPECT_TRUE(empty->Body().empty());
    EXPECT_EQ(empty->ResponseHeader("X-Echo-Content-Length"), "0");
}

TEST_F(CurlHttpTransportTest, ErrorStatusIsAnAnswerNotATransportFailure) {
    ASSERT_EQ(server.Control("next", "status500").Status, 200);
    auto request = transport.Send(Platform::HttpRequestData::Post(Url("api/player/heartbeat"), {0xa0}));
    ASSERT_TRUE(StepUntilDone(transport, *request));
    EXPECT_EQ(request->Result(), Platform::HttpResult::HttpError);
    EXPECT_FALSE(request->IsTransportError());
    EXPECT_TRUE(request->HasError());
    EXPECT_EQ(request->Status(), 500);
    EXPECT_EQ(request->Error(), "HTTP 500 Internal Server Error");
    EXPECT_EQ(request->BodyText(), "fault injected");
}

TEST_F(CurlHttpTransportTest, AnAnswerSlowerThanTheTimeoutIsATransportFailure) {
    ASSERT_EQ(server.Control("next", "delay:1000").Status, 200);
    auto data = Platform::HttpRequestData::Post(Url("api/player/heartbeat"), {0xa0});
    data.TimeoutSeconds = 0.2;
    auto request = transport.Send(std::move(data));
    ASSERT_TRUE(StepUntilDone(transport, *request));
    EXPECT_TRUE(request->IsTransportError());
    EXPECT_TRUE(request->IsTimedOut());
    EXPECT_EQ(request->Status(), 0);
    EXPECT_FALSE(request->Error().empty());
}

TEST_F(CurlHttpTransportTest, AbortedAndDroppedRequestsEndTheirTransfers) {
    server.Control("next", "delay:1000");
    server.Control("next", "delay:1000");
    auto aborted = transport.Send(Platform::HttpRequestData::Post(Url("api/player/heartbeat"), {0xa0}));
    auto dropped = transport.Send(Platform::HttpRequestData::Post(Url("api/player/heartbeat"), {0xa0}));
    transport.Step();
    EXPECT_EQ(transport.ActiveCount(), 2);

    aborted->Abort();
    dropped.reset();
    EXPECT_TRUE(aborted->IsDone());
    EXPECT_TRUE(aborted->IsAborted());
    transport.Step();
    EXPECT_EQ(transport.ActiveCount(), 0);
    EXPECT_TRUE(aborted->IsTransportError());
}

TEST(CurlHttpTransport, RefusedConnectionIsATransportFailure) {
    // A bound socket that does not listen refuses connections, and no one else can take its port.
    const int socketFd = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(socketFd, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const int port = ntohs(address.sin_port);

    Platform::CurlHttpTransport transport;
    auto request = transport.Send(Platform::HttpRequestData::Get("http://127.0.0.1:" + std::to_string(port) + "/api/proxy/is_online"));
    ASSERT_TRUE(StepUntilDone(transport, *request));
    close(socketFd);
    EXPECT_TRUE(request->IsTransportError());
    EXPECT_FALSE(request->IsTimedOut());
    EXPECT_EQ(request->Status(), 0);
    EXPECT_NE(request->Error().find("onnect"), std::string::npos) << request->Error();
}

TEST(CurlHttpTransport, RefusesWhatItMustNotSend) {
    Platform::CurlHttpTransport transport;
    auto injected = transport.Send(Platform::HttpRequestData::Post("http://127.0.0.1:1/x", {}, {{"X-A", "1\r\nX-B: 2"}}));
    EXPECT_TRUE(injected->IsTransportError());
    auto file = transport.Send(Platform::HttpRequestData::Get("file:///etc/hostname"));
    ASSERT_TRUE(StepUntilDone(transport, *file, 50));
    EXPECT_TRUE(file->IsTransportError());
    EXPECT_TRUE(file->Body().empty());
}

TEST(CurlHttpTransport, RequestsInFlightFailWhenTheTransportGoesAway) {
    std::shared_ptr<Platform::HttpRequest> request;
    {
        Platform::CurlHttpTransport transport;
        request = transport.Send(Platform::HttpRequestData::Get("http://127.0.0.1:1/x"));
    }
    EXPECT_TRUE(request->IsTransportError());
}

namespace {

// The longest one wait for socket activity lasts; the sockets and curl's own timers end it sooner.
constexpr int SocketWaitMs = 1000;

// A server on a loopback socket that the test drives by hand: it accepts when asked and writes only
// what the test gives it, so the order of bytes across transfers is the test's own.
class HandServer {
public:
    HandServer() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 8);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~HandServer() {
        for (const int c : connections_) close(c);
        close(listener_);
    }
    HandServer(const HandServer&) = delete;
    HandServer& operator=(const HandServer&) = delete;

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + "/" + path; }
    // Steps the transport until `count` connections came in, in the order the transfers were sent.
    // Between steps it waits on the listener and the transfers' sockets together, so a step is an
    // event of the exchange (a connection, a transfer's timer), not a slice of wall time; the wait
    // ends early only by the transfers' own time-outs, which end them.
    bool AcceptUntil(Platform::CurlHttpTransport& transport, std::size_t count) {
        while (connections_.size() < count) {
            transport.Step();
            if (transport.ActiveCount() == 0) break;
            curl_waitfd listening{listener_, CURL_WAIT_POLLIN, 0};
            curl_multi_poll(static_cast<CURLM*>(transport.NativeMultiHandle()), &listening, 1, SocketWaitMs, nullptr);
            if ((listening.revents & CURL_WAIT_POLLIN) != 0) connections_.push_back(accept(listener_, nullptr, nullptr));
        }
        return connections_.size() == count;
    }
    void Write(std::size_t connection, const std::string& bytes) {
        ASSERT_EQ(send(connections_.at(connection), bytes.data(), bytes.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(bytes.size()));
    }
    static std::string Head(std::size_t length) {
        // Closed after each answer, so that every transfer comes on a connection of its own.
        return "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n";
    }

private:
    int listener_ = -1;
    int port_ = 0;
    std::vector<int> connections_;
};

// Steps until `done` holds, waiting on the sockets between frames for their next event; ends
// without it only when no transfer is left in flight (each ends by its own time-out at the latest).
template <class Done>
bool StepUntil(Platform::CurlHttpTransport& transport, Done done) {
    transport.Step();
    while (!done() && transport.ActiveCount() > 0) {
        transport.WaitForActivity(SocketWaitMs);
        transport.Step();
    }
    return done();
}

}  // namespace

// The stall is measured on the transport's clock, here one the test moves by quarter seconds: within
// its second the exchange waits, past it the exchange ends as timed out, however fast the machine.
TEST(CurlHttpTransport, AServerThatNeverAnswersEndsTheExchangeAfterItsStall) {
    HandServer server;
    Platform::CurlHttpTransport transport;
    const auto clock = std::make_shared<Platform::ManualSteadyClock>();
    transport.SetClock(clock);
    auto data = Platform::HttpRequestData::Get(server.Url("assets/Android/silent"));
    data.StallSeconds = 1.0;
    auto request = transport.Send(std::move(data));
    ASSERT_TRUE(server.AcceptUntil(transport, 1));
    for (int quarter = 0; quarter < 4; ++quarter) {
        clock->Advance(0.25);
        transport.Step();
        ASSERT_FALSE(request->IsDone()) << "at " << clock->Seconds() << " s: " << request->Error();
    }
    clock->Advance(0.25);
    transport.Step();
    ASSERT_TRUE(request->IsDone());
    EXPECT_TRUE(request->IsTransportError());
    EXPECT_TRUE(request->IsTimedOut()) << request->Error();
    EXPECT_EQ(request->Error(), "Timed out: no byte for 1 s");
    EXPECT_EQ(request->Status(), 0);
    EXPECT_EQ(transport.ActiveCount(), 0);
}

// Each byte of a slow answer restarts the stall: a byte every half second of the transport's clock
// keeps a one-second stall from firing over five seconds, four times the stall.
TEST(CurlHttpTransport, AnAnswerThatKeepsArrivingOutlastsItsStall) {
    HandServer server;
    Platform::CurlHttpTransport transport;
    const auto clock = std::make_shared<Platform::ManualSteadyClock>();
    transport.SetClock(clock);
    auto data = Platform::HttpRequestData::Get(server.Url("assets/Android/slow"));
    data.StallSeconds = 1.0;
    auto request = transport.Send(std::move(data));
    ASSERT_TRUE(server.AcceptUntil(transport, 1));
    server.Write(0, HandServer::Head(10));
    for (std::size_t byte = 1; byte <= 10; ++byte) {
        server.Write(0, "x");
        ASSERT_TRUE(StepUntil(transport, [&] { return request->IsDone() || transport.BytesInFlight() == byte; }));
        if (byte < 10) {
            ASSERT_FALSE(request->IsDone()) << request->Error();
        }
        clock->Advance(0.5);
    }
    ASSERT_TRUE(StepUntilDone(transport, *request));
    EXPECT_EQ(request->Result(), Platform::HttpResult::Success) << request->Error();
    EXPECT_EQ(request->BodyText(), std::string(10, 'x'));
}

TEST(CurlHttpTransport, TheBytesOfAnswersInFlightAreCappedTogether) {
    HandServer server;
    Platform::CurlHttpTransport transport;
    transport.SetMaxBytesInFlight(1000);
    auto first = transport.Send(Platform::HttpRequestData::Get(server.Url("assets/Android/first")));
    auto second = transport.Send(Platform::HttpRequestData::Get(server.Url("assets/Android/second")));
    ASSERT_TRUE(server.AcceptUntil(transport, 2));

    // Each answer alone is well inside the cap and far inside the per-answer limit.
    server.Write(0, HandServer::Head(1000) + std::string(600, 'a'));
    ASSERT_TRUE(StepUntil(transport, [&] { return transport.BytesInFlight() == 600; }));
    server.Write(1, HandServer::Head(600) + std::string(600, 'b'));
    ASSERT_TRUE(StepUntilDone(transport, *second));
    EXPECT_TRUE(second->IsTransportError());
    EXPECT_FALSE(second->IsTimedOut());
    EXPECT_NE(second->Error().find("in flight"), std::string::npos) << second->Error();
    EXPECT_FALSE(first->IsDone());
    EXPECT_EQ(transport.BytesInFlight(), 600u);

    // The one still in flight may fill the cap to the byte; once it is done it holds nothing.
    server.Write(0, std::string(400, 'a'));
    ASSERT_TRUE(StepUntilDone(transport, *first));
    EXPECT_EQ(first->Result(), Platform::HttpResult::Success) << first->Error();
    EXPECT_EQ(first->Body().size(), 1000u);
    EXPECT_EQ(transport.BytesInFlight(), 0u);

    // With the first answer gone, a new one has the whole cap again.
    auto third = transport.Send(Platform::HttpRequestData::Get(server.Url("assets/Android/third")));
    ASSERT_TRUE(server.AcceptUntil(transport, 3));
    server.Write(2, HandServer::Head(900) + std::string(900, 'c'));
    ASSERT_TRUE(StepUntilDone(transport, *third));
    EXPECT_EQ(third->Result(), Platform::HttpResult::Success) << third->Error();
}
