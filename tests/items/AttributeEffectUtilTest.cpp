#include <gtest/gtest.h>

#include "units/core/attributes/Attribute.h"
#include "items/attributes/AttributeEffectUtil.h"
#include "ItemsWorld.h"

namespace ItemsTests {
namespace {

using Attributes::Attribute;
using Attributes::AttributeEffectUtil;

class AttributeEffectUtilTest : public ItemsFixture {};

TEST_F(AttributeEffectUtilTest, SumAddsToTheFirstOfEachTypeAndAppendsNewTypes) {
    std::vector<AttributeEffect> base = {{AttributeIndex::AttackPower, 1}, {AttributeIndex::Health, 2}};
    AttributeEffectUtil::Sum(base, {{AttributeIndex::AttackPower, 5}});
    EXPECT_EQ(base, (std::vector<AttributeEffect>{{AttributeIndex::AttackPower, 6}, {AttributeIndex::Health, 2}}));
    AttributeEffectUtil::Sum(base, {{AttributeIndex::Speed, 3}});
    EXPECT_EQ(base.back(), (AttributeEffect{AttributeIndex::Speed, 3}));
}

TEST_F(AttributeEffectUtilTest, SumIntoAnEmptyListCopiesTheRecords) {
    const std::vector<AttributeEffect> source = {{AttributeIndex::Health, 4}};
    std::vector<AttributeEffect> result;
    AttributeEffectUtil::Sum(result, source);
    result[0].Value = 99;
    EXPECT_EQ(source[0].Value, 4);
}

TEST_F(AttributeEffectUtilTest, ItemLevelScalingIsValueTimesLevelTimesTheAttributeFactor) {
    unit->AttributeValues.SetItem(AttributeIndex::Health, 10.0f);
    std::vector<AttributeEffect> effects = {{AttributeIndex::Health, 2}, {AttributeIndex::AttackPower, 3}};
    AttributeEffectUtil::ApplyItemLevelMultipliers(effects, 4);
    EXPECT_EQ(effects[0].Value, 80.0f);
    EXPECT_EQ(effects[1].Value, 12.0f);
    AttributeEffectUtil::ApplyItemLevelMultipliers(effects, 0);
    EXPECT_EQ(effects[0].Value, 0.0f);
    EXPECT_EQ(effects[1].Value, 0.0f);
}

TEST_F(AttributeEffectUtilTest, FindOnAMissingListGivesNone) {
    EXPECT_EQ(AttributeEffectUtil::FindAttributeEffect(nullptr, AttributeIndex::Health), nullptr);
    const std::vector<AttributeEffect> effects = {{AttributeIndex::Health, 1}, {AttributeIndex::Health, 2}};
    EXPECT_EQ(AttributeEffectUtil::FindAttributeEffect(&effects, AttributeIndex::Health)->Value, 1.0f);
    EXPECT_EQ(AttributeEffectUtil::FindAttributeEffect(&effects, AttributeIndex::Speed), nullptr);
}

TEST_F(AttributeEffectUtilTest, AttributeAddMatchesNamesakesWhateverTheOrder) {
    std::vector<Attribute> a1 = {{AttributeIndex::AttackPower, 1, 10}, {AttributeIndex::Health, 2, 20}};
    const std::vector<Attribute> a2 = {{AttributeIndex::Health, 5, 50}, {AttributeIndex::AttackPower, 3, 30}};
    Attribute::Add(a1, a2);
    EXPECT_EQ(a1[0].DefaultValue, 40);
    EXPECT_EQ(a1[0].CurrentValue, 4);
    EXPECT_EQ(a1[1].DefaultValue, 70);
    Attribute::Multiply(a1, 0.5f);
    EXPECT_EQ(a1[1].CurrentValue, 3.5f);
}

}  // namespace
}  // namespace ItemsTests
