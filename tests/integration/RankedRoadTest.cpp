// The ranked screen against the development server: six players' bosses have scores on the ranked
// level; the screen of a seventh shows the best five with their names, scores and models, and the
// asking boss's own score; the full ranking the top-hundred popup reads holds every line.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/config/RankedConfigurationAsset.h"
#include "core/registry/Alias.h"
#include "core/registry/ScopedSlot.h"
#include "items/equipment/IModelAssetSource.h"
#include "support/InstantBossModels.h"
#include "level/flow/scene/LevelManager.h"
#include "meta/ranking/RankedPanel.h"
#include "meta/ranking/RankedScreenLayout.h"
#include "game/RankingTemplateTypes.h"
#include "game/CompositionRoot.h"
#include "net/records/levels/LevelRanking.h"
#include "net/records/levels/LevelRankingList.h"
#include "net/service/PlayerService.h"
#include "platform/engine/GameObject.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/RankedUtil.h"
#include "support/DevServerPipelineFixture.h"
#include "support/HttpStepping.h"
#include "support/RankedConfigs.h"

namespace {

using ::Assets::Scripts::Service::PlayerService;
using Corvane::Ranking::RankedPanel;
using Platform::GameObject;

// The configured level, the posted scores and the ranking request all carry this id, so the three
// must stay equal for the scores to belong to the level under test.
constexpr int RankedLevelId = 100001;

// Adds to the server fixture what the ranked panel needs around it: a model source, a ranked
// configuration with one level, and a player handler installed as the instance.
class RankedRoadTest : public TestSupport::DevServerPipelineFixture {
protected:
    void SetUp() override {
        DevServerPipelineFixture::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // checked here before building on a server that may not have started.
        if (HasFatalFailure()) return;
        modelsSlot.emplace(Corvane::Units::Items::IModelAssetSource::Current, &models);
        auto config = std::make_shared<Corvane::Configuration::RankedConfigurationAsset>();
        config->LevelsConfig.push_back(TestSupport::RankedConfigs::Level(RankedLevelId));
        TestSupport::RankedConfigs::Use(config);
        handler = GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(handler);
    }
    // Runs even when SetUp stopped early; resetting the empty optional slot is then harmless. The
    // engine is reset while the model source and configuration are still installed, and the base
    // fixture comes down last.
    void TearDown() override {
        Platform::Engine::Reset();
        modelsSlot.reset();
        // These statics outlive the fixture, so a level or location left in them would carry over
        // into the next test of the same process.
        Corvane::Level::LevelManager::CurrentLevel = nullptr;
        Corvane::Level::LevelManager::CurrentLocation = nullptr;
        TestSupport::RankedConfigs::Forget();
        DevServerPipelineFixture::TearDown();
    }

    // A new player with one boss of that name; its player and boss ids.
    std::pair<std::string, int> PlayerWithBoss(const std::string& name, const std::string& bossName) {
        bool created = false;
        // The device id is built from the name ("Ranker0" becomes "ranked-Ranker0"), so each call
        // within a test needs its own name.
        PlayerService::Instance()->Create("ranked-" + name, name, [&] { created = true; }, nullptr);
        EXPECT_TRUE(RunUntil([&] { return created; }));
        const auto player = LoadPlayer("ranked-" + name);
        // A function with a return value cannot use ASSERT, so failure is handed back as an empty
        // player id with boss id 0, and a caller can test the first half of the pair.
        if (!player || !player->Id) return {};
        POCO::UnitType type;
        type.Controller = POCO::UnitController::Player;
        type.Race = POCO::UnitRace::Skeleton;
        type.Class = POCO::UnitClassNew::Warrior;
        std::shared_ptr<POCO::BossModel> boss;
        PlayerService::Instance()->AddBoss(*player->Id, bossName, type, [&](const std::shared_ptr<POCO::BossModel>& b) { boss = b; }, nullptr);
        EXPECT_TRUE(RunUntil([&] { return boss != nullptr; }));
        return {*player->Id, boss ? boss->Id : 0};
    }
    // Posts a MessagePack row straight to the development route, without PlayerService. Its
    // ASSERTs leave only this function, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void Score(const std::pair<std::string, int>& boss, int score) {
        POCO::Ranking::LevelRanking row;
        row.LevelId = RankedLevelId;
        row.PlayerId = boss.first;
        row.BossId = boss.second;
        row.LevelScore = score;
        auto data = Platform::HttpRequestData::Post(server.BaseUrl() + "api/dev/ranking_score", Wire::MessagePackSerializer::Serialize(row),
                                                    {{"Content-Type", "application/x-msgpack"}});
        data.TimeoutSeconds = TestSupport::ServerAnswerSeconds;
        auto request = transport->Send(std::move(data));
        // The request advances only as the transport is stepped, so the status is read after this
        // has finished.
        ASSERT_TRUE(TestSupport::StepUntilDone(*transport, *request));
        ASSERT_EQ(request->Status(), 200);
    }

    // Declared before the slot that holds its address, so it is destroyed after the slot.
    TestSupport::InstantBossModels models;
    std::optional<Corvane::Util::ScopedSlot<Corvane::Units::Items::IModelAssetSource*>> modelsSlot;
    Corvane::Players::PlayerHandler* handler = nullptr;
};

