#include "core/collections/EnumCache.h"
#include "items/minerals/MineralType.h"
#include "meta/powerups/PowerUpType.h"

#include <gtest/gtest.h>

#include <array>

namespace Sample {

enum class BossClass { Warrior = 1, Mage = 10, Archer = 20, Any = 30 };
constexpr std::array<Corvane::Utils::EnumMember<BossClass>, 4> EnumMembers(BossClass) {
    return {{{BossClass::Warrior, "Warrior"}, {BossClass::Mage, "Mage"}, {BossClass::Archer, "Archer"}, {BossClass::Any, "Any"}}};
}

enum class EquipmentSlot { None = 0, Head = 1, Chest = 2, Ring01 = 6 };
constexpr std::array<Corvane::Utils::EnumMember<EquipmentSlot>, 4> EnumMembers(EquipmentSlot) {
    return {{{EquipmentSlot::None, "None"}, {EquipmentSlot::Head, "Head"}, {EquipmentSlot::Chest, "Chest"}, {EquipmentSlot::Ring01, "Ring01"}}};
}

enum class UnitClassNew { None = 0, Warrior = 2 };
constexpr std::array<Corvane::Utils::EnumMember<UnitClassNew>, 2> EnumMembers(UnitClassNew) {
    return {{{UnitClassNew::None, "None"}, {UnitClassNew::Warrior, "Warrior"}}};
}

} // namespace Sample

using Corvane::Utils::EnumCache;

TEST(EnumCacheTest, NamesAreBuiltOnceAndKept) {
    const std::string& first = EnumCache<Sample::BossClass>::String(Sample::BossClass::Archer);
    EXPECT_EQ(first, "Archer");
    const auto cached = EnumCache<Sample::BossClass>::CachedCount();
    const std::string& again = EnumCache<Sample::BossClass>::String(Sample::BossClass::Archer);
    EXPECT_EQ(&first, &again); // the same text, no second conversion
    EXPECT_EQ(EnumCache<Sample::BossClass>::CachedCount(), cached);

    EXPECT_EQ(EnumCache<Sample::EquipmentSlot>::String(static_cast<Sample::EquipmentSlot>(6)), "Ring01");
    const std::string& unknown = EnumCache<Sample::EquipmentSlot>::String(static_cast<Sample::EquipmentSlot>(42));
    EXPECT_EQ(unknown, "42");
    EXPECT_EQ(&unknown, &EnumCache<Sample::EquipmentSlot>::String(static_cast<Sample::EquipmentSlot>(42)));
}

TEST(EnumCacheTest, EachEnumerationHasItsOwnCache) {
    EXPECT_EQ(EnumCache<Sample::UnitClassNew>::String(Sample::UnitClassNew::Warrior), "Warrior");
    EXPECT_EQ(EnumCache<Sample::EquipmentSlot>::String(Sample::EquipmentSlot::Chest), "Chest");
}

TEST(EnumCacheTest, GameEnumerationsGiveTheirMemberNames) {
    using Corvane::Minerals::MineralType;
    using Corvane::PowerUps::PowerUpType;
    EXPECT_EQ(EnumCache<MineralType>::String(MineralType::DPS), "DPS");
    EXPECT_EQ(EnumCache<MineralType>::String(MineralType::Enhancer), "Enhancer");
    EXPECT_EQ(EnumCache<MineralType>::String(MineralType::Rune), "Rune");
    EXPECT_EQ(EnumCache<PowerUpType>::String(PowerUpType::AttackPower), "AttackPower");
    EXPECT_EQ(EnumCache<PowerUpType>::String(PowerUpType::Xp), "Xp");
}
