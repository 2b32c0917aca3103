// The shipped guild raid level on what the game installs: the holder's guild raid locations name it,
// it is played in the game's own level scene under the auto-fight, its win is reported to the guild
// it was played for through the game's guild client (the server an answering fake), and it ends on
// the guild raid's own result screen with the raid's progress.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/PlayerHandlerLoader.h"
#include "app/assets/CVAssetManager.h"
#include "game/GameScenes.h"
#include "guild/GuildManager.h"
#include "guild/GuildRaidProgressionEndLevelComponent.h"
#include "guild/GuildRaidWeekLoot.h"
#include "meta/events/ElementalWeekUtil.h"
#include "level/flow/HolderAssetRows.h"
#include "level/flow/LocationAsset.h"
#include "level/flow/spawn/GuildBossSpawnPoint.h"
#include "units/boss/controllers/AIBossController.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossSetup.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/guild/GuildMemberModel.h"
#include "net/records/guild/GuildModel.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/service/RequestHandler.h"
#include "platform/math/Mathf.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tasks/TaskScheduler.h"
#include "screens/map/results/EndGamePanelSuccessGuildRaid.h"
#include "support/BootGuildClient.h"
#include "support/ContentBundles.h"
#include "support/AnsweredLevelPlayFixture.h"
#include "support/LevelPlayFixture.h"
#include "support/LevelTrackers.h"
#include "support/PipelineEnvironment.h"

