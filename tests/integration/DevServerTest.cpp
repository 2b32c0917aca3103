/*
 * Starts a development server as its own process and checks its answers over real HTTP. The
 * fixture starts one server for each of its tests; a call sends a request, steps the transport
 * until the answer is in and hands the request back for inspection. Bodies are unpacked with
 * msgpack-c, and one shared check covers the trailing envelope slots that ordinary answers have in
 * common. A separate control channel queues faults, reads counters and asks for shutdown. Queued
 * faults and call counts live in the server, so the order of calls inside a test matters.
 */
#include <gtest/gtest.h>
#include <msgpack.hpp>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <arpa/inet.h>

#include "platform/net/CurlHttpTransport.h"
#include "support/DevServerProcess.h"
#include "support/HttpStepping.h"

using TestSupport::StepUntilDone;

namespace {

// A tick is 100 ns, so a day is 86,400 s times 10,000,000 ticks.
constexpr std::int64_t TicksPerDay = 864'000'000'000;
// Counted in ticks from 0001-01-01: 738,885 days times TicksPerDay. It serves as a lower bound
// that a zero or a Unix-epoch time in seconds would miss.
constexpr std::int64_t Year2024 = 638'396'640'000'000'000;  // 2024-01-01T00:00:00Z

const std::vector<std::uint8_t> ProxyRequestBytes = {0x92, 0xa3, '1', '.', '0', 0xa4, 'd', 'e', 'v', '1'};
const std::vector<std::uint8_t> EmptyTextBytes = {0xa0};

class DevServerTest : public ::testing::Test {
protected:
    // A failed start is fatal here, so gtest skips the test body instead of running it against no
    // server.
    void SetUp() override { ASSERT_TRUE(server.Start()) << server.Problem(); }

    // Sends one request and blocks until it is done. The body and the msgpack headers are used for
    // Post only; a Get drops them. A request that does not finish is recorded as a non-fatal
    // failure and still returned, so callers check Status() themselves.
    std::shared_ptr<Platform::HttpRequest> Call(Platform::HttpMethod method, const std::string& path,
                                                const std::vector<std::uint8_t>& body = {}) {
        auto data = method == Platform::HttpMethod::Get
                        ? Platform::HttpRequestData::Get(server.BaseUrl() + path)
                        : Platform::HttpRequestData::Post(server.BaseUrl() + path, body,
                                                          {{"Content-Type", "application/x-msgpack"},
                                                           {"Accept", "application/x-msgpack"}});
        data.TimeoutSeconds = TestSupport::ServerAnswerSeconds;
        auto request = transport.Send(std::move(data));
        EXPECT_TRUE(StepUntilDone(transport, *request));
        return request;
    }

    std::shared_ptr<Platform::HttpRequest> Heartbeat() { return Call(Platform::HttpMethod::Post, "api/player/heartbeat", EmptyTextBytes); }

    // Declared before the transport, so it is destroyed after it: the transport is gone before the
    // server object goes.
    TestSupport::DevServerProcess server;
    Platform::CurlHttpTransport transport;
};

// The answer decoded independently of the game's own reader.
struct Decoded {
    // Owns the memory that the unpacked objects live in. References from Array() and At() are
    // valid only as long as this struct.
    msgpack::object_handle Handle;
    const msgpack::object_array& Array() const { return Handle.get().via.array; }
    // There is no bounds check, so the array's size has to be known first; ExpectEnvelope asserts
    // it before it reads a slot.
    const msgpack::object& At(std::size_t key) const { return Array().ptr[key]; }
};

// Throws when the body is not valid msgpack, an empty one included. The type check matters because
// Array() reads the array member of a union, which has meaning only for an array.
Decoded Decode(const Platform::HttpRequest& request) {
    const auto& body = request.Body();
    Decoded decoded{msgpack::unpack(reinterpret_cast<const char*>(body.data()), body.size())};
    EXPECT_EQ(decoded.Handle.get().type, msgpack::type::ARRAY);
    return decoded;
}

// An answer has 905 slots: 0 to 899 belong to the action, 900 to 904 to the envelope. Slot 900 is
// nil unless there is a business error, 901 is the server time, 902 the maintenance time and 904
// the maintenance flag. The size assertion leaves only this function, not the calling test.
void ExpectEnvelope(const Decoded& answer, bool maintenanceNow) {
    ASSERT_EQ(answer.Array().size, 905u);
    EXPECT_TRUE(answer.At(900).is_nil());
    const auto serverTime = answer.At(901).as<std::int64_t>();
    const auto maintenanceTime = answer.At(902).as<std::int64_t>();
    EXPECT_GT(serverTime, Year2024);
    if (maintenanceNow) {
        EXPECT_EQ(maintenanceTime, serverTime);
    } else {
        // Without maintenance the announced time lies strictly ahead, by at most seven days, or
        // 6,048,000,000,000 ticks.
        EXPECT_GT(maintenanceTime, serverTime);
        EXPECT_LE(maintenanceTime - serverTime, 7 * TicksPerDay);
    }
    EXPECT_TRUE(answer.At(903).is_nil());
    EXPECT_EQ(answer.At(904).as<bool>(), maintenanceNow);
}

}  // namespace

