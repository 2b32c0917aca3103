// A minion's statistics and the mode's buffs worked out from the records and the configuration, in
// single precision and in the rules' order: the worked numbers of the mode's rules, row by row.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/localization/LocalizationManager.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "net/records/pvp/Buff.h"
#include "net/records/pvp/FormationBuff.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/match/CalculateMinion.h"
#include "pvp/match/MinionUtils.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/match/MultiplayerUtils.h"
#include "pvp/ui/MultiplayerUIUtils.h"

namespace {

using namespace Corvane::Multiplayer;
namespace Records = POCO::Multiplayer;
using Stat = Records::MinionStat;
using Corvane::Util::Alias;

// Rows hold their values by shared pointer, so this returns one. Tests that need a plain list of
// attributes dereference it and copy the entry.
std::shared_ptr<Records::BuffAttribute> Value(Stat stat, float value) {
    auto entry = std::make_shared<Records::BuffAttribute>();
    entry->AttributeId = stat;
    entry->Value = value;
    return entry;
}

// The fixture registers one small table for each lookup the calculations make, with round numbers
// so that expected values can be worked out by hand. Tests that need other entries register their
// own asset over these, and TearDown clears the shared registry.
class MinionStatisticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto config = std::make_shared<MultiplayerConfiguration>();
        // A quality is a percentage that is mapped onto such a range. With 0 to 10, a formation
        // quality of 50 becomes 5.
        config->FormationAttackDVRange = {0.0f, 10.0f};
        config->FormationHealthDVRange = {0.0f, 10.0f};
        // The lower end is 100 because speed quality is itself a percentage of the base speed: 40
        // maps to 108, which multiplies the base by 1.08.
        config->SpeedDVRange = {100.0f, 120.0f};
        config->CriticalDVRange = {0.0f, 5.0f};
        Alias::Set<MultiplayerConfiguration>(config);
        auto archetypes = std::make_shared<ArchetypeCollectionAsset>();
        ArchetypeInfo tank;
        // This is the sole archetype in the collection, and Tank() refers to it by this id. The
        // two must be changed together.
        tank.Id = 2;
        tank.MinionArchetype = Records::MinionArchetype::TANK;
        tank.BaseHealth = 100;
        tank.BaseAttack = 100;
        tank.BaseSpeed = 1.5f;
        tank.BaseCritical = 5.0f;
        archetypes->Archetypes.push_back(tank);
        Alias::Set<ArchetypeCollectionAsset>(archetypes);
        // The formation table: Common rows whose values are the buffs' bases (10 for HEALTH and ATTACK).
        auto formations = std::make_shared<FormationBuffsAsset>();
        Records::FormationBuffConfig row;
        row.Rarity = Records::Rarity::Common;
        // CRITICAL has no value here, so a CRITICAL formation buff comes out as 0 even though the
        // formation carries it.
        row.Values = std::vector{Value(Stat::HEALTH, 10.0f), Value(Stat::ATTACK, 10.0f), Value(Stat::SPEED, 10.0f)};
        formations->BuffsConfig.push_back(row);
        Alias::Set<FormationBuffsAsset>(formations);
        auto minions = std::make_shared<MinionBuffsAsset>();
        Records::MinionBuffConfig minionRow;
        // Rare is the one rarity with a row. A minion of another rarity gets no buffs from this
        // table, whatever its own list says.
        minionRow.Rarity = Records::Rarity::Rare;
        // ATTACK stands before HEALTH, and GetMinionBuffs returns its results in this order.
        minionRow.Values = std::vector{Value(Stat::ATTACK, 25.0f), Value(Stat::HEALTH, 10.0f)};
        minions->BuffsConfig.push_back(minionRow);
        Alias::Set<MinionBuffsAsset>(minions);
        auto boxes = std::make_shared<MultiplayerUpgradeBoxAsset>();
        Records::UpgradeBoxConfig attackBox;
        // The boxes in the upgrade test refer to this id; an id without an entry here adds nothing
        // to a statistic.
        attackBox.UpgradeBoxConfigId = 7;
        attackBox.MinionStat = Stat::ATTACK;
        attackBox.UpgradeValue = 100;
        boxes->upgradeBoxesConfig.push_back(attackBox);
        Alias::Set<MultiplayerUpgradeBoxAsset>(boxes);
    }
    void TearDown() override { Alias::Release(); }

    // At league 1 and level 1, with no quality set, the base of 100 gives 80 for health and for
    // attack. Many expectations below start from that 80.
    static Records::Minion Tank(int league = 1, int level = 1) {
        Records::Minion minion;
        minion.ArchetypeId = 2;
        minion.League = league;
        minion.Level = level;
        return minion;
    }
    // Builds a formation with a single buff. Its rarity must stay Common, since that is the row
    // registered in SetUp, and the buff's strength is read from the row and not from the buff.
    static Records::Formation FormationWith(int league, Stat stat, int dv) {
        Records::Formation formation;
        formation.League = league;
        formation.Rarity = Records::Rarity::Common;
        auto buff = std::make_shared<Records::FormationBuff>();
        buff->AttributeId = stat;
        buff->AttributeDV = dv;
        formation.Buffs = std::vector{buff};
        return formation;
    }
};

