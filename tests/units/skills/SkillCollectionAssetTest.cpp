/*
 * Tests the skill catalogue: looking skills up by id, place and class, reading active, passive,
 * trinket and guild skills through one interface, and parsing a guild skill from JSON. The fixture
 * fills a small catalogue by hand with deliberate overlaps, so that the look-ups have to choose.
 * Texts pass through two static hooks, the localiser and the describer of passive skills, which
 * are set up and cleared around each test. Look-ups return pointers to the catalogue's own
 * entries, so results are compared by address and the lists must not change while such a pointer
 * is in use.
 */
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/util/LocalizedText.h"
#include "units/skills/SkillCollectionAsset.h"

namespace {

using namespace Corvane::Units;

// Marks each key it translates: "SlashName" becomes "<SlashName>", so a translated text can be
// told from a bare key.
std::string Bracketed(std::string_view key) { return "<" + std::string(key) + ">"; }

class SkillCollectionAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        Corvane::Util::LocalizedText::Install(&Bracketed);
        // With no describer installed a passive skill's description is empty, which the row for
        // skill 1100 below expects.
        PassiveSkillInfo::Describe = nullptr;
        ActiveSkillInfo slash = Active(101, 3, BossClass::Warrior);
        slash.Name = "SlashName";
        slash.Description = "SlashDesc";
        slash.SpriteName = "slash";
        ActiveSkillInfo firstInitial = Active(102, 1, BossClass::Warrior);
        firstInitial.IsInitialSkill = true;
        ActiveSkillInfo secondInitial = Active(103, 2, BossClass::Warrior);
        secondInitial.IsInitialSkill = true;
        secondInitial.IsBasicAttack = true;
        // The order matters to the tests: 102 stands before 103, so it is the first initial skill,
        // and the mage's 1001 is found at index 3.
        catalogue.ActiveSkillInfos = {slash, firstInitial, secondInitial, Active(1001, 9, BossClass::Mage)};
        PassiveSkillInfo shared;
        // Same id, place and class as the mage's active skill, so a look-up by either key meets
        // two candidates.
        shared.Id = 1001;
        shared.Position = 9;
        shared.Class = BossClass::Mage;
        PassiveSkillInfo thorns;
        thorns.Id = 1100;
        thorns.Position = 16;
        thorns.Class = BossClass::Warrior;
        thorns.MaxLevel = 5;
        thorns.Name = "ThornsName";
        thorns.Description = "ThornsDesc";
        thorns.SpriteName = "thorns";
        catalogue.PassiveSkillInfos = {shared, thorns};
        catalogue.TrinketSkillInfos = {{900, 5000, "CharmName", "CharmDesc", BossClass::Any, "Charm", 10.0f}};
        GuildSkillInfo guild;
        guild.Id = 7;
        catalogue.GuildSkillInfos = {guild};
    }
    void TearDown() override {
        // Both hooks are static and would outlast this fixture, so they are cleared for whatever
        // test runs next.
        Corvane::Util::LocalizedText::Install(nullptr);
        PassiveSkillInfo::Describe = nullptr;
    }
    // Fields not set here keep their defaults. The row for skill 101 below relies on that for its
    // highest level of 1.
    static ActiveSkillInfo Active(int id, int position, BossClass bossClass) {
        ActiveSkillInfo skill;
        skill.Id = id;
        skill.Position = position;
        skill.Class = bossClass;
        return skill;
    }
    SkillCollectionAsset catalogue;
};

TEST_F(SkillCollectionAssetTest, LookUpsTakeTheFirstMatchAndPreferTheActiveSkill) {
    ASSERT_NE(catalogue.GetInitialSkill(BossClass::Warrior), nullptr);
    EXPECT_EQ(catalogue.GetInitialSkill(BossClass::Warrior)->Id, 102) << "the first of two initial skills";
    EXPECT_EQ(catalogue.GetInitialSkill(BossClass::Archer), nullptr);
    // 1001 is both an active and a passive skill: the active one answers, by id and by place.
    EXPECT_EQ(catalogue.AnySkillById(1001), &catalogue.ActiveSkillInfos[3]);
    EXPECT_EQ(catalogue.AnySkillByPosition(BossClass::Mage, 9), &catalogue.ActiveSkillInfos[3]);
    EXPECT_EQ(catalogue.AnySkillById(1100), &catalogue.PassiveSkillInfos[1]);
    EXPECT_EQ(catalogue.AnySkillByPosition(BossClass::Warrior, 16), &catalogue.PassiveSkillInfos[1]);
    EXPECT_EQ(catalogue.AnySkillById(4242), nullptr);
    // Place 9 is taken, but by the mage's skills: the class has to match as well as the place.
    EXPECT_EQ(catalogue.AnySkillByPosition(BossClass::Warrior, 9), nullptr);
    // A class without basic attacks has an empty list; an empty instance list has no index.
    EXPECT_TRUE(catalogue.GetBasicAttacks(BossClass::Archer).empty());
    ASSERT_EQ(catalogue.GetBasicAttacks(BossClass::Warrior).size(), 1u);
    EXPECT_EQ(catalogue.GetBasicAttacks(BossClass::Warrior)[0]->Id, 103);
    EXPECT_EQ(SkillCollectionAsset::GetPassiveSkillInstanceIndex(1100, {}), -1);
    // The skill looked for stands second, so the expected answer is its index 1; a search that
    // settled for the first entry would give 0.
    const std::vector<PassiveSkillInstance> learned = {{&catalogue.PassiveSkillInfos[0], 1, 0}, {&catalogue.PassiveSkillInfos[1], 2, 0}};
    EXPECT_EQ(SkillCollectionAsset::GetPassiveSkillInstanceIndex(1100, learned), 1);
}

