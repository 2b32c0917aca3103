// Whether a match may start: a minion in the current formation, quick play's one warning when every
// timed chest slot is taken, the tutorials that play without a team, the refusals' popup keys, and
// the arena and bundles of each type of match, and the run's one match record.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "net/records/pvp/Minion.h"
#include "pvp/match/GenericSingleton.h"
#include "pvp/match/MultiplayerGameplayUtil.h"
#include "pvp/match/MultiplayerSession.h"

namespace {

using Corvane::Multiplayer::GameType;
using Corvane::Multiplayer::MultiplayerGameplayUtil;
using Corvane::Multiplayer::SetupGameResult;

// The tests check the static functions that decide whether a match may start and what is loaded
// for it, then the objects that live for the whole run. CheckIfCanPlay remembers between calls
// that it has warned about full chest slots, so its answer depends on the presses before it; the
// fixture therefore rearms the warning before and after each test. The popup keys, scenes and
// bundles are looked up from a single value. The last two tests show that repeated readings of
// Instance reach the same object with its contents intact.
class MatchStartTest : public ::testing::Test {
protected:
    void SetUp() override { MultiplayerGameplayUtil::Rearm(); }
    void TearDown() override { MultiplayerGameplayUtil::Rearm(); }
};

// The order of the checks shows in the answers. The two tutorials without a team pass with no
// minion, full slots are reported before a missing minion, and the team is checked once the slot
// warning has been given.
TEST_F(MatchStartTest, EachPressIsCheckedInTurnAgainstTheTeamAndTheChestSlots) {
    struct Press {
        GameType type;
        bool minion;
        // The number of timed chest slots already taken. Of the four passed below, 3 leaves one
        // free and 4 leaves none.
        int chests;
        SetupGameResult want;
    };
    // Four slots; each scenario starts armed.
    const std::vector<std::pair<const char*, std::vector<Press>>> scenarios = {
        {"full slots: warned once, then played",
         {{GameType::QUICK_PLAY, true, 4, SetupGameResult::DONT_HAVE_EMPTY_SLOT}, {GameType::QUICK_PLAY, true, 4, SetupGameResult::SUCCESS}}},
        {"a championship press arms the warning again",
         {{GameType::QUICK_PLAY, true, 4, SetupGameResult::DONT_HAVE_EMPTY_SLOT},
          {GameType::TOURNAMENT, true, 4, SetupGameResult::SUCCESS},
          {GameType::QUICK_PLAY, true, 4, SetupGameResult::DONT_HAVE_EMPTY_SLOT}}},
        {"a check with a free slot arms it again",
         {{GameType::QUICK_PLAY, true, 4, SetupGameResult::DONT_HAVE_EMPTY_SLOT},
          {GameType::QUICK_PLAY, true, 3, SetupGameResult::SUCCESS},
          {GameType::QUICK_PLAY, true, 4, SetupGameResult::DONT_HAVE_EMPTY_SLOT}}},
        {"full slots and no minion: the slots first, then the team",
         {{GameType::QUICK_PLAY, false, 4, SetupGameResult::DONT_HAVE_EMPTY_SLOT},
          {GameType::QUICK_PLAY, false, 4, SetupGameResult::DONT_HAVE_MINION_EQUIPPED}}},
        {"the tutorials' quick play and first battle need no team",
         {{GameType::TUTORIAL_QUICKPLAY, false, 0, SetupGameResult::HAVE_TUTORIAL},
          {GameType::TUTORIAL_INITIAL, false, 0, SetupGameResult::HAVE_TUTORIAL}}},
        {"the championship's tutorial does",
         {{GameType::TUTORIAL_TOURNAMENT, false, 0, SetupGameResult::DONT_HAVE_MINION_EQUIPPED},
          {GameType::TOURNAMENT, false, 0, SetupGameResult::DONT_HAVE_MINION_EQUIPPED}}},
    };
    for (const auto& [name, presses] : scenarios) {
        // A scenario can end with the warning already given, as the championship one does. Without
        // rearming, the next scenario's first press on full slots would return SUCCESS and not the
        // warning.
        MultiplayerGameplayUtil::Rearm();
        int press = 0;
        for (const Press& p : presses) {
            // The same call both answers and updates the warning's memory, so each press has to be
            // made exactly once and in order.
            EXPECT_EQ(MultiplayerGameplayUtil::CheckIfCanPlay(p.type, p.minion, p.chests, 4), p.want) << name << ", press " << press;
            ++press;
        }
    }
}

// Both refusals share their title and button and differ only in the text. For the two results that
// let the match go on, the null title tells the caller that there is no popup to show.
TEST_F(MatchStartTest, ARefusalsPopupKeys) {
    const auto full = MultiplayerGameplayUtil::InformationPopupKeys(SetupGameResult::DONT_HAVE_EMPTY_SLOT);
    EXPECT_STREQ(full.Title, "GenericCantPlay");
    EXPECT_STREQ(full.Text, "WarningFullSlots");
    EXPECT_STREQ(full.Button, "GenericOk");
    const auto team = MultiplayerGameplayUtil::InformationPopupKeys(SetupGameResult::DONT_HAVE_MINION_EQUIPPED);
    EXPECT_STREQ(team.Title, "GenericCantPlay");
    EXPECT_STREQ(team.Text, "WarningNoMinionsEquipped");
    EXPECT_STREQ(team.Button, "GenericOk");
    EXPECT_EQ(MultiplayerGameplayUtil::InformationPopupKeys(SetupGameResult::SUCCESS).Title, nullptr);
    EXPECT_EQ(MultiplayerGameplayUtil::InformationPopupKeys(SetupGameResult::HAVE_TUTORIAL).Title, nullptr);
}

// A tutorial uses the arena of the mode it teaches: the championship's tutorial the championship
// arena, the other two the quick play one.
TEST_F(MatchStartTest, EachTypeOfMatchIsFoughtInItsArenaWithTheOtherArenasAssets) {
    struct Row {
        GameType type;
        const char* scene;
        const char* sceneBundle;
        const char* assets;
    };
    const Row rows[] = {
        {GameType::TOURNAMENT, "Arena-Championship", "scenes/multiplayertournament/scene", "scenes/multiplayerbattlefield/assets"},
        {GameType::TUTORIAL_TOURNAMENT, "Arena-Championship", "scenes/multiplayertournament/scene", "scenes/multiplayerbattlefield/assets"},
        {GameType::QUICK_PLAY, "Multiplayer-Gameplay", "scenes/multiplayerbattlefield/scene", "scenes/multiplayertournament/assets"},
        {GameType::TUTORIAL_INITIAL, "Multiplayer-Gameplay", "scenes/multiplayerbattlefield/scene", "scenes/multiplayertournament/assets"},
        {GameType::TUTORIAL_QUICKPLAY, "Multiplayer-Gameplay", "scenes/multiplayerbattlefield/scene", "scenes/multiplayertournament/assets"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(MultiplayerGameplayUtil::GetSceneDataByGameType(row.type).SceneName, row.scene) << static_cast<int>(row.type);
        // The order is fixed: the first bundle holds the scene to be played, the second the assets
        // of the other arena. A quick play match thus pairs the battlefield's scene with the
        // tournament's assets.
        const auto bundles = MultiplayerGameplayUtil::GetSceneAssetBundles(row.type);
        EXPECT_EQ(bundles[0], row.sceneBundle) << static_cast<int>(row.type);
        EXPECT_EQ(bundles[1], row.assets) << static_cast<int>(row.type);
    }
}

// The mode's plain singleton is made by its first reading and is the same one at every later reading.
struct CountedInstance {
    static inline int Made = 0;
    // Counts constructions, so a second instance would show even if both held the same value.
    CountedInstance() { ++Made; }
    int Value = 0;
};

TEST(GenericSingletonTest, TheFirstReadingMakesTheOneInstanceAndEveryLaterReadingReturnsIt) {
    // Holds only while nothing has asked for the instance yet. The type is in an unnamed
    // namespace, so no other source file can name it and make one first.
    ASSERT_EQ(CountedInstance::Made, 0) << "nothing made before the first reading";
    CountedInstance& first = Corvane::Multiplayer::GenericSingleton<CountedInstance>::Instance();
    EXPECT_EQ(CountedInstance::Made, 1);
    // Written through the first reference and read through the second, which shows that later
    // readings neither copy nor reset the object.
    first.Value = 7;
    CountedInstance& second = Corvane::Multiplayer::GenericSingleton<CountedInstance>::Instance();
    EXPECT_EQ(&second, &first);
    EXPECT_EQ(second.Value, 7);
    EXPECT_EQ(CountedInstance::Made, 1) << "made once";
}

TEST(GenericSingletonTest, TheMatchRecordIsOneForTheRunAndKeepsItsTeamsAndKind) {
    // Taken by reference: the changes below go into the shared record, not into a copy.
    Corvane::Multiplayer::MultiplayerSession& session = Corvane::Multiplayer::MultiplayerSession::Instance();
    auto minion = std::make_shared<POCO::Multiplayer::Minion>();
    minion->Id = 12;
    session.BossParty = {minion};
    // The record outlives each test, so the rival team is emptied here and not assumed to be
    // empty.
    session.RivalParty.clear();
    session.GameType = GameType::TOURNAMENT;
    Corvane::Multiplayer::MultiplayerSession& again = Corvane::Multiplayer::MultiplayerSession::Instance();
    EXPECT_EQ(&again, &session);
    // The size is asserted first because the next check indexes the team and would read past the
    // end of an empty one.
    ASSERT_EQ(again.BossParty.size(), 1u);
    EXPECT_EQ(again.BossParty[0]->Id, 12);
    EXPECT_TRUE(again.RivalParty.empty());
    EXPECT_EQ(again.GameType, GameType::TOURNAMENT);
    // Removes the test's minion from the shared record so that later users in the same run do not
    // find it.
    session.BossParty.clear();
}

}  // namespace
