// The ranked screen: the first ranked level made current and asked for, the top five's names, scores
// and models, the reward labels, the drawer and its pages, and the faults of refused, late and
// missing answers and of a configuration without levels.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/config/RankedConfigurationAsset.h"
#include "app/localization/LabelGroup.h"
#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "core/registry/ScopedSlot.h"
#include "core/util/TextTable.h"
#include "platform/time/DateTime.h"
#include "items/equipment/IModelAssetSource.h"
#include "support/InstantBossModels.h"
#include "level/flow/scene/LevelManager.h"
#include "meta/ranking/RankedPanel.h"
#include "meta/ranking/RankedScreenLayout.h"
#include "game/RankingTemplateTypes.h"
#include "game/CompositionRoot.h"
#include "net/records/config/BossModel.h"
#include "net/records/levels/LevelRankingList.h"
#include "net/records/levels/LevelRankingTO.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "player/helpers/RankedUtil.h"
#include "support/MapScreenFixture.h"
#include "support/RankedConfigs.h"

namespace {

using Corvane::Ranking::RankedPanel;
using Corvane::Ranking::RankedScreenLayout;
using Platform::GameObject;
using RewardPtr = std::shared_ptr<POCO::Ranking::LevelRankingReward>;

// The inner reward is a pointer of its own and has to be created before its currency can be set.
// Position 0 is allowed and serves as the fallback for positions without a reward.
RewardPtr Reward(int position, int hardCurrency) {
    auto reward = std::make_shared<POCO::Ranking::LevelRankingReward>();
    reward->Position = position;
    reward->Reward = std::make_shared<POCO::RewardInfo>();
    reward->Reward->HardCurrency = hardCurrency;
    return reward;
}

// Builds an answer whose rows are already in order of position. Row i scores 1000 - i, so the
// first has 999 and the fifth 995, and its boss has the id 100 + i. The player's own score is
// apart from the rows.
POCO::Ranking::LevelRankingList PanelRanking(int rows, int playersBossScore = 0) {
    POCO::Ranking::LevelRankingList list;
    // The list is made present even for zero rows, which differs from the refused answer, where it
    // is left unset.
    list.Ranking.emplace();
    for (int i = 1; i <= rows; ++i) {
        auto row = std::make_shared<POCO::Ranking::LevelRanking>();
        row->Position = i;
        row->PlayerId = "other-" + std::to_string(i);
        row->BossId = 100 + i;
        row->LevelScore = 1000 - i;
        row->Boss = std::make_shared<POCO::BossModel>();
        row->Boss->Id = 100 + i;
        // The name starts with a colour tag, so the test can see that the label shows it as text:
        // "[ff0000]Boss1" has to come out as "[[]ff0000]Boss1".
        row->Boss->Name = "[ff0000]Boss" + std::to_string(i);
        row->Boss->UnitType = "0103020000";
        list.Ranking->push_back(row);
    }
    list.PlayersBossScore = playersBossScore;
    return list;
}

class RankedPanelTest : public TestSupport::MapScreenFixture {
protected:
    // The model source and the configuration are in place before the screen is built, and the
    // template types are registered before the build that looks them up.
    void SetUp() override {
        MapScreenFixture::SetUp();
        handler->Player->SetCurrentBoss(boss);
        // Replaces the model loading with a stand-alone source that counts its loads, which is how
        // tests tell "no model asked for" from "model removed again".
        modelsSlot.emplace(Corvane::Units::Items::IModelAssetSource::Current, &models);
        config = std::make_shared<Corvane::Configuration::RankedConfigurationAsset>();
        // Five rewards for positions 1 to 5 and none for position 0; the reward label test depends
        // on that gap.
        config->LevelsConfig.push_back(TestSupport::RankedConfigs::Level(100001, {Reward(1, 500), Reward(2, 300), Reward(3, 200), Reward(4, 100), Reward(5, 50)}));
        UseConfig();
        // The screen's template names the interface's types and the ranked screens' own.
        Corvane::Game::CompositionRoot::RegisterInterfaceTemplateTypes();
        Corvane::Game::RankingTemplateTypes::Register();
        panel = RankedScreenLayout::Build(nullptr);
        ASSERT_NE(panel, nullptr);
        panel->GetGameObject()->SetActive(true);
    }
    // The engine goes first, while the model source is still in its slot. The current level and
    // location are cleared although SetUp did not set them, because opening the panel makes a
    // ranked level current and static state would carry it into the next test.
    void TearDown() override {
        Platform::Engine::Reset();
        modelsSlot.reset();
        Corvane::Level::LevelManager::CurrentLevel = nullptr;
        Corvane::Level::LevelManager::CurrentLocation = nullptr;
        TestSupport::RankedConfigs::Forget();
        MapScreenFixture::TearDown();
    }

