/*
 * Parses skill links from JSON and checks the lookup from id to path before and after baking.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "units/core/skills/BossSkillsLinkSO.h"

namespace {

using Corvane::Gameplay::Unit::Skills::BossSkillsLinkSO;

TEST(BossSkillsLinkTest, BakeMapsEachIdToItsPathAndALaterLinkOfOneIdWins) {
    const auto json = nlohmann::json::parse(R"({"SkillsLinks": [
        {"SkillId": 101, "SkillSOPath": "BossMeleeBasicAttack"},
        {"SkillId": 205, "SkillSOPath": "BossMeleeAreaStrike"},
        {"SkillId": 101, "SkillSOPath": "BossMeleeBasicAttackTwo"}]})");
    BossSkillsLinkSO links = json.get<BossSkillsLinkSO>();
    ASSERT_EQ(links.SkillsLinks.size(), 3u);
    EXPECT_EQ(links.PathOf(205), "") << "not baked yet";
    // Lookups work from here on: 101 appears twice, so its third link replaces the first, while
    // 999 has no link and gives an empty path and not an error.
    links.Bake();
    EXPECT_EQ(links.PathOf(101), "BossMeleeBasicAttackTwo");
    EXPECT_EQ(links.PathOf(205), "BossMeleeAreaStrike");
    EXPECT_EQ(links.PathOf(999), "");
    EXPECT_THROW((void)nlohmann::json::parse(R"({"SkillsLinks": [3]})").get<BossSkillsLinkSO>(), std::exception) << "a malformed link is an error";
}

}  // namespace
