// The mode's configuration and minion catalogue keep the fields the balance and the models are
// authored with, those no rule reads included, so an asset read back holds what was written.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "pvp/config/MinionGameData.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/config/TutorialChestsAsset.h"

namespace {

using Corvane::Multiplayer::MinionGameData;
using Corvane::Multiplayer::MultiplayerConfiguration;
using Corvane::Multiplayer::TutorialChestsAsset;
using POCO::Multiplayer::MinionArchetype;
using POCO::Multiplayer::MinionStat;
using POCO::Multiplayer::Rarity;
using POCO::Multiplayer::Tutorial;

// Parses an object with just the fields in question, then compares each with the number in the
// text. The skill counts stand beside two numbers the rules use, so a change to one group cannot
// quietly drop the other.
TEST(ModeCatalogueFieldsTest, TheConfigurationKeepsItsSkillCountsBesideTheRulesItDrives) {
    const auto config = nlohmann::json::parse(R"({"WinsToChest": 3, "InitialActiveSkills": 2, "MaxActiveSkills": 4,
        "InitialPassiveSkills": 1, "MaxPassiveSkills": 3, "WinXpIncrement": 20})")
                            .get<MultiplayerConfiguration>();
    // The rows pair a field's name with the value read and the value written, so a failure in the
    // loop names the field. The numbers repeat, so a swap of two equal ones, such as
    // MaxPassiveSkills and WinsToChest, would not show.
    const struct {
        const char* field;
        int read;
        int written;
    } rows[] = {{"InitialActiveSkills", config.InitialActiveSkills, 2},
                {"MaxActiveSkills", config.MaxActiveSkills, 4},
                {"InitialPassiveSkills", config.InitialPassiveSkills, 1},
                {"MaxPassiveSkills", config.MaxPassiveSkills, 3},
                {"WinsToChest", config.WinsToChest, 3},
                {"WinXpIncrement", config.WinXpIncrement, 20}};
    for (const auto& row : rows) EXPECT_EQ(row.read, row.written) << row.field;

    const auto empty = nlohmann::json::parse("{}").get<MultiplayerConfiguration>();
    EXPECT_EQ(empty.InitialActiveSkills, 0) << "no constructor default: every number is 0 until the asset gives it";
    EXPECT_EQ(empty.MaxPassiveSkills, 0);
    // A missing number is accepted as 0, but text in its place is an error and is not turned into
    // 0.
    EXPECT_THROW(nlohmann::json::parse(R"({"MaxActiveSkills": "four"})").get<MultiplayerConfiguration>(), nlohmann::json::exception);
}

TEST(ModeCatalogueFieldsTest, AModelKeepsItsRaritiesInOrderAndNoneWhenAuthoredWithout) {
    // Rarities are authored as spaced numbers, not as positions: 1 is Common, 20 Rare and 30 Epic.
    // Comparing the whole vector checks their order and count together.
    const auto model = nlohmann::json::parse(R"({"Id": 101, "ArchetypeId": 1, "ModelTemplate": "GoblinArcher",
        "AnimationController": "Goblin", "Rarities": [1, 20, 30], "Exclusive": true})")
                           .get<MinionGameData>();
    EXPECT_EQ(model.Rarities, (std::vector<Rarity>{Rarity::Common, Rarity::Rare, Rarity::Epic}));
    EXPECT_EQ(model.AnimationController, "Goblin");
    EXPECT_TRUE(model.Exclusive);
    EXPECT_EQ(model.ModelTemplate, "GoblinArcher") << "the fields the rules read keep theirs";

    // A model without the list is valid and has no rarities; a bare number where the list belongs
    // fails the model.
    EXPECT_TRUE(nlohmann::json::parse(R"({"Id": 102})").get<MinionGameData>().Rarities.empty());
    EXPECT_THROW(nlohmann::json::parse(R"({"Rarities": 10})").get<MinionGameData>(), nlohmann::json::exception);
}