TEST_F(DevServerTest, AnswersTheServerActionsWithFullEnvelopes) {
    auto online = Call(Platform::HttpMethod::Get, "api/proxy/is_online");
    ASSERT_EQ(online->Status(), 200) << online->Error();
    // The comparison below takes begin() + 3, which needs at least three bytes.
    ASSERT_GE(online->Body().size(), 3u);
    // The raw header is pinned as well as the decoded size: msgpack's 16-bit array marker, then
    // the length in big-endian order, 0x0389 = 905.
    EXPECT_EQ(std::vector<std::uint8_t>(online->Body().begin(), online->Body().begin() + 3),
              (std::vector<std::uint8_t>{0xdc, 0x03, 0x89}));
    const Decoded onlineAnswer = Decode(*online);
    ExpectEnvelope(onlineAnswer, false);
    // This action fills no slot of its own, so everything below the envelope has to be nil.
    for (std::size_t key = 0; key < 900; ++key) {
        ASSERT_TRUE(onlineAnswer.At(key).is_nil()) << key;
    }

    auto proxy = Call(Platform::HttpMethod::Post, "api/proxy/get_uri_full", ProxyRequestBytes);
    ASSERT_EQ(proxy->Status(), 200) << proxy->Error();
    EXPECT_EQ(proxy->ResponseHeader("Content-Type"), "application/x-msgpack");
    const Decoded proxyAnswer = Decode(*proxy);
    ExpectEnvelope(proxyAnswer, false);
    EXPECT_EQ(proxyAnswer.At(0).as<std::string>(), server.BaseUrl());
    EXPECT_EQ(proxyAnswer.At(1).as<std::string>(), server.BaseUrl() + "assets/");
    EXPECT_FALSE(proxyAnswer.At(2).as<bool>());

    auto status = Heartbeat();
    ASSERT_EQ(status->Status(), 200) << status->Error();
    const Decoded statusAnswer = Decode(*status);
    ExpectEnvelope(statusAnswer, false);
    EXPECT_EQ(statusAnswer.At(0).as<int>(), 0);
}

TEST_F(DevServerTest, RemembersTheDevicesThatAskedTheProxy) {
    // Counters come back as text. The zero shows that the count starts afresh with this test's
    // server.
    EXPECT_EQ(server.Control("proxy_calls", "dev1").Body, "0");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Call(Platform::HttpMethod::Post, "api/proxy/get_uri_full", ProxyRequestBytes)->Status(), 200);
    }
    EXPECT_EQ(server.Control("proxy_calls", "dev1").Body, "2");
    // A device id that tries to break out of its statement is just an id.
    const std::string hostile = "x'); DROP TABLE devices; --";
    // Same two-element shape as ProxyRequestBytes, with nil in place of the first text. The short
    // string header carries the length in its low five bits, so it fits up to 31 bytes; this id
    // has 27, giving 0xa0 + 27 = 0xbb.
    std::vector<std::uint8_t> body = {0x92, 0xc0, static_cast<std::uint8_t>(0xa0 + hostile.size())};
    body.insert(body.end(), hostile.begin(), hostile.end());
    EXPECT_EQ(Call(Platform::HttpMethod::Post, "api/proxy/get_uri_full", body)->Status(), 200);
    EXPECT_EQ(server.Control("proxy_calls", hostile).Body, "1");
    // The older count is still there, so the table survived and the new id was counted apart from
    // it.
    EXPECT_EQ(server.Control("proxy_calls", "dev1").Body, "2");
}

