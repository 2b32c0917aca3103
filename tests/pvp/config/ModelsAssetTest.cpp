// The models asset as the configuration reads it: the boss's template and, for each race, the unit
// kind and template of its model; a malformed entry fails the asset.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "pvp/config/ModelsAsset.h"

namespace {

using Corvane::Multiplayer::ModelsAsset;
using Corvane::Units::UnitRace;

TEST(ModelsAssetTest, EachRaceGivesItsUnitKindAndTemplateAndAMalformedEntryFailsTheAsset) {
    const auto asset = nlohmann::json::parse(R"({"BossTemplate": "MultiplayerBoss", "Models": {"keys": [3, 5], "values": [
        {"Type": {"Controller": 1, "Race": 3, "Class": 2}, "Template": "DragonModel"},
        {"Type": {"Race": 5}, "Template": "SquidModel"}]}})")
                           .get<ModelsAsset>();
    EXPECT_EQ(asset.BossTemplate, "MultiplayerBoss");
    ASSERT_EQ(asset.Models.Count(), 2);
    EXPECT_EQ(asset.Models.Item(UnitRace::Dragon).Template, "DragonModel");
    EXPECT_EQ(asset.Models.Item(UnitRace::Dragon).Type.Race, UnitRace::Dragon);
    EXPECT_EQ(asset.Models.Item(UnitRace::Dragon).Type.Class, Corvane::Units::UnitClassNew::Warrior);
    EXPECT_EQ(asset.Models.Item(UnitRace::Squid).Template, "SquidModel");
    EXPECT_EQ(nlohmann::json::parse("{}").get<ModelsAsset>().Models.Count(), 0) << "absent: none";
    for (const char* text : {"[]", R"({"BossTemplate": 3})", R"({"Models": {"keys": [3], "values": [{"Template": 1}]}})",
                             R"({"Models": {"keys": [3], "values": [{"Type": 2}]}})"}) {
        EXPECT_THROW(nlohmann::json::parse(text).get<ModelsAsset>(), nlohmann::json::exception) << text;
    }
}

}  // namespace