namespace {

using namespace Corvane;
using Corvane::Guild::GuildManager;
using Game::LevelPlayReport;
using Game::LevelPlaySnapshot;

class GuildRaidLevelInTheGameTest : public TestSupport::AnsweredLevelPlayFixture {};

TEST_F(GuildRaidLevelInTheGameTest, TheShippedRaidLevelIsWonAndReportedToItsGuildAndEndsOnTheRaidsResultScreen) {
    // The guild raid locations as the installed holder reads them from the shipped content.
    Utils::ConfigAssetHolder* holder = Util::Alias::Holder.Get();
    ASSERT_TRUE(TestSupport::LoadShippedContent(holder));
    const auto shipped = holder->Get<Level::Slots::GuildRaidLevels>();
    ASSERT_TRUE(shipped);
    ASSERT_EQ(shipped->size(), 1u);
    Level::LocationAsset raidLocation = shipped->front();
    EXPECT_TRUE(raidLocation.HasGuildRaidLevel);
    ASSERT_FALSE(raidLocation.Levels.empty());
    Level::Level raid = raidLocation.Levels.front();
    EXPECT_TRUE(raid.GetIsGuildRaidLevel()) << raid.Id;
    // Its raid settings as the content authors them (content/README.md), read with the level though the
    // game itself leaves them to the server.
    EXPECT_EQ(raid.RaidBaseCost, 20);
    EXPECT_EQ(raid.RaidIncrementValue, 10);
    EXPECT_EQ(raid.NumberOfUnitsOnRaid, 8);
    EXPECT_FLOAT_EQ(raid.ChanceToDropBoosterOnRaid, 0.1f);
    EXPECT_FLOAT_EQ(raid.ChanceToDropShopBoosterOnRaid, 0.05f);
    EXPECT_EQ(raid.RaidBossHP, 50000);
    EXPECT_EQ(raid.RaidAchivementsByPosition, (std::vector<int>{300, 200, 100}));

    // The player is in a guild, whose client the game sets beside the player handler.
    ASSERT_NE(App::PlayerHandlerLoader::AddPlayerServices, nullptr);
    ASSERT_NE(TestSupport::PlaceBootGuildClient(), nullptr);
    App::PlayerHandlerLoader::AddPlayerServices(*handler);
    GuildManager* client = GuildManager::Instance();
    ASSERT_NE(client, nullptr);
    auto guild = std::make_shared<POCO::Guild::GuildModel>();
    guild->Id = "g-1";
    guild->CurrentRaidPoints = 40;
    guild->Members = std::vector<std::shared_ptr<POCO::Guild::GuildMemberModel>>{};
    client->SetupGuild(guild);
    transport->Clear();

    Level::LevelManager::CurrentLevel = &raid;
    ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
    const int budget = static_cast<int>(MaxLevelSeconds / RunnerDt);
    int frames = 0;
    // The raid's enemy guild boss comes from its point and the level waits for its death; the guild's
    // champion comes from its own on the player's side.
    const auto pointNamed = [](const char* name) {
        Platform::GameObject* found = Platform::GameObject::Find(name);
        return found != nullptr ? found->GetComponent<Gameplay::Level::GuildBossSpawnPoint>() : nullptr;
    };
    const auto joined = [](const Gameplay::Level::GuildBossSpawnPoint* point) -> Gameplay::Unit::Bosses::Boss* {
        auto* boss = point != nullptr ? dynamic_cast<Gameplay::Unit::Bosses::Boss*>(point->SpawnedBoss.Get()) : nullptr;
        return boss != nullptr && Gameplay::Unit::Controllers::AIBossController::GetBoss(boss->Id()) == boss ? boss : nullptr;
    };
    Gameplay::Level::GuildBossSpawnPoint* warden = nullptr;
    Gameplay::Level::GuildBossSpawnPoint* champion = nullptr;
    bool wardenCame = false;
    bool championCame = false;
    bool endedWithTheWardenAlive = false;
    for (; frames < budget && !LevelPlayReport::Current().Ended; ++frames) {
        Step(1, RunnerDt);
        if (warden == nullptr) warden = pointNamed("RaidWarden");
        if (champion == nullptr) champion = pointNamed("RaidChampion");
        if (warden == nullptr) continue;
        if (const auto* boss = joined(warden)) {
            wardenCame = true;
            EXPECT_EQ(boss->UnitComponent.GetTeam(), Gameplay::Unit::Teams::HeroesTeam);
        }
        if (const auto* boss = joined(champion)) {
            championCame = true;
            EXPECT_EQ(boss->UnitComponent.GetTeam(), Gameplay::Unit::Teams::PlayerTeam);
        }
        if (LevelPlayReport::Current().Ended && !warden->EntityKilled) endedWithTheWardenAlive = true;
    }
    ASSERT_LT(frames, budget) << "the raid level did not end by itself";
    ASSERT_NE(warden, nullptr) << "the raid level has its guild boss point";
    EXPECT_TRUE(wardenCame) << "the guild boss never joined the AI boss controller";
    EXPECT_TRUE(championCame) << "the guild's champion never joined the AI boss controller";
    EXPECT_TRUE(warden->EntityKilled);
    EXPECT_FALSE(endedWithTheWardenAlive) << "the kill-all-guild-bosses objective did not wait for the guild boss";
    Step(Platform::Mathf::FloatToInt(2.0f / RunnerDt), RunnerDt);
    const LevelPlaySnapshot won = LevelPlayReport::Current();
    EXPECT_EQ(won.LevelId, raid.Id);
    EXPECT_TRUE(won.Victory);
    EXPECT_EQ(won.UnitsKilled, won.UnitsSpawned);
    EXPECT_GT(won.UnitsKilled, 0);

    // The win goes to the guild it was played for, not to the campaign's level report.
    EXPECT_TRUE(SentTo("api/player/level_complete").empty());
    const std::vector<std::size_t> finishes = SentTo("api/guild/finish_play_guild_raid");
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(CurrentState(), UI::CVUIPanelType::GameplayVictoryState) << "the result waits for the guild's answer";
    POCO::RewardInfo reward;
    reward.GuildRaidPoints = 25;
    reward.GuildSkillPoints = 3;
    transport->Answer(finishes.front(), Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(reward)));
    for (int i = 0; i < Platform::Mathf::FloatToInt(10.0f / RunnerDt) && CurrentState() != UI::CVUIPanelType::GameplaySuccessGuildRaidState; ++i) {
        Step(1, RunnerDt);
    }
    ASSERT_EQ(CurrentState(), UI::CVUIPanelType::GameplaySuccessGuildRaidState);
    EXPECT_EQ(client->Guild->CurrentRaidPoints, 65) << "the raid points reach the player's guild";
    ASSERT_NE(handler->Player->GuildSkillData, nullptr);
    EXPECT_EQ(handler->Player->GuildSkillData->TrophiesCurrentContribuition, 25);
    EXPECT_EQ(handler->Player->GuildSkillData->CurrentPoints, 3);

