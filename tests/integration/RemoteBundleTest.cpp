#include <arpa/inet.h>
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetBundleFetch.h"
#include "platform/net/CurlHttpTransport.h"
#include "platform/net/Http.h"
#include "platform/net/HttpRequest.h"
#include "platform/time/ManualSteadyClock.h"
#include "support/DevServerProcess.h"
#include "support/TempContent.h"

namespace {

using Platform::AssetBundleFetch;

// Bundles fetched over HTTP from the development server, which serves the content folder.
class RemoteBundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        content.WriteBundleAsset("scriptableobjects/essential", "MiscConfiguration", "{\"Answer\":42}");
        content.WriteBundleFile("scriptableobjects/essential", "Main.bytes", std::string("\x1f\x8b\x00\x01", 4));
        ASSERT_TRUE(server.Start({"--content", content.Root().string()})) << server.Problem();
        transport = std::make_shared<Platform::CurlHttpTransport>();
        transport->SetClock(clock);
        Platform::Http::SetTransport(transport);
        // The development server is its own asset server: "assets/<platform>/<bundle>".
        AssetBundleFetch::SetRemote(server.BaseUrl() + "assets/Android/", cache.Root());
    }
    void TearDown() override {
        AssetBundleFetch::Reset();
        Platform::Http::Release();
    }

    // Polls once per step of the download, waiting on its sockets (not a slice of wall time) between steps.
    bool Finish(AssetBundleFetch& fetch) {
        for (int step = 0; step < 2000 && !fetch.IsDone(); ++step) {
            transport->Step();
            fetch.Poll();
            if (!fetch.IsDone()) transport->WaitForActivity(1000);
        }
        return fetch.IsDone();
    }

    // A loopback socket that listens (the kernel completes connections; nothing is accepted until the
    // test does) with the remote pointed at it; -1 when it cannot be made.
    int ListenAsTheRemote() {
        const int listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener, 4) != 0 ||
            getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            if (listener >= 0) close(listener);
            return -1;
        }
        AssetBundleFetch::SetRemote("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/assets/Android/",
                                    cache.Root(), 2.0);
        return listener;
    }

    TestSupport::TempContent content;
    TestSupport::TempContent cache;
    TestSupport::DevServerProcess server;
    std::shared_ptr<Platform::CurlHttpTransport> transport;
    // The transport's stall and deadlines run on this; it moves only when a test moves it.
    std::shared_ptr<Platform::ManualSteadyClock> clock = std::make_shared<Platform::ManualSteadyClock>();
};

TEST_F(RemoteBundleTest, ABundleArrivesWithItsHashAndIsReadFromTheCache) {
    auto onDisk = std::make_shared<Platform::AssetBundle>("scriptableobjects/essential",
                                                          content.BundleFolder("scriptableobjects/essential"));
    auto fetch = AssetBundleFetch::Start("scriptableobjects/essential", onDisk->ContentHash());
    ASSERT_TRUE(Finish(*fetch));
    ASSERT_TRUE(fetch->Error().empty()) << fetch->Error();
    ASSERT_NE(fetch->Bundle(), nullptr);
    EXPECT_EQ(fetch->Bundle()->Folder(), cache.Root() / "scriptableobjects/essential");
    EXPECT_TRUE(fetch->Bundle()->Contains("MiscConfiguration"));
    const auto json = fetch->Bundle()->ReadJson("MiscConfiguration");
    ASSERT_TRUE(json) << json.Error;
    EXPECT_EQ((*json.Asset)["Answer"], 42);
    // The files and the pack's framing: 8 bytes, then 12 per file and its name.
    EXPECT_EQ(fetch->DownloadedBytes(), onDisk->SizeInBytes() + 8u + (12u + 10u) + (12u + 22u));
    EXPECT_EQ(AssetBundleFetch::DownloadsOf("scriptableobjects/essential"), 1);

    // Held on the device now: the next fetch opens the cached copy and asks the server nothing.
    server.Stop();
    auto again = AssetBundleFetch::Start("scriptableobjects/essential", onDisk->ContentHash(), true);
    ASSERT_TRUE(Finish(*again));
    ASSERT_TRUE(again->Error().empty()) << again->Error();
    EXPECT_EQ(again->Bundle()->Folder(), cache.Root() / "scriptableobjects/essential");
    EXPECT_EQ(AssetBundleFetch::DownloadsOf("scriptableobjects/essential"), 1);

    // A cached copy that no longer matches its hash is refused as a load error (reading it again
    // reads the same); the bundle requests download it in its place.
    auto stale = AssetBundleFetch::Start("scriptableobjects/essential", Platform::Hash128::Parse("00000000000000000000000000000002"), true);
    ASSERT_TRUE(Finish(*stale));
    EXPECT_NE(stale->Error().find("expected hash"), std::string::npos) << stale->Error();
    EXPECT_FALSE(stale->IsNetworkError());
}

