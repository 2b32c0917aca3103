// The victory screen: the fields of "level_complete", the wait before the chests or the success
// screen, chests opened only when the answer holds some, a null answer, a guild-raid level, progress
// booked once, and a screen gone while its answer or wait is under way.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/registry/InstallList.h"
#include "level/flow/conditions/LevelCondition.h"
#include "platform/services/AnalyticsService.h"
#include "level/flow/conditions/LevelConditionManager.h"
#include "level/flow/scene/LevelManager.h"
#include "net/records/levels/LevelCompleteTO.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/records/social/BossForHire.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "platform/tween/Tweens.h"
#include "screens/map/results/EndGamePanelSuccess.h"
#include "screens/map/results/EndGamePanelVictory.h"
#include "support/MapScreenFixture.h"
#include "support/UiStateTree.h"
#include "ui/BasePanel.h"
#include "ui/CVUIStateMachine.h"
#include "ui/CVUIState.h"
#include "support/RecordingDailyQuests.h"
#include "support/RecordingResultServices.h"
#include "player/model/IPlayerAchievements.h"
#include "units/core/entities/UnitRegister.h"

namespace {

using Corvane::GUI::Panels::EndGamePanelVictory;
using Corvane::Gameplay::Level::LevelCondition;
using Corvane::Gameplay::Level::LevelConditionManager;
using Corvane::Level::LevelManager;

// The achievement checks asked for, by type.
class RecordingAchievements : public Corvane::Players::IPlayerAchievements {
public:
    // Types are kept in call order with repeats, so comparing the whole list shows both which
    // checks were asked for and how often.
    std::vector<int> Checked;
    void CheckAchievementsOfType(int achievementType) override { Checked.push_back(achievementType); }
};

// Runs the victory panel over a scripted transport, with recorders in place of the chest popup,
// the guild raid results, the daily quests and the achievements. Much of what the panel reads is
// static, so a test writes the counters first, opens the panel, then answers the request.
class VictoryPanelTest : public TestSupport::MapScreenFixture {
protected:
    void SetUp() override {
        MapScreenFixture::SetUp();
        level.Id = 31;
        level.Name = "Swamp";
        // The static points at a member of this fixture, so TearDown has to null it before the
        // fixture object goes.
        LevelManager::CurrentLevel = &level;
        handler->Player->SetCurrentBoss(boss);
        // The installed pointers address members of the fixture. They are taken out again as the
        // first step of TearDown, while the recorders still exist.
        installs.Set(Corvane::GUI::Panels::IChestOpeningPopups::Current, &chests);
        installs.Set(Corvane::GUI::Panels::IGuildRaidResults::Current, &guild);
        installs.Set(Corvane::DailyQuests::IDailyQuestManager::Current, &quests);
        installs.Set(Corvane::Players::IPlayerAchievements::Current, &achievements);
    }
    void TearDown() override {
        installs.Clear();
        // The reward, the counters and the kill count are static and outlive the test object. Left
        // as they are, a score of 4200 from one test would be reported by the next one that sets
        // none.
        EndGamePanelVictory::LevelReward.reset();
        LevelManager::CurrentLevel = nullptr;
        LevelManager::CollectedBoosters() = 0;
        LevelManager::Score() = 0;
        LevelManager::Vouchers() = 0;
        LevelManager::SpecialBonuses = 0.0f;
        LevelManager::HasLevelReward() = false;
        Corvane::Gameplay::Unit::UnitRegister::EnemiesKilledByPlayerCount() = 0;
        handler->HiredBoss.reset();
        // A test that completes no condition may leave no manager behind, so the list is emptied
        // only when there is one.
        if (LevelConditionManager::HasInstance()) {
            LevelConditionManager::Instance()->CompletedLevelConditions.clear();
        }
        MapScreenFixture::TearDown();
        Platform::Tweening::Tweens::Release();
    }
    // Puts a condition on the manager's completed list and returns the same shared object, so a
    // change made afterwards, such as setting its Father, is seen by the panel too. Call it before
    // opening, because the report goes out as the panel opens.
    std::shared_ptr<LevelCondition> Completed(int id, bool optional) {
        auto condition = std::make_shared<LevelCondition>();
        condition->Id = id;
        condition->IsOptional = optional;
        LevelConditionManager::Instance()->CompletedLevelConditions.push_back(condition);
        return condition;
    }
    // Opens the panel outside any state machine. The outcome is read from the level's counters at
    // this moment, so they must be set beforehand, and it has to be handed over before the opening
    // starts because the report is built from it. The two frames let the request reach the
    // transport.
    EndGamePanelVictory* Open() {
        auto* panel = Platform::GameObject::Create("Victory")->AddComponent<EndGamePanelVictory>();
        // The outcome the level hands its result screen when it ends.
        panel->SetOutcome(Corvane::Level::LevelManager::Outcome());
        panel->StartOpeningPanel();
        Step(2);
        return panel;
    }
    // Finds the first request whose address contains the action. With no match it returns the
    // number of requests sent, one past the last index: with three sent and none matching, the
    // result is 3. Callers compare against SentCount() to tell that nothing was sent.
    std::size_t IndexOf(const std::string& action) const {
        for (std::size_t i = 0; i < transport->SentCount(); ++i) {
            if (transport->SentAt(i).Data().Url.find(action) != std::string::npos) return i;
        }
        return transport->SentCount();
    }
    // Decodes the body of the first level report, or returns null when there is none. Since the
    // first match wins, a test that opens several panels clears the transport in between.
    std::shared_ptr<TO::Level::LevelCompleteTO> Sent() const {
        const std::size_t index = IndexOf("level_complete");
        if (index >= transport->SentCount()) return nullptr;
        return Wire::MessagePackSerializer::Deserialize<TO::Level::LevelCompleteTO>(transport->SentAt(index).Data().Body);
    }
    // Replies to the first level report with a successful HTTP answer, then gives the panel three
    // frames to take it up. A report must already have been sent, because the index from IndexOf
    // is used unchecked. The timing test counts on exactly these three frames.
    void Answer(const POCO::RewardInfo& answer) {
        transport->Answer(IndexOf("level_complete"), Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(answer)));
        Step(3);
    }
    // One default-built booster is enough: chests open because the list has an entry, whatever
    // that entry holds.
    static POCO::RewardInfo WithBooster() {
        POCO::RewardInfo answer;
        answer.BoosterReward = std::vector<std::shared_ptr<POCO::BoosterReward>>{std::make_shared<POCO::BoosterReward>()};
        return answer;
    }

