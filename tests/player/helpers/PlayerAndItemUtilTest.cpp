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

// Mend: past the last threshold the player is at the top level, not one below it.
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
    for (const Row row : {Row{0, 1}, Row{99, 1}, Row{100, 2}, Row{299, 2}, Row{300, 3}, Row{5000, 3}}) {
        player.GuildSkillData->TrophiesLifeTimeContribuition = row.Contribution;
        EXPECT_EQ(PlayerUtil::GetPlayerGuildSkillLevel(player, thresholds), row.Level) << row.Contribution;
    }
    EXPECT_EQ(PlayerUtil::GetPlayerGuildSkillLevel(player, {}), -1) << "no thresholds: no level at all";
    player.SetGuild(nullptr);
    EXPECT_EQ(PlayerUtil::GetPlayerGuildSkillLevel(player, {}), 0) << "outside a guild the level is 0 whatever the list";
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
