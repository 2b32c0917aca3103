/*
 * Covers what happens between choosing a level and its scene opening: the list of bundles needed,
 * the wait for tutorial and bundles, and the request to the server. The fixture writes two small
 * bundles with a matching manifest and table into temporary content, runs AssetBundleUtil::Init on
 * them, and sets up a clock and a player with one boss. Tests then advance frames with Pump and
 * watch the fake transport for the open_level request.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/LevelEntry.h"
#include "app/assets/AssetBundleUtil.h"
#include "app/assets/CVAssetManager.h"
#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/levels/OpenLevelTO.h"
#include "net/service/PlayerService.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetBundleFetch.h"
#include "platform/engine/GameObject.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tasks/TaskScheduler.h"
#include "player/handler/PlayerHandler.h"
#include "support/ServicePipelineFixture.h"
#include "support/TempContent.h"
#include "ui/PopupHandler.h"

namespace {

using Corvane::App::LevelEntry;

class AppLevelEntryTest : public TestSupport::ServicePipelineFixture {
protected:
    void SetUp() override {
        ServicePipelineFixture::SetUp();
        Platform::PlayerPrefs::SetStore(nullptr);
        Platform::AssetBundleFetch::Reset();
        temp = std::make_unique<TestSupport::TempContent>();
        // The manifest and the bundle table are built side by side as JSON text, with one entry
        // for each bundle written in the loop.
        std::string manifest = R"({"Bundles": {)";
        std::string table = R"({"AndroidBundles": [)";
        for (const char* bundle : {"boss/dragon", "locations/forest"}) {
            // The bundle must be on disk before it is opened in the next line, because the
            // manifest has to carry the hash of its actual content.
            temp->WriteBundleAsset(bundle, "Asset", "{}");
            const std::string hash = Platform::AssetBundle::Open(bundle)->ContentHash().ToString();
            // A comma is needed before every entry but the first. The manifest text ends in '{'
            // only before its first entry and in '}' after one; the table text likewise starts out
            // ending in '['.
            if (manifest.back() != '{') manifest += ",";
            if (table.back() != '[') table += ",";
            manifest += std::string("\"") + bundle + R"(": {"Hash": ")" + hash + R"("})";
            table += std::string(R"({"Id": ")") + bundle + R"(", "Size": 10})";
        }
        // The two closing braces end the Bundles object and the root object that were opened
        // before the loop.
        temp->WriteBundleAsset("Android", "AssetBundleManifest", manifest + "}}");
        temp->WriteBundleAsset("scriptableobjects/assetbundletable", "AssetBundleTable", table + "]}");
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, Corvane::Assets::AssetBundleUtil::Init());
        Pump(4);
        // Checked here so that a bad manifest shows up as a setup failure and not later as a level
        // that never opens.
        ASSERT_TRUE(Corvane::Assets::AssetBundleUtil::LoadedManifestCorrectly);

        clock = Platform::GameObject::Create("GameManager")->AddComponent<TestSupport::FixedServerClock>();
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        handler->Player->Id = "p-1";
        auto boss = std::make_shared<Corvane::Players::Player::Boss>();
        boss->Id = 3;
        handler->Player->Bosses = {boss};
    }
    void TearDown() override {
        // The test's callback captures a local variable by reference, so it must not outlive the
        // test body.
        Corvane::UI::PopupHandler::TutorialRunning = nullptr;
        Corvane::Util::Alias::Release();
        ServicePipelineFixture::TearDown();
        Corvane::Assets::CVAssetManager::Release();
        // The temporary files go only after CVAssetManager has let go of the bundles loaded from
        // them.
        temp.reset();
        Platform::PlayerPrefs::Release();
    }
    // One frame is an engine step followed by a pass over the bundle requests. A task resumed by
    // Step therefore sees what that pass finished in the following frame at the earliest, which is
    // why the tests pump several frames.
    static void Pump(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            Corvane::Assets::AssetBundleUtil::UpdateRequests();
        }
    }

    std::unique_ptr<TestSupport::TempContent> temp;
    TestSupport::FixedServerClock* clock = nullptr;
    Corvane::Players::PlayerHandler* handler = nullptr;
};

// The level's bundles follow the boss's and the hired boss's, names repeating as they come.
TEST_F(AppLevelEntryTest, TheLevelsBundlesComeAfterTheBossesOwn) {
    Corvane::Level::LocationAsset location;
    location.AssetsAssetBundleName = "locations/forest";
    location.SceneAssetBundleName = "scenes/forest";
    Corvane::Level::Level level;
    level.SpawnersAssetBundleName = "spawners/forest_3";
    // The hired boss list repeats boss/dragon, and the result keeps both entries. Assets come
    // before scene, spawners follow, and three fixed bundles end the list, so the comparison pins
    // the order as well as the content.
    EXPECT_EQ(LevelEntry::GetRequiredBundlesToPlayLevel({"boss/dragon"}, {"boss/dragon", "boss/squid"}, location, level),
              (std::vector<std::string>{"boss/dragon", "boss/dragon", "boss/squid", "locations/forest", "scenes/forest",
                                        "spawners/forest_3", "ingame/healthbars", "ingame/conditiontrackers",
                                        "tutorials/interfaces"}));
}

// The entry waits for a running tutorial, then for every bundle, and only then asks the server to
// open the level; the scene opens on the answer.
TEST_F(AppLevelEntryTest, TheLevelOpensOnlyOnceTheTutorialEndedAndTheBundlesLoaded) {
    bool tutorial = true;
    Corvane::UI::PopupHandler::TutorialRunning = [&tutorial] { return tutorial; };
    int opened = 0;
    Corvane::Players::LevelUtil::LevelEntry entry{12, {}, -1, 0, 0};
    // Both bundles named here were written by SetUp, so they can really be loaded. The callback
    // counts its calls, which would expose a second opening.
    Platform::TaskHandle task = Platform::TaskScheduler::Start(
        Platform::TaskScheduler::PersistentHost,
        LevelEntry::PlayCurrentLevel({"boss/dragon", "locations/forest"}, entry, [&opened] { ++opened; }));
    Pump(5);
    EXPECT_EQ(transport->SentCount(), 0u);
    tutorial = false;
    Pump(10);
    // Fatal on failure, since SentAt(0) below needs a request to be there.
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/player/open_level");
    // The task ends once the request is out and does not wait for the answer; opening the scene is
    // left to the answer's callback, so opened is still 0.
    EXPECT_FALSE(task.IsRunning());
    EXPECT_EQ(opened, 0);
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
    Step();
    EXPECT_EQ(opened, 1);
}

}  // namespace
