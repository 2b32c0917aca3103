/*
 * Checks how skill positions map to tiers and how a passive skill's level and rank become coloured
 * text. The description tests share one fixture whose stub sources are fixed, so each expected
 * string can be worked out by hand. The level decides the blocks: only the next one at 0, both in
 * between, only the current one at the maximum.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/math/Mathf.h"
#include "units/skills/PassiveSkillDescription.h"
#include "units/skills/SkillTier.h"

namespace {

using Corvane::Units::PassiveSkillDescription;
using Corvane::Units::PassiveSkillInfo;
using Corvane::Units::SkillTier;

TEST(SkillTierTest, PositionsFallIntoTheirTiers) {
    // Pairs on both sides of each edge: 0/1, 7/8, 14/15, 25/26 and 40/41.
    struct Case {
        int position, tier;
    } cases[] = {{0, 0}, {1, 1}, {7, 1}, {8, 2}, {14, 2}, {15, 3}, {25, 3}, {26, 4}, {40, 4}, {41, 5}, {100, 5}};
    for (const auto& c : cases) EXPECT_EQ(SkillTier::OfPosition(c.position), c.tier) << c.position;
}

class PassiveSkillDescriptionTest : public ::testing::Test {
protected:
    PassiveSkillDescriptionTest() {
        info.Description = "Desc";
        info.MaxLevel = 3;
        Corvane::Units::PassiveSkillParameters p;
        p.Value = 10.0f;
        // Indexed by rank from zero: rank 0 gives 0.5, rank 1 gives 1.0, rank 2 is already past
        // the end.
        p.MultiplierByRank = {0.5f, 1.0f};
        info.Params.push_back(p);
        // Unknown keys come back in angle brackets, so an expected string shows which key was
        // looked up. In the template {0} takes the colour tag and {1} the value.
        sources.Localize = [](std::string_view key) {
            if (key == "Desc") return std::string("{0}+{1}");
            return "<" + std::string(key) + ">";
        };
        sources.Multiplier = [](Corvane::Units::AttributeType) { return 2.0f; };
        // Scaled by ten before rounding: 20 becomes 200.5 and prints as 200.
        sources.FormatValue = [](Corvane::Units::AttributeType, float v) { return std::to_string(Platform::Mathf::FloatToInt(v * 10.0f + 0.5f)); };
    }
    PassiveSkillInfo info;
    PassiveSkillDescription::Sources sources;
};

TEST_F(PassiveSkillDescriptionTest, NotLearnedShowsTheNextLevelAndTheNotLearnedLine) {
    EXPECT_EQ(PassiveSkillDescription::Build(info, 0, 0, sources),
              "<BossSkillsMenuNextLevel>\n[81D5FF]+200\n<BossSkillsMenuSkillNotLearned>");
}

TEST_F(PassiveSkillDescriptionTest, BetweenLevelsShowsBothBlocks) {
    // Current: 10 x 2 x max(1, 2 x 0.5) = 20; next: 20 + 20 x min(2, 2) x 0.5 = 40.
    EXPECT_EQ(PassiveSkillDescription::Build(info, 2, 0, sources),
              "<BossSkillsMenuCurrentLevel>\n[AFE800]+200\n\n<BossSkillsMenuNextLevel>\n[81D5FF]+400\n");
}

TEST_F(PassiveSkillDescriptionTest, AtTheMaximumShowsTheCurrentBlockAndTheMaxedOutLine) {
    // 10 x 2 x max(1, 3 x 1) = 60.
    EXPECT_EQ(PassiveSkillDescription::Build(info, 3, 1, sources), "<BossSkillsMenuCurrentLevel>\n[AFE800]+600\n<BossSkillsMenuSkillMaxedOut>");
}

TEST_F(PassiveSkillDescriptionTest, ARankPastTheEndOfTheTableCountsZero) {
    EXPECT_FLOAT_EQ(PassiveSkillDescription::RankMultiplier(info.Params[0], 2), 0.0f);
    EXPECT_FLOAT_EQ(PassiveSkillDescription::RankMultiplier(info.Params[0], -1), 0.0f);
    // Rank 7 has multiplier 0, yet the floor of 1 holds: 10 x 2 x max(1, 3 x 0) = 20.
    EXPECT_EQ(PassiveSkillDescription::Build(info, 3, 7, sources), "<BossSkillsMenuCurrentLevel>\n[AFE800]+200\n<BossSkillsMenuSkillMaxedOut>");
}

}  // namespace
