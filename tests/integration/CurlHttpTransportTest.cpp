#include "platform/net/CurlHttpTransport.h"

#include <arpa/inet.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/DevServerProcess.h"
#include "support/HttpStepping.h"

using namespace Platform;
using TestSupport::StepUntilDone;

namespace {

class CurlHttpTransportTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Start()) << server.Problem(); }

    std::string Url(const std::string& path) const { return server.BaseUrl() + path; }

    TestSupport::DevServerProcess server;
    CurlHttpTransport transport;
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
    auto request = transport.Send(HttpRequestData::Get(Url("api/proxy/is_online")));
    EXPECT_FALSE(request->IsDone());
    ASSERT_TRUE(StepUntilDone(transport, *request));
    EXPECT_EQ(request->Result(), HttpResult::Success) << request->Error();
    EXPECT_EQ(request->Status(), 200);
    EXPECT_TRUE(request->Error().empty());
    EXPECT_EQ(request->ResponseHeader("content-type"), "application/x-msgpack");
    EXPECT_FALSE(request->Body().empty());
    EXPECT_EQ(transport.ActiveCount(), 0);
}

TEST_F(CurlHttpTransportTest, PostsRawBytesAndHeadersBothWays) {
    const auto body = EveryByteValue();
    auto request = transport.Send(HttpRequestData::Post(
        Url("__control/echo"), body,
        {{"Content-Type", "application/x-msgpack"}, {"Accept", "application/x-msgpack"}}));
    ASSERT_TRUE(StepUntilDone(transport, *request));
    ASSERT_EQ(request->Result(), HttpResult::Success) << request->Error();
    EXPECT_EQ(request->Body(), body);
    EXPECT_EQ(request->ResponseHeader("Content-Type"), "application/x-msgpack");
    EXPECT_EQ(request->ResponseHeader("X-Echo-Accept"), "application/x-msgpack");
    EXPECT_EQ(request->ResponseHeader("X-Echo-Content-Length"), std::to_string(body.size()));
    const auto& headers = request->ResponseHeaders();
    // No interim "100 Continue" round trip is asked for.
    EXPECT_TRUE(std::none_of(headers.begin(), headers.end(), [](const auto& h) { return h.first == "X-Echo-Expect"; }));

    // An empty upload is still a POST with a length of zero.
    auto empty = transport.Send(HttpRequestData::Post(Url("__control/echo"), {}));
    ASSERT_TRUE(StepUntilDone(transport, *empty));
    EXPECT_EQ(empty->Status(), 200) << empty->Error();
    EXPECT_TRUE(empty->Body().empty());
    EXPECT_EQ(empty->ResponseHeader("X-Echo-Content-Length"), "0");
}

TEST_F(CurlHttpTransportTest, ErrorStatusIsAnAnswerNotATransportFailure) {
    ASSERT_EQ(server.Control("next", "status500").Status, 200);
    auto request = transport.Send(HttpRequestData::Post(Url("api/player/heartbeat"), {0xa0}));
    ASSERT_TRUE(StepUntilDone(transport, *request));
    EXPECT_EQ(request->Result(), HttpResult::HttpError);
    EXPECT_FALSE(request->IsTransportError());
    EXPECT_TRUE(request->HasError());
    EXPECT_EQ(request->Status(), 500);
    EXPECT_EQ(request->Error(), "HTTP 500 Internal Server Error");
    EXPECT_EQ(request->BodyText(), "fault injected");
}

TEST_F(CurlHttpTransportTest, AnAnswerSlowerThanTheTimeoutIsATransportFailure) {
    ASSERT_EQ(server.Control("next", "delay:1000").Status, 200);
    auto data = HttpRequestData::Post(Url("api/player/heartbeat"), {0xa0});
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
    auto aborted = transport.Send(HttpRequestData::Post(Url("api/player/heartbeat"), {0xa0}));
    auto dropped = transport.Send(HttpRequestData::Post(Url("api/player/heartbeat"), {0xa0}));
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

    CurlHttpTransport transport;
    auto request = transport.Send(HttpRequestData::Get("http://127.0.0.1:" + std::to_string(port) + "/api/proxy/is_online"));
    ASSERT_TRUE(StepUntilDone(transport, *request));
    close(socketFd);
    EXPECT_TRUE(request->IsTransportError());
    EXPECT_FALSE(request->IsTimedOut());
    EXPECT_EQ(request->Status(), 0);
    EXPECT_NE(request->Error().find("onnect"), std::string::npos) << request->Error();
}

TEST(CurlHttpTransport, RefusesWhatItMustNotSend) {
    CurlHttpTransport transport;
    auto injected = transport.Send(HttpRequestData::Post("http://127.0.0.1:1/x", {}, {{"X-A", "1\r\nX-B: 2"}}));
    EXPECT_TRUE(injected->IsTransportError());
    auto file = transport.Send(HttpRequestData::Get("file:///etc/hostname"));
    ASSERT_TRUE(StepUntilDone(transport, *file, 50));
    EXPECT_TRUE(file->IsTransportError());
    EXPECT_TRUE(file->Body().empty());
}

TEST(CurlHttpTransport, RequestsInFlightFailWhenTheTransportGoesAway) {
    std::shared_ptr<HttpRequest> request;
    {
        CurlHttpTransport transport;
        request = transport.Send(HttpRequestData::Get("http://127.0.0.1:1/x"));
    }
    EXPECT_TRUE(request->IsTransportError());
}