    // Tests that change the configuration call this again before they open the panel.
    void UseConfig() { TestSupport::RankedConfigs::Use(config); }
    void Open() {
        panel->OpenPanel();
        Step(2);
    }
    // Returns places in the transport's whole list of sent requests, not the requests themselves.
    // Other calls may lie between them, and Answer needs the place in the whole list. The order is
    // that of sending, so a second opening's request is the second entry.
    std::vector<std::size_t> Requests() const {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < transport->SentCount(); ++i) {
            if (transport->SentAt(i).Data().Url == "http://game.test/api/player/retrieve_ranking") found.push_back(i);
        }
        return found;
    }
    // Sends the list as the MessagePack body of a successful answer, then runs sixty frames, one
    // second, so that the handling, the models and the fading overlay are done when the test
    // looks.
    void Answer(std::size_t index, const POCO::Ranking::LevelRankingList& list) {
        transport->Answer(index, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(list)));
        Step(60);
    }
    // Counts the visible entries without regard to which they are; tests that care about the order
    // read the label groups by index.
    int ShownEntries() const {
        int shown = 0;
        for (const auto& group : panel->TopFiveLabelGroups) shown += group.EntryHolder->ActiveSelf() ? 1 : 0;
        return shown;
    }
    bool Loading() const { return panel->LoadingHandler->GetGameObject()->ActiveSelf(); }
    // The index is the reward's position itself: 1 is the first place and 0 the label of position
    // 0, not of the winner.
    Corvane::Localization::LabelGroup& RewardLabel(int position) const { return *panel->RewardsHardCurrencyLabel[position].Get(); }

    // Declared before its slot, so it is still alive when the slot is destroyed.
    TestSupport::InstantBossModels models;
    std::optional<Corvane::Util::ScopedSlot<Corvane::Units::Items::IModelAssetSource*>> modelsSlot;
    std::shared_ptr<Corvane::Configuration::RankedConfigurationAsset> config;
    RankedPanel* panel = nullptr;
};

TEST_F(RankedPanelTest, TheFirstRankedLevelIsMadeCurrentAndItsTopFiveShownOfALongerAnswer) {
    Open();
    ASSERT_NE(Corvane::Level::LevelManager::CurrentLevel, nullptr);
    EXPECT_EQ(Corvane::Level::LevelManager::CurrentLevel->Id, 100001);
    // Asserted, because the next lines index into the list.
    ASSERT_EQ(Requests().size(), 1u);
    // The body is decoded as the request's own type, so the check covers what really goes over the
    // wire.
    const auto sent = Wire::MessagePackSerializer::Deserialize<TO::Ranking::LevelRankingTO>(transport->SentAt(Requests()[0]).Data().Body);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->LevelId, 100001);
    EXPECT_EQ(sent->PlayerId, std::optional<std::string>(handler->Player->Id));
    EXPECT_EQ(sent->BossId, 3);
    // The overlay has to stay up as long as the request is unanswered.
    EXPECT_TRUE(Loading());

    // Seven rows for five places: rows six and seven must get neither an entry nor a model.
    Answer(Requests()[0], PanelRanking(7, 4321));
    EXPECT_EQ(ShownEntries(), 5);
    EXPECT_EQ(panel->Models().size(), 5u);
    // Counts the loads begun, so a model loaded for a sixth row and thrown away would show here.
    EXPECT_EQ(models.Loads, 5);
    EXPECT_EQ(panel->TopFiveLabelGroups[0].Points->Text, "999");
    EXPECT_EQ(panel->TopFiveLabelGroups[4].Points->Text, "995");
    // Other players named the bosses: a name opens no markup.
    EXPECT_EQ(panel->TopFiveLabelGroups[0].BossName->Text, "[[]ff0000]Boss1");
    EXPECT_EQ(panel->PlayerPointsLabelGroup->Text, "4321");
    // Model k has to hang under placeholder k; a mix-up would put a boss on the place of another
    // though the counts above still held.
    for (std::size_t k = 0; k < panel->Models().size(); ++k) {
        GameObject* holder = panel->Models()[k].Transform.Get();
        ASSERT_NE(holder, nullptr);
        EXPECT_TRUE(holder->ActiveSelf());
        EXPECT_EQ(holder->GetTransform().Parent(), &panel->ModelPlaceholders[k]->GetTransform()) << k;
    }
    EXPECT_FALSE(Loading());
}

