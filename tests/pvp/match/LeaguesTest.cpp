// The championship's leagues: experience after a won or lost match, the one promotion a win allows,
// the top league's full bar, and a league's texts, as the mode's rules work them out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <memory>

#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "net/records/pvp/MultiplayerData.h"
#include "pvp/config/ArchetypeCollectionAsset.h"
#include "pvp/config/ChampionshipChestsAsset.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/config/MultiplayerPassiveSkillCollection.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/match/IMultiplayerBadges.h"
#include "pvp/match/LeagueUtil.h"

namespace {

using Corvane::Multiplayer::IMultiplayerBadges;
using Corvane::Multiplayer::LeagueUtil;
using Corvane::Multiplayer::MultiplayerConfiguration;

// The tests run LeagueUtil's static functions on a small player record and compare the league, the
// experience and the texts that come out. LeaguesTest hands its configuration to each call and
// reads two static results, ChangedLeague and LastPlayerExperience, next to the record itself.
// LeagueRewardsTest works through shared state instead: its lookups take only a league number, so
// the assets have to be registered with Alias and the texts placed in LocalizationUtil::Main
// beforehand. Both fixtures undo their shared state after each test, and the badge double counts
// what a promotion adds.
class CountingBadges final : public IMultiplayerBadges {
public:
    // Answers from the count itself, so a test can preset a badge or let a promotion add one, and
    // the next query sees it.
    bool HasBadge(Menu menu) override { return menu == Menu::LeagueReward && leagueBadges > 0; }
    void AddBadge(Menu menu, float delay) override {
        // Only a league reward badge added with no delay is counted. One added for another menu or
        // with a delay would leave the count at 0 and fail the promoted rows.
        if (menu == Menu::LeagueReward && delay == 0.0f) ++leagueBadges;
    }
    int leagueBadges = 0;
};

// GoogleTest builds a new fixture for each test, so a test may change config or the badge count
// without touching the next one. Within one test both persist across the rows of its loop.
class LeaguesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Thresholds {10, 20}, 4 a win, 5 a loss, league 3 the top.
        config.XpToNextLeague = {10, 20};
        config.WinXpIncrement = 4;
        config.LostXpDecrement = 5;
        config.MaxLeague = 3;
        // Read only by the text functions that take no skulls argument, once a copy of this
        // configuration is registered. The other text tests pass the skulls themselves.
        config.MaxSkullsPerLeague = 3;
        // A promotion reaches the badges through this pointer, so it has to be set before the
        // first IncrementExperience.
        IMultiplayerBadges::Current = &badges;
    }
    // The pointer refers to a member of this fixture, so it is cleared before the fixture is
    // destroyed.
    void TearDown() override { IMultiplayerBadges::Current = nullptr; }

    MultiplayerConfiguration config;
    CountingBadges badges;
};

// A win is added first and the sum compared with the league's threshold, where reaching it is
// enough: 6 + 4 = 10 promotes and leaves 0. The threshold is taken off once only: 9 + 40 = 49
// leaves 39 in league 2, though that is past 20. Entering the top league drops the surplus: 18 + 4
// = 22 would leave 2, but league 3 shows the 20 of league 2.
TEST_F(LeaguesTest, AWinAddsExperiencePromotesOnceAndPinsTheTopLeaguesBarFull) {
    struct Row {
        const char* name;
        int league, experience, winXp;
        int wantLeague, wantExperience;
        bool promoted;
    };
    const Row rows[] = {
        {"below the threshold", 1, 2, 4, 1, 6, false},
        {"league 1 at 8: promoted with the surplus", 1, 8, 4, 2, 2, true},
        {"league 2 at 18: the top league shows the threshold below", 2, 18, 4, 3, 20, true},
        {"at the top with 20: unchanged", 3, 20, 4, 3, 20, false},
        {"a surplus past the next threshold still promotes once", 1, 9, 40, 2, 39, true},
        {"exactly the threshold", 1, 6, 4, 2, 0, true},
        {"a record below league 1 plays as league 1", 0, 8, 4, 2, 2, true},
        {"a negative experience takes the win on itself", 1, -7, 4, 1, -3, false},
    };
    for (const Row& row : rows) {
        // Replaces the fixture's 4 in each row, because one row needs a win of 40 to pass two
        // thresholds at once.
        config.WinXpIncrement = row.winXp;
        POCO::Multiplayer::MultiplayerData data;
        data.League = row.league;
        data.Experience = row.experience;
        // The double is shared by the rows. A badge left from a promoted row would make HasBadge
        // true and spoil the count of the rows after it.
        badges.leagueBadges = 0;
        LeagueUtil::IncrementExperience(data, config);
        EXPECT_EQ(data.League, row.wantLeague) << row.name;
        EXPECT_EQ(data.Experience, row.wantExperience) << row.name;
        EXPECT_EQ(LeagueUtil::ChangedLeague, row.promoted) << row.name;
        // The experience from before the win is kept as it was, also at the top league and for the
        // negative record: -7 is remembered while the record moves to -3.
        EXPECT_EQ(LeagueUtil::LastPlayerExperience, row.experience) << row.name;
        EXPECT_EQ(badges.leagueBadges, row.promoted ? 1 : 0) << row.name << ": the league reward's badge, once";
    }
}

