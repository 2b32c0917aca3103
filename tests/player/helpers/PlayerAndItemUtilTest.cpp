// The potion stock, the boss unit type's text, the guild skill level from the lifetime contribution, and random alloys.

#include <gtest/gtest.h>

#include <random>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "items/HolderAssetRows.h"
#include "platform/engine/GameObject.h"
#include "platform/msgpack/DecodeError.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/BossUtil.h"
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
    // Without guild skill data the level is 0; the next check shows that data without a guild
    // gives 0 as well.
    EXPECT_EQ(PlayerUtil::GetPlayerGuildSkillLevel(player, thresholds), 0);
    player.GuildSkillData = std::make_shared<POCO::Player::GuildSkillDataModel>();
    EXPECT_EQ(PlayerUtil::GetPlayerGuildSkillLevel(player, thresholds), 0);
    player.SetGuild(std::make_shared<POCO::Guild::PlayerGuildModel>());
    struct Row {
        int Contribution;
        int Level;
    };
    // A contribution equal to a threshold has reached it: 0 reaches the first one and gives 1, and
    // 100 gives 2 while 99 stays at 1.
    for (const Row row : {Row{0, 1}, Row{99, 1}, Row{100, 2}, Row{299, 2}, Row{300, 2}, Row{5000, 2}}) {
        player.GuildSkillData->TrophiesLifeTimeContribuition = row.Contribution;
        EXPECT_EQ(PlayerUtil::GetPlayerGuildSkillLevel(player, thresholds), row.Level) << row.Contribution;
    }
    // The last position of an empty list is its size less one, so 0 - 1 = -1. A caller must not
    // use the result as an index without checking it.
    EXPECT_EQ(PlayerUtil::GetPlayerGuildSkillLevel(player, {}), -1) << "no thresholds: no level at all";
    player.SetGuild(nullptr);
    // The guild is checked before the list, so -1 can come only from a player in a guild.
    EXPECT_EQ(PlayerUtil::GetPlayerGuildSkillLevel(player, {}), 0) << "outside a guild the level is 0 whatever the list";
}

// A boss's unit type travels as ten digits, two for each of controller, race, class, specialisation and special.
TEST(BossUtilTest, AUnitTypeGoesToItsTenDigitTextAndBackAndAnUnreadableTextIsADecodeError) {
    using namespace Corvane::Units;
    UnitType warrior;
    warrior.Controller = UnitController::Player;
    warrior.Race = UnitRace::Dragon;
    warrior.Class = UnitClassNew::Warrior;
    warrior.Spec = UnitSpec::Spec1;
    warrior.Special = UnitSpecial::None;
    // Read in pairs: 01 controller, 03 race, 02 class, 02 specialisation, 00 special. Spec1 is
    // written as 02, so the digits are the enumeration's value and not the number in its name.
    EXPECT_EQ(Corvane::Players::BossUtil::GetStringUnitType(warrior), std::optional<std::string>("0103020200"));
    const UnitType read = Corvane::Players::BossUtil::GetUnitType(std::string("0204040405"));
    EXPECT_EQ(read.Controller, UnitController::AI);
    EXPECT_EQ(read.Race, UnitRace::Skeleton);
    EXPECT_EQ(read.Class, UnitClassNew::Mage);
    EXPECT_EQ(read.Spec, UnitSpec::Spec3);
    EXPECT_EQ(read.Special, UnitSpecial::EvilBoss);
    // The record's fields take over the same numbers, 04 for the race and 05 for the special.
    const POCO::UnitType record = Corvane::Players::BossUtil::GetPOCOUnitType(read);
    EXPECT_EQ(static_cast<int>(record.Race), 4);
    EXPECT_EQ(static_cast<int>(record.Special), 5);

    UnitType wide = warrior;
    // 100 would need three digits and shift the fields after it, so there is no text at all
    // instead of a cut one.
    wide.Race = static_cast<UnitRace>(100);
    EXPECT_EQ(Corvane::Players::BossUtil::GetStringUnitType(wide), std::nullopt) << "a field past two digits";
    // Three ways to be unreadable: no text, eight digits instead of ten, and the right length with
    // a letter in it.
    for (const Wire::Text& text : {Wire::Text{}, Wire::Text{"01030202"}, Wire::Text{"01x3020200"}}) {
        EXPECT_THROW(Corvane::Players::BossUtil::GetUnitType(text), Platform::MsgPack::DecodeError) << text.value_or("(none)");
    }
}

class PlayerPotionsTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        // A bare pointer to the player the handler owns, valid only while the handler keeps that
        // player. The PlayerUtil calls that take no player work on this one.
        loaded = handler->Player.get();
    }
    Corvane::Players::PlayerHandler* handler = nullptr;
    Player* loaded = nullptr;
};

TEST_F(PlayerPotionsTest, AddingToAHeldKindSumsInPlaceANewKindAppendsAndTheGivenPlayerAloneChanges) {
    Player other;
    // Creates the stock and its first entry together: kind 3 with 2 potions.
    PlayerUtil::CreatePotionListAndAddPotionOnPlayer(other, 3, 2);
    PlayerUtil::AddPotionToPlayer(other, 3, 3);
    // Ids and quantities are two parallel lists, where the same index means the same kind. Adding
    // to a held kind must therefore change one quantity and leave both lengths alone.
    EXPECT_EQ(other.PotionsIds, std::vector<int>{3});
    EXPECT_EQ(other.PotionsQuantities, std::vector<int>{5}) << "2 held and 3 added";
    PlayerUtil::AddPotionToPlayer(other, 9, 1);
    EXPECT_EQ(other.PotionsIds, (std::vector<int>{3, 9}));
    EXPECT_EQ(other.PotionQuantity(), 6) << "every kind counts towards the player's potions";
    EXPECT_EQ(loaded->PotionQuantity(), 0);
    EXPECT_EQ(PlayerUtil::GetPotionIndexFromPlayer(other, 9), 1);
    EXPECT_TRUE(loaded->PotionsIds.empty()) << "another player's stock is not the loaded one's";

    PlayerUtil::AddPotion(3, 4);
    // A negative increment takes potions away: 4 - 1 = 3.
    PlayerUtil::IncrementPotionQuantity(3, -1);
    PlayerUtil::IncrementPotionQuantity(8, 6);
    EXPECT_EQ(loaded->PotionsIds, std::vector<int>{3}) << "an increment of a kind not held adds none";
    EXPECT_EQ(PlayerUtil::GetPotionQuantityById(3), 3);
    // A kind not held has quantity 0 but index -1, so only the index tells a missing kind from one
    // that is used up.
    EXPECT_EQ(PlayerUtil::GetPotionQuantityById(8), 0);
    EXPECT_EQ(PlayerUtil::GetPotionIndex(8), -1);
    EXPECT_EQ(PlayerUtil::GetPotionQuantityByIdFromPlayer(other, 3), 5);

    // The 3 potions of kind 3 are dropped, because this call replaces both lists instead of adding
    // to them.
    PlayerUtil::CreatePotionListAndAddPotion(7, 2);
    EXPECT_EQ(loaded->PotionsIds, std::vector<int>{7}) << "a new stock holds the one potion";
    EXPECT_EQ(loaded->PotionsQuantities, std::vector<int>{2});
}

