// The bots' records: how many, their experiences, devices, tiers, names, skills and equipment, and
// what happens when the catalogues or the names leave nothing to draw from.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/util/CVRandom.h"
#include "items/formulas/ValuesUtil.h"
#include "net/records/config/BossModel.h"
#include "platform/log/LogSink.h"
#include "tools/bots/BotUtil.h"
#include "tools/developer/BotCatalogues.h"

namespace {

using Corvane::Tools::BotUtil;
using Corvane::Tools::NamesAsset;
using Corvane::Units::Items::EquipmentTier;

// Each test calls BotUtil directly, with short name lists and a reseeded random generator behind
// it. The fixture itself loads no catalogues: a test that needs them declares a local
// BotCatalogues, and the last test depends on there being none. Since the drawn skills, pieces and
// names are random, the tests check counts, sums, ranges and tiers, or narrow the choices until
// only one result is left.
class BotUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::LogSink::Clear();
        // The generator is global, so each test reseeds it; otherwise its draws would depend on
        // which tests ran before.
        Corvane::Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(1);
        names.FirstNames = {"Aldric", "Brenna", "Corwin"};
        names.SurNames = {"Ashbourne", "Blackthorn"};
    }
    // Walks upwards from 0, so the result is the smallest experience of that level. MaxExperience
    // itself is not tried, and a level that is never met gives -1, which a caller has to rule out
    // before using it.
    static int FirstExperienceOfLevel(int level) {
        for (int experience = 0; experience < BotUtil::MaxExperience; ++experience) {
            if (Corvane::Units::Items::ValuesUtil::GetExperienceLevel(experience) == level) return experience;
        }
        return -1;
    }
    static Corvane::Units::UnitType Warrior() {
        Corvane::Units::UnitType type;
        type.Controller = Corvane::Units::UnitController::Player;
        type.Race = Corvane::Units::UnitRace::Skeleton;
        type.Class = Corvane::Units::UnitClassNew::Warrior;
        type.Spec = Corvane::Units::UnitSpec::Spec1;
        return type;
    }
    NamesAsset names;
};