// 8 + 4 = 12 passes the threshold of 10, so the promotion happens, but HasBadge already answers
// true. An unconditional AddBadge would bring the count to 2.
TEST_F(LeaguesTest, APromotionWithTheBadgeAlreadyShownAddsNoSecond) {
    POCO::Multiplayer::MultiplayerData data;
    data.League = 1;
    data.Experience = 8;
    badges.leagueBadges = 1;
    LeagueUtil::IncrementExperience(data, config);
    EXPECT_TRUE(LeagueUtil::ChangedLeague);
    EXPECT_EQ(badges.leagueBadges, 1);
}

// The top league's bar is taken from the threshold of the league below. Here that is league 0,
// which has none, and the lookup's -1 must not reach the record: the 3 becomes 0.
TEST_F(LeaguesTest, ATopLeagueWithoutAThresholdBelowNeverStoresMinusOne) {
    config.XpToNextLeague = {};
    // Makes league 1 the top, so the call takes the top league's path and not the one of a league
    // lacking a threshold.
    config.MaxLeague = 1;
    POCO::Multiplayer::MultiplayerData data;
    data.League = 1;
    data.Experience = 3;
    LeagueUtil::IncrementExperience(data, config);
    EXPECT_EQ(data.Experience, 0);
    EXPECT_EQ(data.League, 1);
}

TEST_F(LeaguesTest, ALeagueWithoutAThresholdBelowTheTopIsNotLeftByExperience) {
    // League 2 of 3 has no entry in the table: however much a win brings, the player stays.
    config.XpToNextLeague = {10};
    // The missing threshold reads as -1, which must not be compared as a number: 5 + 4 = 9 is
    // above -1 and would promote. The 1000 shows that no amount gets past it either.
    for (const int experience : {5, 1000}) {
        POCO::Multiplayer::MultiplayerData data;
        data.League = 2;
        data.Experience = experience;
        LeagueUtil::IncrementExperience(data, config);
        EXPECT_EQ(data.League, 2) << experience;
        EXPECT_EQ(data.Experience, experience + 4) << experience;
        EXPECT_FALSE(LeagueUtil::ChangedLeague) << experience;
    }
    // The count is not reset between the two runs, so 0 here covers both.
    EXPECT_EQ(badges.leagueBadges, 0);
}

// A loss is taken off and stopped at 0: 3 - 5 = -2 is stored as 0, and the player stays in league
// 2. At the top league the experience stays at 20 and LastPlayerExperience is not written, yet
// ChangedLeague is still cleared.
TEST_F(LeaguesTest, ALossTakesExperienceDownToZeroNeverALeagueAndNothingAtTheTop) {
    struct Row {
        const char* name;
        int league, experience;
        int wantExperience, wantLast;
    };
    const Row rows[] = {
        {"experience 3, 5 a loss: 0", 2, 3, 0, 3},
        {"experience 12: 7", 2, 12, 7, 12},
        {"experience 6 leaves 1", 1, 6, 1, 6},
        {"at the top: nothing", 3, 20, 20, -100},
    };
    for (const Row& row : rows) {
        POCO::Multiplayer::MultiplayerData data;
        data.League = row.league;
        data.Experience = row.experience;
        // Both statics start with values the call has to overwrite. A flag left true would show
        // that a loss fails to clear it, and -100, which is no row's experience, shows whether the
        // last experience was written.
        LeagueUtil::ChangedLeague = true;
        LeagueUtil::LastPlayerExperience = -100;
        LeagueUtil::DecrementExperience(data, config);
        EXPECT_EQ(data.League, row.league) << row.name << ": no demotion";
        EXPECT_EQ(data.Experience, row.wantExperience) << row.name;
        EXPECT_EQ(LeagueUtil::LastPlayerExperience, row.wantLast) << row.name;
        EXPECT_FALSE(LeagueUtil::ChangedLeague) << row.name;
    }
}