    Corvane::Level::Level level;
    TestSupport::RecordingChestOpening chests;
    TestSupport::RecordingGuildRaidResults guild;
    TestSupport::RecordingDailyQuests quests;
    RecordingAchievements achievements;
    // Declared after the recorders and so destroyed before them, members being destroyed in
    // reverse order of declaration.
    Corvane::Util::InstallList installs;
};

// The counts differ from one another, so two fields swapped in the report would show up.
TEST_F(VictoryPanelTest, TheWonLevelIsReportedWithItsCounts) {
    LevelManager::CollectedBoosters() = 3;
    LevelManager::Score() = 4200;
    LevelManager::Vouchers() = 2;
    LevelManager::SpecialBonuses = 1.5f;
    boss->UsedPotions = 1;
    Corvane::Gameplay::Unit::UnitRegister::EnemiesKilledByPlayerCount() = 25;
    // Condition 1 is not optional and the level is not endless, so it is left out and the report
    // lists just 7.
    Completed(1, false);
    Completed(7, true);
    Open();
    const auto sent = Sent();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->PlayerId, "p-1");
    EXPECT_EQ(sent->BossId, 3);
    EXPECT_EQ(sent->LevelId, 31);
    EXPECT_EQ(sent->DroppedBoostersQuantity, 3);
    EXPECT_EQ(sent->PotionsToDecrement, 1);
    EXPECT_EQ(sent->HeroesKilled, 25);
    EXPECT_EQ(sent->LevelConditionsCompleted, (std::vector<std::int32_t>{7}));
    // With nobody hired the owner is sent as an empty string, not as a missing value.
    EXPECT_EQ(sent->HiredBossPlayerId, "");
    EXPECT_FLOAT_EQ(sent->SpecialEventBonuses, 1.5f);
    EXPECT_EQ(sent->LevelScore, 4200);
    EXPECT_EQ(sent->Vouchers, 2);
}