TEST_F(MinionStatisticsTest, HealthAndAttackFollowTheLeagueAndLevelCurve) {
    struct Case {
        int league, level, base;
        float dv;
        int expected;
    };
    // The curve's terms are added, divided by ten and cut to a whole number: league 3 comes to
    // 219.65 and is expected as 219, not 220. The last case moves league, level, base and quality
    // together.
    const Case cases[] = {{1, 1, 100, 0.0f, 80}, {3, 1, 100, 0.0f, 219}, {2, 5, 120, 15.0f, 442}};
    for (const Case& c : cases) {
        EXPECT_EQ(MinionUtils::GetMinionHealthOrAttackStat(c.league, c.level, c.base, c.dv), c.expected)
            << "league " << c.league << " level " << c.level << " base " << c.base << " dv " << c.dv;
    }
    // A league of 0 takes no integer penalty instead of dividing by it: t1 2.5, t2 3.52,
    // t3 100 x 3.25 x 1.01^(10^2.3) = 2366.6, t4 0.
    EXPECT_EQ(MinionUtils::GetMinionHealthOrAttackStat(0, 5, 100, 0.0f), 237);
}

// The function works on its arguments alone, so this is a plain test without the fixture's
// registry entries.
TEST(CalculateMinionTest, TheAttributeCurveIsTheCeilingOfLevelAndRarityRaisedToTheBaseTimesTheModifier) {
    struct Case {
        float statBase, statMod;
        int level, rarity, expected;
    };
    // In the notes e is statBase x statMod, the exponent applied to both level and rarity. Results
    // that are whole already must stay as they are: 2 x 3 is 6, and an inexact power just above it
    // would be lifted to 7 by the ceiling.
    const Case cases[] = {
        {0.5f, 2.0f, 3, 4, 12},   // e = 1: level x rarity
        {1.0f, 0.5f, 4, 9, 6},    // e = 0.5: 2 x 3
        {0.25f, 2.0f, 2, 1, 2},   // sqrt 2 = 1.414 goes up to 2
        {2.0f, 1.0f, 3, 2, 36},   // 9 x 4
        {0.0f, 5.0f, 7, 3, 1},    // e = 0: 1 x 1
        {1.0f, 1.0f, 0, 5, 0},    // level 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CalculateMinion::CalculateAttribute(c.statBase, c.statMod, c.level, c.rarity), c.expected)
            << c.statBase << " x " << c.statMod << ", level " << c.level << ", rarity " << c.rarity;
    }
}