TEST_F(RankedPanelTest, ASecondOpeningReplacesTheFirstModelsAndFewerRowsShowFewerPositions) {
    Open();
    Answer(Requests()[0], PanelRanking(5));
    // References are kept, not plain pointers: they give null once their object is destroyed,
    // which is what the check after the second opening reads.
    std::vector<Platform::ObjectRef<GameObject>> first;
    for (const auto& model : panel->Models()) first.push_back(model.Transform);
    panel->ClosePanel();
    Step(2);
    // Closing hides the entries and the models' holder and empties the points, so nothing old can
    // show before the next answer.
    EXPECT_EQ(ShownEntries(), 0);
    EXPECT_FALSE(panel->ModelHolder->ActiveSelf());
    EXPECT_EQ(panel->PlayerPointsLabelGroup->Text, "");
    Open();
    // The second opening asks the server again and does not reuse the first answer.
    ASSERT_EQ(Requests().size(), 2u);
    Answer(Requests()[1], PanelRanking(2));
    // All five earlier models must be gone, not just hidden, while two new ones take their place.
    for (const auto& model : first) EXPECT_EQ(model.Get(), nullptr);
    EXPECT_EQ(panel->Models().size(), 2u);
    EXPECT_EQ(ShownEntries(), 2);
}

TEST_F(RankedPanelTest, ARefusedRankingTakesTheLoadingOverlayDown) {
    Open();
    ASSERT_TRUE(Loading());
    // The refusal arrives inside a successful HTTP answer: only the error is set and the ranking
    // is left absent, so the panel has to look at the body, not at the status.
    transport->Answer(Requests()[0], Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(
                                         [] {
                                             POCO::Ranking::LevelRankingList refused;
                                             refused.Error = "88";
                                             return refused;
                                         }())));
    // The overlay fades out for a fifth of a second before it goes.
    Step(20);
    // Twenty frames are a third of a second, enough for the fade to finish.
    EXPECT_FALSE(Loading());
    EXPECT_EQ(ShownEntries(), 0);
}

TEST_F(RankedPanelTest, AnAnswerAfterClosingSpawnsNoModelsAndShowsNothing) {
    Open();
    panel->ClosePanel();
    Step(2);
    Answer(Requests()[0], PanelRanking(5));
    // No load may even begin for a closed panel; checking the models alone would miss one that was
    // loaded and dropped.
    EXPECT_EQ(models.Loads, 0);
    EXPECT_TRUE(panel->Models().empty());
    EXPECT_EQ(ShownEntries(), 0);
    EXPECT_FALSE(Loading());
}

TEST_F(RankedPanelTest, AScreenGoneWhileItsRankingIsInFlightIsNotReached) {
    Open();
    Platform::Object::Destroy(panel->GetGameObject());
    // Destruction takes effect with the next frame, so this step makes sure the screen is gone
    // before the answer comes.
    Step();
    transport->Answer(Requests()[0],
                      Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(PanelRanking(5))));
    Step(30);
    // The panel pointer no longer leads to a live object here, so only the test's own model source
    // is asked.
    EXPECT_EQ(models.Loads, 0);
}

