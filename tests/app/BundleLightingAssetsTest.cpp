/*
 * Runs the bundle-backed lighting assets against a temporary content tree holding one location
 * bundle, a manifest with its hash and a table that lists it. The fixture loads the manifest,
 * makes that bundle the current location's and puts its own assets object in the slot of the
 * vertex lighting. The lightmap test then goes from a chosen time of day down to the engine's
 * lightmap settings, while the other tests call an assets object directly. Bundle requests move
 * forward when UpdateRequests is pumped, so a test that waits for a load alternates frames with
 * pumping.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/assets/AssetBundleUtil.h"
#include "app/assets/BundleLightingAssets.h"
#include "app/assets/CVAssetManager.h"
#include "level/flow/LocationAsset.h"
#include "level/flow/scene/LevelManager.h"
#include "level/presentation/lighting/VertexLightingUtil.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetBundleFetch.h"
#include "platform/assets/UnusedAssets.h"
#include "platform/log/LogSink.h"
#include "platform/render/LightmapSettings.h"
#include "platform/render/Texture2D.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tasks/TaskScheduler.h"
#include "support/EngineFixture.h"
#include "support/TempContent.h"

namespace {

using Corvane::Assets::AssetBundleUtil;
using Corvane::Assets::BundleLightingAssets;
using Corvane::Assets::CVAssetManager;
using namespace Corvane::Gameplay::Lighting;

// Serves as the bundle's path, its key in the manifest and its id in the table, so the three
// cannot drift apart.
constexpr const char* LocationBundle = "scenes/nodes/graveyard/assets";

class BundleLightingAssetsTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::PlayerPrefs::SetStore(nullptr);
        Platform::AssetBundleFetch::Reset();
        Platform::LightmapSettings::Reset();
        content = std::make_unique<TestSupport::TempContent>();
        content->WriteBundleAsset(LocationBundle, "Graveyard-Day-0", R"({})");
        // The lightmap test asks for this one as Graveyard-Day-1, without the extension.
        content->WriteBundleFile(LocationBundle, "Graveyard-Day-1.bytes", "\x01\x02");
        // The hash is taken after both files are written and before the manifest that records it.
        // A file added to the bundle later in SetUp would leave the manifest with an outdated
        // hash.
        const std::string hash = Platform::AssetBundle::Open(LocationBundle)->ContentHash().ToString();
        content->WriteBundleAsset("Android", "AssetBundleManifest",
                            std::string(R"({"Bundles": {")") + LocationBundle + R"(": {"Hash": ")" + hash + R"("}}})");
        content->WriteBundleAsset("scriptableobjects/assetbundletable", "AssetBundleTable",
                            std::string(R"({"AndroidBundles": [{"Id": ")") + LocationBundle + R"(", "Size": 100}]})");
        // Init runs as a task, so the manifest and table must already be written, and the four
        // frames below give it time to finish.
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, AssetBundleUtil::Init());
        Step(4);
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs on a
        // manifest that did not load.
        ASSERT_TRUE(AssetBundleUtil::LoadedManifestCorrectly);
        location.AssetsAssetBundleName = LocationBundle;
        Corvane::Level::LevelManager::CurrentLocation = &location;
        // Both statics now point at members of this fixture, so TearDown has to take them out
        // again before the fixture is destroyed.
        previous = VertexLightingUtil::Assets;
        VertexLightingUtil::Assets = &assets;
    }
    void TearDown() override {
        // The lighting is released while its slot still holds the fixture's assets, and the
        // earlier pointer goes back afterwards.
        VertexLightingUtil::Release();
        VertexLightingUtil::Assets = previous;
        Corvane::Level::LevelManager::CurrentLocation = nullptr;
        EngineFixture::TearDown();
        CVAssetManager::Release();
        // The temporary content goes after the engine teardown and the asset manager's release, so
        // its files still exist while those run.
        content.reset();
        Platform::PlayerPrefs::Release();
        Platform::LightmapSettings::Reset();
    }
    // Runs the variant's task on the engine's runner with the bundle pump between frames, as a scene does.
    static void Choose(VertexLightingTimeIndex index) {
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost,
                                       VertexLightingUtil::SetVertexLightVariant(index, true));
        // Each pass runs a frame and then pumps the requests, so a result delivered by the pump is
        // seen by the task on the next frame. Twenty passes are a fixed budget: nothing here
        // checks that the task ended, so the caller judges by the results.
        for (int i = 0; i < 20; ++i) {
            Step();
            AssetBundleUtil::UpdateRequests();
        }
    }

    std::unique_ptr<TestSupport::TempContent> content;
    Corvane::Level::LocationAsset location;
    BundleLightingAssets assets;
    ILightingAssets* previous = nullptr;
};

TEST_F(BundleLightingAssetsTest, LightmapsComeFromTheLocationsBundleAndAMissingOneIsLeftOut) {
    EXPECT_EQ(assets.CurrentLocationBundleName(), LocationBundle);
    VertexLightingSceneConfig config;
    // Three names are asked for, but SetUp wrote files for the first two.
    config.MapPresets = {{VertexLightingTimeIndex::Day, Platform::Color32(90, 90, 90, 255),
                          {"Graveyard-Day-0", "Graveyard-Day-1", "Graveyard-Day-2"}}};
    VertexLightingUtil::Setup(config);
    Choose(VertexLightingTimeIndex::Day);
    const auto& maps = Platform::LightmapSettings::lightmaps();
    // The missing lightmap keeps its place with a null texture, so the list has three entries and
    // the positions of the others do not shift.
    ASSERT_EQ(maps.size(), 3u);
    ASSERT_NE(maps[0].lightmapColor, nullptr);
    EXPECT_EQ(maps[0].lightmapColor->name, "Graveyard-Day-0");
    ASSERT_NE(maps[1].lightmapColor, nullptr);
    EXPECT_EQ(maps[1].lightmapColor->name, "Graveyard-Day-1");
    EXPECT_EQ(maps[2].lightmapColor, nullptr);
    EXPECT_TRUE(Platform::LogSink::Contains("Graveyard-Day-2"));
    EXPECT_EQ(VertexLightingUtil::AmbientColor(), Platform::Color32(90, 90, 90, 255));

    // Without a current location the bundle name is empty rather than an error.
    Corvane::Level::LevelManager::CurrentLocation = nullptr;
    EXPECT_EQ(assets.CurrentLocationBundleName(), "");
}

TEST_F(BundleLightingAssetsTest, ALoadAbandonedHalfWayWritesNothing) {
    // Starts out filled, so that the clearing at the start of the load can be seen.
    auto texture = std::make_shared<Platform::Texture2D>(Platform::Texture2D{"before"});
    {
        Platform::Task load = assets.LoadTexture(LocationBundle, "Graveyard-Day-0", true, &texture);
        // One resume gets the load as far as clearing the target. The end of the block then
        // destroys the task with its request still under way.
        load.MoveNext();
    }
    // The request still completes on the pump, into a slot of its own.
    AssetBundleUtil::UpdateRequests();
    EXPECT_EQ(texture, nullptr) << "cleared when the load began, never written after";
}

}  // namespace

// The lighting's request to free what it no longer uses reaches the engine's unloading.
TEST_F(BundleLightingAssetsTest, TheLightingsUnloadReachesTheEnginesUnloading) {
    Corvane::Assets::BundleLightingAssets assets;
    // The count is static and may already be above zero, so the test compares the difference.
    const int before = Platform::UnusedAssets::Requests();
    assets.UnloadUnusedAssets();
    EXPECT_EQ(Platform::UnusedAssets::Requests(), before + 1);
}