TEST(ModeCatalogueFieldsTest, TheTutorialChestsKeepTheirMinionsAndFormationsBesideTheTeams) {
    // One chest with a full minion and a full formation, and next to it an ally team, so both
    // halves of the asset are read from the same text.
    const auto asset = nlohmann::json::parse(R"({"TutorialChests": [{"Tutorial": 8, "Coins": 40,
        "Minions": [{"ArchetypeId": 4, "Experience": 3, "Level": 2, "League": 1, "ModelId": 401, "Rarity": 10,
                     "AttackDV": 11, "HealthDV": 12, "SpeedDV": 13, "CriticalDV": 14,
                     "Buffs": [{"AttributeId": 1, "MinionArchetype": 3}],
                     "ActiveSkillAssets": ["MinionFireball"], "PassiveSkillIds": [5004]}],
        "Formations": [{"League": 2, "Rarity": 20, "Buffs": [{"AttributeId": 0, "AttributeDV": 55}],
                        "Cells": [{"Cell": 4, "Archetype": -1}, {"Cell": 7, "Archetype": 0}]}]}],
        "TutorialAllies": [{"Tutorial": 1, "Name": "Allies"}]})")
                           .get<TutorialChestsAsset>();
    ASSERT_EQ(asset.TutorialChests.size(), 1u);
    const auto& chest = asset.TutorialChests[0];
    EXPECT_EQ(chest.Tutorial, Tutorial::FreeChest);
    EXPECT_EQ(chest.Coins, 40);
    ASSERT_EQ(chest.Minions.size(), 1u);
    const auto& minion = chest.Minions[0];
    // All nine numbers differ, so two fields read from each other's key would fail, AttackDV (11)
    // and HealthDV (12) for instance.
    const struct {
        const char* field;
        int read, written;
    } rows[] = {{"ArchetypeId", minion.ArchetypeId, 4}, {"Experience", minion.Experience, 3}, {"Level", minion.Level, 2},
                {"League", minion.League, 1},           {"ModelId", minion.ModelId, 401},   {"AttackDV", minion.AttackDV, 11},
                {"HealthDV", minion.HealthDV, 12},      {"SpeedDV", minion.SpeedDV, 13},    {"CriticalDV", minion.CriticalDV, 14}};
    for (const auto& row : rows) EXPECT_EQ(row.read, row.written) << row.field;
    EXPECT_EQ(minion.Rarity, Rarity::Uncommon);
    ASSERT_EQ(minion.Buffs.size(), 1u);
    // The enums are stored as numbers: attribute 1 is ATTACK and archetype 3 is MAGE. Changing
    // their order in code would change the meaning of assets already written.
    EXPECT_EQ(minion.Buffs[0].AttributeId, MinionStat::ATTACK);
    EXPECT_EQ(minion.Buffs[0].MinionArchetype, MinionArchetype::MAGE);
    EXPECT_EQ(minion.ActiveSkillAssets, (std::vector<std::string>{"MinionFireball"}));
    EXPECT_EQ(minion.PassiveSkillIds, (std::vector<int>{5004}));
    ASSERT_EQ(chest.Formations.size(), 1u);
    const auto& formation = chest.Formations[0];
    EXPECT_EQ(formation.League, 2);
    EXPECT_EQ(formation.Rarity, Rarity::Rare);
    ASSERT_EQ(formation.Buffs.size(), 1u);
    // Attribute 0 is HEALTH, a real value, so a 0 here does not mean that the attribute is absent.
    EXPECT_EQ(formation.Buffs[0].AttributeId, MinionStat::HEALTH);
    EXPECT_EQ(formation.Buffs[0].AttributeDV, 55);
    ASSERT_EQ(formation.Cells.size(), 2u);
    EXPECT_EQ(formation.Cells[1].Cell, 7);
    // -1 stands for ANY because 0 is taken by TANK, as the next check shows. The two cells keep
    // their authored order.
    EXPECT_EQ(formation.Cells[0].Archetype, MinionArchetype::ANY);
    EXPECT_EQ(formation.Cells[1].Archetype, MinionArchetype::TANK);
    // Allies are looked up by tutorial, not by position; the 1 in the text is Initial.
    ASSERT_NE(asset.GetAlliesByTutorial(Tutorial::Initial), nullptr) << "the teams are read as before";

    EXPECT_TRUE(nlohmann::json::parse("{}").get<TutorialChestsAsset>().TutorialChests.empty());
    // The error lies two levels down, a number where a minion belongs, and still fails the whole
    // asset instead of dropping that minion.
    EXPECT_THROW(nlohmann::json::parse(R"({"TutorialChests": [{"Minions": [3]}]})").get<TutorialChestsAsset>(), nlohmann::json::exception);
}

}  // namespace
