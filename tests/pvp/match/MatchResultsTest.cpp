// The match's own half: where a result is reported by the match's type, the answers mirrored into the
// player's mode data (streak, wins to a chest, timed chests and their crowns, the championship's
// chest), the quick-play queue through skips, and one report per match.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/records/pvp/ChestContent.h"
#include "net/records/pvp/EndGameChampionshipResult.h"
#include "net/records/pvp/EndGameResult.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/Opponent.h"
#include "net/records/pvp/OpponentList.h"
#include "net/records/pvp/TimedChest.h"
#include "platform/log/LogSink.h"
#include "player/handler/IMultiplayerRewards.h"
#include "pvp/match/LeagueUtil.h"
#include "pvp/match/MultiplayerGameplayManager.h"

namespace {

using Corvane::Multiplayer::GameType;
using Corvane::Multiplayer::LeagueUtil;
using Manager = Corvane::Multiplayer::MultiplayerGameplayManager;
namespace Records = POCO::Multiplayer;

// The tests call MultiplayerGameplayManager's static functions directly, without a battle or a
// service. Answers are applied to a local player record, while the previous values, the last
// results and the opponents stay in statics that outlive a test, so the fixture clears the
// opponents and results afterwards. The queue tests follow one list from its arrival through the
// skips. The last test opens matches with Setup, ends them in several ways and counts the reports
// through the log.
std::shared_ptr<Records::TimedChest> Chest(int slot, int crowns) {
    auto chest = std::make_shared<Records::TimedChest>();
    chest->SlotIndex = slot;
    chest->Crowns = crowns;
    return chest;
}

std::shared_ptr<Records::Opponent> Named(const std::string& name) {
    auto opponent = std::make_shared<Records::Opponent>();
    opponent->Name = name;
    return opponent;
}

// A null or nameless opponent becomes "-", so a wrong queue shows up as a failed comparison and
// not as a crash on a null pointer.
std::vector<std::string> Names(const std::vector<std::shared_ptr<Records::Opponent>>& list) {
    std::vector<std::string> names;
    for (const auto& opponent : list) names.push_back(opponent != nullptr && opponent->Name ? *opponent->Name : "-");
    return names;
}

std::string NameOf(const std::shared_ptr<Records::Opponent>& opponent) { return opponent != nullptr && opponent->Name ? *opponent->Name : "-"; }

// Counts only the chest contents handed over. The other two overrides exist because the interface
// demands them, and return nothing useful.
class RecordingRewards final : public Corvane::Players::IMultiplayerRewards {
public:
    void AddNewContent(const Records::ChestContent&) override { ++added; }
    void AddNewUpgradeBoxes(const std::vector<std::shared_ptr<Records::UpgradeBox>>&) override {}
    std::shared_ptr<Corvane::Multiplayer::MultiplayerInventory> GetMultiplayerMinions(const std::shared_ptr<Records::MultiplayerData>&) override {
        return nullptr;
    }
    // Never reset, so a test that applies several answers reads a running total.
    int added = 0;
};

class MatchResultsTest : public ::testing::Test {
protected:
    // The mode's match lives for the run: one an earlier test entered (the arena's opening starts one)
    // and never ended is forfeited first, as leaving it would, so each test starts with none running.
    void SetUp() override {
        // The forfeit comes before the clearing because ending a running match can itself log a
        // report, which would then be counted by the test.
        Manager::ForfeitMatch();
        Platform::LogSink::Clear();
    }
    // The rewards pointer may refer to an object local to a test, so it must not survive into the
    // next one. The opponents and results are dropped so that checks for null start from a known
    // state.
    void TearDown() override {
        Manager::CurrentOpponent.reset();
        Manager::NextOpponent.reset();
        Manager::QuickPlayOpponents.clear();
        Manager::LastQuickplayResult.reset();
        Manager::LastChampionshipResult.reset();
        LeagueUtil::ChestWon.reset();
        Corvane::Players::IMultiplayerRewards::Current = nullptr;
    }
};

// The flag tells a win from a loss, and it matters only for two tutorials: the championship's
// reports a win and stays silent on a loss, the initial one does the opposite.
TEST_F(MatchResultsTest, EachTypeOfMatchReportsItsResultWhereTheModeSays) {
    using R = Manager::Report;
    struct Row {
        GameType type;
        R won, lost;
    };
    const Row rows[] = {
        {GameType::QUICK_PLAY, R::QuickPlay, R::QuickPlay},
        {GameType::TUTORIAL_QUICKPLAY, R::QuickPlay, R::QuickPlay},
        {GameType::TOURNAMENT, R::Championship, R::Championship},
        {GameType::TUTORIAL_TOURNAMENT, R::Championship, R::None},
        {GameType::TUTORIAL_INITIAL, R::None, R::QuickPlay},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Manager::ReportOf(row.type, true), row.won) << static_cast<int>(row.type);
        EXPECT_EQ(Manager::ReportOf(row.type, false), row.lost) << static_cast<int>(row.type);
    }
    // The cast makes a value that no enumerator has, to check that the choice ends in None and not
    // in one of the real reports.
    EXPECT_EQ(Manager::ReportOf(static_cast<GameType>(9), true), R::None) << "a type outside the five sends nothing";
}

