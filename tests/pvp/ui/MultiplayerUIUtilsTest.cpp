// The minion skill descriptions of the player-against-player screens: each passive parameter's
// number from the minion's statistics, the unknown numbers of an active skill without statistics,
// and the small tooltip's show and hide without a handler.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/config/MiscColorsConfigurationAsset.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "pvp/config/ConfigAssetRows.h"
#include "net/records/pvp/ConfigByRarity.h"
#include "pvp/ui/MultiplayerUIUtils.h"

namespace {

using Corvane::Multiplayer::MultiplayerUIUtils;
using Request = MultiplayerUIUtils::TooltipShowRequest;

// Kinds and statistics by their numbers.
constexpr int DMGPERCENTAGE = 1, DURATION = 3, CHANCE = 6, TOTALATT = 7, TEMPBUFF = 8, PUREVALUE = 10, NONE = 0;
// These numbers are not positions in the statistics list: critical is 4, yet its value is the
// fourth entry, at index 3.
constexpr int HEALTH = 0, ATTACK = 1, DEFENSE = 2, CRITICAL = 4;

class MultiplayerUIUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Just two kinds get a colour. The expected texts show durations in green and the other
        // kinds, total attack and chance among them, in the red of DMGPERCENTAGE.
        auto colours = std::make_shared<Corvane::Multiplayer::Slots::ActiveSkillsColors::Slot>();
        (*colours)["DURATION"] = Platform::Color(0.0f, 1.0f, 0.0f, 1.0f);
        (*colours)["DMGPERCENTAGE"] = Platform::Color(1.0f, 0.0f, 0.0f, 1.0f);
        Corvane::Util::Alias::Set<Corvane::Multiplayer::Slots::ActiveSkillsColors>(colours);
        auto table = std::make_shared<Corvane::Localization::LocalizationManager>();
        // Beside the two known placeholders the text has {x}, a name of no kind, and {}, which has
        // no name, to show how each is treated.
        table->Data = {{"FireballDescKey", "Deals {DMGPERCENTAGE} damage for {DURATION}s, {x} and {}"}};
        Corvane::Localization::LocalizationUtil::Main = table;
    }
    // The table and the colours are both held statically, so they are dropped here to keep them
    // out of later tests.
    void TearDown() override {
        Corvane::Localization::LocalizationUtil::Main.reset();
        Corvane::Util::Alias::Release();
    }
    // Health 1000, attack 200, speed 1.5, critical 12, as a card lists them.
    const std::vector<Request::Stat> stats{{1000.0f, "1000"}, {200.0f, "200"}, {1.5f, "1.50x"}, {12.0f, "12%"}};
};