TEST_F(RankedPanelTest, AConfigurationWithoutRankedLevelsAsksNothingAndLeavesNoOverlay) {
    // With no level to ask about, opening must neither send a request nor raise an overlay that no
    // answer would take down.
    config->LevelsConfig.clear();
    UseConfig();
    Open();
    EXPECT_TRUE(Requests().empty());
    EXPECT_FALSE(Loading());
    EXPECT_EQ(Corvane::Level::LevelManager::CurrentLevel, nullptr);
}

TEST_F(RankedPanelTest, OnlyTheFirstRankedLevelIsRead) {
    // The second level gives 9 for the first place, so reading it by mistake would show "+9" and
    // not "+500".
    config->LevelsConfig.push_back(TestSupport::RankedConfigs::Level(200002, {Reward(1, 9)}));
    UseConfig();
    Open();
    ASSERT_EQ(Requests().size(), 1u);
    const auto sent = Wire::MessagePackSerializer::Deserialize<TO::Ranking::LevelRankingTO>(transport->SentAt(Requests()[0]).Data().Body);
    EXPECT_EQ(sent->LevelId, 100001);
    EXPECT_EQ(RewardLabel(1).Text, "+500");
}

TEST_F(RankedPanelTest, RewardLabelsShowTheirPositionsHardCurrencyElsePositionZerosElseHide) {
    Open();
    // Positions 1 to 5 have their own; nothing for position 0: that label has nothing to promise.
    const char* expected[] = {nullptr, "+500", "+300", "+200", "+100", "+50"};
    // Starts at 1, so the null at index 0 is not compared.
    for (int p = 1; p <= 5; ++p) {
        EXPECT_TRUE(RewardLabel(p).GetGameObject()->ActiveSelf()) << p;
        EXPECT_EQ(RewardLabel(p).Text, expected[p]) << p;
    }
    // Position 0 has no reward of its own and there is no other fallback, so its label is hidden.
    EXPECT_FALSE(RewardLabel(0).GetGameObject()->ActiveSelf());

    panel->ClosePanel();
    Step(2);
    // Now only positions 1 and 0 have rewards. Position 1 keeps its own 500, and positions 2 and 5
    // have none and must fall back to the 25 of position 0.
    config->LevelsConfig.front().RankedRewards = {Reward(1, 500), Reward(0, 25)};
    UseConfig();
    Open();
    EXPECT_EQ(RewardLabel(1).Text, "+500");
    for (int p : {0, 2, 5}) {
        EXPECT_TRUE(RewardLabel(p).GetGameObject()->ActiveSelf()) << p;
        EXPECT_EQ(RewardLabel(p).Text, "+25") << p;
    }
}