// Leagues count from 1 and the table from 0, so league 2 reads the second entry, 20. League 3 lies
// past the end and league 0 before the start; both get -1, the mark for no threshold.
TEST_F(LeaguesTest, TheThresholdOfALeagueIsItsTableEntryOrMinusOne) {
    EXPECT_EQ(LeagueUtil::GetExperienceToNextLeague(1, config), 10);
    EXPECT_EQ(LeagueUtil::GetExperienceToNextLeague(2, config), 20);
    EXPECT_EQ(LeagueUtil::GetExperienceToNextLeague(3, config), -1);
    EXPECT_EQ(LeagueUtil::GetExperienceToNextLeague(0, config), -1);
}

// Leagues are grouped into ranks of as many leagues as there are skulls, and the tier is the place
// within the rank. With 3 skulls, league 3 is the last of rank 1, tier III, and league 4 opens
// rank 2 at tier I.
TEST_F(LeaguesTest, ALeaguesKeysIconEffectAndTierFollowItsRankAndSkulls) {
    struct Row {
        int league, skulls;
        const char* nameKey;
        const char* icon;
        const char* gfx;
        const char* tier;
    };
    // League 28 with 3 skulls follows nine full ranks, so it is rank 10. There the paddings part:
    // the name key has three digits, the icon puts a fixed 0 before the number, giving League010,
    // and the effect pads to two, giving GFX-League10. League 0 counts as league 1, and 0 skulls
    // makes each league its own rank, so league 5 is rank 5.
    const Row rows[] = {
        {3, 3, "League001Key", "League01", "GFX-League01", "III"},
        {4, 3, "League002Key", "League02", "GFX-League02", "I"},
        {1, 3, "League001Key", "League01", "GFX-League01", "I"},
        {28, 3, "League010Key", "League010", "GFX-League10", "I"},
        {0, 3, "League001Key", "League01", "GFX-League01", "I"},
        {5, 0, "League005Key", "League05", "GFX-League05", "I"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(LeagueUtil::GetLeagueNameKey(row.league, row.skulls), row.nameKey) << row.league;
        EXPECT_EQ(LeagueUtil::GetLeagueIconName(row.league, row.skulls), row.icon) << row.league;
        EXPECT_EQ(LeagueUtil::GetGFXLeagueName(row.league, row.skulls), row.gfx) << row.league;
        EXPECT_EQ(LeagueUtil::GetLeagueTier(row.league, row.skulls), row.tier) << row.league;
    }
}

TEST_F(LeaguesTest, TheNumeralTableAndTheKeysFormatsAreTheLeaguesOwnAndTheShortFormsReadTheConfiguredSkulls) {
    const std::pair<const char*, int> numerals[] = {{"I", 1},     {"IV", 4},   {"V", 5},   {"IX", 9},   {"X", 10},   {"XL", 40}, {"L", 50},
                                                    {"XC", 90},   {"C", 100},  {"CD", 400}, {"D", 500}, {"CM", 900}, {"M", 1000}};
    // Both sizes are asserted before the loop, which indexes the two tables with one counter.
    // Entry i of one is the numeral for the value at entry i of the other, so they have to change
    // together.
    ASSERT_EQ(LeagueUtil::ROMAM_NUMERAL.size(), std::size(numerals));
    ASSERT_EQ(LeagueUtil::ARABIC_NUMERAL.size(), std::size(numerals));
    for (std::size_t i = 0; i < std::size(numerals); ++i) {
        EXPECT_STREQ(LeagueUtil::ROMAM_NUMERAL[i], numerals[i].first) << i;
        EXPECT_EQ(LeagueUtil::ARABIC_NUMERAL[i], numerals[i].second) << i;
    }
    // These texts are matched exactly because bundles and localisation entries are looked up by
    // them. The icon format has a literal 0 ahead of its placeholder, in line with the League010
    // of rank 10.
    const std::pair<const char*, const char*> constants[] = {
        {LeagueUtil::ASSETBUNDLE_PATH, "sprites/multiplayer/league"}, {LeagueUtil::GFX_GENERAL_ASSETBUNDLE_PATH, "interfaces/generalgfx"},
        {LeagueUtil::REWARD_NAMEKEY_FORMAT, "{0}NameKey"},            {LeagueUtil::REWARD_DESCKEY_FORMAT, "{0}DescKey"},
        {LeagueUtil::LEAGUE_NAMEKEY_FORMAT, "League{0:D3}Key"},       {LeagueUtil::LEAGUE_ICON_FORMAT, "League0{0}"}};
    for (const auto& [constant, text] : constants) EXPECT_STREQ(constant, text);

    // Three skulls to a rank: league 4 is the second rank's first tier.
    auto configured = std::make_shared<MultiplayerConfiguration>(config);
    // The one-argument forms find the skulls through this registration, so it has to come before
    // them.
    Corvane::Util::Alias::Set<MultiplayerConfiguration>(configured);
    EXPECT_EQ(LeagueUtil::GetLeagueNameKey(4), "League002Key");
    EXPECT_EQ(LeagueUtil::GetLeagueIconName(4), "League02");
    EXPECT_EQ(LeagueUtil::GetGFXLeagueName(4), "GFX-League02");
    EXPECT_EQ(LeagueUtil::GetLeagueTier(3), "III");
    // Alias outlives the test, so the registration is dropped here; this fixture's TearDown does
    // not do it.
    Corvane::Util::Alias::Release();
}

// Values are built from the largest numeral down, with the subtractive pairs as units: 14 is X and
// IV, and 2024 is M twice, X twice and IV.
TEST_F(LeaguesTest, RomanNumeralsOfTheTiers) {
    const std::vector<std::pair<int, std::string>> rows = {{1, "I"}, {4, "IV"}, {9, "IX"}, {14, "XIV"}, {2024, "MMXXIV"}, {0, ""}, {-3, ""}};
    for (const auto& [value, roman] : rows) EXPECT_EQ(LeagueUtil::ToRoman(value), roman) << value;
}

}  // namespace