TEST_F(MatchResultsTest, AWonQuickPlayAnswerMovesTheStreakTheWinsToAChestAndTheTimedChests) {
    // Three wins to a chest, two so far.
    struct Row {
        const char* name;
        bool chestAdded, noEmptySlots;
        int wantWinsToChest;
        std::size_t wantChests;
    };
    const Row rows[] = {
        {"a chest is granted", true, false, 0, 2},
        {"no empty slot: one short of the chest, none added", false, true, 2, 1},
    };
    // With 3 wins to a chest, the third win takes 2 to 3 and, with the chest granted, back to 0.
    // Without an empty slot the counter is held at 2, so the next win can still earn the chest.
    // The streak goes from 5 to 6 in both rows.
    for (const Row& row : rows) {
        Records::MultiplayerData data;
        data.WinsToChest = 2;
        data.WinStreak = 5;
        // The count starts in step with the one chest in the list, since the answer has to move
        // both together.
        data.TimedChestCount = 1;
        data.Chests = std::vector{Chest(0, 1)};
        Records::EndGameResult answer;
        answer.TimedChestAdded = row.chestAdded;
        answer.NoEmptyChestSlots = row.noEmptySlots;
        if (row.chestAdded) answer.TimedChest = Chest(1, 0);
        // The old streak and the old wins must be saved before the record changes, as the Previous
        // checks below read them after the call.
        Manager::ApplyQuickPlayAnswer(true, answer, data, 3);
        EXPECT_EQ(data.WinsToChest, row.wantWinsToChest) << row.name;
        EXPECT_EQ(Manager::PreviousWinsToChest, 2) << row.name;
        EXPECT_EQ(Manager::PreviousWinStreak, 5) << row.name;
        EXPECT_EQ(data.WinStreak, 6) << row.name;
        EXPECT_EQ(data.Chests->size(), row.wantChests) << row.name;
        EXPECT_EQ(data.TimedChestCount, row.chestAdded ? 2 : 1) << row.name;
        ASSERT_NE(Manager::LastQuickplayResult, nullptr) << row.name;
    }
}

// A crown adds one to the chest in the named slot: slot 0 goes from 1 to 2. A chest granted by the
// same answer already carries its crowns, so its 3 must not become 4. A slot without a chest, here
// 4, changes nothing.
TEST_F(MatchResultsTest, ACrownGoesToTheChestInItsSlotButNotToTheChestJustGranted) {
    struct Row {
        const char* name;
        int crownedSlot;
        bool newChestInThatSlot;
        std::vector<int> wantCrowns;
    };
    const Row rows[] = {
        {"an older chest's slot", 0, false, {2, 0}},
        {"the new chest's slot: as sent", 1, true, {1, 3}},
        {"a slot with no chest", 4, false, {1, 0}},
    };
    for (const Row& row : rows) {
        Records::MultiplayerData data;
        data.Chests = std::vector{Chest(0, 1), Chest(1, 0)};
        // Empties slot 1, so the chest granted by the answer is the only one there.
        if (row.newChestInThatSlot) data.Chests->pop_back();
        Records::EndGameResult answer;
        answer.CrownAdded = true;
        answer.CrownedChestSlot = row.crownedSlot;
        if (row.newChestInThatSlot) {
            answer.TimedChestAdded = true;
            answer.TimedChest = Chest(1, 3);
        }
        Manager::ApplyQuickPlayAnswer(true, answer, data, 3);
        // Collected in list order: the chest of slot 0 first, then the one of slot 1, whether it
        // was there before or has just been appended.
        std::vector<int> crowns;
        for (const auto& chest : *data.Chests) crowns.push_back(chest->Crowns);
        EXPECT_EQ(crowns, row.wantCrowns) << row.name;
    }
}

TEST_F(MatchResultsTest, ALostQuickPlayAnswerEndsTheStreakAndKeepsTheWinsToAChest) {
    Records::MultiplayerData data;
    data.WinStreak = 4;
    data.WinsToChest = 2;
    // The answer is left at its defaults, so the changes come from the loss alone: the streak of 4
    // is saved and set to 0, and the 2 wins towards a chest stay.
    Manager::ApplyQuickPlayAnswer(false, Records::EndGameResult{}, data, 3);
    EXPECT_EQ(Manager::PreviousWinStreak, 4);
    EXPECT_EQ(data.WinStreak, 0);
    EXPECT_EQ(data.WinsToChest, 2);
}