// Every kind answers the common questions as the skill screens read them.
TEST_F(SkillCollectionAssetTest, EveryKindAnswersTheCommonInterface) {
    const std::vector<const ISkillInfo*> all = catalogue.AllSkillInfos();
    // Four active, two passive, one trinket and one guild skill make 8, so the kinds begin at
    // indexes 0, 4, 6 and 7.
    ASSERT_EQ(all.size(), 8u);
    EXPECT_EQ(all[0], &catalogue.ActiveSkillInfos[0]) << "the catalogue's own entries, actives first";
    EXPECT_EQ(all[4], &catalogue.PassiveSkillInfos[0]);
    EXPECT_EQ(all[6], &catalogue.TrinketSkillInfos[0]);
    EXPECT_EQ(all[7], &catalogue.GuildSkillInfos[0]);

    struct Case {
        const ISkillInfo* skill;
        int id, position;
        const char *name, *nameKey, *description, *sprite;
        BossClass bossClass;
        int maxLevel, tier;
    } cases[] = {
        {all[0], 101, 3, "<SlashName>", "SlashName", "<SlashDesc>", "slash", BossClass::Warrior, 1, 1},
        {all[5], 1100, 16, "<ThornsName>", "ThornsName", "", "thorns", BossClass::Warrior, 5, 3},
        {all[6], 900, 0, "<CharmName>", "CharmName", "<CharmDesc>", "", BossClass::Any, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(c.skill->GetId(), c.id);
        EXPECT_EQ(c.skill->GetPosition(), c.position);
        EXPECT_EQ(c.skill->GetName(), c.name);
        // The key comes back as written, without the brackets that GetName gets from the
        // localiser.
        EXPECT_EQ(c.skill->GetNameKey(), c.nameKey);
        // Asked at level 2, rank 0. This loop must run before the describer is installed below, or
        // the passive row would no longer be empty.
        EXPECT_EQ(c.skill->GetDescription(2, 0), c.description);
        EXPECT_EQ(c.skill->GetSpriteName(), c.sprite);
        EXPECT_EQ(c.skill->GetBossClass(), c.bossClass);
        EXPECT_EQ(c.skill->GetMaxLevel(), c.maxLevel);
        EXPECT_EQ(c.skill->GetSkillTier(), c.tier);
    }
    // A passive skill's text is the installed describer's, at the level and rank asked.
    PassiveSkillInfo::Describe = [](const PassiveSkillInfo& skill, int level, int rank) {
        return skill.GetDescriptionKey() + "@" + std::to_string(level) + "/" + std::to_string(rank);
    };
    // The describer gets the level and rank of the call, here 2 and 1, and its text is returned
    // unchanged: the key has no brackets, so the localiser was not applied to the result.
    EXPECT_EQ(all[5]->GetDescription(2, 1), "ThornsDesc@2/1");
    // A guild skill has an id, no texts, one level; the rest is never asked and fails.
    const ISkillInfo* guild = all[7];
    EXPECT_EQ(guild->GetId(), 7);
    EXPECT_EQ(guild->GetName(), "");
    EXPECT_EQ(guild->GetDescription(1, 0), "");
    EXPECT_EQ(guild->GetMaxLevel(), 1);
    // These questions throw instead of returning an invented value, so code that walks the list of
    // all skills must not put them to a guild skill.
    EXPECT_THROW(guild->GetPosition(), std::logic_error);
    EXPECT_THROW(guild->GetNameKey(), std::logic_error);
    EXPECT_THROW(guild->GetSpriteName(), std::logic_error);
    EXPECT_THROW(guild->GetBossClass(), std::logic_error);
    EXPECT_THROW(guild->GetSkillTier(), std::logic_error);
}

TEST_F(SkillCollectionAssetTest, AGuildSkillWithoutItsMultiplierAddsOnePercent) {
    struct Case {
        const char* json;
        float multiplier;
    } cases[] = {
        {R"({"Id": 4, "Tier": 2, "ScalingAttribute": 10})", 1.0f},
        {R"({"Id": 4, "Tier": 2, "ScalingAttribute": 10, "Multiplier": 5.0})", 5.0f},
        {R"({"Id": 4, "Tier": 2, "ScalingAttribute": 10, "Multiplier": 0.0})", 0.0f},
    };
    // A missing multiplier becomes 1.0, but a written 0.0 stays 0.0. The default must therefore
    // depend on the key being absent and not on the value being zero.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const auto skill = nlohmann::json::parse(c.json).get<GuildSkillInfo>();
        EXPECT_EQ(skill.Id, 4);
        EXPECT_FLOAT_EQ(skill.Multiplier, c.multiplier);
    }
    EXPECT_FLOAT_EQ(GuildSkillInfo{}.Multiplier, 1.0f) << "a guild skill made in code starts at one percent too";
}

}  // namespace