namespace {

namespace Records = POCO::Multiplayer;
using Corvane::Multiplayer::LeagueRewardType;

// The league rewards as the asset lists them, from league 2 on.
class LeagueRewardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto rewards = std::make_shared<Corvane::Multiplayer::ChampionshipChestsAsset>();
        // Each entry sets up one case: league 2 has both kinds of skill, league 3 only an active
        // one, league 4 only a chest, and league 5 names a passive and an archetype that the
        // collections below do not hold.
        const nlohmann::json asset = nlohmann::json::parse(R"({"Chests": [
            {"League": 2, "PassiveSkill": 7, "ActiveSkill": "MinionFireball", "ArchetypeId": 4},
            {"League": 3, "ActiveSkill": "MinionIcePath", "ArchetypeId": 1},
            {"League": 4, "ChestConfig": {"FormationsQuantity": 2, "ConfigByRarity": [{"Rarity": 1, "Quantity": 5}]}},
            {"League": 5, "PassiveSkill": 99, "ArchetypeId": 9}
        ]})");
        *rewards = asset.get<Corvane::Multiplayer::ChampionshipChestsAsset>();
        Corvane::Util::Alias::Set<Corvane::Multiplayer::ChampionshipChestsAsset>(rewards);
        auto passives = std::make_shared<Corvane::Multiplayer::MultiplayerPassiveSkillCollection>();
        Corvane::Units::PassiveSkillInfo sunder;
        sunder.Id = 7;
        sunder.SpriteName = "Passive-Sunder";
        // Holds only id 7, the passive of league 2, so the 99 of league 5 finds nothing.
        passives->PassiveSkillInfos = {sunder};
        Corvane::Util::Alias::Set<Corvane::Multiplayer::MultiplayerPassiveSkillCollection>(passives);
        auto archetypes = std::make_shared<Corvane::Multiplayer::ArchetypeCollectionAsset>();
        Corvane::Multiplayer::ArchetypeInfo archer, mage;
        archer.Id = 1;
        archer.MinionArchetype = Records::MinionArchetype::ARCHER;
        mage.Id = 4;
        mage.MinionArchetype = Records::MinionArchetype::MAGE;
        // League 3's archetype 1 resolves to the archer and league 2's 4 to the mage. League 5's 9
        // is left out on purpose of the case and has to come back as ANY.
        archetypes->Archetypes = {archer, mage};
        Corvane::Util::Alias::Set<Corvane::Multiplayer::ArchetypeCollectionAsset>(archetypes);
        auto table = std::make_shared<Corvane::Localization::LocalizationManager>();
        // CommonCageNameKey is deliberately absent from the table, so the name of a chest
        // exercises the fallback to the key itself.
        table->Data = {{"MinionIcePathNameKey", "Ice Path"},
                       {"MinionIcePathDescKey", "Freezes the ground"},
                       {"ContainsFormationMinionsAtLeast", "{0} formations, {1} minions"},
                       {"RarityItemPlural", "{0} {1}"},
                       {"RarityCommonPluralKey", "common"}};
        Corvane::Localization::LocalizationUtil::Main = table;
    }
    // The text table and the three registrations are shared by the whole run, so both are dropped
    // after each test.
    void TearDown() override {
        Corvane::Localization::LocalizationUtil::Main.reset();
        Corvane::Util::Alias::Release();
    }
};