TEST_F(RemoteBundleTest, MissingBundlesWrongHashesAndADeadServer) {
    auto missing = AssetBundleFetch::Start("scriptableobjects/nothing", std::nullopt);
    ASSERT_TRUE(Finish(*missing));
    EXPECT_NE(missing->Error().find("404"), std::string::npos) << missing->Error();
    EXPECT_FALSE(missing->IsNetworkError());

    auto spoilt = AssetBundleFetch::Start("scriptableobjects/essential", Platform::Hash128::Parse("00000000000000000000000000000001"));
    ASSERT_TRUE(Finish(*spoilt));
    EXPECT_NE(spoilt->Error().find("expected hash"), std::string::npos) << spoilt->Error();
    EXPECT_TRUE(spoilt->IsNetworkError());

    // A name that would leave the content folder never reaches the server as a path.
    auto hostile = AssetBundleFetch::Start("../secrets", std::nullopt);
    ASSERT_TRUE(Finish(*hostile));
    EXPECT_FALSE(hostile->Error().empty());

    server.Stop();
    auto gone = AssetBundleFetch::Start("scriptableobjects/essential", std::nullopt);
    ASSERT_TRUE(Finish(*gone));
    EXPECT_TRUE(gone->IsNetworkError()) << gone->Error();
}

// A server that takes the connection and never answers: the download ends as a connection error after
// its stall, so the game can offer to fetch it again, instead of waiting for good. The stall is the
// transport's clock's, which the test moves by quarter seconds.
TEST_F(RemoteBundleTest, ABundleServerThatNeverAnswersFailsTheFetchAfterItsStall) {
    // Nothing is ever accepted or written.
    const int listener = ListenAsTheRemote();
    ASSERT_GE(listener, 0);

    auto fetch = AssetBundleFetch::Start("scriptableobjects/essential", std::nullopt);
    for (int quarter = 0; quarter < 8 && !fetch->IsDone(); ++quarter) {
        transport->Step();
        fetch->Poll();
        clock->Advance(0.25);
    }
    EXPECT_FALSE(fetch->IsDone()) << "within its two seconds: " << fetch->Error();
    clock->Advance(0.25);
    transport->Step();
    fetch->Poll();
    close(listener);
    ASSERT_TRUE(fetch->IsDone());
    EXPECT_EQ(fetch->Error(), "Bundle 'scriptableobjects/essential': no answer within 2 seconds");
    EXPECT_TRUE(fetch->IsNetworkError());
    EXPECT_EQ(fetch->Bundle(), nullptr);
}

// Steps the download, moving the transport's clock half a second each time more of the answer's body
// has arrived: a byte in every half second, never a stall, whatever the bytes' real pace. `more` is
// told each time the body grew, so a hand-driven server can send its next byte.
template <class More>
bool FinishTrickled(Platform::CurlHttpTransport& transport, Platform::ManualSteadyClock& clock, AssetBundleFetch& fetch,
                    More more) {
    std::size_t arrived = 0;
    for (int step = 0; step < 5000 && !fetch.IsDone(); ++step) {
        transport.Step();
        fetch.Poll();
        if (fetch.IsDone()) break;
        if (transport.BytesInFlight() > arrived) {
            arrived = transport.BytesInFlight();
            clock.Advance(0.5);
            more();
        } else {
            curl_multi_poll(static_cast<CURLM*>(transport.NativeMultiHandle()), nullptr, 0, 100, nullptr);
        }
    }
    return fetch.IsDone();
}