TEST_F(DevServerTest, EachQueuedFaultSpoilsExactlyOneAnswer) {
    // An empty Check means that the status alone is compared; the loop tests for it, since calling
    // an empty std::function throws.
    struct Case {
        const char* Fault;
        int Status;
        std::function<void(const Platform::HttpRequest&)> Check;
    };
    const Case cases[] = {
        {"status:503", 503, nullptr},
        {"empty", 200, [](const Platform::HttpRequest& r) { EXPECT_TRUE(r.Body().empty()); }},
        {"nil", 200, [](const Platform::HttpRequest& r) { EXPECT_EQ(r.Body(), std::vector<std::uint8_t>{0xc0}); }},
        {"garbage", 200,
         [](const Platform::HttpRequest& r) {
             EXPECT_ANY_THROW(msgpack::unpack(reinterpret_cast<const char*>(r.Body().data()), r.Body().size()));
         }},
        {"business:ServerOnMaintenance", 200,
         [](const Platform::HttpRequest& r) { EXPECT_EQ(Decode(r).At(900).as<std::string>(), "ServerOnMaintenance"); }},
        {"maintenance", 200,
         [](const Platform::HttpRequest& r) {
             const Decoded answer = Decode(r);
             ExpectEnvelope(answer, true);
             EXPECT_EQ(answer.At(0).as<int>(), 1);
         }},
        {"delay:50", 200, [](const Platform::HttpRequest& r) { ExpectEnvelope(Decode(r), false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Fault);
        // The fault is queued first and meets the next heartbeat. Each round has to use its fault
        // up, or it would spill into the next case.
        ASSERT_EQ(server.Control("next", c.Fault).Status, 200);
        auto spoiled = Heartbeat();
        EXPECT_EQ(spoiled->Status(), c.Status);
        if (c.Check) {
            c.Check(*spoiled);
        }
        // The second heartbeat shows that the fault was spent on one answer and left no trace.
        auto normal = Heartbeat();
        ASSERT_EQ(normal->Status(), 200);
        ExpectEnvelope(Decode(*normal), false);
    }
}

TEST_F(DevServerTest, RefusesWhatItDoesNotKnow) {
    // Known fault names with values outside what the server takes are refused, just like an
    // unknown name.
    EXPECT_EQ(server.Control("next", "status:200").Status, 400);
    EXPECT_EQ(server.Control("next", "delay:999999").Status, 400);
    EXPECT_EQ(server.Control("next", "explode").Status, 400);
    EXPECT_EQ(server.Control("nothing").Status, 404);
    EXPECT_EQ(Call(Platform::HttpMethod::Post, "api/player/no_such_action", EmptyTextBytes)->Status(), 404);
    EXPECT_EQ(Call(Platform::HttpMethod::Get, "api/player/heartbeat")->Status(), 405);
    // These three bodies fail in different ways: an integer instead of text, an array of integers
    // instead of texts, and an array header cut off inside its length.
    EXPECT_EQ(Call(Platform::HttpMethod::Post, "api/player/heartbeat", {0x01})->Status(), 400);
    EXPECT_EQ(Call(Platform::HttpMethod::Post, "api/proxy/get_uri_full", {0x92, 0x01, 0x02})->Status(), 400);
    EXPECT_EQ(Call(Platform::HttpMethod::Post, "api/proxy/get_uri_full", {0xdc, 0x03})->Status(), 400);
    // The queue is empty after all those refusals.
    EXPECT_EQ(Heartbeat()->Status(), 200);
}

// A client that sends part of a request's headers and then nothing more.
class StalledClient {
public:
    // On failure it returns early with connected_ still false; the destructor closes whatever
    // descriptor was opened.
    explicit StalledClient(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd_ < 0 || ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return;
        // The blank line that ends the headers is missing, so the server has to go on waiting for
        // more.
        const char partial[] = "POST /api/player/heartbeat HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 1\r\n";
        // sizeof counts the terminating NUL, which must not be sent. A short send counts as not
        // connected, and MSG_NOSIGNAL turns a closed peer into an error instead of a SIGPIPE that
        // would kill the test run.
        connected_ = ::send(fd_, partial, sizeof partial - 1, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof partial - 1);
    }
    ~StalledClient() {
        if (fd_ >= 0) ::close(fd_);
    }
    // The descriptor has one owner; a copy would close it twice.
    StalledClient(const StalledClient&) = delete;
    StalledClient& operator=(const StalledClient&) = delete;

    bool Connected() const { return connected_; }

private:
    int fd_;
    bool connected_ = false;
};

TEST_F(DevServerTest, AHeartbeatIsAnsweredWhileStalledConnectionsAreOpen) {
    const auto limits = server.Control("limits");
    ASSERT_EQ(limits.Status, 200);
    int workers = 0;
    int readTimeout = 0;
    // sscanf returns the number of fields it filled, so 2 means that both limits were read.
    ASSERT_EQ(std::sscanf(limits.Body.c_str(), "workers %d read-timeout %d", &workers, &readTimeout), 2) << limits.Body;

    constexpr int Stalled = 20;
    // Held to the end of the test, so all the connections are still open during the heartbeat. The
    // pointers are needed because a StalledClient can be neither copied nor moved.
    std::vector<std::unique_ptr<StalledClient>> stalled;
    for (int i = 0; i < Stalled; ++i) {
        stalled.push_back(std::make_unique<StalledClient>(server.Port()));
        ASSERT_TRUE(stalled.back()->Connected()) << i;
    }
    // By structure: every stalled client holds a worker, and workers remain for everyone else
    // (several tests' worth of connections at once).
    EXPECT_GE(workers, 2 * Stalled);
    EXPECT_LE(readTimeout, 2);

    // Answered with them connected: a server that queued it behind them would first wait for
    // their read time-out (the call's own time-out is the only clock here).
    auto heartbeat = Heartbeat();
    EXPECT_EQ(heartbeat->Status(), 200) << heartbeat->Error();
}

TEST_F(DevServerTest, StopsCleanlyWhenAskedOrSignalled) {
    // First way to stop: the server is asked over its control channel, and Stop() follows before
    // the wait status is read.
    ASSERT_EQ(server.Control("shutdown").Status, 200);
    server.Stop();
    // WEXITSTATUS has meaning only when WIFEXITED holds; death by a signal would fail here.
    EXPECT_TRUE(WIFEXITED(server.WaitStatus()));
    EXPECT_EQ(WEXITSTATUS(server.WaitStatus()), 0);

    // The same object can be started again. This time Stop() comes without a shutdown request and
    // must lead to the same exit status.
    ASSERT_TRUE(server.Start()) << server.Problem();
    server.Stop();
    EXPECT_TRUE(WIFEXITED(server.WaitStatus()));
    EXPECT_EQ(WEXITSTATUS(server.WaitStatus()), 0);
}

TEST(DevServerProcess, CommandLineFaultsAnswerTheFirstRequests) {
    TestSupport::DevServerProcess server;
    ASSERT_TRUE(server.Start({"--fault", "status500", "--fault", "empty"})) << server.Problem();
    Platform::CurlHttpTransport transport;
    // The faults are used in the order given: request 0 gets the 500, request 1 the empty body,
    // request 2 a normal answer.
    const int expected[] = {500, 200, 200};
    const bool emptyBody[] = {false, true, false};
    for (int i = 0; i < 3; ++i) {
        auto request = transport.Send(Platform::HttpRequestData::Get(server.BaseUrl() + "api/proxy/is_online"));
        ASSERT_TRUE(StepUntilDone(transport, *request));
        EXPECT_EQ(request->Status(), expected[i]) << i;
        // The body is compared for a 200 only, so the first entry of emptyBody is never looked at.
        if (request->Status() == 200) {
            EXPECT_EQ(request->Body().empty(), emptyBody[i]) << i;
        }
    }
}

TEST(DevServerProcess, ReportsAServerThatDoesNotStart) {
    TestSupport::DevServerProcess server;
    // A fault name the server does not know stops it at start, while the control channel answers
    // the same name with a 400 and runs on.
    EXPECT_FALSE(server.Start({"--fault", "explode"}));
    EXPECT_FALSE(server.IsRunning());
    EXPECT_NE(server.Problem().find("did not start"), std::string::npos);
}
