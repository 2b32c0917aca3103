// The ranked configuration at start-up: its first ranked level and that level's rewards reach the
// ranked helpers when the configuration assets are cached, and leave them with the asset.

#include <gtest/gtest.h>

#include <optional>

#include "app/assets/CVAssetManager.h"
#include "app/config/ConfigAssetRows.h"
#include "core/registry/Alias.h"
#include "player/helpers/RankedUtil.h"
#include "support/GameFixture.h"
#include "support/RegistryContent.h"
#include "support/TempContent.h"

namespace {

using Corvane::Assets::CVAssetManager;
using Corvane::Players::RankedUtil;
using Corvane::Util::Alias;

// Caching fills static state in Alias and RankedUtil, so every test releases both.
class RankedConfigTest : public TestSupport::GameFixture {
protected:
    // The common registry content is written first; each test then writes its own RankedConfig
    // into it.
    void SetUp() override {
        GameFixture::SetUp();
        content.emplace();
        TestSupport::WriteRegistryContent(*content);
    }
    // The static holders are released and the bundles closed before the temporary content they
    // were read from is removed, and all of it before the game fixture goes down.
    void TearDown() override {
        Alias::Release();
        RankedUtil::Release();
        CVAssetManager::CloseConfigurationBundles();
        content.reset();
        GameFixture::TearDown();
    }
    // Optional so that it can be made after the base fixture is up and removed before that goes
    // down.
    std::optional<TestSupport::TempContent> content;
};

TEST_F(RankedConfigTest, TheFirstRankedLevelAndItsRewardsReachTheRankedHelpers) {
    // Two locations are listed, but only the first counts: its first level is 100001, so neither
    // 100002 nor 100101 of the second location may become the ranked level.
    content->WriteBundleAsset("scriptableobjects/misc", "RankedConfig", R"({
        "LevelsConfig": [
          {"Location": {"Id": 90, "Name": "Arena", "Levels": [{"Id": 100001, "Name": "Arena 1"}, {"Id": 100002}]},
           "RankedRewards": [
             {"LevelId": 100001, "Position": 1, "Reward": {"HardCurrency": 500, "SoftCurrency": 2000}},
             {"LevelId": 100001, "Position": 2, "Reward": {"HardCurrency": 300}},
             {"LevelId": 100001, "Position": 0, "Reward": {"HardCurrency": 20}}]},
          {"Location": {"Id": 91, "Levels": [{"Id": 100101}]}, "RankedRewards": []}],
        "FlagRewardPathFormat": "flag_reward_{0}"})");
    Alias::InitCacheAllConfigAssets();
    EXPECT_EQ(RankedUtil::RankedLevelId, 100001);
    ASSERT_EQ(RankedUtil::RankedRewards.size(), 3u);
    auto first = RankedUtil::GetRewardsInfoByPosition(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->Reward, nullptr);
    EXPECT_EQ(first->Reward->HardCurrency, 500);
    EXPECT_EQ(first->Reward->SoftCurrency, 2000);
    // No reward names position 7, so the entry with position 0 answers for it, here with 20 hard
    // currency.
    auto other = RankedUtil::GetRewardsInfoByPosition(7);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->Reward->HardCurrency, 20);

    // A later caching without ranked levels leaves no ranked level behind.
    content->WriteBundleAsset("scriptableobjects/misc", "RankedConfig", R"({"LevelsConfig": []})");
    // Caching again replaces what the last one left: the level goes from 100001 back to 0 and the
    // three rewards are dropped.
    Alias::InitCacheAllConfigAssets();
    EXPECT_EQ(RankedUtil::RankedLevelId, 0);
    EXPECT_TRUE(RankedUtil::RankedRewards.empty());
}

TEST_F(RankedConfigTest, ALocationWithoutLevelsHasNoRankedLevelAndAMalformedListIsAnError) {
    // The rewards are kept even though there is no level to rank. An entry that leaves out its
    // "Reward" still gets one, with zero amounts, so readers need no null check.
    content->WriteBundleAsset("scriptableobjects/misc", "RankedConfig",
                              R"({"LevelsConfig": [{"Location": {"Id": 90}, "RankedRewards": [{"Position": 1}]}]})");
    Alias::InitCacheAllConfigAssets();
    EXPECT_EQ(RankedUtil::RankedLevelId, 0);
    ASSERT_EQ(RankedUtil::RankedRewards.size(), 1u);
    ASSERT_NE(RankedUtil::RankedRewards[0]->Reward, nullptr);
    EXPECT_EQ(RankedUtil::RankedRewards[0]->Reward->HardCurrency, 0);

    // "RankedRewards" is an object here instead of a list. The whole asset is refused, so Alias
    // holds none, and the one reward left by the caching above must be cleared too.
    content->WriteBundleAsset("scriptableobjects/misc", "RankedConfig",
                              R"({"LevelsConfig": [{"RankedRewards": {"Position": 1}}]})");
    Alias::InitCacheAllConfigAssets();
    EXPECT_EQ(Alias::Get<Corvane::Configuration::RankedConfigurationAsset>(), nullptr);
    EXPECT_TRUE(RankedUtil::RankedRewards.empty());
}

}  // namespace
