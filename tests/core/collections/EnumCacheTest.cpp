/*
 * Checks how enumeration members turn into text through a cache kept separately for each
 * enumeration. The first request for a member builds its text, and later requests hand out a
 * reference to that same stored string, so the tests compare addresses as well as contents. A
 * value without a member name yields its number as text.
 */
#include "core/collections/EnumCache.h"
#include "items/EquipmentSlot.h"
#include "items/EquipmentTier.h"
#include "items/ItemRarity.h"
#include "items/UnitClassNew.h"
#include "units/skills/BossClass.h"
#include "items/minerals/MineralType.h"
#include "meta/powerups/PowerUpType.h"

#include <gtest/gtest.h>

#include <array>

using Corvane::Units::BossClass;
using Corvane::Units::UnitClassNew;
using Corvane::Units::Items::EquipmentSlot;
using Corvane::Units::Items::EquipmentTier;
using Corvane::Units::Items::ItemRarity;

using Corvane::Utils::EnumCache;

TEST(EnumCacheTest, NamesAreBuiltOnceAndKept) {
    const std::string& first = EnumCache<BossClass>::String(BossClass::Archer);
    EXPECT_EQ(first, "Archer");
    // The count is taken after the first lookup and compared later rather than set against a fixed
    // number: the cache is static, so other tests in the same process, such as the one asking for
    // Any, may already have filled it.
    const auto cached = EnumCache<BossClass>::CachedCount();
    const std::string& again = EnumCache<BossClass>::String(BossClass::Archer);
    EXPECT_EQ(&first, &again); // the same text, no second conversion
    EXPECT_EQ(EnumCache<BossClass>::CachedCount(), cached);

    EXPECT_EQ(EnumCache<EquipmentSlot>::String(static_cast<EquipmentSlot>(6)), "Ring01");
    // 42 has no named member, so the text is the plain number. The address check after it shows
    // that such fallback texts are kept too.
    const std::string& unknown = EnumCache<EquipmentSlot>::String(static_cast<EquipmentSlot>(42));
    EXPECT_EQ(unknown, "42");
    EXPECT_EQ(&unknown, &EnumCache<EquipmentSlot>::String(static_cast<EquipmentSlot>(42)));
}

TEST(EnumCacheTest, EachEnumerationHasItsOwnCache) {
    EXPECT_EQ(EnumCache<UnitClassNew>::String(UnitClassNew::Warrior), "Warrior");
    EXPECT_EQ(EnumCache<EquipmentSlot>::String(EquipmentSlot::Chest), "Chest");
}

TEST(EnumCacheTest, GameEnumerationsGiveTheirMemberNames) {
    using Corvane::Minerals::MineralType;
    using Corvane::PowerUps::PowerUpType;
    EXPECT_EQ(EnumCache<MineralType>::String(MineralType::DPS), "DPS");
    EXPECT_EQ(EnumCache<MineralType>::String(MineralType::Enhancer), "Enhancer");
    EXPECT_EQ(EnumCache<MineralType>::String(MineralType::Rune), "Rune");
    EXPECT_EQ(EnumCache<PowerUpType>::String(PowerUpType::AttackPower), "AttackPower");
    EXPECT_EQ(EnumCache<PowerUpType>::String(PowerUpType::Xp), "Xp");
    EXPECT_EQ(EnumCache<EquipmentTier>::String(EquipmentTier::AnyTier), "AnyTier");
    EXPECT_EQ(EnumCache<EquipmentTier>::String(EquipmentTier::Six), "Six");
    EXPECT_EQ(EnumCache<ItemRarity>::String(ItemRarity::Arcane), "Arcane");
    EXPECT_EQ(EnumCache<BossClass>::String(BossClass::Any), "Any");
}