TEST_F(PlayerPotionsTest, APlayedLevelsPotionsLeaveTheStockAndTheStackOnceAndCountForTheLifetime) {
    struct Case {
        const char* Name;
        int Held;  // of the equipped kind; -1: the stock holds none of it
        int Used;
        int HeldAfter;
        // The stack is the quantity kept on the boss's equipped potion, separate from the player's
        // stock of the same kind.
        int StackAfter;
        int LifetimeAfter;
    } cases[] = {
        {"two drunk", 5, 2, 3, 3, 12},
        {"none drunk", 5, 0, 5, 5, 10},
        {"a kind the stock lacks", -1, 2, -1, 3, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto boss = std::make_shared<Player::Boss>();
        loaded->Bosses = {boss};
        loaded->SetCurrentBoss(boss);
        // Each case begins with a new stock, so kind 77 from an earlier case cannot remain for the
        // one that expects it to be missing.
        PlayerUtil::CreatePotionListOnPlayer(*loaded);
        PlayerUtil::AddPotion(1, 8);
        if (c.Held >= 0) PlayerUtil::AddPotion(77, c.Held);
        // Kind 77 with a stack of 5.
        boss->EquipedPotion = Player::Boss::EquipedPotionInfo{77, 5};
        boss->UsedPotions = c.Used;
        loaded->UsedPotionsLifetime = 10;

        PlayerUtil::AdjustLevelPotions();
        // The second call must change nothing. The first one sets UsedPotions to 0, so 5 - 2 stays
        // 3; without that reset the stock would fall to 1 and the lifetime count would reach 14.
        PlayerUtil::AdjustLevelPotions();
        // The index is asked first because the quantity alone reads 0 for a missing kind; -1
        // stands for missing, as in the table.
        EXPECT_EQ(PlayerUtil::GetPotionIndex(77) >= 0 ? PlayerUtil::GetPotionQuantityById(77) : -1, c.HeldAfter);
        EXPECT_EQ(PlayerUtil::GetPotionQuantityById(1), 8) << "other kinds keep theirs";
        EXPECT_EQ(boss->EquipedPotion->Quantity, c.StackAfter);
        EXPECT_EQ(loaded->UsedPotionsLifetime, c.LifetimeAfter);
        EXPECT_EQ(boss->UsedPotions, 0);
    }
}

using PlayerPlayedLevelsTest = PlayerPotionsTest;

// A level never played reads as played at 2,000 ticks; playing it again keeps one entry, at the later time.
TEST_F(PlayerPlayedLevelsTest, ALevelKeepsOneEntryAtItsLatestTimeAndAnUnplayedOneReadsAsTwoThousandTicks) {
    const Platform::DateTime never(2000);
    // A level without an entry gives null here, while the time query below answers with a fixed
    // early time, so only callers of this one have to check.
    EXPECT_EQ(PlayerUtil::GetPlaythroughSave(12), nullptr);
    EXPECT_EQ(PlayerUtil::GetLastTimePlayedPlaythroughLevel(12), never);

    const Platform::DateTime first(2026, 3, 4, 10, 0, 0, Platform::DateTimeKind::Utc);
    const Platform::DateTime later(2026, 3, 5, 7, 30, 0, Platform::DateTimeKind::Utc);
    PlayerUtil::SetLastTimePlayedOfPlaythroughLevel(*loaded, 12, first);
    PlayerUtil::SetLastTimePlayedOfPlaythroughLevel(*loaded, 30, first);
    PlayerUtil::SetLastTimePlayedOfPlaythroughLevel(*loaded, 12, later);
    // Three calls for two levels: the second call for level 12 changes its entry, which also keeps
    // its place at the front.
    ASSERT_EQ(loaded->PlayedLevels.size(), 2u);
    const POCO::Player::PlayedLevel* save = PlayerUtil::GetPlaythroughSave(12);
    ASSERT_NE(save, nullptr);
    // The pointer leads to the player's own entry and is not a copy, so it must not be kept beyond
    // that entry.
    EXPECT_EQ(save, loaded->PlayedLevels[0].get());
    EXPECT_EQ(save->LevelId, 12);
    EXPECT_EQ(PlayerUtil::GetLastTimePlayedPlaythroughLevel(12), later);
    EXPECT_EQ(PlayerUtil::GetLastTimePlayedPlaythroughLevel(30), first);
    EXPECT_EQ(PlayerUtil::GetLastTimePlayedPlaythroughLevel(13), never) << "another level's entry is not this one's";

    Player other;
    PlayerUtil::SetLastTimePlayedOfPlaythroughLevel(other, 13, later);
    // The setter takes any player, but the query has no player argument and looks only at the
    // loaded one.
    EXPECT_EQ(PlayerUtil::GetPlaythroughSave(13), nullptr) << "only the loaded player's levels are read";
}

TEST(PlayerUtilTest, AnotherGuildStartsTheTrophyContributionsAgainAndTheSameGuildKeepsThem) {
    Player player;
    player.GuildSkillData = std::make_shared<POCO::Player::GuildSkillDataModel>();
    // Refers to the object the player holds, so the checks below see changes made through the
    // player.
    auto& data = *player.GuildSkillData;
    const auto contributed = [&data] {
        data.LastGuildId = "g1";
        data.TrophiesCurrentContribuition = 40;
        data.TrophiesLifeTimeContribuition = 250;
        data.CurrentPoints = 3;
    };
    contributed();
    // The guild id differs from the stored one, yet nothing happens: being in a guild is a
    // condition of its own.
    PlayerUtil::ShouldResetPlayerGuildskillProgress(player, "g2");
    EXPECT_EQ(data.TrophiesLifeTimeContribuition, 250) << "outside a guild nothing is reset";
    player.SetGuild(std::make_shared<POCO::Guild::PlayerGuildModel>());
    PlayerUtil::ShouldResetPlayerGuildskillProgress(player, "g1");
    EXPECT_EQ(data.TrophiesCurrentContribuition, 40);
    EXPECT_EQ(data.TrophiesLifeTimeContribuition, 250);
    PlayerUtil::ShouldResetPlayerGuildskillProgress(player, "g2");
    // The new id is stored together with the reset, so the next call with g2 finds the same guild
    // and keeps what has been contributed since.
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
        // The minerals are looked up through this global reference, so it has to be set before an
        // alloy is drawn.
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
        // Appends to the holder's table; the order of the Add calls is the order of the rows,
        // which the erase further down relies on.
        holder->Edit<Corvane::Minerals::Slots::Minerals>().push_back(mineral);
    }
    Corvane::Utils::ConfigAssetHolder* holder = nullptr;
};