// The type follows from which skill the league's entry names, before that skill is looked up.
// League 5 therefore stays PASSIVE_SKILL although 99 is not in the collection, while its name key
// falls back to the chest's. Leagues 1 and 9 have no entry and are treated as chests.
TEST_F(LeagueRewardsTest, EachLeaguesRewardIsAPassiveBeforeAnActiveSkillElseItsChest) {
    struct Row {
        int league;
        LeagueRewardType type;
        std::string key, nameKey;
        Records::MinionArchetype archetype;
        const char* why;
    };
    const std::vector<Row> rows = {
        {2, LeagueRewardType::PASSIVE_SKILL, "Passive-Sunder", "Passive-SunderNameKey", Records::MinionArchetype::MAGE, "both skills: the passive wins"},
        {3, LeagueRewardType::ACTIVE_SKILL, "MinionIcePath", "MinionIcePathNameKey", Records::MinionArchetype::ARCHER, "an active skill"},
        {4, LeagueRewardType::CHEST, "", "CommonCageNameKey", Records::MinionArchetype::ANY, "neither: the chest"},
        {5, LeagueRewardType::PASSIVE_SKILL, "", "CommonCageNameKey", Records::MinionArchetype::ANY, "a passive the collection lacks names nothing"},
        {9, LeagueRewardType::CHEST, "", "CommonCageNameKey", Records::MinionArchetype::ANY, "a league past the rewards"},
        {1, LeagueRewardType::CHEST, "", "CommonCageNameKey", Records::MinionArchetype::ANY, "the first league has no reward"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(LeagueUtil::GetRewardType(row.league), row.type);
        EXPECT_EQ(LeagueUtil::GetRewardKey(row.league), row.key);
        EXPECT_EQ(LeagueUtil::GetRewardNameKey(row.league), row.nameKey);
        EXPECT_EQ(LeagueUtil::GetRewardSkillArchetype(row.league), row.archetype);
    }
}

TEST_F(LeagueRewardsTest, ARewardsNameAndDescriptionComeFromTheTableOrTheChestsContent) {
    // The reward key MinionIcePath plus NameKey or DescKey gives the entry to look up in the
    // table.
    EXPECT_EQ(LeagueUtil::GetRewardNameLocalized(3), "Ice Path");
    EXPECT_EQ(LeagueUtil::GetRewardDescriptionLocalized(3), "Freezes the ground");
    // A chest: its formations among its minions, then each rarity's count (common has no colour
    // configured here: opaque black).
    EXPECT_EQ(LeagueUtil::GetRewardDescriptionLocalized(4), "2 formations, 3 minions\n5 [000000FF]COMMON[-]\n");
    // A key the table lacks shows itself.
    EXPECT_EQ(LeagueUtil::GetRewardNameLocalized(4), "CommonCageNameKey");
}

}  // namespace
