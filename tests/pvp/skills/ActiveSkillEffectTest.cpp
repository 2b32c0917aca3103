// A skill description's values: each effect puts its scaled, coloured number in place of its token.

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>

#include "pvp/skills/ActiveSkillEffect.h"

namespace {

using Corvane::Multiplayer::ActiveSkillEffect;
using Corvane::Multiplayer::SkillExtraInformation;
using Stat = POCO::Multiplayer::MinionStat;
using Kind = SkillExtraInformation;

// Checks the text that ActiveSkillEffect makes from a description, its own value and a unit's stat
// value. One table-driven test runs FormatString over several kinds and stats with this colour
// map, and a second runs it with an empty map. The alpha of a colour does not show: DURATION has
// 0.5 here, yet its tag is plain 0000FF.
const std::unordered_map<std::string, Platform::Color> Colors{{"DMGPERCENTAGE", {1.0f, 0.0f, 0.0f, 1.0f}},
                                                             {"DURATION", {0.0f, 0.0f, 1.0f, 0.5f}}};

TEST(ActiveSkillEffectTest, EachKindScalesRoundsSuffixesAndColoursItsValue) {
    struct Row {
        Kind kind;
        float value;
        Stat stat;
        float statValue;
        const char* description;
        const char* expected;
    };
    // By the rows, DMGPERCENTAGE gives 1.5 * 40 = 60 and TOTALATT 40 + 0.5 * 40 = 60, while
    // EFFECTPERCENTAGE leaves the 40 out. DURATION shows 2.5 as 3, but keeps the fraction with the
    // SPEED stat. Kinds with no entry of their own in Colors still come out red.
    const Row rows[] = {
        {Kind::DMGPERCENTAGE, 1.5f, Stat::ATTACK, 40.0f, "Deals {DMGPERCENTAGE} damage", "Deals [FF0000]60[-] damage"},
        {Kind::EFFECTPERCENTAGE, 0.25f, Stat::ATTACK, 40.0f, "{EFFECTPERCENTAGE}", "[FF0000]25%[-]"},
        {Kind::EFFECTPERCENTAGE, 2.0f, Stat::ATTACK, 40.0f, "{EFFECTPERCENTAGE}", "[FF0000]20%[-]"},
        {Kind::EFFECTPERCENTAGE, 7.0f, Stat::ATTACK, 40.0f, "{EFFECTPERCENTAGE}", "[FF0000]7%[-]"},
        {Kind::DURATION, 2.5f, Stat::ATTACK, 40.0f, "for {DURATION} s", "for [0000FF]3[-] s"},
        {Kind::DURATION, 2.5f, Stat::SPEED, 40.0f, "{DURATION}", "[0000FF]2.5x[-]"},
        {Kind::TOTALATT, 0.5f, Stat::DEFENSE, 40.0f, "{TOTALATT}", "[FF0000]60[-]"},
        {Kind::CHANCE, 30.0f, Stat::SPEED, 40.0f, "{CHANCE}", "[FF0000]30x[-]"},
        {Kind::CHANCE, 30.0f, Stat::ATTACK, 40.0f, "{CHANCE} and {CHANCE}", "[FF0000]30%[-] and [FF0000]30%[-]"},
        {Kind::DMGPERCENTAGE, 1.5f, Stat::ATTACK, 40.0f, "No token here", "No token here"},
    };
    for (const Row& row : rows) {
        const ActiveSkillEffect effect(row.kind, row.value, row.stat);
        EXPECT_EQ(effect.FormatString(row.description, row.statValue, Colors), row.expected) << row.description;
    }
}

TEST(ActiveSkillEffectTest, AKindWithoutAColourIsShownInWhiteRatherThanFailing) {
    const ActiveSkillEffect effect(Kind::DURATION, 2.0f, Stat::ATTACK);
    EXPECT_EQ(effect.FormatString("{DURATION}", 10.0f, {}), "[FFFFFF]2[-]");
}

}  // namespace