TEST_F(MinionStatisticsTest, SpeedCountsAQualityBelowAHundredAsAHundredAndCriticalIsRoundedDown) {
    auto minion = Tank();
    minion.SpeedDV = 40;
    // 40 percent of the way from 100 to 120 is 108.
    EXPECT_FLOAT_EQ(MinionUtils::GetMinionDV(minion, Stat::SPEED), 108.0f);
    // The mapped quality is used as a percentage: 108 / 100 x 1.5 = 1.62.
    EXPECT_FLOAT_EQ(MinionUtils::GetMinionStatPureValue(minion, Stat::SPEED), 1.08f * 1.5f);
    // Here the quality is passed directly, without being mapped onto the range first, so 40 really
    // is below the floor of 100.
    EXPECT_FLOAT_EQ(MinionUtils::GetSpeedStat(1.5f, 40.0f), 1.5f) << "a quality below 100 counts as 100";
    // Base and quality are added, 5 + 2.5 = 7.5, and the fraction is dropped.
    EXPECT_EQ(MinionUtils::GetCriticalStat(5.0f, 2.5f), 7);
    // -5 + 2.5 = -2.5 would round down to -3; the result is held at 1 instead.
    EXPECT_EQ(MinionUtils::GetCriticalStat(-5.0f, 2.5f), 1) << "a negative sum gives 1";
    // DEFENSE has no value of its own for a minion and gives 0, not an error.
    EXPECT_FLOAT_EQ(MinionUtils::GetMinionStatPureValue(minion, Stat::DEFENSE), 0.0f);
}

TEST_F(MinionStatisticsTest, UpgradeBoxesAddTheirOwnLeaguesValue) {
    auto minion = Tank();
    EXPECT_FLOAT_EQ(MinionUtils::GetMinionStatWithUpgradeActives(minion, Stat::ATTACK), 80.0f) << "no boxes: the base statistic";
    auto first = std::make_shared<Records::UpgradeBox>();
    first->UpgradeBoxConfigId = 7;
    first->League = 1;
    auto third = std::make_shared<Records::UpgradeBox>();
    third->UpgradeBoxConfigId = 7;
    // The minion is of league 1. That this box still adds 219 and not 80 shows that the box's
    // league enters the curve, not the minion's.
    third->League = 3;
    auto unknown = std::make_shared<Records::UpgradeBox>();
    // No catalogue entry has this id, so the box is passed over while the others still count.
    unknown->UpgradeBoxConfigId = 99;
    minion.UpgradesActive = std::vector{first, third, unknown};
    // The base 80, then each box's value at its league and level 1 from the curve: 80 at league 1, 219 at
    // league 3 (t1 1.3, t2 4.96, t3 2,256.25, t4 66: 2,196.5 / 10); the unknown box adds nothing.
    EXPECT_FLOAT_EQ(MinionUtils::GetMinionStatWithUpgradeActives(minion, Stat::ATTACK), 80.0f + 80.0f + 219.0f);
    EXPECT_FLOAT_EQ(MinionUtils::GetMinionStatWithUpgradeActives(minion, Stat::HEALTH), 80.0f) << "an ATTACK box leaves HEALTH alone";
}

TEST_F(MinionStatisticsTest, FormationBuffsFollowTheirLeagueCurve) {
    struct Case {
        int league;
        float value;
        int expected;
    };
    // League 0 gives 0 however large the value is. Above that the growth is steeper than the
    // league: at league 5 a value of 10 gives 66, where plain multiplication would give 50.
    const Case cases[] = {{0, 10.0f, 0}, {0, 1000.0f, 0}, {1, 10.0f, 10}, {5, 10.0f, 66}, {10, 5.0f, 92}, {20, 3.0f, 225}};
    for (const Case& c : cases) {
        EXPECT_EQ(MultiplayerUtils::GetFormationBuffValueByLeague(c.league, c.value), c.expected) << "league " << c.league << " value " << c.value;
    }
}

