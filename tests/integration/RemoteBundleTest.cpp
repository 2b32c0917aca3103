#include <arpa/inet.h>
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetBundleFetch.h"
#include "platform/net/CurlHttpTransport.h"
#include "platform/net/Http.h"
#include "platform/net/HttpRequest.h"
#include "platform/time/Stopwatch.h"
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
        Platform::Http::SetTransport(transport);
        // The development server is its own asset server: "assets/<platform>/<bundle>".
        AssetBundleFetch::SetRemote(server.BaseUrl() + "assets/Android/", cache.Root());
    }
    void TearDown() override {
        AssetBundleFetch::Reset();
        Platform::Http::Release();
    }

    // Polls once per frame, waiting on the sockets between frames.
    bool Finish(AssetBundleFetch& fetch) {
        for (int frame = 0; frame < 2000 && !fetch.IsDone(); ++frame) {
            transport->Step();
            fetch.Poll();
            if (!fetch.IsDone()) curl_multi_poll(static_cast<CURLM*>(transport->NativeMultiHandle()), nullptr, 0, 10, nullptr);
        }
        return fetch.IsDone();
    }

    TestSupport::TempContent content;
    TestSupport::TempContent cache;
    TestSupport::DevServerProcess server;
    std::shared_ptr<Platform::CurlHttpTransport> transport;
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
// its stall, so the game can offer to fetch it again, instead of waiting for good.
TEST_F(RemoteBundleTest, ABundleServerThatNeverAnswersFailsTheFetchAfterItsStall) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Listening, the kernel completes the connection; nothing is ever accepted or written.
    ASSERT_EQ(listen(listener, 4), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    AssetBundleFetch::SetRemote("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/assets/Android/",
                                cache.Root(), 2.0);

    const Platform::Stopwatch waited;
    auto fetch = AssetBundleFetch::Start("scriptableobjects/essential", std::nullopt);
    const bool done = Finish(*fetch);
    close(listener);
    ASSERT_TRUE(done);
    EXPECT_EQ(fetch->Error(), "Bundle 'scriptableobjects/essential': no answer within 2 seconds");
    EXPECT_TRUE(fetch->IsNetworkError());
    EXPECT_EQ(fetch->Bundle(), nullptr);
    EXPECT_GE(waited.ElapsedSeconds(), 1.9);
    EXPECT_LT(waited.ElapsedSeconds(), 10.0);
}

// A server that sends the bundle two bytes a second: fast enough that the stall never fires, and a
// download of a minute for this small pack. The download's deadline, its stall plus a second for
// each 16 KiB of its declared size, ends it as a connection error within a few seconds; the next
// download, sent whole, arrives.
TEST_F(RemoteBundleTest, ATrickledBundleEndsAtTheDeadlineItsSizeAllows) {
    AssetBundleFetch::SetRemote(server.BaseUrl() + "assets/Android/", cache.Root(), 2.0);
    ASSERT_EQ(server.Control("next", "trickle:2").Status, 200);
    const Platform::Stopwatch waited;
    auto fetch = AssetBundleFetch::Start("scriptableobjects/essential", std::nullopt);
    ASSERT_TRUE(Finish(*fetch));
    EXPECT_EQ(fetch->Error(), "Bundle 'scriptableobjects/essential': Answer not complete within the 3 seconds its size allows");
    EXPECT_TRUE(fetch->IsNetworkError());
    EXPECT_EQ(fetch->Bundle(), nullptr);
    EXPECT_GE(waited.ElapsedSeconds(), 1.9);
    EXPECT_LT(waited.ElapsedSeconds(), 10.0);

    auto again = AssetBundleFetch::Start("scriptableobjects/essential", std::nullopt);
    ASSERT_TRUE(Finish(*again));
    EXPECT_TRUE(again->Error().empty()) << again->Error();
    EXPECT_NE(again->Bundle(), nullptr);
}

}  // namespace
