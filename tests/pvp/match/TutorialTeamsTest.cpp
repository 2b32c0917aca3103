// The scripted tutorial matches' teams: read from their asset, found by tutorial, and turned into the
// four places of a side by their cell entries.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "net/records/pvp/Tutorial.h"
#include "pvp/config/TutorialChestsAsset.h"
#include "pvp/match/MultiplayerSceneConfig.h"

namespace {

using Corvane::Multiplayer::MultiplayerSceneConfig;
using Corvane::Multiplayer::TutorialChestsAsset;
using POCO::Multiplayer::Tutorial;

// Parses and converts in one step. Malformed text and values of the wrong shape both throw
// exceptions derived from nlohmann::json::exception, the type the malformed-team test expects.
TutorialChestsAsset Read(const char* text) { return nlohmann::json::parse(text).get<TutorialChestsAsset>(); }

TEST(TutorialTeamsTest, EachTutorialFindsItsFirstTeamOnEitherSideAndNoneWithout) {
    // Tutorial 1 appears twice among the opponents and once among the allies, while 3 has an
    // opponent only. That covers a duplicate, a one-sided tutorial and, with WinStreak, one that
    // neither list holds.
    const TutorialChestsAsset asset = Read(R"({
        "TutorialOponnents": [{"Tutorial": 3, "Name": "Lose"}, {"Tutorial": 1, "Name": "First"}, {"Tutorial": 1, "Name": "Second"}],
        "TutorialAllies": [{"Tutorial": 1, "Name": "Ours"}]})");
    ASSERT_NE(asset.GetOponnentByTutorial(Tutorial::Initial), nullptr);
    // With two entries for the same tutorial, the earlier one in the list wins.
    EXPECT_EQ(asset.GetOponnentByTutorial(Tutorial::Initial)->Name, "First");
    EXPECT_EQ(asset.GetOponnentByTutorial(Tutorial::LoseFight)->Name, "Lose");
    EXPECT_EQ(asset.GetAlliesByTutorial(Tutorial::Initial)->Name, "Ours");
    EXPECT_EQ(asset.GetAlliesByTutorial(Tutorial::LoseFight), nullptr);
    EXPECT_EQ(asset.GetOponnentByTutorial(Tutorial::WinStreak), nullptr);
}

TEST(TutorialTeamsTest, ASidesPlacesFollowItsCellEntriesAndAnEntryNamingNoMinionStaysEmpty) {
    // Places follow the order of the MinionAtCells entries, not the cell index or the order of
    // Minions. The entries name minions 9, 3 and 7, so place 0 gets 9, place 1 stays empty because
    // the team has no minion 3, place 2 gets 7, and place 3 has no entry at all. The repeated cell
    // index 0 drops nothing.
    const TutorialChestsAsset asset = Read(R"({"TutorialAllies": [{"Tutorial": 1, "Name": "Ours",
        "Minions": [{"Id": 7, "ArchetypeId": 2, "ModelId": 201, "ActiveSkillAssets": ["MinionSlowDagger"]}, {"Id": 9, "ArchetypeId": 1}],
        "Formation": {"Id": 4, "Cells": [{"Cell": 0, "Archetype": -1}, {"Cell": 5, "Archetype": 1}]},
        "MinionAtCells": [{"MinionId": 9, "CellIndex": 1}, {"MinionId": 3, "CellIndex": 0}, {"MinionId": 7, "CellIndex": 0}]}]})");
    const auto* team = asset.GetAlliesByTutorial(Tutorial::Initial);
    ASSERT_NE(team, nullptr);
    ASSERT_NE(team->Formation, nullptr);
    // Cells is optional, so its presence is asserted before the size and the second cell are read
    // through it.
    ASSERT_TRUE(team->Formation->Cells.has_value());
    ASSERT_EQ(team->Formation->Cells->size(), 2u);
    EXPECT_EQ((*team->Formation->Cells)[1]->Cell, 5);
    const MultiplayerSceneConfig::Minions minions = MultiplayerSceneConfig::CreateTutorialMinions(*team);
    ASSERT_NE(minions[0], nullptr);
    EXPECT_EQ(minions[0]->Id, 9);
    // The unmatched entry still uses up its place; minion 7 is not moved forward to fill the gap.
    EXPECT_EQ(minions[1], nullptr) << "no minion 3 in the team";
    ASSERT_NE(minions[2], nullptr);
    EXPECT_EQ(minions[2]->Id, 7);
    EXPECT_EQ(minions[2]->ModelId, 201);
    EXPECT_EQ(minions[2]->ActiveSkillAssets, std::vector<std::string>{"MinionSlowDagger"});
    EXPECT_EQ(minions[3], nullptr);
}

TEST(TutorialTeamsTest, AMalformedTeamIsAnErrorOfTheAsset) {
    // A bare number stands where a minion object belongs. The error must surface from the read
    // instead of yielding a team with a minion missing.
    EXPECT_THROW(Read(R"({"TutorialAllies": [{"Tutorial": 1, "Minions": [3]}]})"), nlohmann::json::exception);
    // The same rule one level deeper, for a cell inside the formation.
    EXPECT_THROW(Read(R"({"TutorialAllies": [{"Tutorial": 1, "Formation": {"Cells": [7]}}]})"), nlohmann::json::exception);
}

TEST(TutorialTeamsTest, TheShippedAssetHoldsBothSidesOfTheIntroductionsMatch) {
    const char* content = std::getenv("TF_CONTENT_DIR");
    // Needs TF_CONTENT_DIR in the environment. The assertion leaves the test before a null pointer
    // reaches std::string, which must not be built from one.
    ASSERT_NE(content, nullptr);
    std::ifstream file(std::string(content) + "/bundles/multiplayer/scriptableobjects/misc/TutorialChests.json");
    ASSERT_TRUE(file.good());
    const TutorialChestsAsset asset = nlohmann::json::parse(file).get<TutorialChestsAsset>();
    // Both sides go through the same checks. The null assertion comes first because everything
    // after it, the failure message included, dereferences the team.
    for (const auto* team : {asset.GetAlliesByTutorial(Tutorial::Initial), asset.GetOponnentByTutorial(Tutorial::Initial)}) {
        ASSERT_NE(team, nullptr);
        ASSERT_NE(team->Formation, nullptr);
        const MultiplayerSceneConfig::Minions minions = MultiplayerSceneConfig::CreateTutorialMinions(*team);
        // Only the first place has to be filled; the other three may be empty without failing the
        // test.
        EXPECT_NE(minions[0], nullptr) << team->Name << " fields a minion";
    }
}

// The interface tutorial's quick-play match fights an authored opponent beside the player's own team.
TEST(TutorialTeamsTest, TheShippedAssetHoldsTheInterfaceTutorialsOpponent) {
    const char* content = std::getenv("TF_CONTENT_DIR");
    ASSERT_NE(content, nullptr);
    std::ifstream file(std::string(content) + "/bundles/multiplayer/scriptableobjects/misc/TutorialChests.json");
    ASSERT_TRUE(file.good());
    const TutorialChestsAsset asset = nlohmann::json::parse(file).get<TutorialChestsAsset>();
    // Only the opponent is looked up, as the asset need not hold an allied team for this tutorial.
    const auto* team = asset.GetOponnentByTutorial(Tutorial::Interface);
    ASSERT_NE(team, nullptr);
    ASSERT_NE(team->Formation, nullptr);
    // The places are a temporary here, which lives until the end of the full expression, so
    // reading its first element is valid.
    EXPECT_NE(MultiplayerSceneConfig::CreateTutorialMinions(*team)[0], nullptr) << team->Name << " fields a minion";
}

}  // namespace