    const UI::CVUIState* state = UI::CVUIState::CurrentState();
    ASSERT_NE(state, nullptr);
    const auto* screen = dynamic_cast<const GUI::Panels::EndGamePanelSuccessGuildRaid*>(state->Panel.Get());
    ASSERT_NE(screen, nullptr);
    const Platform::GameObject* display = screen->LevelProgressComponent.Get();
    ASSERT_NE(display, nullptr);
    const auto* progress = display->GetComponent<Corvane::Guild::GuildRaidProgressionEndLevelComponent>();
    ASSERT_NE(progress, nullptr) << "the screen shows the guild's raid progress";
    EXPECT_EQ(progress->Guild(), guild);
    // Under the title of the raid's elemental week, with the week's rune fragment.
    const std::string element = Events::ElementalWeekUtil::ElementName(Events::ElementalWeekUtil::GetCurrentWeekElement());
    ASSERT_NE(progress->ElementalWeekReferences.ElementalBackground.Get(), nullptr);
    EXPECT_EQ(progress->ElementalWeekReferences.ElementalBackground->SpriteName, "Background-" + element);
    const auto* loot = display->GetComponentInChildren<Corvane::Guild::GuildRaidWeekLoot>(true);
    ASSERT_NE(loot, nullptr);
    ASSERT_NE(loot->RuneSprite.Get(), nullptr);
    EXPECT_EQ(loot->RuneSprite->SpriteName, "Rune-" + element + "-Fragment");
    EXPECT_NE(screen->ContinueButtonEnhanced.Get(), nullptr);
    ExpectTheNextLoadReleasesTheLevel();
}

// The raid's guild bosses are AI bosses: each that joins the fight is tracked at the screen's edge on
// the level's display by the tracker of its race and class (both are dragon warriors), the enemy's
// and the guild's champion's alike, each by its own tracker.
TEST_F(GuildRaidLevelInTheGameTest, EachGuildBossIsTrackedOnTheDisplayByItsRaceAndClasssTrackerOnceItJoins) {
    Utils::ConfigAssetHolder* holder = Util::Alias::Holder.Get();
    ASSERT_TRUE(TestSupport::LoadShippedContent(holder));
    const auto shipped = holder->Get<Level::Slots::GuildRaidLevels>();
    ASSERT_TRUE(shipped && !shipped->empty() && !shipped->front().Levels.empty());
    Level::Level raid = shipped->front().Levels.front();
    Platform::PlayerPrefs::SetInt(Gameplay::Unit::Bosses::BossSetup::AutoFightKey, 0);
    Level::LevelManager::CurrentLevel = &raid;
    ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
    const auto joinedAt = [](const char* name) -> Gameplay::Unit::Bosses::Boss* {
        Platform::GameObject* found = Platform::GameObject::Find(name);
        const auto* point = found != nullptr ? found->GetComponent<Gameplay::Level::GuildBossSpawnPoint>() : nullptr;
        auto* boss = point != nullptr ? dynamic_cast<Gameplay::Unit::Bosses::Boss*>(point->SpawnedBoss.Get()) : nullptr;
        return boss != nullptr && Gameplay::Unit::Controllers::AIBossController::GetBoss(boss->Id()) == boss ? boss : nullptr;
    };
    Gameplay::Unit::Bosses::Boss* warden = nullptr;
    Gameplay::Unit::Bosses::Boss* champion = nullptr;
    for (int i = 0; i < Platform::Mathf::FloatToInt(10.0f / RunnerDt) && (warden == nullptr || champion == nullptr || warden->Follower == 0 || champion->Follower == 0);
         ++i) {
        Step(1, RunnerDt);
        warden = joinedAt("RaidWarden");
        champion = joinedAt("RaidChampion");
    }
    ASSERT_TRUE(warden != nullptr && champion != nullptr) << "the guild bosses never joined the AI boss controller";
    Step(2, RunnerDt);
    const auto* wardenTracker = TestSupport::TrackerOn(warden->GetTransform()->GetGameObject());
    const auto* championTracker = TestSupport::TrackerOn(champion->GetTransform()->GetGameObject());
    EXPECT_EQ(TestSupport::TrackerIcon(wardenTracker), "TrackerWarriorDragon") << "the enemy guild boss is tracked";
    EXPECT_EQ(TestSupport::TrackerIcon(championTracker), "TrackerWarriorDragon") << "the guild's champion is tracked";
    EXPECT_NE(wardenTracker, championTracker);
    ExpectTheNextLoadReleasesTheLevel();
}

}  // namespace
