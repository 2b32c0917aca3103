// The mode's configuration and minion catalogue keep the fields the balance and the models are
// authored with, those no rule reads included, so an asset read back holds what was written.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "pvp/config/MinionGameData.h"
#include "pvp/config/MultiplayerConfiguration.h"

namespace {

using Corvane::Multiplayer::MinionGameData;
using Corvane::Multiplayer::MultiplayerConfiguration;
using POCO::Multiplayer::Rarity;

TEST(ModeCatalogueFieldsTest, TheConfigurationKeepsItsSkillCountsBesideTheRulesItDrives) {
    const auto config = nlohmann::json::parse(R"({"WinsToChest": 3, "InitialActiveSkills": 2, "MaxActiveSkills": 4,
        "InitialPassiveSkills": 1, "MaxPassiveSkills": 3, "WinXpIncrement": 20})")
                            .get<MultiplayerConfiguration>();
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
    EXPECT_THROW(nlohmann::json::parse(R"({"MaxActiveSkills": "four"})").get<MultiplayerConfiguration>(), nlohmann::json::exception);
}

TEST(ModeCatalogueFieldsTest, AModelKeepsItsRaritiesInOrderAndNoneWhenAuthoredWithout) {
    const auto model = nlohmann::json::parse(R"({"Id": 101, "ArchetypeId": 1, "ModelTemplate": "GoblinArcher",
        "AnimationController": "Goblin", "Rarities": [1, 20, 30], "Exclusive": true})")
                           .get<MinionGameData>();
    EXPECT_EQ(model.Rarities, (std::vector<Rarity>{Rarity::Common, Rarity::Rare, Rarity::Epic}));
    EXPECT_EQ(model.AnimationController, "Goblin");
    EXPECT_TRUE(model.Exclusive);
    EXPECT_EQ(model.ModelTemplate, "GoblinArcher") << "the fields the rules read keep theirs";

    EXPECT_TRUE(nlohmann::json::parse(R"({"Id": 102})").get<MinionGameData>().Rarities.empty());
    EXPECT_THROW(nlohmann::json::parse(R"({"Rarities": 10})").get<MinionGameData>(), nlohmann::json::exception);
}

}  // namespace