TEST_F(VictoryPanelTest, AHandedOutcomeIsReportedWhateverTheLevelsCountersSayWhenItOpens) {
    Corvane::Level::Level other;
    other.Id = 32;
    // The outcome points at level 31 while the current level becomes 32 and the counters drop to
    // zero. The report must still say 31, 4 boosters, 12 kills and a score of 900, which it can do
    // only by reading the outcome it was handed.
    Corvane::Level::LevelOutcome outcome;
    outcome.PlayedLevel = &level;
    outcome.CollectedBoosters = 4;
    outcome.EnemiesKilledByPlayer = 12;
    outcome.SpecialBonuses = 0.5f;
    outcome.Score = 900;
    outcome.Vouchers = 1;
    // What a release (or the next level) leaves in the counters by the time the screen opens.
    LevelManager::CurrentLevel = &other;
    LevelManager::CollectedBoosters() = 0;
    LevelManager::Score() = 0;
    Corvane::Gameplay::Unit::UnitRegister::EnemiesKilledByPlayerCount() = 0;
    auto* panel = Platform::GameObject::Create("Victory")->AddComponent<EndGamePanelVictory>();
    panel->SetOutcome(outcome);
    panel->StartOpeningPanel();
    Step(2);
    const auto sent = Sent();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->LevelId, 31);
    EXPECT_EQ(sent->DroppedBoostersQuantity, 4);
    EXPECT_EQ(sent->HeroesKilled, 12);
    EXPECT_FLOAT_EQ(sent->SpecialEventBonuses, 0.5f);
    EXPECT_EQ(sent->LevelScore, 900);
    EXPECT_EQ(sent->Vouchers, 1);
}

// An ordinary level reports its optional conditions alone, an endless one reports the others as
// well. Condition 1 shows the difference: it is dropped in the first row and sent in the second,
// although it is not optional in either.
TEST_F(VictoryPanelTest, TheReportedConditionsFollowTheLevelKind) {
    const struct {
        bool endless;
        std::vector<std::pair<int, bool>> completed;
        std::vector<std::int32_t> sent;
    } cases[] = {{false, {{1, false}, {7, true}, {9, true}}, {7, 9}},
                 {true, {{1, false}, {7, true}}, {1, 7}},
                 {false, {{1, false}}, {}},
                 {false, {}, {}}};
    for (const auto& c : cases) {
        // Completed appends to a list shared by the rows, so without this the second row would
        // also carry 7 and 9 from the first.
        LevelConditionManager::Instance()->CompletedLevelConditions.clear();
        for (const auto& [id, optional] : c.completed) Completed(id, optional);
        level.IsEndless = c.endless;
        // Sent() decodes the first report it finds, which would otherwise remain that of the first
        // row.
        transport->Clear();
        Open();
        const auto sent = Sent();
        ASSERT_TRUE(sent);
        ASSERT_TRUE(sent->LevelConditionsCompleted.has_value()) << "an empty list, never a missing one";
        EXPECT_EQ(*sent->LevelConditionsCompleted, c.sent);
    }
}

TEST_F(VictoryPanelTest, AHiredBossNamesItsOwner) {
    auto hired = std::make_shared<POCO::BossForHire>();
    hired->PlayerId = std::string("owner-9");
    handler->HiredBoss = hired;
    Open();
    const auto sent = Sent();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->HiredBossPlayerId, "owner-9");
    EXPECT_EQ(quests.ByType, (std::vector<std::pair<POCO::DailyQuestType, int>>{{POCO::DailyQuestType::HireBoss, 1}}))
        << "one hire counted at the victory, before the answer";
    // The answer and five further seconds run through the rest of the victory flow, so a second
    // count made at the answer or after the wait would be caught.
    Answer(POCO::RewardInfo{});
    Step(300);
    EXPECT_EQ(quests.ByType.size(), 1u);
    // Pins the number behind the name, so that reordering the enumeration fails here.
    EXPECT_EQ(static_cast<int>(POCO::DailyQuestType::HireBoss), 3);
}