TEST_F(MatchResultsTest, AChampionshipChestIsShownEitherWayAndGivenOnlyForAWin) {
    RecordingRewards rewards;
    Corvane::Players::IMultiplayerRewards::Current = &rewards;
    // The loss goes first because the reward count runs on: it has to be 0 after the loss and 1
    // after the win.
    for (const bool won : {false, true}) {
        auto answer = std::make_shared<Records::EndGameChampionshipResult>();
        answer->ChestContent = std::make_shared<Records::ChestContent>();
        Manager::ApplyChampionshipAnswer(won, answer);
        // Compares pointers, so the chest shown is the very object the answer carried.
        EXPECT_EQ(LeagueUtil::ChestWon, answer->ChestContent) << won;
        EXPECT_EQ(Manager::LastChampionshipResult, answer) << won;
        EXPECT_EQ(rewards.added, won ? 1 : 0) << won;
    }
    // A win without an answer clears the chest of the previous match, so an old one is not shown
    // again, and gives nothing: the count stays at 1.
    Manager::ApplyChampionshipAnswer(true, nullptr);
    EXPECT_EQ(LeagueUtil::ChestWon, nullptr);
    EXPECT_EQ(rewards.added, 1);
}

TEST_F(MatchResultsTest, TheQuickPlayQueueKeepsItsLengthThroughSkips) {
    Records::OpponentList list;
    list.Opponents = std::vector{Named("A"), Named("B"), Named("C"), Named("D")};
    // The first opponent becomes the current one and leaves the queue; the other three remain in
    // it. The next opponent is the head of the queue and stays there until a skip, so B appears in
    // both places.
    ASSERT_TRUE(Manager::SetQuickplayOpponents(list));
    EXPECT_EQ(NameOf(Manager::CurrentOpponent), "A");
    EXPECT_EQ(NameOf(Manager::NextOpponent), "B");
    EXPECT_EQ(Names(Manager::QuickPlayOpponents), (std::vector<std::string>{"B", "C", "D"}));
    // A skip makes the head current and appends the newcomer, so one goes and one comes: B, C, D
    // becomes C, D, E.
    ASSERT_TRUE(Manager::QuickplaySkipped(Named("E")));
    EXPECT_EQ(NameOf(Manager::CurrentOpponent), "B");
    EXPECT_EQ(NameOf(Manager::NextOpponent), "C");
    EXPECT_EQ(Names(Manager::QuickPlayOpponents), (std::vector<std::string>{"C", "D", "E"}));
}

// Two opponents are the minimum because one is fought and one has to be next. A refused list or
// skip returns false and leaves the current opponent as it was.
TEST_F(MatchResultsTest, FewerThanTwoOpponentsOrASkipWithNothingQueuedChangesNothing) {
    Records::OpponentList one;
    one.Opponents = std::vector{Named("A")};
    EXPECT_FALSE(Manager::SetQuickplayOpponents(one));
    EXPECT_EQ(Manager::CurrentOpponent, nullptr);
    EXPECT_FALSE(Manager::SetQuickplayOpponents(Records::OpponentList{})) << "no list at all";

    Records::OpponentList two;
    two.Opponents = std::vector{Named("A"), Named("B")};
    ASSERT_TRUE(Manager::SetQuickplayOpponents(two));
    // A queue of one: the skip brings B and the new opponent is the next one.
    ASSERT_TRUE(Manager::QuickplaySkipped(Named("C")));
    EXPECT_EQ(NameOf(Manager::CurrentOpponent), "B");
    EXPECT_EQ(NameOf(Manager::NextOpponent), "C");
    EXPECT_FALSE(Manager::QuickplaySkipped(nullptr)) << "an answer without an opponent";
    EXPECT_EQ(NameOf(Manager::CurrentOpponent), "B");
    // With the queue emptied, even a valid newcomer is refused: there is no head to move up, and B
    // stays current.
    Manager::QuickPlayOpponents.clear();
    EXPECT_FALSE(Manager::QuickplaySkipped(Named("D")));
    EXPECT_EQ(NameOf(Manager::CurrentOpponent), "B");
}

TEST_F(MatchResultsTest, AMatchReportsOnceAndABattleOutsideAnyMatchNever) {
    // No service in this test: each report that goes out says so in the log.
    const auto reports = [] {
        std::size_t count = 0;
        for (const auto& entry : Platform::LogSink::Entries()) count += entry.Message.find("to report the result to") != std::string::npos ? 1 : 0;
        return count;
    };
    Platform::LogSink::Clear();
    Manager::ForfeitMatch();
    EXPECT_EQ(reports(), 0u) << "no match runs";
    // Quick play reports a win as well as a loss, so a second report could not stay hidden behind
    // a type that sends nothing.
    Manager::CurrentGameType = GameType::QUICK_PLAY;
    Manager::Setup();
    // The first ending uses up the match's one report. The forfeit and the win that follow find
    // none owed, so the total stays at 1.
    Manager::OnLostMatch(false);
    Manager::ForfeitMatch();
    Manager::OnWonMatch();
    EXPECT_EQ(reports(), 1u) << "the loss went; the forfeit and a second end did not";
    // Setup makes a report due again, and a forfeit alone is enough to send it.
    Manager::Setup();
    Manager::ForfeitMatch();
    EXPECT_EQ(reports(), 2u) << "the next match owes its own report";
}

}  // namespace