// A server that sends the bundle two bytes a second: fast enough that the stall never fires, and a
// download of a minute for this small pack. The download's deadline, its stall plus a second for
// each 16 KiB of its declared size (here 2 seconds and a fraction), ends it as a connection error on
// the clock's first half second past it; the next download, sent whole, arrives.
TEST_F(RemoteBundleTest, ATrickledBundleEndsAtTheDeadlineItsSizeAllows) {
    AssetBundleFetch::SetRemote(server.BaseUrl() + "assets/Android/", cache.Root(), 2.0);
    ASSERT_EQ(server.Control("next", "trickle:2").Status, 200);
    auto fetch = AssetBundleFetch::Start("scriptableobjects/essential", std::nullopt);
    ASSERT_TRUE(FinishTrickled(*transport, *clock, *fetch, [] {}));
    EXPECT_EQ(fetch->Error(), "Bundle 'scriptableobjects/essential': Answer not complete within the 3 seconds its size allows");
    EXPECT_TRUE(fetch->IsNetworkError());
    EXPECT_EQ(fetch->Bundle(), nullptr);
    EXPECT_DOUBLE_EQ(clock->Seconds(), 2.5);

    auto again = AssetBundleFetch::Start("scriptableobjects/essential", std::nullopt);
    ASSERT_TRUE(Finish(*again));
    EXPECT_TRUE(again->Error().empty()) << again->Error();
    EXPECT_NE(again->Bundle(), nullptr);
}

// A bundle server that lies about the size: it declares 1 TiB, or just under what the table's size
// lets the pack take, and sends a byte in every half second. The table gives the bundle 8000 bytes,
// so its pack may take 8000 + 1000 + 65536 bytes: the first answer ends before its body, the second at
// its stall plus a second for each 16 KiB of those (6.55 seconds, said as 7), as a connection error,
// never after the days its declared size would have granted.
TEST_F(RemoteBundleTest, ABundleDeclaringMoreThanItsTableSizeEndsWithinThatSizesDeadline) {
    constexpr std::uint64_t TableBytes = 8000;
    const std::size_t most = AssetBundleFetch::MostPackBytes(TableBytes);
    ASSERT_EQ(most, 8000u + 1000u + 65536u);
    struct Row {
        std::uint64_t declared;
        const char* error;
        double endsAt;
    };
    const Row rows[] = {
        {1ull << 40, "Bundle 'scriptableobjects/essential': Answer larger than 74536 bytes", 0.0},
        {most - 1, "Bundle 'scriptableobjects/essential': Answer not complete within the 7 seconds its size allows", 7.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.declared);
        clock = std::make_shared<Platform::ManualSteadyClock>();
        transport->SetClock(clock);
        const int listener = ListenAsTheRemote();
        ASSERT_GE(listener, 0);
        auto fetch = AssetBundleFetch::Start("scriptableobjects/essential", std::nullopt, false, TableBytes);
        int connection = -1;
        for (int step = 0; step < 5000 && connection < 0 && !fetch->IsDone(); ++step) {
            transport->Step();
            fetch->Poll();
            pollfd ready{listener, POLLIN, 0};
            if (poll(&ready, 1, 100) == 1) connection = accept(listener, nullptr, nullptr);
        }
        ASSERT_GE(connection, 0);
        const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(row.declared) + "\r\n\r\nTF";
        send(connection, head.data(), head.size(), MSG_NOSIGNAL);
        const bool done = FinishTrickled(*transport, *clock, *fetch, [&] { send(connection, "x", 1, MSG_NOSIGNAL); });
        close(connection);
        close(listener);
        ASSERT_TRUE(done);
        EXPECT_EQ(fetch->Error(), row.error);
        EXPECT_TRUE(fetch->IsNetworkError());
        EXPECT_EQ(fetch->Bundle(), nullptr);
        EXPECT_DOUBLE_EQ(clock->Seconds(), row.endsAt);
    }
}

}  // namespace