TEST_F(RankedPanelTest, TheDrawerOpensFlippedToItsOpenHeightAndClosesBackToTheFirstPage) {
    Open();
    EXPECT_TRUE(panel->RewardsHidden());
    panel->OnToggleRewards();
    // Six frames are a tenth of a second, so the drawer is still on its way.
    Step(6);
    EXPECT_FALSE(panel->RightRewardArrowButton->ActiveSelf()) << "the right arrow waits for the end";
    Step(30);
    // The same arrow serves both directions: a vertical scale of -1 turns it over while the drawer
    // is open.
    EXPECT_EQ(panel->ArrowsUDButton->GetTransform().LocalScale(), Platform::Vector3(1.0f, -1.0f, 1.0f));
    EXPECT_EQ(panel->RewardsContainer->Height(), 900);
    EXPECT_TRUE(panel->RightRewardArrowButton->ActiveSelf());
    EXPECT_FALSE(panel->RewardsHidden());

    // Moves off the first page, so that closing has a page to go back from.
    panel->NextRewardsGridItem();
    EXPECT_EQ(panel->CenteredRewardPage(), 1);
    panel->OnToggleRewards();
    // Checked without a step in between: on closing the arrows go at once, while on opening the
    // right one comes only at the end.
    EXPECT_FALSE(panel->LeftRewardArrowButton->ActiveSelf());
    EXPECT_FALSE(panel->RightRewardArrowButton->ActiveSelf());
    Step(30);
    EXPECT_EQ(panel->ArrowsUDButton->GetTransform().LocalScale(), Platform::Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(panel->RewardsContainer->Height(), 90);
    EXPECT_EQ(panel->CenteredRewardPage(), 0);
    EXPECT_TRUE(panel->RewardsHidden());
}

TEST_F(RankedPanelTest, ThreeRewardPagesArePagedWithTheirArrows) {
    Open();
    // Shows the pages directly; unlike the toggle, no frames are needed before the right arrow is
    // there.
    panel->ShowRankedRewards(true);
    ASSERT_TRUE(panel->RightRewardArrowButton->ActiveSelf());
    panel->NextRewardsGridItem();
    EXPECT_TRUE(panel->LeftRewardArrowButton->ActiveSelf());
    EXPECT_TRUE(panel->RightRewardArrowButton->ActiveSelf());
    panel->NextRewardsGridItem();
    EXPECT_EQ(panel->CenteredRewardPage(), 2);
    EXPECT_FALSE(panel->RightRewardArrowButton->ActiveSelf()) << "the last page";
    // One step past the end must leave page 2 centred, with no wrap to the first; the same holds
    // below page 0 at the end of this test.
    panel->NextRewardsGridItem();
    EXPECT_EQ(panel->CenteredRewardPage(), 2);
    panel->PreviousRewardsGridItem();
    EXPECT_TRUE(panel->RightRewardArrowButton->ActiveSelf());
    panel->PreviousRewardsGridItem();
    EXPECT_EQ(panel->CenteredRewardPage(), 0);
    EXPECT_FALSE(panel->LeftRewardArrowButton->ActiveSelf()) << "the first page";
    panel->PreviousRewardsGridItem();
    EXPECT_EQ(panel->CenteredRewardPage(), 0);
}

TEST_F(RankedPanelTest, WithTheSeasonEndingIn59SecondsTheCountdownShowsSecondsInItsFormatAndStopsAtZero) {
    // Tuesday 29 December 2026, 05:59:01, by the server; the season ends at the maintenance, 06:00.
    auto* clock = GameObject::Create("Clock")->AddComponent<TestSupport::FixedServerClock>();
    // From here to 06:00:00 it is 59 seconds. The time is set once and not moved, so the countdown
    // has to fall with the frames that are stepped.
    clock->Now = Platform::DateTime(2026, 12, 29, 5, 59, 1);
    Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
    // The weekday matches the clock's date, so the coming maintenance is the one of the same
    // morning and not a week away.
    env.Config().MaintenanceDay = Platform::DayOfWeek::Tuesday;
    env.Config().HourOfMaintenance = 6;
    auto texts = std::make_shared<Corvane::Util::TextTable>();
    // The seconds form is the count and the language's seconds suffix (none in this table).
    texts->Data = {{"GuildRaidEndsIn", "Ends in {0}"}};
    Corvane::Util::Alias::Set<Corvane::Util::TextTable>(texts);
    // Opened only now, because the clock, the maintenance time and the text must be there when the
    // first countdown text is made.
    Open();
    EXPECT_EQ(panel->TimeToNextResetLabelGroup->Text, "Ends in 59");
    // Six hundred frames are ten seconds: 59 - 10 = 49.
    Step(60 * 10);
    EXPECT_EQ(panel->TimeToNextResetLabelGroup->Text, "Ends in 49");
    // Sixty more seconds run past the 49 that are left; the text has to stay at 0 and not go
    // negative.
    Step(60 * 60);
    EXPECT_EQ(panel->TimeToNextResetLabelGroup->Text, "Ends in 0");
    // Both replacements are taken back here, as this fixture's TearDown does not touch them.
    Corvane::Util::Alias::Set<Corvane::Util::TextTable>(nullptr);
    Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Reset();
}

}  // namespace
