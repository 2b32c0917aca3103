/*
 * Drives asset bundle loading through AssetBundleUtil and CVAssetManager, from the choice of
 * server to the popup a player sees when a download fails. The fixtures write small bundles to
 * temporary content, record their hashes in a manifest and their sizes in a table, and then run
 * Init for a few frames. A test asks for bundles, attaches callbacks and pumps UpdateRequests,
 * since results are delivered from the pump and not from the call that asked. AssetBundleFetch
 * injects failures by bundle name and counts fetches, which lets a test tell a fetch from a hit in
 * memory. Much of the state is static, so fixtures reset it on the way in and release it on the
 * way out, and tests put back the flags they change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/assets/AssetBundleUtil.h"
#include "app/assets/CVAssetManager.h"
#include "app/assets/PathComparer.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetBundleFetch.h"
#include "platform/assets/UnusedAssets.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "net/HolderAssetRows.h"
#include "net/NetworkConfiguration.h"
#include "platform/device/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tasks/TaskScheduler.h"
#include "support/EngineFixture.h"
#include "support/TempContent.h"

namespace {

// A small asset kind for the loads of every asset of a bundle: an object with its "x".
struct AllAssetsNumber {
    int x = 0;
};
// The JSON library finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as the struct. An array such as the "Bad" asset of the mixed bundle throws here, and
// at() throws as well when "x" is missing. Either way the asset is refused instead of being read
// as 0.
void from_json(const nlohmann::json& j, AllAssetsNumber& n) {
    if (!j.is_object()) throw std::runtime_error("expects an object");
    n.x = j.at("x").get<int>();
}

using Corvane::Assets::AssetBundleUtil;
using Corvane::Assets::BundleRequest;
using Corvane::Assets::CVAssetManager;
using Corvane::Assets::LoadedBundle;

// The unit comes from the total alone and is applied to both numbers, so the two halves of the
// text can be compared directly. That is why 512 of 1024 reads 0.50 KB and not 512.00 B.
TEST(AssetBundleUtilTest, TheByteCounterPicksItsUnitFromTheTotal) {
    struct Case {
        std::uint64_t downloaded;
        std::uint64_t total;
        const char* text;
    };
    // The steps are powers of 1024, and a unit starts exactly at its own size: 1023 is still shown
    // in B while 1024 is already KB. For the MB row, 3670016 / 1048576 = 3.50 and 10485760 /
    // 1048576 = 10.00.
    const Case cases[] = {
        {250, 500, "250.00 B / 500.00 B"},
        {1024, 2048, "1.00 KB / 2.00 KB"},
        {3670016, 10485760, "3.50 MB / 10.00 MB"},
        {0, 1023, "0.00 B / 1023.00 B"},
        {512, 1024, "0.50 KB / 1.00 KB"},
        {1073741824, 2147483648ull, "1.00 GB / 2.00 GB"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AssetBundleUtil::GetStringDownloadProgress(c.downloaded, c.total), c.text) << c.total;
    }
}

// The two special names are the ones the fixtures below use for the table's bundle and the
// manifest's bundle. The spellings here differ in case from those, so an exact comparison would
// fail this test.
TEST(AssetBundleUtilTest, TheTableBundleAndThePlatformBundleAreSpecialInAnyCase) {
    EXPECT_TRUE(AssetBundleUtil::IsSpecialBundle("ScriptableObjects/AssetBundleTable"));
    EXPECT_TRUE(AssetBundleUtil::IsSpecialBundle("android"));
    EXPECT_FALSE(AssetBundleUtil::IsSpecialBundle("scriptableobjects/misc"));
}

// Bundle paths are equal ignoring case, and an absent path only equals an absent one.
TEST(AssetBundleUtilTest, PathsAreEqualIgnoringCaseAndAbsentOnlyToAbsent) {
    using Corvane::Assets::PathComparer;
    // An optional separates an absent path from an empty one: the last row compares two present,
    // empty paths, while the row above it compares two absent ones.
    const struct {
        std::optional<std::string> x, y;
        bool equal;
    } rows[] = {
            {"scriptableobjects/misc", "ScriptableObjects/MISC", true},
            {"boss/misc", "boss/misc", true},
            {"boss/misc", "boss/misc2", false},
            {"boss/misc", std::nullopt, false},
            {std::nullopt, "boss/misc", false},
            {std::nullopt, std::nullopt, true},
            {"", "", true},
    };
    for (const auto& row : rows) {
        // Equals takes pointers, with null standing for an absent path. The pointers refer into
        // the row itself, which outlives the call.
        EXPECT_EQ(PathComparer::Equals(row.x ? &*row.x : nullptr, row.y ? &*row.y : nullptr), row.equal)
                << row.x.value_or("(absent)") << " / " << row.y.value_or("(absent)");
    }
    EXPECT_EQ(PathComparer::GetHashCode("boss/misc"), std::hash<std::string>{}("boss/misc")) << "the path's ordinary hash";
}

// No bundle is written for these tests, because they look only at the address and time-out the
// fetch layer ends up with after CreateMemoryState.
class AssetServerChoiceTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::PlayerPrefs::SetStore(nullptr);
        Platform::AssetBundleFetch::Reset();
        // DeveloperBuild is static and the cases overwrite it, so the value found here is kept and
        // put back in TearDown.
        developerBuild = AssetBundleUtil::DeveloperBuild;
        Platform::Application::SetPersistentDataPath("/data/player");
    }
    void TearDown() override {
        AssetBundleUtil::DeveloperBuild = developerBuild;
        // The alias refers to a holder that lives in the engine, so it is emptied before the
        // engine fixture is torn down and does not carry over to the next test.
        Corvane::Util::Alias::Holder = {};
        EngineFixture::TearDown();
        CVAssetManager::Release();
        Platform::AssetBundleFetch::Reset();
        Platform::PlayerPrefs::Release();
        Platform::Application::Release();
    }
    bool developerBuild = false;
};

// Where the bundles come from: a developer's local asset server (only in a developer build), the
// development server's asset address, the address the proxy stored, or, with none of them, the build's
// own folders. The fetch address is the server, the platform and then the bundle's name.
TEST_F(AssetServerChoiceTest, TheBundlesComeFromTheFirstAssetServerKnownOrFromDisk) {
    // One row sets up every possible source at once and names the address that has to win. The
    // remote field is compared with the whole fetch prefix, so it includes the platform folder and
    // the closing slash.
    struct Case {
        const char* name;
        bool developerBuild;
        bool localSwitch;
        bool useDevelopmentServer;
        const char* proxyAssetUrl;
        const char* remote;  // "" reads from disk
    };
    // Precedence shows in the rows that set several sources: the development server wins over a
    // stored proxy address, and the local switch wins over both. The proxy row without a trailing
    // slash gains one before "Android/", while the address that already ends in a slash does not
    // get a second.
    const Case cases[] = {
        {"nothing known", true, false, false, "", ""},
        {"the proxy's asset server", false, false, false, "https://assets.test/cdn", "https://assets.test/cdn/Android/"},
        {"the development server", false, false, true, "https://assets.test/", "http://127.0.0.1:8080/assets/Android/"},
        {"the local switch of a developer build", true, true, true, "https://assets.test/", "http://127.0.0.1:7888/Android/"},
        {"the local switch of a released build is ignored", false, true, false, "", ""},
        {"a released build with the switch on uses the proxy's", false, true, false, "https://assets.test/",
         "https://assets.test/Android/"},
    };
    for (const Case& c : cases) {
        // Preferences outlive a row, so without this the local switch or the proxy address of an
        // earlier row would still be set, and the rows that expect an empty address would fail.
        Platform::PlayerPrefs::DeleteAll();
        auto config = std::make_shared<Corvane::Network::NetworkConfiguration>();
        // The version is part of the preference key the proxy address is stored under, so it has
        // to agree with the "2.0" at the end of the key written further down.
        config->Version = "2.0";
        config->UseDevelopmentServer = c.useDevelopmentServer;
        config->AssetBundleDevServerBaseUrl = "http://127.0.0.1:8080/assets/";
        auto* holder = Platform::GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        Corvane::Network::InstallNetworkConfiguration(*holder, config);
        Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
        AssetBundleUtil::DeveloperBuild = c.developerBuild;
        if (c.localSwitch) Platform::PlayerPrefs::SetInt("tyrantfall_asset_bundle_localhost", 1);
        // Tests the first character, so a row with an empty address leaves the key unset instead
        // of storing an empty string.
        if (*c.proxyAssetUrl != 0) Platform::PlayerPrefs::SetString("ASSET_SERVER_URL_VERSION_2.0", c.proxyAssetUrl);
        Platform::AssetBundleFetch::Reset();
        // The server is chosen in this call. The configuration, its alias, the developer flag and
        // the preferences all have to be in place before it, and a change made afterwards would
        // not count until it is called again.
        AssetBundleUtil::CreateMemoryState();
        EXPECT_EQ(Platform::AssetBundleFetch::RemoteUrl(), c.remote) << c.name;
        // The switch alone is not enough: both flags must be true, so the rows of a released build
        // with the switch on expect false here.
        EXPECT_EQ(AssetBundleUtil::State().UseLocalServer, c.developerBuild && c.localSwitch) << c.name;
        // Each row creates its own holder, and destroying it at once keeps the configuration of
        // one row from living on beside that of the next.
        Platform::Object::DestroyImmediate(holder->GetGameObject());
    }
}

// A bundle's download waits for its next byte as long as the configuration lets a request wait for its
// answer; a configuration without a time-out leaves the fetch's own 15 seconds.
TEST_F(AssetServerChoiceTest, ABundleDownloadWaitsForItsNextByteAsLongAsARequestWaitsForItsAnswer) {
    // A configured 7 is passed on as 7 seconds, while 0 counts as no time-out and leaves 15, not a
    // wait of zero seconds.
    for (const auto& [configured, expected] : {std::pair{7, 7.0}, std::pair{0, 15.0}}) {
        Platform::PlayerPrefs::DeleteAll();
        auto config = std::make_shared<Corvane::Network::NetworkConfiguration>();
        config->UseDevelopmentServer = true;
        config->AssetBundleDevServerBaseUrl = "http://127.0.0.1:8080/assets/";
        config->SecondsToTimeout = configured;
        auto* holder = Platform::GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        Corvane::Network::InstallNetworkConfiguration(*holder, config);
        Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
        // Puts the fetch layer back to its own settings, so the 7 seconds of the first pass cannot
        // be what the second pass reads.
        Platform::AssetBundleFetch::Reset();
        AssetBundleUtil::CreateMemoryState();
        EXPECT_EQ(Platform::AssetBundleFetch::StallSeconds(), expected) << configured;
        Platform::Object::DestroyImmediate(holder->GetGameObject());
    }
}

// The bundles form a chain, boss needing hero and hero needing base, beside two that stand alone:
// "numbers" with two readable assets and "mixed" with one readable and one not. Start-up has
// already run when a test body begins, but none of these five has been requested.
class AssetBundleRequestTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::PlayerPrefs::SetStore(nullptr);
        Platform::AssetBundleFetch::Reset();
        content = std::make_unique<TestSupport::TempContent>();
        content->WriteBundleAsset("base", "Base", R"({"x": 1})");
        content->WriteBundleAsset("hero", "Hero", R"({"y": 2})");
        content->WriteBundleAsset("boss", "Boss", R"({"z": 3})");
        content->WriteBundleAsset("numbers", "First", R"({"x": 1})");
        content->WriteBundleAsset("numbers", "Second", R"({"x": 2})");
        content->WriteBundleAsset("mixed", "Good", R"({"x": 1})");
        content->WriteBundleAsset("mixed", "Bad", R"([1, 2])");
        // Has to follow the asset writes above: the manifest stores a hash of each bundle's
        // content, and a bundle written to afterwards no longer matches it.
        WriteTableAndManifest();
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, AssetBundleUtil::Init());
        // Init runs as a routine on the persistent host and needs several frames before both the
        // manifest and the table have arrived.
        Step(4);
        // A fatal failure in SetUp makes the test framework skip the test body, so a broken
        // start-up is reported here and not as a puzzling failure in each test.
        ASSERT_TRUE(AssetBundleUtil::LoadedManifestCorrectly);
        ASSERT_TRUE(AssetBundleUtil::LoadedAssetBundleTableCorrectly);
    }
    // The asset manager is released while the content it loaded from still exists, and the content
    // goes after it.
    void TearDown() override {
        EngineFixture::TearDown();
        CVAssetManager::Release();
        content.reset();
        Platform::PlayerPrefs::Release();
    }
    // Opens the bundle as it is at this moment, so the answer changes once another asset is
    // written to it. The result of Open is used without a check, which means the bundle must
    // already have been written.
    std::string HashOf(const char* name) { return Platform::AssetBundle::Open(name)->ContentHash().ToString(); }
    // The manifest lists direct dependencies only: boss names hero and does not mention base. A
    // test that finds base loaded after asking for boss therefore shows that the chain was
    // followed, not just one list read.
    void WriteTableAndManifest() {
        content->WriteBundleAsset("Android", "AssetBundleManifest",
                            R"({"Bundles": {"base": {"Hash": ")" + HashOf("base") + R"("},
                                 "hero": {"Hash": ")" + HashOf("hero") + R"(", "Dependencies": ["base"]},
                                 "boss": {"Hash": ")" + HashOf("boss") + R"(", "Dependencies": ["hero"]},
                                 "numbers": {"Hash": ")" + HashOf("numbers") + R"("},
                                 "mixed": {"Hash": ")" + HashOf("mixed") + R"("}}})");
        // The sizes come from this table and not from the files. Those of the chain are distinct,
        // 100, 200 and 300, so a sum reveals which bundles were counted.
        content->WriteBundleAsset("scriptableobjects/assetbundletable", "AssetBundleTable",
                            R"({"AndroidBundles": [{"Id": "base", "Size": 100}, {"Id": "hero", "Size": 200},
                                                   {"Id": "boss", "Size": 300}, {"Id": "numbers", "Size": 10},
                                                   {"Id": "mixed", "Size": 10}]})");
    }
    // Runs one pump pass, as the persistent host does each frame.
    static void Pump() { AssetBundleUtil::UpdateRequests(); }

    std::unique_ptr<TestSupport::TempContent> content;
};

// The stored download profile is taken as it is: a value outside the three profiles is kept (it loads
// like the two small ones), never turned into the full download.
TEST_F(AssetBundleRequestTest, TheStoredDownloadProfileIsTakenAsItIsOutsideTheThreeToo) {
    // 1 and 2 are ordinary stored values, while 7 and -1 lie outside the named profiles. Each pass
    // stores its value and runs start-up again, since the preference is read during Init.
    for (const int stored : {1, 2, 7, -1}) {
        Platform::PlayerPrefs::SetInt(AssetBundleUtil::DownloadProfileKey, stored);
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, AssetBundleUtil::Init());
        Step(4);
        // Compared as an int because 7 and -1 have no enumerator to compare with.
        EXPECT_EQ(static_cast<int>(AssetBundleUtil::DownloadProfile), stored);
    }
    // The profile is static and would otherwise stay at -1, the last value tried, for whatever
    // test runs next.
    AssetBundleUtil::DownloadProfile = Corvane::Assets::AssetDownloadProfile::SmallAndFrequent;
}

// A second start-up (a new server, a new table) begins with nothing loaded: until its own manifest and
// table arrive, a caller waiting on the flags waits, instead of requesting bundles against a table
// that is no longer there.
TEST_F(AssetBundleRequestTest, ASecondInitReportsNothingLoadedUntilItsOwnTableArrives) {
    // Starting the routine runs its first part at once, so the flags set by SetUp must already be
    // cleared before a single frame has passed. The checks come straight after this line for that
    // reason; a Step in between would hide a clearing that came too late.
    Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, AssetBundleUtil::Init());
    EXPECT_FALSE(AssetBundleUtil::LoadedManifestCorrectly) << "the earlier run's manifest is gone";
    EXPECT_FALSE(AssetBundleUtil::LoadedAssetBundleTableCorrectly) << "the earlier run's table is gone";
    Step(4);
    EXPECT_TRUE(AssetBundleUtil::LoadedManifestCorrectly);
    EXPECT_TRUE(AssetBundleUtil::LoadedAssetBundleTableCorrectly);
}

// Asking again for a bundle that is still on its way returns the same request, not a second one.
// Both callbacks therefore hang on one request and run in the order they were added, within one
// pump.
TEST_F(AssetBundleRequestTest, ARequestLoadsItsWholeDependencyChainAndCallsBackFromThePump) {
    std::vector<std::string> calls;
    BundleRequest a = AssetBundleUtil::CreateDownloadRequestForBundleWithDependencies("boss");
    a->Callback.push_back([&calls](LoadedBundle b) { calls.push_back("first " + b->Name()); });
    BundleRequest same = AssetBundleUtil::CreateDownloadRequestForBundleWithDependencies("boss");
    EXPECT_EQ(a, same);
    same->Callback.push_back([&calls](LoadedBundle b) { calls.push_back("second " + b->Name()); });
    EXPECT_TRUE(calls.empty()) << "never inside the call that asked";
    // The total covers the whole chain: 300 for boss, 200 for hero and 100 for base.
    EXPECT_FLOAT_EQ(a->TotalSizeInBytes, 600.0f);
    Pump();
    EXPECT_EQ(calls, (std::vector<std::string>{"first boss", "second boss"}));
    EXPECT_TRUE(AssetBundleUtil::IsAssetBundleOnMemory("base"));
    EXPECT_TRUE(AssetBundleUtil::IsAssetBundleOnDisk("hero"));
    // The hash cache now holds the three bundles in fetch order: the bundle, then its dependencies
    // nearest first.
    const std::string stored = Platform::PlayerPrefs::GetString("tyrantfall_asset_bundle_cache");
    // Entries are written as a name and a hash in brackets, one straight after another with no
    // separator. The expected text also fixes the order, so a change of fetch order shows up here.
    EXPECT_EQ(stored, "[boss;" + HashOf("boss") + "][hero;" + HashOf("hero") + "][base;" + HashOf("base") + "]");
}

TEST_F(AssetBundleRequestTest, ABundleAlreadyInMemoryCompletesOnTheNextPumpWithoutAFetch) {
    AssetBundleUtil::CreateDownloadRequestForBundleWithDependencies("base");
    Pump();
    // The count is taken after the first load, so an unchanged count at the end means the second
    // request was served from memory.
    const int fetches = Platform::AssetBundleFetch::CountOf("base");
    bool called = false;
    // Adding the callback after the request was created is in time even for a bundle already
    // loaded, because completion is left to the next pump.
    AssetBundleUtil::CreateDownloadRequestForBundleWithDependencies("base")->Callback.push_back(
        [&called](LoadedBundle) { called = true; });
    EXPECT_FALSE(called);
    Pump();
    EXPECT_TRUE(called);
    EXPECT_EQ(Platform::AssetBundleFetch::CountOf("base"), fetches);
}

TEST_F(AssetBundleRequestTest, ASecondRequestWaitsForTheFetchItSharesEvenWhenItsOwnerFailed) {
    // The last argument says whether the failure counts as a connection fault. It is false here,
    // and the failure applies to boss alone, so hero and base can still be loaded.
    Platform::AssetBundleFetch::FailNext("boss", "boss is broken", false);
    BundleRequest boss = AssetBundleUtil::CreateDownloadRequestForBundleWithDependencies("boss");
    // The boss request has already begun to fetch hero as its dependency. This request holds no
    // fetch of its own and waits for that one, which is why the fetch count for hero stays at 1.
    BundleRequest hero = AssetBundleUtil::CreateDownloadRequestForBundleWithDependencies("hero");
    EXPECT_EQ(hero->MainBundleDownloadRequest, nullptr) << "hero is being fetched by the boss request";
    EXPECT_EQ(Platform::AssetBundleFetch::CountOf("hero"), 1);
    bool heroLoaded = false;
    hero->Callback.push_back([&heroLoaded](LoadedBundle b) { heroLoaded = b != nullptr; });
    Pump();
    // The two outcomes are independent: boss is marked as failed, yet the hero it fetched along
    // the way is still delivered to the request that waits for it.
    EXPECT_TRUE(boss->ResultedInError);
    EXPECT_TRUE(heroLoaded);
}

// Files on this machine that do not match their hash read the same when read again: the request fails
// as a load error, not as a connection fault a retry could mend.
TEST_F(AssetBundleRequestTest, ABundleWhoseFilesDoNotMatchItsHashFailsAsNoConnectionError) {
    // Adding an asset after SetUp changes the content of base, while the manifest keeps the hash
    // taken before, so the check on loading finds a mismatch.
    content->WriteBundleAsset("base", "Extra", R"({"tampered": true})");
    BundleRequest base = AssetBundleUtil::CreateDownloadRequestForBundleWithDependencies("base");
    bool called = false;
    base->Callback.push_back([&called](LoadedBundle) { called = true; });
    Pump();
    EXPECT_TRUE(base->ResultedInError);
    EXPECT_FALSE(AssetBundleUtil::DidRequestHandlerResultedInNetworkError(*base));
    // A failed request does not run its callbacks, so a caller has to look at ResultedInError to
    // learn of it. Nothing is left in memory or in the hash cache either, as the next two checks
    // show.
    EXPECT_FALSE(called);
    EXPECT_FALSE(AssetBundleUtil::IsAssetBundleOnMemory("base"));
    EXPECT_EQ(Platform::PlayerPrefs::GetString("tyrantfall_asset_bundle_cache"), "");
}

// The hash cache says the device holds the bundle, but its copy cannot be read: the copy is
// forgotten and the bundle downloaded in its place, within the same request.
TEST_F(AssetBundleRequestTest, ADamagedCopyInTheDevicesCacheIsDroppedAndTheBundleDownloadedAgain) {
    // Writes the manifest's own hash into the cache, which is enough for the bundle to count as
    // present on the device although it was never fetched in this test.
    AssetBundleUtil::State().Cache.AddOrUpdate("base", *Platform::Hash128::Parse(HashOf("base")));
    ASSERT_TRUE(AssetBundleUtil::IsAssetBundleOnDisk("base"));
    Platform::AssetBundleFetch::FailNext("base", "the cached copy is damaged", true);
    BundleRequest base = AssetBundleUtil::CreateDownloadRequestForBundleWithDependencies("base");
    // Shows that the request chose to read the device's copy. Without this check the test could
    // pass through a plain download and never touch the case it is about.
    ASSERT_TRUE(base->MainBundleDownloadRequest && base->MainBundleDownloadRequest->LoadFromFileOrMemory);
    LoadedBundle loaded;
    base->Callback.push_back([&loaded](LoadedBundle b) { loaded = std::move(b); });
    // Two passes, one for the read that fails and one for the download that takes its place. The
    // caller sees a single request that succeeds.
    Pump();
    Pump();
    EXPECT_FALSE(base->ResultedInError);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Name(), "base");
    EXPECT_EQ(Platform::AssetBundleFetch::CountOf("base"), 2);  // the cache read, then the download
    EXPECT_EQ(Platform::PlayerPrefs::GetString("tyrantfall_asset_bundle_cache"), "[base;" + HashOf("base") + "]");
}

// The device's copy cannot be read and there is no bundle server to download it from: the request
// fails with the file's own message, as no connection fault, after one read.
TEST_F(AssetBundleRequestTest, AnUnreadableCopyWithNoServerToFetchFromFailsAsALoadFromFile) {
    // The order of these two lines matters. The hash is taken while base is still intact, so the
    // cache entry agrees with the manifest, and only then are the files changed so that reading
    // them fails.
    AssetBundleUtil::State().Cache.AddOrUpdate("base", *Platform::Hash128::Parse(HashOf("base")));
    content->WriteBundleAsset("base", "Extra", R"({"tampered": true})");
    BundleRequest base = AssetBundleUtil::CreateDownloadRequestForBundleWithDependencies("base");
    ASSERT_TRUE(base->MainBundleDownloadRequest && base->MainBundleDownloadRequest->LoadFromFileOrMemory);
    Pump();
    // A second pass gives a replacement fetch the chance to appear; the fetch count of 1 below
    // shows that none was started.
    Pump();
    EXPECT_TRUE(base->ResultedInError);
    EXPECT_EQ(base->MainBundleDownloadRequest->ErrorMessage, "Error loading bundle from file! Bundle name: base.");
    EXPECT_FALSE(AssetBundleUtil::DidRequestHandlerResultedInNetworkError(*base));
    EXPECT_EQ(Platform::AssetBundleFetch::CountOf("base"), 1);
}

// When the download in its place fails too, the request fails with the download's own error and the
// device keeps no entry for the bundle, so the next request downloads it.
TEST_F(AssetBundleRequestTest, ADamagedCopyWhoseDownloadFailsLeavesNoEntryForTheNextRequest) {
    AssetBundleUtil::State().Cache.AddOrUpdate("base", *Platform::Hash128::Parse(HashOf("base")));
    // This failure is in place before the request exists, so it hits the read of the device's
    // copy, which starts when the request is created.
    Platform::AssetBundleFetch::FailNext("base", "the cached copy is damaged", false);
    BundleRequest base = AssetBundleUtil::CreateDownloadRequestForBundleWithDependencies("base");
    // Set once the read has begun, so it falls on the download that follows. It is marked as a
    // connection fault where the first was not, which lets the check below tell whose error the
    // request reports.
    Platform::AssetBundleFetch::FailNext("base", "no connection", true);
    Pump();
    Pump();
    EXPECT_TRUE(base->ResultedInError);
    EXPECT_TRUE(AssetBundleUtil::DidRequestHandlerResultedInNetworkError(*base));
    // The entry dropped for the damaged copy is not put back when the download fails. If it were,
    // the next request would again try to read a copy that cannot be read.
    EXPECT_FALSE(AssetBundleUtil::IsAssetBundleOnDisk("base"));
    EXPECT_TRUE(AssetBundleUtil::DoesAssetBundleNeedsToBeDownloaded("base"));
}

// Covers both ways an aggregator can treat a failed member: by default it reports one error and
// never completes, and with IgnoreRequestErrors it completes with a null in that member's place.
TEST_F(AssetBundleRequestTest, AnAggregatorFailsWithTheNameOfItsFailedRequestAndIsNotCompletedAfterwards) {
    Platform::AssetBundleFetch::FailNext("hero", "no hero", true);
    auto agg = AssetBundleUtil::CreateMultipleDownloadRequestWithoutDependencies({"base", "hero", "boss"});
    // The variant without dependencies only creates its requests, so each one has to be started by
    // hand before a pump can finish it.
    for (const auto& r : agg->AllRequests) AssetBundleUtil::InitDownloadRequest(r);
    int errors = 0;
    bool completed = false;
    agg->ErrorCallback = [&errors](Corvane::Assets::CVAssetBundleDownloadRequestAggregator&) { ++errors; };
    agg->Callback.push_back([&completed](const std::vector<LoadedBundle>&) { completed = true; });
    Pump();
    // The extra pass checks that the error is not reported a second time, and that the aggregator
    // does not complete once the remaining requests are done.
    Pump();
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(completed);
    EXPECT_NE(agg->ErrorMessage.find("Assetbundle that resulted in error: hero"), std::string::npos);

    // An injected failure is used up by the fetch it hits, so hero has to be made to fail again
    // for the second half.
    Platform::AssetBundleFetch::FailNext("hero", "no hero", true);
    AssetBundleUtil::UnloadAssetBundleOnMemory(AssetBundleUtil::GetAssetBundleFromMemory("hero"));
    auto lenient = AssetBundleUtil::CreateMultipleDownloadRequestWithDependencies({"base", "hero"});
    // Set after creation but before the first pump, which is in time because the outcome is
    // decided during the pump.
    lenient->IgnoreRequestErrors = true;
    std::vector<LoadedBundle> got;
    lenient->Callback.push_back([&got](const std::vector<LoadedBundle>& b) { got = b; });
    Pump();
    ASSERT_EQ(got.size(), 2u);
    // Results keep the order of the names asked for, base first and hero second, so a caller can
    // tell which bundle is absent by its position.
    EXPECT_NE(got[0], nullptr);
    EXPECT_EQ(got[1], nullptr);
}

// With no request to wait for, completion still comes from the pump and not from the call. A
// caller can thus attach its callback afterwards without missing it.
TEST_F(AssetBundleRequestTest, AnEmptyAggregatorCompletesOnTheNextPump) {
    bool completed = false;
    AssetBundleUtil::CreateMultipleDownloadRequestWithDependencies({})->Callback.push_back(
        [&completed](const std::vector<LoadedBundle>& b) { completed = b.empty(); });
    EXPECT_FALSE(completed);
    Pump();
    EXPECT_TRUE(completed);
}

TEST_F(AssetBundleRequestTest, LoadsIgnoringBundlesCallBackOnlyOnceEveryBundleExists) {
    std::vector<LoadedBundle> got;
    int calls = 0;
    CVAssetManager::LoadMultipleBundlesIgnoringBundles({"base", "boss"}, [&](const std::vector<LoadedBundle>& b) {
        got = b;
        ++calls;
    });
    EXPECT_EQ(calls, 0);
    Pump();
    // Stops the test here when the action did not run, because got would then be empty and the
    // indexing below would read outside it.
    ASSERT_EQ(calls, 1);
    EXPECT_NE(got[0], nullptr);
    EXPECT_NE(got[1], nullptr);
}

// A bundle counts as on disk with its dependencies only once every bundle of its chain is.
TEST_F(AssetBundleRequestTest, ABundleIsOnDiskWithItsDependenciesOnlyWhenEveryOneOfThemIs) {
    EXPECT_FALSE(AssetBundleUtil::IsBundleAndDependenciesOnDisk("hero"));
    // Loads hero alone, which leaves the chain one bundle short. A null action is accepted when
    // the caller only wants the bundle fetched.
    CVAssetManager::LoadAssetBundleWithoutDependencies("hero", nullptr);
    Pump();
    ASSERT_TRUE(AssetBundleUtil::IsAssetBundleOnDisk("hero"));
    EXPECT_FALSE(AssetBundleUtil::IsBundleAndDependenciesOnDisk("hero")) << "its dependency base was never fetched";
    // Asking for boss brings in base, the bundle that was lacking, so the answer for hero turns
    // true without hero being asked for again.
    AssetBundleUtil::CreateDownloadRequestForBundleWithDependencies("boss");
    Pump();
    EXPECT_TRUE(AssetBundleUtil::IsBundleAndDependenciesOnDisk("hero"));
    EXPECT_TRUE(AssetBundleUtil::IsBundleAndDependenciesOnDisk("boss"));
    // A name the manifest does not hold is answered with false; it is not taken for a bundle that
    // has no dependencies.
    EXPECT_FALSE(AssetBundleUtil::IsBundleAndDependenciesOnDisk("nowhere"));
}

// A load of several bundles without dependencies is not started by itself; the switcher loads with them.
TEST_F(AssetBundleRequestTest, SeveralBundlesWithoutDependenciesWaitForTheirStartAndTheSwitcherLoadsWithThem) {
    int calls = 0;
    Corvane::Assets::BundleAggregator waiting =
            CVAssetManager::LoadMultipleBundlesWithoutDependencies({"hero"}, [&calls](const std::vector<LoadedBundle>&) { ++calls; });
    Pump();
    Pump();
    EXPECT_EQ(calls, 0) << "nothing starts its requests";
    EXPECT_FALSE(AssetBundleUtil::IsAssetBundleOnMemory("hero"));
    // Hands the waiting aggregator to the code that starts its requests, with the limit on how
    // many may run at once. One more pass is then enough for the action to run.
    CVAssetManager::StartDownloadBundlesFromAllBundlesAggregator(waiting, CVAssetManager::SimultaneousDownloads);
    Pump();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(AssetBundleUtil::IsAssetBundleOnMemory("base"));

    std::vector<LoadedBundle> got;
    CVAssetManager::LoadMultipleBundlesWithDependenciesSwitcher({"boss"}, [&got](const std::vector<LoadedBundle>& b) { got = b; });
    Pump();
    // The list holds just the bundles asked for. The dependencies are loaded along with them but
    // appear in memory only, which the last check looks at.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]->Name(), "boss");
    EXPECT_TRUE(AssetBundleUtil::IsAssetBundleOnMemory("base")) << "with its dependencies";
}

// Every asset of a bundle comes with the bundle, from the pump; an asset of another kind stops the
// load and the action is never called.
TEST_F(AssetBundleRequestTest, AllTheAssetsOfABundleArriveTogetherOrNotAtAll) {
    std::vector<int> xs;
    int calls = 0;
    CVAssetManager::LoadAllAssets<AllAssetsNumber>("numbers", [&](LoadedBundle bundle, std::vector<std::shared_ptr<AllAssetsNumber>> assets) {
        ++calls;
        EXPECT_EQ(bundle->Name(), "numbers");
        for (const auto& a : assets) xs.push_back(a->x);
    });
    EXPECT_EQ(calls, 0) << "never inside the call";
    Pump();
    EXPECT_EQ(calls, 1);
    // Sorted before comparing, so the test does not depend on the order in which a bundle hands
    // out its assets.
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<int>{1, 2}));

    bool mixedCalled = false;
    // The bundle also holds a readable asset with x = 1. It is not delivered by itself: the array
    // beside it makes from_json throw, and the whole load ends without a call.
    CVAssetManager::LoadAllAssets<AllAssetsNumber>("mixed", [&mixedCalled](LoadedBundle, std::vector<std::shared_ptr<AllAssetsNumber>>) { mixedCalled = true; });
    Pump();
    EXPECT_FALSE(mixedCalled) << "an asset that is no number stops the load";
}

// A bundle is read where the build keeps it: the data folder, this platform's bundle folder, the name;
// a fetch given a location reads that folder and no other.
TEST_F(AssetBundleRequestTest, ABundleIsReadFromItsLocationInTheDataFolder) {
    EXPECT_EQ(AssetBundleUtil::GetAssetBundleUrl("scriptableobjects/misc"),
              content->Root().string() + "/bundles/scriptableobjects/misc");
    LoadedBundle got;
    AssetBundleUtil::CreateDownloadRequestForBundleWithDependencies("hero")->Callback.push_back([&got](LoadedBundle b) { got = b; });
    Pump();
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->Folder(), std::filesystem::path(AssetBundleUtil::GetAssetBundleUrl("hero")));

    const struct {
        std::filesystem::path location;
        bool opens;
    } rows[] = {
            {content->BundleFolder("boss"), true},      // another bundle's folder, under the name "hero"
            {content->Root() / "elsewhere", false},     // nothing there, though bundles/hero exists
    };
    for (const auto& row : rows) {
        // Started directly on the fetch layer, past the request code, so the folder given here is
        // the only thing that decides what is read.
        auto fetch = Platform::AssetBundleFetch::Start("hero", std::nullopt, false, 0, row.location);
        fetch->Poll();
        ASSERT_TRUE(fetch->IsDone());
        EXPECT_EQ(fetch->Bundle() != nullptr, row.opens) << row.location << ": " << fetch->Error();
        if (fetch->Bundle()) {
            EXPECT_EQ(fetch->Bundle()->Folder(), row.location);
        } else {
            // The message has to name the folder that was searched, so a failed read can be traced
            // to its place on disk.
            EXPECT_NE(fetch->Error().find(row.location.string()), std::string::npos) << fetch->Error();
        }
    }
}

// The delayed unloading is pending for one frame, then asks the engine and is done.
TEST_F(AssetBundleRequestTest, TheDelayedUnloadingWaitsAFrameThenFreesWhatNothingRefersTo) {
    // The request counter is not reset between tests, so the test compares differences from this
    // starting value.
    const int before = Platform::UnusedAssets::Requests();
    Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, CVAssetManager::UnloadUnusedAssetsRoutine());
    EXPECT_TRUE(CVAssetManager::UnloadPending());
    EXPECT_EQ(Platform::UnusedAssets::Requests(), before) << "not in the frame it was asked in";
    Step(2);
    EXPECT_FALSE(CVAssetManager::UnloadPending());
    EXPECT_EQ(Platform::UnusedAssets::Requests(), before + 1);
}

TEST_F(AssetBundleRequestTest, ARequestWithoutDependenciesIsStartedByTheAssetManager) {
    bool called = false;
    // Here the manager starts the request itself, so one pump is enough. The variant for several
    // bundles without dependencies differs and waits until it is started.
    CVAssetManager::LoadAssetBundleWithoutDependencies("hero", [&called](LoadedBundle) { called = true; });
    Pump();
    EXPECT_TRUE(called);
    EXPECT_FALSE(AssetBundleUtil::IsAssetBundleOnMemory("base")) << "its dependency was not asked for";
}

TEST_F(AssetBundleRequestTest, TheLocalAssetServerSwitchCountsOnlyInDeveloperBuilds) {
    Platform::PlayerPrefs::SetInt("tyrantfall_asset_bundle_localhost", 1);
    const bool developer = AssetBundleUtil::DeveloperBuild;
    AssetBundleUtil::DeveloperBuild = false;
    // The local server setting is worked out when the memory state is created, so the state is
    // built anew after each change of DeveloperBuild. Flipping the flag alone would leave the
    // earlier answer in place.
    AssetBundleUtil::CreateMemoryState();
    // With the first argument false, the address passed in is not used: the answer is empty for a
    // released build and the local server for a developer build.
    EXPECT_EQ(AssetBundleUtil::GetAssetBundleServer(false, "http://dev/"), "");
    EXPECT_FALSE(Platform::AssetBundleFetch::IsRemote());
    AssetBundleUtil::DeveloperBuild = true;
    AssetBundleUtil::CreateMemoryState();
    EXPECT_EQ(AssetBundleUtil::GetAssetBundleServer(false, "http://dev/"), "http://127.0.0.1:7888/");
    // Bundles then come over HTTP from it.
    EXPECT_TRUE(Platform::AssetBundleFetch::IsRemote());
    // Takes the fetch layer off the local HTTP address and then restores the flag, so that later
    // tests read from disk again.
    Platform::AssetBundleFetch::Reset();
    AssetBundleUtil::DeveloperBuild = developer;
}

}  // namespace

namespace {

// Builds a manifest and a table for as many bundles as BundleNames returns, none with
// dependencies. Derived fixtures change the set by overriding that one method, and the rest of the
// setup follows from it.
class FullDownloadTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::PlayerPrefs::SetStore(nullptr);
        Platform::AssetBundleFetch::Reset();
        content = std::make_unique<TestSupport::TempContent>();
        std::string manifest = R"({"Bundles": {)";
        std::string table = R"({"AndroidBundles": [)";
        // Called from SetUp and not from a constructor, because a virtual call made during
        // construction would not reach the override of a derived fixture.
        const std::vector<std::string> names = BundleNames();
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string& name = names[i];
            // The index is written into the asset, so each bundle has content of its own. The
            // asset has to be written before the bundle is opened for its hash a few lines down.
            content->WriteBundleAsset(name, "Asset", "{\"n\": " + std::to_string(i) + "}");
            if (i > 0) {
                manifest += ",";
                table += ",";
            }
            manifest += "\"" + name + R"(": {"Hash": ")" + Platform::AssetBundle::Open(name)->ContentHash().ToString() + "\"}";
            table += R"({"Id": ")" + name + R"(", "Size": 10})";
        }
        content->WriteBundleAsset("Android", "AssetBundleManifest", manifest + "}}");
        content->WriteBundleAsset("scriptableobjects/assetbundletable", "AssetBundleTable", table + "]}");
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, AssetBundleUtil::Init());
        Step(4);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        CVAssetManager::Release();
        content.reset();
        Platform::PlayerPrefs::Release();
    }
    // The bundles of the table, each with one asset: 25 packs unless a fixture names others.
    virtual std::vector<std::string> BundleNames() const {
        std::vector<std::string> names;
        // The names run from "pack/0" to "pack/24", so the number in a name is also its index in
        // the delivered list.
        for (int i = 0; i < 25; ++i) names.push_back("pack/" + std::to_string(i));
        return names;
    }
    std::unique_ptr<TestSupport::TempContent> content;
};

// With ten at a time, 25 bundles go in groups of 10, 10 and 5, which fits well within the ten
// passes the loop allows. The action still runs once, with all of them.
TEST_F(FullDownloadTest, TwentyFiveBundlesLoadAtMostTenAtATime) {
    std::vector<LoadedBundle> got;
    int calls = 0;
    CVAssetManager::LoadAllBundles([&](const std::vector<LoadedBundle>& b) {
        got = b;
        ++calls;
    });
    std::size_t most = 0;
    for (int i = 0; i < 10 && calls == 0; ++i) {
        // Sampled before each pass, while the requests started so far are still active. The check
        // below asks for exactly 10, so it fails when the limit is exceeded and also when it is
        // never reached.
        most = std::max(most, AssetBundleUtil::State().ActiveInfos.size());
        AssetBundleUtil::UpdateRequests();
    }
    EXPECT_EQ(most, 10u);
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(got.size(), 25u);
    EXPECT_TRUE(std::all_of(got.begin(), got.end(), [](const LoadedBundle& b) { return b != nullptr; }));
}

TEST_F(FullDownloadTest, WhenEverythingIsOnTheDeviceTheDownloadCompletesEmpty) {
    CVAssetManager::LoadAllBundles(nullptr);
    // Five passes are more than the three groups need, so every bundle is on the device before the
    // second download is asked for.
    for (int i = 0; i < 5; ++i) AssetBundleUtil::UpdateRequests();
    // Starts with one null entry, so an empty list at the end can only come from the action having
    // run with an empty result.
    std::vector<LoadedBundle> got{nullptr};
    bool called = false;
    CVAssetManager::LoadAllBundles([&](const std::vector<LoadedBundle>& b) {
        got = b;
        called = true;
    });
    AssetBundleUtil::UpdateRequests();
    EXPECT_TRUE(called);
    EXPECT_TRUE(got.empty());
}

}  // namespace

#include "app/LoaderHandler.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/tween/Tweens.h"
#include "ui/CVUIStateMachine.h"

namespace {

// Sets up both displays a load can use, the full overlay of the loader and the bar with byte
// counts, so a test can see which of them a given size brings up.
class DownloadDisplayTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::PlayerPrefs::SetStore(nullptr);
        content = std::make_unique<TestSupport::TempContent>();
        content->WriteBundleAsset("small", "A", "{}");
        content->WriteBundleAsset("large", "A", "{}");
        content->WriteBundleAsset("Android", "AssetBundleManifest",
                            R"({"Bundles": {"small": {"Hash": ")" + Platform::AssetBundle::Open("small")->ContentHash().ToString() +
                                R"("}, "large": {"Hash": ")" + Platform::AssetBundle::Open("large")->ContentHash().ToString() +
                                R"("}}})");
        // The two sizes sit on either side of the limit: 2 * 1024 * 1024 = 2097152 for "large",
        // and one byte less for "small". The files themselves hold only an empty object, so it is
        // the table's size that decides the display.
        content->WriteBundleAsset("scriptableobjects/assetbundletable", "AssetBundleTable",
                            R"({"AndroidBundles": [{"Id": "small", "Size": 2097151}, {"Id": "large", "Size": 2097152}]})");
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, AssetBundleUtil::Init());
        Step(4);
        Platform::GameObject* m = Platform::GameObject::Create("Machine");
        // The object stays inactive while its panel, sprite and label are filled in and is
        // activated last, so the component does not start with empty references. The loader below
        // is built the same way.
        m->SetActive(false);
        machine = m->AddComponent<Corvane::UI::CVUIStateMachine>();
        Platform::GameObject* bar = Platform::GameObject::Create("Bar");
        machine->AssetBundlePanel = bar->AddComponent<Platform::UI::Panel>();
        machine->AssetBundleLoadSprite = bar->AddComponent<Platform::UI::Sprite>();
        machine->AssetBundleProgressLabel = bar->AddComponent<Platform::UI::Label>();
        // The bar begins hidden, so finding it active later means that a load switched it on.
        bar->SetActive(false);
        m->SetActive(true);
        Platform::GameObject* l = Platform::GameObject::Create("Loader");
        Platform::GameObject* overlay = Platform::GameObject::Create("Overlay");
        overlay->AddComponent<Platform::UI::Panel>();
        l->SetActive(false);
        loader = l->AddComponent<Corvane::App::LoaderHandler>();
        loader->LoadingPanelObject = overlay;
        l->SetActive(true);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Platform::Tweening::Tweens::Release();
        CVAssetManager::Release();
        content.reset();
        Platform::PlayerPrefs::Release();
    }
    std::unique_ptr<TestSupport::TempContent> content;
    // The engine's objects own these two components. The pointers are plain views and must not be
    // used after TearDown.
    Corvane::UI::CVUIStateMachine* machine = nullptr;
    Corvane::App::LoaderHandler* loader = nullptr;
};

TEST_F(DownloadDisplayTest, BelowTwoMebibytesTheOverlayShowsFromThereTheBar) {
    CVAssetManager::LoadAssetBundle("small", nullptr);
    // The display is chosen within the call, before any frame has passed, so it can be checked at
    // once.
    EXPECT_EQ(loader->Shows(), 1);
    EXPECT_FALSE(machine->AssetBundlePanel->GetGameObject()->ActiveSelf());
    // Thirty frames leave time for the load to end and for the display to close. The overlay has
    // to be gone before the second load, whose check expects a count of 0.
    Step(30);
    EXPECT_EQ(loader->Shows(), 0);

    CVAssetManager::LoadAssetBundle("large", nullptr);
    EXPECT_EQ(loader->Shows(), 0);
    EXPECT_TRUE(machine->AssetBundlePanel->GetGameObject()->ActiveSelf());
    // The text is there from the start, with nothing downloaded yet: 2097152 / 1048576 gives 2.00
    // MB, and the zero in front is shown in the same unit.
    EXPECT_EQ(machine->AssetBundleProgressLabel->Text(), "0.00 MB / 2.00 MB");
    Step(30);
    EXPECT_FALSE(machine->AssetBundlePanel->GetGameObject()->ActiveSelf());
}

}  // namespace

#include "core/loop/JobManager.h"
#include "platform/engine/Transform.h"
#include "platform/net/FakeHttpTransport.h"
#include "support/PipelineEnvironment.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/PopupHandler.h"
#include "app/localization/LocalizationUtil.h"
#include "platform/ui/Label.h"

namespace {

// The full download with a connection to test and a popup handler for the retry-or-continue question.
class FullDownloadWithPopupsTest : public FullDownloadTest {
protected:
    // The base setup comes first because it starts the engine that the handler and the popup
    // template are created in.
    void SetUp() override {
        FullDownloadTest::SetUp();
        transport = std::make_shared<Platform::FakeHttpTransport>();
        // Every request gets a successful, empty answer, so the failures in these tests come from
        // the injected fetch errors and not from the network layer.
        transport->SetResponder([](const Platform::HttpRequestData&) { return Platform::FakeHttpAnswer::Ok({}); });
        env.Start(transport);
        handler = Platform::GameObject::Create("PopupHandler")->AddComponent<Corvane::UI::PopupHandler>();
        Platform::GameObject* t = Platform::GameObject::Create("Popup");
        // The template is inactive: it serves as a pattern for popups and is not itself shown.
        t->SetActive(false);
        auto* popup = t->AddComponent<Corvane::UI::GenericConfirmationPopup>();
        popup->PopupPanel = t->AddComponent<Platform::UI::Panel>();
        handler->SimplePopupTemplate = t;
    }
    void TearDown() override {
        // The engine's objects go while the network environment is still running, then the
        // environment is stopped, and the base fixture clears up last.
        Platform::Engine::Reset();
        env.Stop();
        FullDownloadTest::TearDown();
    }
    // Pumps and steps until the retry-or-continue question is up.
    Corvane::UI::GenericConfirmationPopup* Question() {
        // The limit of 60 keeps a test from hanging when no question appears. The result is then
        // null, which is why callers assert on it before pressing a button.
        for (int i = 0; i < 60 && handler->CurrentPopup() == nullptr; ++i) {
            AssetBundleUtil::UpdateRequests();
            Step();
        }
        Step(2);
        return handler->CurrentPopup();
    }
    std::shared_ptr<Platform::FakeHttpTransport> transport;
    TestSupport::PipelineEnvironment env;
    Corvane::UI::PopupHandler* handler = nullptr;
};

// Two bundles of the 25 are lost, one among the first ten and one further on, so the question has
// to cover failures from different points of the download.
class FullDownloadFailureTest : public FullDownloadWithPopupsTest {
protected:
    void SetUp() override {
        FullDownloadWithPopupsTest::SetUp();
        Platform::AssetBundleFetch::FailNext("pack/3", "lost", true);
        Platform::AssetBundleFetch::FailNext("pack/17", "lost", true);
    }
};

// The failing bundle is the language table itself: the retry popup still says what happened.
TEST_F(FullDownloadFailureTest, WithoutTheLanguageTableTheRetryPopupSpeaksEnglish) {
    // The language table and the LoadedCorrectly flag are static. Both are kept here and put back
    // at the end, since other tests share them.
    const auto table = Corvane::Localization::LocalizationUtil::Main;
    Corvane::Localization::LocalizationUtil::Main.reset();
    const bool loaded = CVAssetManager::LoadedCorrectly;
    CVAssetManager::LoadedCorrectly = true;
    auto* title = Platform::GameObject::Create("Title")->AddComponent<Platform::UI::Label>();
    auto* text = Platform::GameObject::Create("Text")->AddComponent<Platform::UI::Label>();
    // The labels become children of the template, so they belong to the popup pattern. The title
    // and description are reached through the popup's own references further down, not through
    // these two pointers.
    title->GetGameObject()->GetTransform().SetParent(&handler->SimplePopupTemplate->GetTransform());
    text->GetGameObject()->GetTransform().SetParent(&handler->SimplePopupTemplate->GetTransform());
    auto* popupTemplate = handler->SimplePopupTemplate->GetComponent<Corvane::UI::GenericConfirmationPopup>();
    popupTemplate->PopupTitle = Platform::ObjectRef<Platform::UI::Label>(title);
    popupTemplate->PopupDescription = Platform::ObjectRef<Platform::UI::Label>(text);
    int retried = 0;
    CVAssetManager::ShowAssetBundleDownloadError("localization/english is lost", true, [&] { ++retried; });
    Step(2);
    auto* popup = handler->CurrentPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->PopupTitle && popup->PopupDescription);
    EXPECT_EQ(popup->PopupTitle->Text(), "Connection error");
    EXPECT_EQ(popup->PopupDescription->Text(), "There was an error downloading the necessary asset.");
    // Confirm is the retry answer and runs the action handed in above within the call itself, so
    // the count can be checked without another frame.
    popup->Confirm();
    EXPECT_EQ(retried, 1);
    CVAssetManager::LoadedCorrectly = loaded;
    Corvane::Localization::LocalizationUtil::Main = table;
}

TEST_F(FullDownloadFailureTest, ContinueGivesEveryEntryWithTheFailedOnesAbsent) {
    std::vector<LoadedBundle> got;
    int calls = 0;
    CVAssetManager::LoadAllBundles([&](const std::vector<LoadedBundle>& b) {
        got = b;
        ++calls;
    });
    auto* question = Question();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(calls, 0) << "nothing is delivered before the player answers";
    // Cancel is the answer for going on without the lost bundles. It delivers at once, with no
    // further pump.
    question->Cancel();
    ASSERT_EQ(calls, 1);
    ASSERT_EQ(got.size(), 25u);
    // The list keeps all 25 places, so a lost bundle is a null at its own index and the ones after
    // it do not move up.
    EXPECT_EQ(got[3], nullptr);
    EXPECT_EQ(got[17], nullptr);
    EXPECT_EQ(std::count(got.begin(), got.end(), nullptr), 2);
}

TEST_F(FullDownloadFailureTest, RetryFetchesExactlyTheFailedBundlesAndThenDelivers) {
    int calls = 0;
    CVAssetManager::LoadAllBundles([&](const std::vector<LoadedBundle>&) { ++calls; });
    auto* question = Question();
    ASSERT_NE(question, nullptr);
    // Counted after the question is up, when the first round has ended, so the difference below
    // holds nothing but the retry's fetches.
    const int before = Platform::AssetBundleFetch::Total();
    question->Confirm();
    // The injected failures were used up in the first round, so the two bundles load this time.
    // Both the request pump and the engine's frames are advanced, as in Question.
    for (int i = 0; i < 5; ++i) {
        AssetBundleUtil::UpdateRequests();
        Step();
    }
    EXPECT_EQ(Platform::AssetBundleFetch::Total() - before, 2);
    EXPECT_EQ(calls, 1);
}

// The essential bundles: seven, fetched as the full download fetches them, without dependencies.
class EssentialBundlesTest : public FullDownloadWithPopupsTest {
protected:
    // Transcribed: the seven essential bundles in their order.
    static const std::vector<std::string>& Names() {
        static const std::vector<std::string> names{"ingame/healthbars", "scriptableobjects/essential", "sprites/hints",
                                                    "ingame/conditiontrackers", "ingame/objectives",
                                                    "tutorials/ingame/assets", "boss/misc"};
        return names;
    }
    // The base SetUp builds the manifest and table from this, so the seven names are the only
    // bundles that exist for these tests.
    std::vector<std::string> BundleNames() const override { return Names(); }
    // Pumps and steps until the action ran or the retry-or-continue question is up.
    void Run(const int& calls) {
        // The counter is taken by reference, so the loop notices when the action raises it during
        // a pass. It also ends when a question appears or after 60 rounds, and the caller has to
        // check which of these happened.
        for (int i = 0; i < 60 && calls == 0 && handler->CurrentPopup() == nullptr; ++i) {
            AssetBundleUtil::UpdateRequests();
            Step();
        }
        Step(2);
    }
    // The essential configuration bundle and the last one fail as lost connections; the question that
    // follows, once every fetch has ended.
    Corvane::UI::GenericConfirmationPopup* Failed(int& calls) {
        // One of the two failures hits a bundle that is kept in a static afterwards and the other
        // one that is not, so both kinds of loss are covered.
        Platform::AssetBundleFetch::FailNext("scriptableobjects/essential", "lost", true);
        Platform::AssetBundleFetch::FailNext("boss/misc", "lost", true);
        CVAssetManager::SetupEssentialBundles([&calls] { ++calls; });
        Run(calls);
        return handler->CurrentPopup();
    }
};

// The seven load once each and the action runs once, with the health bars' and the essential
// configuration bundles kept; their unloading lets those two go from memory and no other, so the next
// load of one fetches it again.
TEST_F(EssentialBundlesTest, TheSevenLoadOnceTheFirstTwoAreKeptAndTheirUnloadingLetsOnlyThoseGo) {
    EXPECT_EQ(CVAssetManager::EssentialBundles(), Names());
    int calls = 0;
    CVAssetManager::SetupEssentialBundles([&calls] { ++calls; });
    EXPECT_EQ(calls, 0) << "never inside the call";
    Run(calls);
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(handler->CurrentPopup(), nullptr);
    // Checked before the names are read, as either one is null when its bundle could not be
    // loaded.
    ASSERT_TRUE(CVAssetManager::HealthBarsBundle && CVAssetManager::EssentialAssetsBundle);
    EXPECT_EQ(CVAssetManager::HealthBarsBundle->Name(), "ingame/healthbars");
    EXPECT_EQ(CVAssetManager::EssentialAssetsBundle->Name(), "scriptableobjects/essential");
    for (const std::string& name : Names()) {
        EXPECT_TRUE(AssetBundleUtil::IsAssetBundleOnMemory(name)) << name;
        // A count of 1 shows that no bundle was fetched twice, for instance by a second request
        // for the two that are kept.
        EXPECT_EQ(Platform::AssetBundleFetch::CountOf(name), 1) << name;
    }

    CVAssetManager::UnloadEssentialBundles();
    EXPECT_FALSE(AssetBundleUtil::IsAssetBundleOnMemory("ingame/healthbars"));
    EXPECT_FALSE(AssetBundleUtil::IsAssetBundleOnMemory("scriptableobjects/essential"));
    // Starts at index 2 to pass over the two kept bundles, which come first in the list. The other
    // five must still be in memory after the unloading.
    for (std::size_t i = 2; i < Names().size(); ++i) EXPECT_TRUE(AssetBundleUtil::IsAssetBundleOnMemory(Names()[i])) << Names()[i];
    LoadedBundle again;
    CVAssetManager::LoadAssetBundle("scriptableobjects/essential", [&again](LoadedBundle b) { again = b; });
    AssetBundleUtil::UpdateRequests();
    ASSERT_NE(again, nullptr);
    // One fetch from the setup and one from this load: the unloaded bundle is really read again
    // and not handed out from a kept reference.
    EXPECT_EQ(Platform::AssetBundleFetch::CountOf("scriptableobjects/essential"), 2) << "fetched again once unloaded";
}

// A failed essential bundle waits for the player: going on runs the action without it (the essential
// configuration bundle absent); fetching again fetches the failed ones only and then keeps both.
TEST_F(EssentialBundlesTest, AFailedBundleWaitsForThePlayerWhoGoesOnWithoutIt) {
    int calls = 0;
    auto* question = Failed(calls);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(calls, 0) << "nothing runs before the player answers";
    // Taken before the answer, so an equal total afterwards shows that going on starts no fetch.
    const int before = Platform::AssetBundleFetch::Total();
    question->Cancel();
    ASSERT_EQ(calls, 1);
    ASSERT_NE(CVAssetManager::HealthBarsBundle, nullptr);
    EXPECT_EQ(CVAssetManager::HealthBarsBundle->Name(), "ingame/healthbars");
    EXPECT_EQ(Platform::AssetBundleFetch::Total(), before) << "nothing fetched again";
    // The lost bundle leaves its static empty, while the health bars, which did load, are kept.
    // Code that uses the essential configuration bundle has to expect null after this answer.
    EXPECT_EQ(CVAssetManager::EssentialAssetsBundle, nullptr);
    EXPECT_FALSE(AssetBundleUtil::IsAssetBundleOnMemory("boss/misc"));
}

TEST_F(EssentialBundlesTest, AFailedBundleFetchedAgainFetchesOnlyTheFailedOnesAndKeepsBoth) {
    int calls = 0;
    auto* question = Failed(calls);
    ASSERT_NE(question, nullptr);
    const int before = Platform::AssetBundleFetch::Total();
    question->Confirm();
    // Run pumps only while no popup is current, so this also depends on Confirm having closed the
    // question.
    Run(calls);
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(Platform::AssetBundleFetch::Total() - before, 2) << "the two failed ones only";
    ASSERT_TRUE(CVAssetManager::HealthBarsBundle && CVAssetManager::EssentialAssetsBundle);
    EXPECT_EQ(CVAssetManager::HealthBarsBundle->Name(), "ingame/healthbars");
    EXPECT_EQ(CVAssetManager::EssentialAssetsBundle->Name(), "scriptableobjects/essential");
    // This bundle has no static of its own, so its presence in memory is what shows that the retry
    // fetched it too.
    EXPECT_TRUE(AssetBundleUtil::IsAssetBundleOnMemory("boss/misc"));
}

}  // namespace