TEST_F(MinionStatisticsTest, AFormationsQualityGoesToTheEvenNeighbourAndOnlyHealthAndAttackTakeOne) {
    struct Case {
        Stat stat;
        int dv;
        int expected;
    };
    // With the range 0 to 10, a quality of 55 maps to 5.5 and goes to 6, while 45 maps to 4.5 and
    // goes to 4. Rounding halves up would make the latter 5. SPEED and CRITICAL give 0 even at
    // full quality.
    const Case cases[] = {{Stat::ATTACK, 50, 5}, {Stat::ATTACK, 55, 6}, {Stat::ATTACK, 45, 4}, {Stat::HEALTH, 55, 6},
                          {Stat::SPEED, 100, 0}, {Stat::CRITICAL, 100, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(MultiplayerUtils::GetFormationDV(c.stat, c.dv), c.expected) << "stat " << static_cast<int>(c.stat) << " dv " << c.dv;
    }
    // League 1, base 10 plus a quality of 0: 10; a SPEED buff has no quality term.
    const auto attack = FormationWith(1, Stat::ATTACK, 0);
    EXPECT_FLOAT_EQ(MultiplayerUtils::GetFormationBuffValue(&attack, Stat::ATTACK), 10.0f);
    EXPECT_FLOAT_EQ(MultiplayerUtils::GetFormationBuffValue(&attack, Stat::HEALTH), 0.0f) << "no buff of that statistic";
    // The quality is set to 100 here, and the result is still the bare 10 of the row.
    const auto speed = FormationWith(1, Stat::SPEED, 100);
    EXPECT_FLOAT_EQ(MultiplayerUtils::GetFormationBuffValue(&speed, Stat::SPEED), 10.0f);
    // The formation does carry this buff; the 0 comes from the Common row having no CRITICAL value
    // to start from.
    const auto critical = FormationWith(1, Stat::CRITICAL, 0);
    EXPECT_FLOAT_EQ(MultiplayerUtils::GetFormationBuffValue(&critical, Stat::CRITICAL), 0.0f) << "a statistic the rows do not list";
}

TEST_F(MinionStatisticsTest, AMinionBuffCountsOnlyWhenItsSideHoldsTheArchetypeItAsksFor) {
    auto minion = Tank();
    // The rarity picks the row of the table, so it must be one that SetUp registered.
    minion.Rarity = Records::Rarity::Rare;
    auto attack = std::make_shared<Records::Buff>();
    attack->AttributeId = Stat::ATTACK;
    // The archetype in a buff is a condition on the side the minion stands on, not on the minion
    // itself, which is a tank here.
    attack->MinionArchetype = Records::MinionArchetype::MAGE;
    auto health = std::make_shared<Records::Buff>();
    health->AttributeId = Stat::HEALTH;
    // ANY sets no condition, so this buff counts with either side below.
    health->MinionArchetype = Records::MinionArchetype::ANY;
    minion.Buffs = {attack, health};
    // The second argument holds the archetypes present on the side. Without a mage the ATTACK buff
    // is left out altogether, not returned with a value of 0.
    const auto withoutMage = MultiplayerUtils::GetMinionBuffs(minion, {Records::MinionArchetype::TANK});
    ASSERT_EQ(withoutMage.size(), 1u);
    EXPECT_EQ(withoutMage[0].AttributeId, Stat::HEALTH);
    const auto withMage = MultiplayerUtils::GetMinionBuffs(minion, {Records::MinionArchetype::MAGE});
    ASSERT_EQ(withMage.size(), 2u);
    EXPECT_EQ(withMage[0].AttributeId, Stat::ATTACK) << "the row's order";
    EXPECT_FLOAT_EQ(withMage[0].Value, 25.0f) << "the strength comes from the row";
    // The minion keeps both buffs and the side still has its mage; the missing Epic row alone
    // empties the result.
    minion.Rarity = Records::Rarity::Epic;
    EXPECT_TRUE(MultiplayerUtils::GetMinionBuffs(minion, {Records::MinionArchetype::MAGE}).empty()) << "a rarity without a row";
}

TEST_F(MinionStatisticsTest, TheBattleValueMultipliesTheMinionBuffBeforeAddingTheFormationBuffAndCardsRoundUpButSpeed) {
    const auto minion = Tank();
    const auto formation = FormationWith(1, Stat::ATTACK, 0);
    const std::vector<Records::BuffAttribute> buffs{*Value(Stat::ATTACK, 25.0f)};
    // The minion's percentage comes first: 80 x 1.25 = 100, then the formation's 10 makes 110. In
    // the other order it would be 90 x 1.25 = 112.5.
    EXPECT_FLOAT_EQ(MultiplayerUnit::ApplyBuffs(minion, &formation, buffs, Stat::ATTACK), 80.0f * 1.25f + 10.0f);
    // The formation may be null, and it then adds nothing.
    EXPECT_FLOAT_EQ(MultiplayerUnit::ApplyBuffs(minion, nullptr, {}, Stat::HEALTH), 80.0f) << "no buffs: the upgraded statistic";
    // The formation's one buff is for HEALTH, so nothing is added to the 0 of DEFENSE.
    const auto defence = FormationWith(1, Stat::HEALTH, 0);
    EXPECT_FLOAT_EQ(MultiplayerUnit::ApplyBuffs(minion, &defence, {}, Stat::DEFENSE), 0.0f) << "a minion's own DEFENSE is 0";
    const std::vector<Records::BuffAttribute> speedBuff{*Value(Stat::SPEED, 10.0f)};
    // 1.5 x 1.1 = 1.65 stays as it is; rounding up as for the other statistics would turn it into
    // 2.
    EXPECT_FLOAT_EQ(MinionUtils::GetMinionStatWithBuffs(minion, nullptr, Stat::SPEED, speedBuff), 1.5f * 1.1f) << "SPEED is not rounded";
    const std::vector<Records::BuffAttribute> healthBuff{*Value(Stat::HEALTH, 1.0f)};
    // The 1 is a percentage: 80 x 1.01 = 80.8, which goes up to the next whole number.
    EXPECT_FLOAT_EQ(MinionUtils::GetMinionStatWithBuffs(minion, nullptr, Stat::HEALTH, healthBuff), 81.0f) << "80.8 shows as 81";
}

// A box's catalogue fields, icons and texts: the archetype's name, the statistic's own text (health and
// attack; the default text for the rest), and the owned box's value at its league or the coloured "?".
TEST_F(MinionStatisticsTest, AnUpgradeBoxsFieldsIconsAndTextsComeFromItsCatalogueEntry) {
    // This catalogue takes the place of the fixture's, so the box with id 7 does not exist in this
    // test.
    auto boxes = std::make_shared<MultiplayerUpgradeBoxAsset>();
    Records::UpgradeBoxConfig tankHealth;
    tankHealth.UpgradeBoxConfigId = 12;
    tankHealth.Archetype = Records::ArchetypeIds::Tank;
    tankHealth.MinionStat = Stat::HEALTH;
    tankHealth.UpgradeValue = 100;
    tankHealth.InventoryIconPath = std::string("Box-Tank");
    tankHealth.ShowDescriptionIconPath = std::string("Box-Tank-Big");
    boxes->upgradeBoxesConfig.push_back(tankHealth);
    // The copy keeps the archetype and both icon paths, so the two entries differ just in id,
    // statistic and value.
    Records::UpgradeBoxConfig tankSpeed = tankHealth;
    tankSpeed.UpgradeBoxConfigId = 13;
    tankSpeed.MinionStat = Stat::SPEED;
    tankSpeed.UpgradeValue = 3;
    boxes->upgradeBoxesConfig.push_back(tankSpeed);
    Alias::Set<MultiplayerUpgradeBoxAsset>(boxes);
    // The collection is copied so that the tank keeps its numbers and merely gains a name key,
    // which the box texts need.
    auto archetypes = std::make_shared<ArchetypeCollectionAsset>(*Alias::Get<ArchetypeCollectionAsset>());
    archetypes->Archetypes[0].NameKey = "ArchetypeTankKey";
    Alias::Set<ArchetypeCollectionAsset>(archetypes);
    auto texts = std::make_shared<Corvane::Localization::LocalizationManager>();
    // There is no text for DEFENSE, SPEED or CRITICAL; these fall back to the default text.
    texts->Data = {{"GenericUpgradeBoxNameKey", "{0} - {1}"},
                   {"GenericUpgradeBoxDescKey", "{0}: {1} +{2}"},
                   {"ArchetypeTankKey", "Tank"},
                   {"CharacterStatsHealth", "Health"},
                   {"CharacterStatsAttackPower", "Attack"},
                   {"GenericDefaultText", "..."}};
    // The text table is a static of its own and not a registry entry, so the fixture's TearDown
    // does not clear it.
    Corvane::Localization::LocalizationUtil::Main = texts;

    EXPECT_EQ(MinionUtils::GetUpgradeBoxConfigArchetypeId(12), Records::ArchetypeIds::Tank);
    EXPECT_EQ(MinionUtils::GetUpgradeBoxConfigMinionStat(13), Stat::SPEED);
    EXPECT_FLOAT_EQ(MinionUtils::GetUpgradeBoxConfigUpgradeValue(13), 3.0f);
    // The address is compared: the lookup returns a pointer into the registered asset and not a
    // copy, so it must not be kept once that asset is replaced.
    EXPECT_EQ(MultiplayerUIUtils::GetUpgradeBoxconfigById(12), &Alias::Get<MultiplayerUpgradeBoxAsset>()->upgradeBoxesConfig[0]);
    EXPECT_EQ(MultiplayerUIUtils::GetUpgradeBoxconfigById(99), nullptr);
    EXPECT_EQ(MultiplayerUIUtils::GetUpgradeBoxIconName(tankHealth), "Box-Tank");
    EXPECT_EQ(MultiplayerUIUtils::GetUpgradeBoxDescriptionIcon(tankHealth), "Box-Tank-Big");

    const struct {
        Stat stat;
        const char* name;
    } names[] = {{Stat::HEALTH, "Health"}, {Stat::ATTACK, "Attack"}, {Stat::DEFENSE, "..."}, {Stat::SPEED, "..."}, {Stat::CRITICAL, "..."}};
    // The result is the finished text and not the key: HEALTH gives "Health", not
    // "CharacterStatsHealth".
    for (const auto& n : names) EXPECT_EQ(MinionUtils::GetMinionStatLocalizationKey(n.stat), n.name) << static_cast<int>(n.stat);

    EXPECT_EQ(MinionUtils::GetUpgradeBoxLocalizedName(tankHealth), "Tank - Health");
    // A catalogue entry has no league, so its value cannot be worked out; the coloured question
    // mark fills {2} instead.
    EXPECT_EQ(MinionUtils::GetUpgradeBoxLocalizedDescriptionWithoutAttributValue(tankHealth), "Tank: Health +[FDE05DFF]?[-]");
    Records::UpgradeBox owned;
    owned.UpgradeBoxConfigId = 12;
    owned.League = 1;
    // A HEALTH box's value at league 1 and level 1 of the curve with base 100: 80.
    EXPECT_EQ(MinionUtils::GetUpgradeBoxLocalizedDescriptionWithtAttributValue(owned), "Tank: Health +80");
    owned.UpgradeBoxConfigId = 13;
    // Base 3 does not go through the league curve that turned 100 into 80 for the HEALTH box.
    EXPECT_EQ(MinionUtils::GetUpgradeBoxLocalizedDescriptionWithtAttributValue(owned), "Tank: ... +3") << "a SPEED box adds its value as it is";
    owned.UpgradeBoxConfigId = 99;
    // A box whose configuration is unknown gives an empty text. The field lookups below give Any
    // and 0 for the same id, so none of these callers has to check first.
    EXPECT_EQ(MinionUtils::GetUpgradeBoxLocalizedDescriptionWithtAttributValue(owned), "");
    EXPECT_EQ(MinionUtils::GetUpgradeBoxConfigArchetypeId(99), Records::ArchetypeIds::Any);
    EXPECT_FLOAT_EQ(MinionUtils::GetUpgradeBoxConfigUpgradeValue(99), 0.0f);
    // Clears the text table for later tests. The checks above are all EXPECT, which carry on after
    // a failure; an ASSERT would return before reaching this line.
    Corvane::Localization::LocalizationUtil::Main.reset();
}

}  // namespace