TEST_F(MultiplayerUIUtilsTest, EachPassiveParameterWritesItsNumberInItsColour) {
    struct Case {
        const char* name;
        Request::PassiveSkillParameter parameter;
        const char* description;
        const char* expected;
    };
    // The values are percentages of a statistic unless the kind says otherwise. Total attack adds
    // its share: 200 plus 15% is 230, and with a multiplier of -1 it is 200 less 15%, 170. A
    // temporary buff is the share alone: 50% of 12 is 6, and 100% of 1.5 is rounded up to 2. A
    // chance of 33.2 is rounded up to 34, while a duration of 2.5 stays as it is. A pure value of
    // 0.25 is read as a fraction and becomes 25%, but 3 is already a percentage.
    const Case cases[] = {
        {"total attack", {15.0f, 1.0f, TOTALATT, ATTACK}, "Hits for {TOTALATT}", "Hits for [FF0000]230[-]"},
        {"a multiplier other than +-1 counts as 1", {15.0f, 3.0f, TOTALATT, ATTACK}, "{TOTALATT}", "[FF0000]230[-]"},
        {"a multiplier of -1 counts", {15.0f, -1.0f, TOTALATT, ATTACK}, "{TOTALATT}", "[FF0000]170[-]"},
        {"critical reads the fourth entry", {50.0f, 1.0f, TEMPBUFF, CRITICAL}, "{TEMPBUFF}", "[FF0000]6[-]"},
        {"defense reads speed's entry", {100.0f, 1.0f, TEMPBUFF, DEFENSE}, "{TEMPBUFF}", "[FF0000]2[-]"},
        {"a fraction of a pure value is a percentage", {0.25f, 1.0f, PUREVALUE, HEALTH}, "{PUREVALUE}",
         "[FF0000]25%[-]"},
        {"a negative pure value counts by its size", {-3.0f, 1.0f, PUREVALUE, HEALTH}, "{PUREVALUE}", "[FF0000]3%[-]"},
        {"a duration keeps its fraction", {2.5f, 1.0f, DURATION, HEALTH}, "for {DURATION}s", "for [00FF00]2.5[-]s"},
        {"a chance is a percentage", {33.2f, 1.0f, CHANCE, HEALTH}, "{CHANCE}", "[FF0000]34%[-]"},
        {"every occurrence", {10.0f, 1.0f, DMGPERCENTAGE, HEALTH}, "{DMGPERCENTAGE}/{DMGPERCENTAGE}",
         "[FF0000]10[-]/[FF0000]10[-]"},
        {"no placeholder, no change", {10.0f, 1.0f, DMGPERCENTAGE, HEALTH}, "Plain text", "Plain text"},
        {"a parameter of no kind is skipped", {10.0f, 1.0f, NONE, HEALTH}, "{NONE}", "{NONE}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MultiplayerUIUtils::GeneratePassiveSkillDescription(stats, {c.parameter}, c.description), c.expected)
            << c.name;
    }
    // With no parameters the placeholder stays in the text untouched.
    EXPECT_EQ(MultiplayerUIUtils::GeneratePassiveSkillDescription(stats, {}, "{TOTALATT}"), "{TOTALATT}");
}

TEST_F(MultiplayerUIUtilsTest, AnActiveSkillWithoutStatisticsShowsItsGenericDescriptionWithUnknownNumbers) {
    // Without statistics the passed description is ignored and the text is looked up under the
    // skill's description key. Every named placeholder turns into a coloured question mark, even
    // {x}, but the empty braces stay.
    EXPECT_EQ(MultiplayerUIUtils::GenerateActiveSkillDescription({}, "Fireball", "unused", nullptr),
              "Deals [FDE05DFF]?[-] damage for [FDE05DFF]?[-]s, [FDE05DFF]?[-] and {}");
    // With statistics the passed description is used, and as it has no placeholders it comes back
    // unchanged.
    EXPECT_EQ(MultiplayerUIUtils::GenerateActiveSkillDescription(stats, "Fireball", "Deals 20 damage", nullptr),
              "Deals 20 damage");
    // Both keys are the skill's name with a fixed ending. The second is the key under which SetUp
    // stored the generic text.
    EXPECT_EQ(MultiplayerUIUtils::GetSkillNameKey("Fireball"), "FireballNameKey");
    EXPECT_EQ(MultiplayerUIUtils::GetSkillDescriptionKey("Fireball"), "FireballDescKey");
}

TEST_F(MultiplayerUIUtilsTest, AnActiveSkillsEffectsFillItsDescriptionFromTheMinionsStatistics) {
    // Here a value multiplies the statistic, where a passive total attack adds a percentage of it:
    // 1.5 x 200 is 300. The duration also names attack, but its 2.5 is not multiplied by it.
    Corvane::Multiplayer::MultiplayerActiveSkillGameData data;
    data.ActiveSkillAditionalInformation = {
        {Corvane::Multiplayer::SkillExtraInformation::DMGPERCENTAGE, 1.5f, POCO::Multiplayer::MinionStat::ATTACK},
        {Corvane::Multiplayer::SkillExtraInformation::DURATION, 2.5f, POCO::Multiplayer::MinionStat::ATTACK}};
    // The duration is rounded up to 3 here, whereas a passive skill's keeps its 2.5.
    EXPECT_EQ(MultiplayerUIUtils::GenerateActiveSkillDescription(stats, "Fireball", "Deals {DMGPERCENTAGE} damage for {DURATION}s", &data),
              "Deals [FF0000]300[-] damage for [00FF00]3[-]s")
        << "1.5 times the attack of 200; the duration rounded up";
}

TEST_F(MultiplayerUIUtilsTest, WithoutATooltipHandlerNothingIsShownOrHidden) {
    Request request;
    request.NameKey = "FireballNameKey";
    Corvane::Followers::Tooltip::LocalizeTooltipFollower* tooltip = nullptr;
    // The call must cope with the absent handler and leave the caller's pointer null.
    MultiplayerUIUtils::ShowSmallTooltip(request, tooltip);
    EXPECT_EQ(tooltip, nullptr);
    EXPECT_FALSE(MultiplayerUIUtils::HideSmallTooltip(nullptr));
}

}  // namespace