TEST_F(RankedRoadTest, TheRankedScreenShowsTheBestFiveOfTheServersRanking) {
    // Neither ascending nor descending, so showing bosses in creation order would fail. Six scores
    // for five places also mean that 100 has to drop out.
    const int scores[] = {300, 900, 100, 700, 500, 800};
    for (int i = 0; i < 6; ++i) {
        // The boss is named after its score, which lets the checks below catch a name shown beside
        // another boss's points: i = 1 gives player "Ranker1" the boss "Boss900".
        const auto boss = PlayerWithBoss("Ranker" + std::to_string(i), "Boss" + std::to_string(scores[i]));
        ASSERT_FALSE(boss.first.empty());
        ASSERT_NO_FATAL_FAILURE(Score(boss, scores[i]));
    }
    const auto me = PlayerWithBoss("Watcher", "Mine");
    // Lower than the other six scores, so the asker stands seventh and its 50 can't come from a
    // top five line.
    ASSERT_NO_FATAL_FAILURE(Score(me, 50));
    // The handler's player is filled in by hand with the ids the server gave, since the panel asks
    // as the current player and boss.
    handler->Player->Id = me.first;
    auto mine = std::make_shared<Corvane::Players::Player::Boss>();
    mine->Id = me.second;
    handler->Player->Bosses = {mine};
    handler->Player->SetCurrentBoss(mine);

    // The template types are registered before the layout is built.
    Corvane::Game::CompositionRoot::RegisterInterfaceTemplateTypes();
    Corvane::Game::RankingTemplateTypes::Register();
    RankedPanel* panel = Corvane::Ranking::RankedScreenLayout::Build(nullptr);
    ASSERT_NE(panel, nullptr);
    panel->GetGameObject()->SetActive(true);
    panel->OpenPanel();
    // Waits for both signs of completion: five models present and the loading indicator hidden.
    // Either alone could hold while the other part is still under way.
    ASSERT_TRUE(RunUntil([&] { return panel->Models().size() == 5u && !panel->LoadingHandler->GetGameObject()->ActiveSelf(); }));
    // A condition that never holds makes this a plain wait up to the limit of 40, so the false
    // result is ignored on purpose.
    RunUntil([] { return false; }, 40);

    const char* names[] = {"Boss900", "Boss800", "Boss700", "Boss500", "Boss300"};
    const char* points[] = {"900", "800", "700", "500", "300"};
    for (int i = 0; i < 5; ++i) {
        const auto& group = panel->TopFiveLabelGroups[static_cast<std::size_t>(i)];
        EXPECT_TRUE(group.EntryHolder->ActiveSelf()) << i;
        EXPECT_EQ(group.BossName->Text, names[i]) << i;
        EXPECT_EQ(group.Points->Text, points[i]) << i;
    }
    // The asker's own score has its own label and is shown although that boss is outside the best
    // five.
    EXPECT_EQ(panel->PlayerPointsLabelGroup->Text, "50");
}

TEST_F(RankedRoadTest, TheFullRankingHoldsEveryLineBestFirstWithTheAskersOwnScore) {
    // With the asker's 50 this makes four scores, again posted out of order so that the server has
    // to sort them.
    const int scores[] = {300, 900, 100};
    for (int i = 0; i < 3; ++i) {
        const auto boss = PlayerWithBoss("Full" + std::to_string(i), "Full" + std::to_string(scores[i]));
        ASSERT_FALSE(boss.first.empty());
        ASSERT_NO_FATAL_FAILURE(Score(boss, scores[i]));
    }
    const auto me = PlayerWithBoss("FullWatcher", "FullMine");
    ASSERT_NO_FATAL_FAILURE(Score(me, 50));

    std::shared_ptr<POCO::Ranking::LevelRankingList> answer;
    PlayerService::Instance()->RetrieveFullLevelRanking(
        RankedLevelId, me.first, me.second, [&](const std::shared_ptr<POCO::Ranking::LevelRankingList>& list) { answer = list; }, nullptr);
    // The pointer stays null until the callback runs, so it doubles as the sign that the answer
    // has arrived.
    ASSERT_TRUE(RunUntil([&] { return answer != nullptr; }));
    ASSERT_TRUE(answer->Ranking);
    const auto& rows = *answer->Ranking;
    // Fatal because the loop indexes two arrays of four entries and rows[3] is read after it. The
    // count also relies on no other scores being stored for this level on the server.
    ASSERT_EQ(rows.size(), 4u) << "not cut to the ranked screen's five, nor to a hundred";
    const char* names[] = {"Full900", "Full300", "Full100", "FullMine"};
    const int points[] = {900, 300, 100, 50};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_NE(rows[i], nullptr) << i;
        // Positions count from one: rows[0] has position 1 and the asker's rows[3] has position 4.
        EXPECT_EQ(rows[i]->Position, static_cast<int>(i) + 1) << i;
        EXPECT_EQ(rows[i]->LevelScore, points[i]) << i;
        ASSERT_NE(rows[i]->Boss, nullptr) << i;
        EXPECT_EQ(rows[i]->Boss->Name.value_or(""), names[i]) << i;
    }
    EXPECT_EQ(rows[3]->PlayerId.value_or(""), me.first);
    // The asker's score is also carried beside the rows, so it can be read without searching them.
    EXPECT_EQ(answer->PlayersBossScore, 50);
}

}  // namespace