TEST_F(VictoryPanelTest, WithoutAHiredBossNoHireIsCounted) {
    Open();
    Answer(POCO::RewardInfo{});
    EXPECT_TRUE(quests.ByType.empty());
}

// The wait is measured from the opening and not from the answer. The rows imply a minimum of four
// seconds: an answer after 1 second leaves 3 to wait, while answers after 5 or 10 seconds leave
// none.
TEST_F(VictoryPanelTest, TheNextScreenWaitsTheMinimumFromTheOpening) {
    const struct {
        float answerAfter;
        float expectedWait;
        bool withChests;
    } cases[] = {{1.0f, 3.0f, false}, {10.0f, 0.0f, false}, {1.0f, 3.0f, true}, {5.0f, 0.0f, true}};
    for (const auto& c : cases) {
        // Chest sequences are looked up by index, so the recorder starts empty for each row;
        // Close(0) then means the sequence of this row's panel.
        chests.Opened.clear();
        chests.Closers.clear();
        transport->Clear();
        EndGamePanelVictory* panel = Open();
        // Open has already run 2 frames and Answer will run 3, hence the 5 taken off. For an
        // answer after 1 second that is 2 + 55 + 3 = 60 frames, one second at 60 frames a second.
        Step(Platform::Mathf::FloatToInt(c.answerAfter * 60.0f) - 5);
        Answer(c.withChests ? WithBooster() : POCO::RewardInfo{});
        const int waitFrames = Platform::Mathf::FloatToInt(c.expectedWait * 60.0f);
        // Rows that still have to wait are checked 10 frames before the end. For a 3 second wait,
        // 170 of the 180 frames pass and neither the chests nor the success screen may be open.
        // Rows without a wait skip this, as the step would be negative.
        if (waitFrames > 10) {
            Step(waitFrames - 10);
            EXPECT_FALSE(panel->SuccessOpened()) << c.answerAfter;
            EXPECT_TRUE(chests.Opened.empty()) << c.answerAfter;
        }
        // Carries the clock from 10 frames before the end of the wait to 10 frames after it,
        // leaving some slack on both sides.
        Step(20);
        // Chests come between the wait and the success screen, which stays shut until the chest
        // sequence reports that it has closed.
        if (c.withChests) {
            ASSERT_EQ(chests.Opened.size(), 1u) << c.answerAfter;
            EXPECT_FALSE(panel->SuccessOpened());
            chests.Close(0);
            Step(2);
        }
        EXPECT_TRUE(panel->SuccessOpened()) << c.answerAfter;
        EXPECT_TRUE(EndGamePanelVictory::LevelReward);
    }
}

TEST_F(VictoryPanelTest, ASuccessScreenRefusedWhileTransitionsAreLockedOpensOnceTheyAreFree) {
    using Corvane::UI::CVUIPanelType;
    using Corvane::UI::CVUIState;
    auto* machine = Platform::GameObject::Create("StateMachine")->AddComponent<Corvane::UI::CVUIStateMachine>();
    using TestSupport::UiStateTree;
    CVUIState* gameplay = UiStateTree::State(CVUIPanelType::Gameplay, nullptr);
    EndGamePanelVictory* panel = nullptr;
    CVUIState* victory = UiStateTree::State(CVUIPanelType::GameplayVictoryState, gameplay, &panel);
    panel->SetOutcome(Corvane::Level::LevelManager::Outcome());
    // Without a minimum wait, the lock is the one thing left that can hold the success screen
    // back.
    panel->MinimumDelayBeforeOpenChestInterface = 0.0f;
    CVUIState* success = UiStateTree::State(CVUIPanelType::GameplaySuccessState, gameplay);
    // Entering the parent state leads on into its victory child, which opens the panel and sends
    // the report. The outcome must therefore be handed over before this call.
    gameplay->EnterState(nullptr);
    Step(3);
    ASSERT_EQ(CVUIState::CurrentState(), victory);

    // The answer comes while transitions are locked: the success screen waits, asked again each frame.
    machine->LockTransitions = true;
    Answer(POCO::RewardInfo{});
    Step(30);
    EXPECT_FALSE(panel->SuccessOpened());
    EXPECT_EQ(CVUIState::CurrentState(), victory);
    // No second answer is given after the unlock, so the panel itself has to have kept the refused
    // transition pending.
    machine->LockTransitions = false;
    Step(30);
    EXPECT_TRUE(panel->SuccessOpened());
    EXPECT_EQ(CVUIState::CurrentState(), success);
}