namespace {

namespace Records = POCO::Multiplayer;

TEST_F(MultiplayerUIUtilsTest, TheModesIconsAndStatisticsAreNamedByTheirOwnTables) {
    // The two archetype numberings: 2 is the tank's id in the catalogue but the melee's kind.
    EXPECT_EQ(MultiplayerUIUtils::GetUpgradeboxStatIcon(static_cast<Records::ArchetypeIds>(2)), "Icon-Tank");
    EXPECT_EQ(MultiplayerUIUtils::GetArchetypeIconName(static_cast<Records::MinionArchetype>(2)), "Icon-Melee");
    // A value outside the enumeration, such as 9, gets the same question mark as ANY, so an
    // unknown kind still has an icon to show.
    const std::pair<Records::MinionArchetype, const char*> kinds[] = {{Records::MinionArchetype::HEALER, "IconSupp"},
                                                                     {Records::MinionArchetype::ANY, "Icon-Question"},
                                                                     {static_cast<Records::MinionArchetype>(9), "Icon-Question"}};
    for (const auto& [kind, icon] : kinds) EXPECT_EQ(MultiplayerUIUtils::GetArchetypeIconName(kind), icon);
    // This local list hides the fixture's member of the same name. An unknown statistic gives an
    // empty name, not a question mark as an unknown archetype does.
    const std::pair<Records::MinionStat, const char*> stats[] = {{Records::MinionStat::HEALTH, "Icon-Life"},   {Records::MinionStat::ATTACK, "Icon-Atk"},
                                                                {Records::MinionStat::DEFENSE, "Icon-Def"},   {Records::MinionStat::SPEED, "Icon-AtkSpd"},
                                                                {Records::MinionStat::CRITICAL, "Icon-Crit"}, {static_cast<Records::MinionStat>(7), ""}};
    for (const auto& [stat, icon] : stats) EXPECT_EQ(MultiplayerUIUtils::GetStatIconName(stat), icon);
    EXPECT_EQ(MultiplayerUIUtils::GetRarityFrameName(Records::Rarity::Epic), "Epic-Frame");
    EXPECT_EQ(MultiplayerUIUtils::GetSkillIconName("MinionFireball"), "MinionFireball-Icon");
    // Speed has two decimals and an x, critical a percent sign, health the bare number: the same
    // forms as the texts in the fixture's list.
    EXPECT_EQ(MultiplayerUIUtils::FormatMinionStat(Records::MinionStat::SPEED, 1.5f), "1.50x");
    EXPECT_EQ(MultiplayerUIUtils::FormatMinionStat(Records::MinionStat::CRITICAL, 12.0f), "12%");
    EXPECT_EQ(MultiplayerUIUtils::FormatMinionStat(Records::MinionStat::HEALTH, 1000), "1000");
}

TEST_F(MultiplayerUIUtilsTest, AChestsDescriptionCountsItsFormationsAmongItsMinionsAndColoursEachRarity) {
    auto colours = std::make_shared<Corvane::Configuration::MiscColorsConfigurationAsset>();
    // Pure red for common: less saturated by 55 of 255 it is FF3737.
    colours->ItemColorByItemQuality.Add(Corvane::Units::Items::ItemRarity::Common, Platform::Color(1.0f, 0.0f, 0.0f, 1.0f));
    Corvane::Util::Alias::Set<Corvane::Configuration::MiscColorsConfigurationAsset>(colours);
    // Replaces the texts SetUp put in the shared table. The singular and plural item texts take
    // the count as {0} and the coloured rarity as {1}.
    Corvane::Localization::LocalizationUtil::Main->Data = {{"ContainsFormationMinionsAtLeast", "{0} formations and {1} minions"},
                                                          {"RarityItemSingular", "{0} {1} item"},
                                                          {"RarityItemPlural", "{0} {1} items"},
                                                          {"RarityCommonPluralKey", "common"}};
    Records::ChestLootByRarity loot;
    // The formations are part of the total over the rarities: 4 common and 1 rare make 5, and
    // taking off the 2 formations leaves the 3 minions of the first line.
    loot.FormationsQuantity = 2;
    loot.ConfigByRarity.emplace();
    auto common = std::make_shared<Records::ConfigByRarity>();
    common->Rarity = Records::Rarity::Common;
    common->Quantity = 4;
    auto rare = std::make_shared<Records::ConfigByRarity>();
    rare->Rarity = Records::Rarity::Rare;
    // A quantity of 1 picks the singular item text and the singular rarity key, while the 4 common
    // ones pick the plural of both.
    rare->Quantity = 1;
    loot.ConfigByRarity->push_back(common);
    loot.ConfigByRarity->push_back(rare);
    // A rarity whose name the table lacks shows its key; rare has no colour configured: transparent black made opaque.
    EXPECT_EQ(MultiplayerUIUtils::SetupChestDescription(loot),
              "2 formations and 3 minions\n4 [FF3737FF]COMMON[-] items\n1 [000000FF]RARITYRARESINGULARKEY[-] item\n");
    // The configured red has a brightness of 1, so bringing it down to 0.4 leaves 0.4 in the red
    // channel.
    const auto colour = MultiplayerUIUtils::GetRarityColor(Records::Rarity::Common);
    EXPECT_FLOAT_EQ(colour.SubColor.r, 0.4f) << "the darker copy keeps the hue at brightness 0.4";
}

}  // namespace