// Enhancers may take at most one slot less than the equipment has, and only minerals of the
// equipment's own tier are drawn. With two slots one enhancer is allowed, with one slot none.
TEST_F(RandomAlloyTest, AtMostSlotsMinusOneEnhancersAndNoEndlessDraw) {
    using Corvane::Minerals::MineralType;
    using Tier = Corvane::Units::Items::EquipmentTier;
    const Tier tier = static_cast<Tier>(2);
    Add(1, MineralType::Enhancer, tier);
    Add(2, MineralType::DPS, tier);
    // The only mineral of another tier; it would turn up in the one-slot alloys if the tier were
    // ignored.
    Add(3, MineralType::DPS, static_cast<Tier>(3));
    // A fixed seed makes the draws repeatable from run to run.
    std::mt19937 generator(7);
    // Gives a number from 0 to n - 1, so n must be at least 1; the distribution has no valid range
    // for 0.
    const ItemUtil::Next next = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(generator); };
    Corvane::Units::Items::EquipmentConfig two;
    two.Tier = tier;
    two.MineralSlots = 2;
    Corvane::Units::Items::EquipmentConfig one = two;
    one.MineralSlots = 1;
    // One draw could meet the rule by chance, so it is repeated 200 times.
    for (int i = 0; i < 200; ++i) {
        const auto alloy = ItemUtil::GetRandomAlloy(two, next);
        ASSERT_EQ(alloy.size(), 2u);
        // Id 1 is the enhancer: it may stand in either slot but not in both.
        EXPECT_FALSE(alloy[0] == 1 && alloy[1] == 1);
        // With 1 - 1 = 0 enhancers allowed, mineral 2 is the only one left in the tier, so the
        // result is the same on each draw.
        EXPECT_EQ(ItemUtil::GetRandomAlloy(one, next), std::vector<int>{2});
    }
    // Mend: a tier with only enhancers gives a short alloy instead of drawing for ever.
    holder->Edit<Corvane::Minerals::Slots::Minerals>().erase(holder->Edit<Corvane::Minerals::Slots::Minerals>().begin() + 1);
    // No enhancer is allowed in a single slot and nothing else is left, so the alloy is empty.
    EXPECT_EQ(ItemUtil::GetRandomAlloy(one, next), std::vector<int>{});
    // One enhancer is allowed and taken, and the second slot stays unfilled. Callers must
    // therefore not expect as many minerals as there are slots.
    EXPECT_EQ(ItemUtil::GetRandomAlloy(two, next), std::vector<int>{1});
}

}  // namespace
