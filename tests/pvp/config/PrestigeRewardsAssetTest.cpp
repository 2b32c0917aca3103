// The prestige rewards as the configuration reads them: entry p is the reward of going from prestige
// p to p + 1, none below 0 or past the last entry; a malformed entry fails the asset.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "pvp/config/PrestigeRewardsAsset.h"

namespace {

using Corvane::Multiplayer::PrestigeRewardsAsset;

// Converts small JSON texts into the rewards asset and looks entries up by prestige, with a null
// pointer for a prestige that has no entry. A list left out of an entry stays unset instead of
// empty, so the tests check that it is there before reading it. Malformed entries show up as the
// JSON library's exception during the conversion.
TEST(PrestigeRewardsAssetTest, EntryPIsTheNextRewardAtPrestigePAndNoneOutsideTheList) {
    const auto rewards = nlohmann::json::parse(R"({"Rewards": [
        {"Prestige": 1, "HardCurrency": 50, "Formations": 1, "ActiveSkills": ["A", "B"], "PassiveSkills": [7]},
        {"Prestige": 2, "HardCurrency": 0, "ActiveSkills": ["C", "D"]}]})")
                             .get<PrestigeRewardsAsset>();
    ASSERT_EQ(rewards.Rewards.size(), 2u);
    // The lookup goes by place in the list, not by the entry's Prestige field: prestige 0 gives
    // the first entry, whose field says 1. With two entries, prestige 2 is already past the end.
    const struct {
        int prestige;
        int hardCurrency;  // -1: no reward
        std::size_t skills;
    } cases[] = {{0, 50, 2}, {1, 0, 2}, {2, -1, 0}, {-1, -1, 0}, {9, -1, 0}};
    for (const auto& c : cases) {
        const auto* reward = rewards.RewardFor(c.prestige);
        if (c.hardCurrency < 0) {
            EXPECT_EQ(reward, nullptr) << c.prestige;
            continue;
        }
        // Fatal, since the lines below read through the pointer.
        ASSERT_NE(reward, nullptr) << c.prestige;
        EXPECT_EQ(reward->HardCurrency, c.hardCurrency) << c.prestige;
        ASSERT_TRUE(reward->ActiveSkills) << c.prestige;
        EXPECT_EQ(reward->ActiveSkills->size(), c.skills) << c.prestige;
    }
    const auto* first = rewards.RewardFor(0);
    EXPECT_EQ(first->Formations, 1);
    EXPECT_EQ((*first->ActiveSkills)[0], "A");
    ASSERT_TRUE(first->PassiveSkills);
    EXPECT_EQ((*first->PassiveSkills)[0], 7);
    EXPECT_FALSE(rewards.RewardFor(1)->PassiveSkills) << "absent: none";
    EXPECT_TRUE(nlohmann::json::parse("{}").get<PrestigeRewardsAsset>().Rewards.empty());
}

TEST(PrestigeRewardsAssetTest, AMalformedRewardFailsTheAsset) {
    // These texts are all valid JSON, so the exception comes from the conversion and not from the
    // parser.
    for (const char* text : {R"({"Rewards": 3})", R"({"Rewards": [5]})", R"({"Rewards": [{"ActiveSkills": "A"}]})",
                             R"({"Rewards": [{"ActiveSkills": [1]}]})", R"({"Rewards": [{"PassiveSkills": ["x"]}]})",
                             R"({"Rewards": [{"HardCurrency": "many"}]})", "[]"}) {
        EXPECT_THROW(nlohmann::json::parse(text).get<PrestigeRewardsAsset>(), nlohmann::json::exception) << text;
    }
}

}  // namespace
