// The guild skill level from the lifetime contribution, and random alloys.

#include <gtest/gtest.h>

#include <random>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "items/HolderAssetRows.h"
#include "platform/engine/GameObject.h"
#include "player/helpers/ItemUtil.h"
#include "player/helpers/PlayerUtil.h"
#include "support/EngineFixture.h"

using Corvane::Players::ItemUtil;
using Corvane::Players::Player;
using Corvane::Players::PlayerUtil;

namespace {

// The first position whose threshold the contribution has not reached; past the last one the last
// position (with 0, 100 and 300: 300 gives 2, as 299 does).
TEST(PlayerUtilTest, GuildSkillLevelByContribution) {
    Player player;
    const std::vector<int> thresholds = {0, 100, 300};
    EXPECT_EQ(PlayerUtil::GetPlayerGuildSkillLevel(player, thresholds), 0);
    player.GuildSkillData = std::make_shared<POCO::Player::GuildSkillDataModel>();
    EXPECT_EQ(PlayerUtil::GetPlayerGuildSkillLevel(player, thresholds), 0);
    player.SetGuild(std::make_shared<POCO::Guild::PlayerGuildModel>());
    struct Row {
        int Contribution;
        int Level;
    };
    for (const Row row : {Row{0, 1}, Row{99, 1}, Row{100, 2}, Row{299, 2}, Row{300, 2}, Row{5000, 2}}) {
        player.GuildSkillData->TrophiesLifeTimeContribuition = row.Contribution;
        EXPECT_EQ(PlayerUtil::GetPlayerGuildSkillLevel(player, thresholds), row.Level) << row.Contribution;
    }
    EXPECT_EQ(PlayerUtil::GetPlayerGuildSkillLevel(player, {}), -1) << "no thresholds: no level at all";
    player.SetGuild(nullptr);
    EXPECT_EQ(PlayerUtil::GetPlayerGuildSkillLevel(player, {}), 0) << "outside a guild the level is 0 whatever the list";
}

TEST(PlayerUtilTest, AnotherGuildStartsTheTrophyContributionsAgainAndTheSameGuildKeepsThem) {
    Player player;
    player.GuildSkillData = std::make_shared<POCO::Player::GuildSkillDataModel>();
    auto& data = *player.GuildSkillData;
    const auto contributed = [&data] {
        data.LastGuildId = "g1";
        data.TrophiesCurrentContribuition = 40;
        data.TrophiesLifeTimeContribuition = 250;
        data.CurrentPoints = 3;
    };
    contributed();
    PlayerUtil::ShouldResetPlayerGuildskillProgress(player, "g2");
    EXPECT_EQ(data.TrophiesLifeTimeContribuition, 250) << "outside a guild nothing is reset";
    player.SetGuild(std::make_shared<POCO::Guild::PlayerGuildModel>());
    PlayerUtil::ShouldResetPlayerGuildskillProgress(player, "g1");
    EXPECT_EQ(data.TrophiesCurrentContribuition, 40);
    EXPECT_EQ(data.TrophiesLifeTimeContribuition, 250);
    PlayerUtil::ShouldResetPlayerGuildskillProgress(player, "g2");
    EXPECT_EQ(*data.LastGuildId, "g2");
    EXPECT_EQ(data.TrophiesCurrentContribuition, 0);
    EXPECT_EQ(data.TrophiesLifeTimeContribuition, 0);
    EXPECT_EQ(data.CurrentPoints, 3) << "the points held stay";
}

class RandomAlloyTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        holder = Platform::GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Corvane::Util::Alias::Release();
    }
    void Add(int id, Corvane::Minerals::MineralType type, Corvane::Units::Items::EquipmentTier tier) {
        Corvane::Minerals::MineralAsset mineral;
        mineral.Id = id;
        mineral.Type = type;
        mineral.Tier = tier;
        holder->Edit<Corvane::Minerals::Slots::Minerals>().push_back(mineral);
    }
    Corvane::Utils::ConfigAssetHolder* holder = nullptr;
};

TEST_F(RandomAlloyTest, AtMostSlotsMinusOneEnhancersAndNoEndlessDraw) {
    using Corvane::Minerals::MineralType;
    using Tier = Corvane::Units::Items::EquipmentTier;
    const Tier tier = static_cast<Tier>(2);
    Add(1, MineralType::Enhancer, tier);
    Add(2, MineralType::DPS, tier);
    Add(3, MineralType::DPS, static_cast<Tier>(3));
    std::mt19937 generator(7);
    const ItemUtil::Next next = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(generator); };
    Corvane::Units::Items::EquipmentConfig two;
    two.Tier = tier;
    two.MineralSlots = 2;
    Corvane::Units::Items::EquipmentConfig one = two;
    one.MineralSlots = 1;
    for (int i = 0; i < 200; ++i) {
        const auto alloy = ItemUtil::GetRandomAlloy(two, next);
        ASSERT_EQ(alloy.size(), 2u);
        EXPECT_FALSE(alloy[0] == 1 && alloy[1] == 1);
        EXPECT_EQ(ItemUtil::GetRandomAlloy(one, next), std::vector<int>{2});
    }
    // Mend: a tier with only enhancers gives a short alloy instead of drawing for ever.
    holder->Edit<Corvane::Minerals::Slots::Minerals>().erase(holder->Edit<Corvane::Minerals::Slots::Minerals>().begin() + 1);
    EXPECT_EQ(ItemUtil::GetRandomAlloy(one, next), std::vector<int>{});
    EXPECT_EQ(ItemUtil::GetRandomAlloy(two, next), std::vector<int>{1});
}

}  // namespace
