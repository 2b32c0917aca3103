// The choice of a loading hint: the type the tutorial flags give, the player-against-player scenes,
// the candidates of each type and a pick that reaches every candidate.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "meta/hints/HintCollectionAsset.h"
#include "player/model/Player.h"

namespace {

using Corvane::Hints::HintCollectionAsset;
using Corvane::Hints::HintType;
using Corvane::Players::Player;
using Corvane::UI::CVUIPanelType;

// The tutorials in the order the game teaches them; a player who finished the first n of them.
constexpr bool Player::*Order[] = {
    &Player::FinishedInitialTutorial,   &Player::FinishedBossCreationTutorial, &Player::FinishedWorldMapTutorial,
    &Player::FinishedClassSkillTutorial, &Player::FinishedInventoryTutorial,   &Player::FinishedCraftingTutorial,
    &Player::FinishedRaidTutorial,      &Player::FinishedShopTutorial,         &Player::FinishedQuestsTutorial,
    &Player::FinishedOptionalObjectivesTutorial, &Player::FinishedMailTutorial,
};

// Sets the first n flags of Order through member pointers, so FinishedFirst(7) is a player done up
// to and including the raid tutorial. n may be at most the size of Order; 0 gives a new player.
Player FinishedFirst(std::size_t n) {
    Player player;
    for (std::size_t i = 0; i < n; ++i) player.*Order[i] = true;
    return player;
}

// The table has one entry more than Order, since n runs from none finished to all eleven. From n =
// 1 on, the type is named after the last tutorial finished, not the one due: with seven done the
// shop tutorial is next, yet expected[7] is RaidTutorial. The mail tutorial has no type of its
// own; finishing it leads to Generic.
TEST(HintCollectionAssetTest, TheFirstUnfinishedTutorialGivesTheType) {
    const HintType expected[] = {HintType::PlayerCreation, HintType::InitialTutorial, HintType::CreateTutorial,
                                 HintType::PlayTutorial,   HintType::ClassTutorial,   HintType::InventoryTutorial,
                                 HintType::CraftTutorial,  HintType::RaidTutorial,    HintType::ShopTutorial,
                                 HintType::QuestTutorial,  HintType::OptionalObjectivesTutorial, HintType::Generic};
    for (std::size_t n = 0; n <= std::size(Order); ++n) {
        const Player player = FinishedFirst(n);
        EXPECT_EQ(HintCollectionAsset::AppropriateType(&player, CVUIPanelType::LairSceneState), expected[n]) << n << " finished";
    }
    // Finished up to the raid tutorial, but not the shop tutorial.
    Player raid = FinishedFirst(7);
    // A later flag does not count while an earlier one is missing: the shop gap decides, and the
    // finished quests tutorial changes nothing.
    raid.FinishedQuestsTutorial = true;
    EXPECT_EQ(HintCollectionAsset::AppropriateType(&raid, CVUIPanelType::LairSceneState), HintType::RaidTutorial);
    EXPECT_EQ(HintCollectionAsset::AppropriateType(nullptr, CVUIPanelType::LairSceneState), HintType::Generic) << "no player";
    const Player fresh;
    // A new player would get PlayerCreation from the flags, so this shows that the scene is looked
    // at before them.
    EXPECT_EQ(HintCollectionAsset::AppropriateType(&fresh, CVUIPanelType::Multiplayer_LairSceneState), HintType::Multiplayer);
    EXPECT_EQ(HintCollectionAsset::AppropriateType(&fresh, CVUIPanelType::Multiplayer_GameplaySceneState), HintType::Multiplayer);
}

TEST(HintCollectionAssetTest, CandidatesOfTheTypeAreEachReachable) {
    HintCollectionAsset hints;
    // The raid hints are deliberately not adjacent, so a pick has to go through the list of
    // candidates and cannot use its number as an index into List.
    hints.List = {{"HintRaidA", "raid-a", HintType::RaidTutorial},
                  {"HintPvp", "pvp", HintType::Multiplayer},
                  {"HintGeneric", "generic", HintType::Generic},
                  {"HintRaidB", "raid-b", HintType::RaidTutorial},
                  {"HintRaidC", "raid-c", HintType::RaidTutorial}};
    // The fixed seed makes each run draw the same sequence.
    Platform::Random random(11);
    const Player raid = FinishedFirst(7);
    const Player all = FinishedFirst(std::size(Order));
    const Player fresh;
    const struct {
        const char* name;
        const Player* player;
        CVUIPanelType state;
        std::set<std::string> reachable;
    } rows[] = {
        {"raid tutorial due", &raid, CVUIPanelType::LairSceneState, {"HintRaidA", "HintRaidB", "HintRaidC"}},
        {"every tutorial finished", &all, CVUIPanelType::LairSceneState, {"HintRaidA", "HintGeneric", "HintRaidB", "HintRaidC"}},
        {"player-against-player lair", &fresh, CVUIPanelType::Multiplayer_LairSceneState, {"HintPvp"}},
    };
    for (const auto& row : rows) {
        std::set<std::string> seen;
        // With even draws, the chance of 200 picks missing one of four candidates is below one in
        // 10^24. Comparing whole sets also catches a hint that should not have been a candidate,
        // such as HintPvp once every tutorial is finished.
        for (int i = 0; i < 200; ++i) {
            const auto* hint = hints.GetAppropriateHint(row.player, row.state, random);
            ASSERT_NE(hint, nullptr) << row.name;
            seen.insert(hint->Hint);
        }
        EXPECT_EQ(seen, row.reachable) << row.name;
    }
    // A type the catalogue has no hint of yields none rather than indexing an empty list.
    EXPECT_EQ(hints.GetAppropriateHint(&fresh, CVUIPanelType::LairSceneState, random), nullptr);
}

}  // namespace
