// The atlas manager over real bundles: an atlas asset loads from its bundle and is cached, and an
// asset missing from a bundle that loaded is reported and still answered, with none.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/assets/AssetBundleUtil.h"
#include "app/assets/CVAssetManager.h"
#include "meta/atlas/AtlasManagerAsset.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetBundleFetch.h"
#include "platform/log/LogSink.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tasks/TaskScheduler.h"
#include "support/EngineFixture.h"
#include "support/TempContent.h"

namespace {

using Corvane::Assets::AssetBundleUtil;
using Corvane::Assets::CVAssetManager;
using Corvane::Meta::AtlasManagerAsset;

class AtlasBundleLoadTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::PlayerPrefs::SetStore(nullptr);
        Platform::AssetBundleFetch::Reset();
        content = std::make_unique<TestSupport::TempContent>();
        content->WriteBundleAsset("atlas/general", "GeneralIcons", R"({"Atlas": {"Name": "GeneralSheet", "Sprites": ["slot"]}})");
        content->WriteBundleAsset("atlas/general", "NoAtlas", R"({})");
        content->WriteBundleAsset("Android", "AssetBundleManifest",
                                  R"({"Bundles": {"atlas/general": {"Hash": ")" +
                                      Platform::AssetBundle::Open("atlas/general")->ContentHash().ToString() + R"("}}})");
        content->WriteBundleAsset("scriptableobjects/assetbundletable", "AssetBundleTable",
                                  R"({"AndroidBundles": [{"Id": "atlas/general", "Size": 100}]})");
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, AssetBundleUtil::Init());
        Step(4);
        atlases.GeneralItemIconAtlasAssetBundlePath = "atlas/general";
    }
    void TearDown() override {
        EngineFixture::TearDown();
        CVAssetManager::Release();
        content.reset();
        Platform::PlayerPrefs::Release();
    }
    std::unique_ptr<TestSupport::TempContent> content;
    AtlasManagerAsset atlases;
    std::vector<std::string> answers;
};

TEST_F(AtlasBundleLoadTest, AnAtlasLoadsFromItsBundleAndAMissingOneIsReportedAndAnsweredWithNone) {
    auto record = [this](const std::shared_ptr<Platform::UI::UIAtlas>& atlas) {
        answers.push_back(atlas ? atlas->Name : "none");
    };
    atlases.GeneralItemIconAtlasPath = "GeneralIcons";
    atlases.GetGeneralItemIconAtlas(record);
    Step(10);
    ASSERT_EQ(answers, std::vector<std::string>{"GeneralSheet"});
    ASSERT_NE(atlases.CachedGeneral(), nullptr);

    atlases.ClearReferences();
    atlases.GeneralItemIconAtlasPath = "Missing";
    atlases.GetGeneralItemIconAtlas(record);
    atlases.GeneralItemIconAtlasPath = "NoAtlas";
    atlases.GetGeneralItemIconAtlas(record);
    Step(10);
    EXPECT_EQ(answers, (std::vector<std::string>{"GeneralSheet", "none", "none"}));
    EXPECT_TRUE(Platform::LogSink::Contains("Could not load asset: Missing from the asset bundle: atlas/general"));
    EXPECT_EQ(atlases.CachedGeneral(), nullptr);
}

}  // namespace
