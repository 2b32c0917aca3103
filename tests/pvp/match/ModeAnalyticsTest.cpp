// The mode's analytics: the league bands and ruby bands, each event under the player's band and
// under "All Leagues" in that order, a skill list's empty names skipped, and nothing sent on the
// development server.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "net/HolderAssetRows.h"
#include "net/NetworkConfiguration.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/AnalyticsService.h"
#include "pvp/match/MultiplayerAnalyticsDataUtil.h"

namespace {

using Corvane::Multiplayer::MultiplayerAnalyticsDataUtil;
using Platform::AnalyticsService;

// The service keeps the sent events in static state, and the tests count and index them from zero.
// Engine and service are therefore reset before each test as well as after it.
class ModeAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Engine::Reset();
        AnalyticsService::Release();
    }
    void TearDown() override {
        // The registry's Holder can refer to a component on an engine object, so the registry is
        // released before the engine is reset.
        Corvane::Util::Alias::Release();
        Platform::Engine::Reset();
        AnalyticsService::Release();
    }
};

TEST_F(ModeAnalyticsTest, LeaguesAndRubySpendingFallInTheirBands) {
    // Both edges of a band belong to it: 5 is still in the first and 6 opens the second. The last
    // band has no upper limit, so 31 stays in it.
    const std::vector<std::pair<int, std::string>> leagues = {
        {1, "League: 1-5"},   {5, "League: 1-5"},   {6, "League: 6-10"},   {10, "League: 6-10"}, {11, "League: 11-15"},
        {16, "League: 16-20"}, {21, "League: 21-25"}, {25, "League: 21-25"}, {26, "League: 26-30"}, {31, "League: 26-30"},
    };
    for (const auto& [league, band] : leagues) EXPECT_EQ(MultiplayerAnalyticsDataUtil::GetLeagueCode(league), band) << league;
    // The same holds for rubies: 10 and 11 fall on either side of an edge, and 200 stays in the
    // last band despite its name.
    const std::vector<std::pair<int, std::string>> spending = {
        {10, "Ruby: Between 1 and 10"},   {11, "Ruby: Between 11 and 25"},  {25, "Ruby: Between 11 and 25"},
        {50, "Ruby: Between 26 and 50"},  {90, "Ruby: Between 51 and 90"},  {120, "Ruby: Between 91 and 120"},
        {121, "Ruby: Between 121 and 150"}, {200, "Ruby: Between 121 and 150"},
    };
    for (const auto& [spent, band] : spending) EXPECT_EQ(MultiplayerAnalyticsDataUtil::RubyBand(spent), band) << spent;
}

TEST_F(ModeAnalyticsTest, AnEventGoesUnderThePlayersBandThenUnderAllLeagues) {
    // No player: league 0, the first band.
    MultiplayerAnalyticsDataUtil::SaveRubyPackBoughtByLeague(80);
    ASSERT_EQ(AnalyticsService::EngineEvents().size(), 1u);
    EXPECT_EQ(AnalyticsService::EngineEvents()[0].Name, "Mult - Shop - HardCurrency");
    // The parameters are compared as text, so the order of the two keys counts as well as their
    // values.
    EXPECT_EQ(AnalyticsService::EngineEvents()[0].Parameters, R"({"League: 1-5":"RubyPack-80","All Leagues":"RubyPack-80"})");

    MultiplayerAnalyticsDataUtil::SaveSkillUsageByLeague({"MinionFireball", "", "MinionTurret"});
    // One event came from the ruby pack; three names with one of them empty add two more.
    ASSERT_EQ(AnalyticsService::EngineEvents().size(), 3u) << "the empty name is skipped";
    EXPECT_EQ(AnalyticsService::EngineEvents()[1].Name, "Mult - Total Skill Usage");
    EXPECT_EQ(AnalyticsService::EngineEvents()[2].Parameters, R"({"League: 1-5":"MinionTurret","All Leagues":"MinionTurret"})");

    MultiplayerAnalyticsDataUtil::SaveMinionDropOnSinglePlayer("Minion-Archer-01");
    ASSERT_EQ(AnalyticsService::EngineEvents().size(), 4u);
    EXPECT_EQ(AnalyticsService::EngineEvents()[3].Name, "Mult - Minion Drop");
    // This event carries no league keys, just the minion's name.
    EXPECT_EQ(AnalyticsService::EngineEvents()[3].Parameters, R"({"MinionDrop":"Minion-Archer-01"})");
}

TEST_F(ModeAnalyticsTest, NothingLeavesOnTheDevelopmentServer) {
    // The flag is read through a holder component, which needs an engine object to sit on. The
    // test above has no holder at all, and its events do go out.
    auto* holder = Platform::GameObject::Create("StaticDataHolder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
    auto config = std::make_shared<Corvane::Network::NetworkConfiguration>();
    config->UseDevelopmentServer = true;
    Corvane::Network::InstallNetworkConfiguration(*holder, config);
    // From here on the registry finds the configuration, so this must come before the first Save
    // call.
    Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
    // One call that reports by league and one that does not: the development server silences both
    // kinds.
    MultiplayerAnalyticsDataUtil::SaveFreeChestCollectedByLeague();
    MultiplayerAnalyticsDataUtil::SaveMinionDropOnSinglePlayer("Minion-Archer-01");
    EXPECT_TRUE(AnalyticsService::EngineEvents().empty());
}

}  // namespace