TEST_F(BotUtilTest, EightyBotsSpreadFromNoExperienceToTheCapTenByTen) {
    const auto spread = BotUtil::ExperienceSpread();
    ASSERT_EQ(spread.size(), 80u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(spread[static_cast<std::size_t>(i)], 0) << i;
    // The second ten climb by 5000 a bot: index 11 is 100000 + 5000 and index 19 is 100000 + 9 *
    // 5000 = 145000. Index 20 then opens the third ten at 150000.
    EXPECT_EQ(spread[10], 100000);
    EXPECT_EQ(spread[11], 105000);
    EXPECT_EQ(spread[19], 145000);
    EXPECT_EQ(spread[20], 150000);
    EXPECT_EQ(spread.back(), 1601142);
    EXPECT_TRUE(std::is_sorted(spread.begin(), spread.end()));
}

TEST_F(BotUtilTest, AFullRunNumbersTheDevicesInOrderAndEquipsEveryBotWithTenPieces) {
    TestSupport::BotCatalogues catalogues;
    // Passed by reference: the run moves the counter on as it hands out device ids.
    int device = BotUtil::FirstDeviceCounter;
    const auto bots = BotUtil::GetRandomBotsPerExperienceRange(names, device);
    ASSERT_EQ(bots.size(), 80u);
    const auto spread = BotUtil::ExperienceSpread();
    int wholeTrees = 0;
    for (std::size_t i = 0; i < bots.size(); ++i) {
        const auto& bot = *bots[i];
        EXPECT_EQ(bot.UniqueDeviceId.value_or(""), std::to_string(5001 + i));
        EXPECT_TRUE(bot.IsBot);
        EXPECT_EQ(bot.Experience, spread[i]);
        EXPECT_EQ(bot.MaxBossTier, spread[i]);
        ASSERT_TRUE(bot.Bosses && bot.Bosses->size() == 1u);
        const auto& boss = *bot.Bosses->front();
        EXPECT_EQ(boss.Id, 1);
        EXPECT_EQ(boss.Experience, spread[i]);
        // An ASSERT, because the loop below indexes ten pieces and must not run past a shorter
        // list.
        ASSERT_TRUE(boss.EquippedItems && boss.EquippedItems->size() == 10u);
        int rings = 0;
        const int tier = static_cast<int>(BotUtil::GetEquipmentTierByExperience(spread[i]));
        for (std::size_t s = 0; s < 10; ++s) {
            const auto& item = *(*boss.EquippedItems)[s];
            EXPECT_EQ(item.InstanceId, static_cast<int>(s) + 1);
            EXPECT_EQ(item.Upgrade, 0);
            // Ids in the test catalogue carry the tier in the hundreds and the slot in the last
            // two digits, so a tier 2 piece lies between 200 and 299. Integer division reads the
            // tier, the remainder reads the slot.
            EXPECT_EQ(item.Id / 100, tier) << "bot " << i << " piece " << s;
            if (item.Id % 100 == static_cast<int>(Corvane::Units::Items::EquipmentSlot::AnyFinger)) ++rings;
        }
        EXPECT_EQ(rings, 4);
        // From level 46 on the whole tree is drawn: five actives, forty-one passive draws.
        if (Corvane::Units::Items::ValuesUtil::GetExperienceLevel(spread[i]) >= 46) {
            EXPECT_EQ(boss.UnlockedActiveSkills.value_or(std::vector<std::int32_t>{}).size(), 5u) << i;
            // Levels are summed instead of entries counted, because a passive drawn again raises
            // its level and adds no entry. The list may therefore be shorter than 41.
            int passiveLevels = 0;
            for (const auto& skill : boss.PassiveSkills.value_or(std::vector<std::shared_ptr<POCO::PassiveSkill>>{})) {
                passiveLevels += skill->Level;
            }
            EXPECT_EQ(passiveLevels, 41) << i;
            ++wholeTrees;
        }
    }
    // The counter ends on the last id given, not on the next free one: the bot at index 79 has
    // 5001 + 79 = 5080.
    EXPECT_EQ(device, 5080);
    // Without this, a spread that never reached level 46 would skip the skill checks above and
    // still pass.
    EXPECT_GT(wholeTrees, 0);
}

TEST_F(BotUtilTest, TheTierFollowsTheExperienceBoundaries) {
    // Each boundary is tested from both sides. The boundary value belongs to the higher tier: 1131
    // is still One, 1132 is already Two.
    const std::pair<int, EquipmentTier> cases[] = {
        {0, EquipmentTier::One},        {1131, EquipmentTier::One},     {1132, EquipmentTier::Two},
        {19999, EquipmentTier::Two},    {20000, EquipmentTier::Three},  {134999, EquipmentTier::Three},
        {135000, EquipmentTier::Four},  {1601142, EquipmentTier::Four},
    };
    for (const auto& [experience, tier] : cases) {
        EXPECT_EQ(BotUtil::GetEquipmentTierByExperience(experience), tier) << experience;
    }
}

TEST_F(BotUtilTest, AUnitTypeIsWrittenAsFiveDigitPairs) {
    // Two digits for each field: controller 01, race 04, class 02, specialisation 02 and special
    // 00, which Warrior() leaves at its default.
    EXPECT_EQ(BotUtil::UnitTypeText(Warrior()).value_or(""), "0104020200");
}

TEST_F(BotUtilTest, ARandomUnitTypeIsAPlayablePlayerBoss) {
    std::set<int> races, classes, specialisations;
    for (int i = 0; i < 200; ++i) {
        const auto type = BotUtil::GetRandomUnitType();
        EXPECT_EQ(type.Controller, Corvane::Units::UnitController::Player);
        EXPECT_EQ(type.Special, Corvane::Units::UnitSpecial::None);
        races.insert(static_cast<int>(type.Race));
        classes.insert(static_cast<int>(type.Class));
        specialisations.insert(static_cast<int>(type.Spec));
    }
    // Whole sets are compared, so a value that never came up in the 200 draws fails just as an
    // unexpected one does.
    EXPECT_EQ(races, (std::set<int>{3, 4, 5}));
    EXPECT_EQ(classes, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(specialisations, (std::set<int>{2, 3, 4}));
}

TEST_F(BotUtilTest, ANameKeepsItsFirstTwentyCharactersNeverSplittingOne) {
    // The limit counts characters, space included: "Bartholomew" and the space take 12, which
    // leaves 8 for "Feathers". The second name also stops at 20 characters, though in UTF-8 its
    // four accented or special letters make that 24 bytes, so cutting by bytes would give a
    // shorter name.
    const struct {
        std::string First, Sur, Expected;
    } cases[] = {
        {"Bartholomew", "Featherstonehaugh", "Bartholomew Feathers"},
        {"Jörundur", "Þórhallsdóttirsson", "Jörundur Þórhallsdót"},
        {"Ann", "Lee", "Ann Lee"},
    };
    for (const auto& c : cases) {
        NamesAsset one;
        // With a single entry in each list the draw can have only one outcome.
        one.FirstNames = {c.First};
        one.SurNames = {c.Sur};
        EXPECT_EQ(BotUtil::GetRandomName(one).value_or("(none)"), c.Expected);
    }
}

TEST_F(BotUtilTest, EmptyNameListsBuildNoBotAndSayWhy) {
    TestSupport::BotCatalogues catalogues;
    for (const bool emptyFirst : {true, false}) {
        // A fresh copy each round, so only one list is empty at a time and either one alone has to
        // stop the run.
        NamesAsset broken = names;
        (emptyFirst ? broken.FirstNames : broken.SurNames).clear();
        EXPECT_FALSE(BotUtil::GetRandomName(broken).has_value());
        int device = BotUtil::FirstDeviceCounter;
        EXPECT_TRUE(BotUtil::GetRandomBotsPerExperienceRange(broken, device).empty());
    }
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "the names' lists are empty"));
}