TEST_F(VictoryPanelTest, TheSuccessScreenIsHandedTheOutcomeTheVictoryWasHanded) {
    using Corvane::UI::CVUIPanelType;
    using Corvane::UI::CVUIState;
    Platform::GameObject::Create("StateMachine")->AddComponent<Corvane::UI::CVUIStateMachine>();
    using TestSupport::UiStateTree;
    CVUIState* gameplay = UiStateTree::State(CVUIPanelType::Gameplay, nullptr);
    EndGamePanelVictory* panel = nullptr;
    UiStateTree::State(CVUIPanelType::GameplayVictoryState, gameplay, &panel);
    panel->MinimumDelayBeforeOpenChestInterface = 0.0f;
    Corvane::GUI::Panels::EndGamePanelSuccess* success = nullptr;
    UiStateTree::State(CVUIPanelType::GameplaySuccessState, gameplay, &success);
    Corvane::Level::LevelOutcome outcome;
    outcome.PlayedLevel = &level;
    outcome.CollectedBoosters = 6;
    outcome.CollectedGold = 150;
    // The outcome goes to the substate of the given type beneath gameplay. The result tells
    // whether such a substate was found, so the failure type, which this tree lacks, returns
    // false.
    ASSERT_TRUE(Corvane::GUI::Panels::LevelOutcomeHolder::HandTo(*gameplay, CVUIPanelType::GameplayVictoryState, outcome));
    EXPECT_FALSE(Corvane::GUI::Panels::LevelOutcomeHolder::HandTo(*gameplay, CVUIPanelType::GameplayFailureState, outcome))
        << "no such substate";
    gameplay->EnterState(nullptr);
    Step(3);
    // The level goes before the answer comes: its counters are gone, the screens keep theirs.
    LevelManager::CollectedBoosters() = 0;
    // From here on a panel reading the static level would find null. The outcome's own pointer
    // stays valid, since the level is a member of the fixture.
    LevelManager::CurrentLevel = nullptr;
    Answer(POCO::RewardInfo{});
    Step(30);
    ASSERT_TRUE(panel->SuccessOpened());
    ASSERT_TRUE(success->HasOutcome());
    // The whole record is compared, so a field lost on the way from the victory to the success
    // screen fails here.
    EXPECT_EQ(success->Outcome(), outcome);
}

TEST_F(VictoryPanelTest, ABusinessErrorOfTheLevelsReportGoesToThePipelinesErrorPopup) {
    EndGamePanelVictory* panel = Open();
    POCO::RewardInfo refused;
    // The refusal arrives as a successful HTTP answer with the error inside its body, so it is the
    // content that must be recognised.
    refused.Error = std::string("152");
    Answer(refused);
    // Five seconds are longer than the four second minimum, so a success screen that is still shut
    // was withheld and not merely waiting.
    Step(300);
    // The screen takes no error on itself: the request pipeline's popup ends the game.
    EXPECT_EQ(env.Services.BusinessErrorPopups,
              std::vector<Corvane::Network::Service::BusinessErrors>{Corvane::Network::Service::BusinessErrors::ServerOnMaintenance});
    EXPECT_FALSE(panel->SuccessOpened());
    EXPECT_FALSE(EndGamePanelVictory::LevelReward);
}

TEST_F(VictoryPanelTest, ANullAnswerIsLoggedAndTheScreenStays) {
    EndGamePanelVictory* panel = Open();
    Platform::LogSink::Clear();
    // Called directly because the Answer helper can only send a serialized record, not a null one.
    panel->LevelCompleteResults(nullptr);
    Step(300);
    EXPECT_FALSE(panel->SuccessOpened());
    EXPECT_TRUE(Platform::LogSink::Contains(
        "Reward Info came back null, which means something very wrong happened at level: Swamp"));
}