TEST_F(BotUtilTest, ALevelThreeBossDrawsTwoPassivesAndOneActiveFromTheirPositions) {
    TestSupport::BotCatalogues catalogues;
    const int experience = FirstExperienceOfLevel(3);
    ASSERT_GE(experience, 0);
    // Repeated because a single random draw could land inside the allowed positions by luck.
    for (int run = 0; run < 20; ++run) {
        std::vector<std::int32_t> active;
        std::vector<std::shared_ptr<POCO::PassiveSkill>> passive;
        BotUtil::GetRandomSkills(experience, Warrior(), active, passive);
        ASSERT_EQ(active.size(), 1u);
        // Subtracting the id of position 0 turns the drawn id back into its position.
        const int position = active[0] - TestSupport::BotCatalogues::ActiveId(1, 0);
        EXPECT_TRUE(position >= 5 && position <= 7) << active[0];
        int levels = 0;
        for (const auto& skill : passive) {
            const int p = skill->Id - TestSupport::BotCatalogues::PassiveId(1, 0);
            EXPECT_TRUE(p >= 1 && p <= 4) << skill->Id;
            levels += skill->Level;
        }
        EXPECT_EQ(levels, 2);
    }
}

TEST_F(BotUtilTest, TwoDrawsOfTheSamePassiveRaiseItsLevel) {
    TestSupport::BotCatalogues catalogues;
    // All passives in the positions open at level 3 get the same id, so the two draws collide
    // whichever positions they hit. Entries are thus merged by id, not by position.
    for (auto& skill : catalogues.Skills->PassiveSkillInfos) {
        if (skill.Position <= 4) skill.Id = 77;
    }
    std::vector<std::int32_t> active;
    std::vector<std::shared_ptr<POCO::PassiveSkill>> passive;
    BotUtil::GetRandomSkills(FirstExperienceOfLevel(3), Warrior(), active, passive);
    ASSERT_EQ(passive.size(), 1u);
    EXPECT_EQ(passive[0]->Id, 77);
    EXPECT_EQ(passive[0]->Level, 2);
    // The drawn entry is logged in the record's own text form.
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Log, "Id: 77, Level: 2"));
}

TEST_F(BotUtilTest, APositionWithoutASkillOfTheClassIsLoggedAndSkipped) {
    TestSupport::BotCatalogues catalogues;
    auto& actives = catalogues.Skills->ActiveSkillInfos;
    // Positions 5 to 7 are the ones a level 3 boss draws its active from, so that draw finds
    // nothing. The passives are left alone.
    actives.erase(std::remove_if(actives.begin(), actives.end(), [](const auto& s) { return s.Position <= 7; }), actives.end());
    std::vector<std::int32_t> active;
    std::vector<std::shared_ptr<POCO::PassiveSkill>> passive;
    BotUtil::GetRandomSkills(FirstExperienceOfLevel(3), Warrior(), active, passive);
    EXPECT_TRUE(active.empty());
    int levels = 0;
    for (const auto& skill : passive) levels += skill->Level;
    // Both passive draws still happen: a failed active draw does not end the method.
    EXPECT_EQ(levels, 2);
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "RANDOM SKILL NULL: "));
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, " FOR BOSSCLASS: 0104020200"));
}

TEST_F(BotUtilTest, ASlotWithoutCandidatesEquipsNoBot) {
    TestSupport::BotCatalogues catalogues;
    auto& list = catalogues.Items->EquipmentList;
    // One slot is emptied for every tier and wearer, while the other slots keep their candidates.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const auto& e) { return e.Slot == Corvane::Units::Items::EquipmentSlot::Legs; }),
               list.end());
    // The result is all or nothing: no set with a missing piece is returned.
    EXPECT_FALSE(BotUtil::GetRandomEquipments(Warrior(), 0).has_value());
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "No bot can be equipped"));
    int device = BotUtil::FirstDeviceCounter;
    // The refusal carries over to the whole run, which returns an empty list and no partly
    // equipped bots.
    EXPECT_TRUE(BotUtil::GetRandomBotsPerExperienceRange(names, device).empty());
}

TEST_F(BotUtilTest, WithoutCataloguesNoBotIsBuilt) {
    // No BotCatalogues is declared here, so this holds only if earlier tests leave no item
    // catalogue registered.
    int device = BotUtil::FirstDeviceCounter;
    EXPECT_TRUE(BotUtil::GetRandomBotsPerExperienceRange(names, device).empty());
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "the item catalogue is not loaded"));
}

}  // namespace