TEST_F(VictoryPanelTest, ProgressIsBookedOnce) {
    // The level and objective 7 are already booked, so winning again may add neither. Objective 8
    // is new and must be added, giving {7, 8}.
    handler->Player->Progression = {31};
    handler->Player->OptionalConditionsCompleted = {7};
    const auto first = Completed(7, true);
    // Father is a plain pointer. The first condition stays alive through the local and the
    // manager's list, and its id ends up in the reported text as "Father: 7".
    Completed(8, true)->Father = first.get();
    // Events gathered by earlier tests are dropped, because the loop below collects every matching
    // event the service holds.
    Platform::AnalyticsService::Release();
    Open();
    Answer(POCO::RewardInfo{});
    // Each completed optional objective is reported by its text form, the one completed before too.
    std::vector<std::string> reported;
    for (const auto& event : Platform::AnalyticsService::DesignEvents()) {
        if (event.Id.starts_with("Level - General:OptionalObjectives:")) reported.push_back(event.Id);
    }
    EXPECT_EQ(reported, (std::vector<std::string>{"Level - General:OptionalObjectives:Id Id: 7, FormattedText: , Father: ",
                                                  "Level - General:OptionalObjectives:Id Id: 8, FormattedText: , Father: 7"}));
    EXPECT_EQ(handler->Player->Progression, (std::vector<int>{31}));
    EXPECT_EQ(handler->Player->OptionalConditionsCompleted, (std::vector<int>{7, 8}));
    // The boss keeps its own list. It did not hold the level yet, so 31 is added here even though
    // the player's progression already had it.
    EXPECT_EQ(boss->CompletedChaptersIds, (std::vector<int>{31}));
    EXPECT_EQ(achievements.Checked, (std::vector<int>{5})) << "only the newly completed objective checks the achievements";
}

TEST_F(VictoryPanelTest, AGuildRaidLevelGoesThroughTheGuildClient) {
    // This id makes the panel treat the level as a guild raid; nothing else is set differently
    // from an ordinary level.
    level.Id = 10005;
    EndGamePanelVictory* panel = Open();
    // An index equal to the number of requests means that no level report went out.
    EXPECT_EQ(IndexOf("level_complete"), transport->SentCount());
    ASSERT_EQ(guild.Finishes.size(), 1u);
    auto answer = std::make_shared<POCO::RewardInfo>();
    // The recorder keeps the callback the panel passed along, and calling it stands for the guild
    // client's answer. The result is processed once, and the success screen follows after the
    // usual wait.
    guild.Finishes[0](answer);
    ASSERT_EQ(guild.Processed.size(), 1u);
    Step(300);
    EXPECT_TRUE(panel->SuccessOpened());
}

TEST_F(VictoryPanelTest, AScreenGoneBeforeItsAnswerOrWaitIsNotReached) {
    EndGamePanelVictory* panel = Open();
    // The report is still unanswered at this point. The frame after Destroy lets the removal take
    // effect before the answer arrives.
    Platform::Object::Destroy(panel->GetGameObject());
    Step();
    Answer(WithBooster());
    Step(300);
    EXPECT_TRUE(chests.Opened.empty());

    // Without this, the next answer would go to the first panel's request instead of the second's.
    transport->Clear();
    EndGamePanelVictory* second = Open();
    Answer(WithBooster());
    Step(300);
    ASSERT_EQ(chests.Opened.size(), 1u);
    // This time the answer and the wait are over and the chest sequence is running, so its closing
    // callback is what outlives the panel.
    Platform::Object::Destroy(second->GetGameObject());
    Step();
    chests.Close(0);  // the sequence ends after its screen went
    Step(5);
}

TEST_F(VictoryPanelTest, TheHealthShareOfABossWithoutHealthIsZero) {
    EXPECT_FLOAT_EQ(EndGamePanelVictory::HealthShare(50.0f, 200.0f), 0.25f);
    // A maximum of zero yields 0 instead of the infinity that a floating point division would
    // give; 50 of 200 yields 0.25 in the ordinary case.
    EXPECT_FLOAT_EQ(EndGamePanelVictory::HealthShare(50.0f, 0.0f), 0.0f);
}

}  // namespace
