// The bundles a boss needs to play: its class's, its in-game bundle, its worn pieces' for its kind,
// then the boss avatars; and the model bundle and the pieces' bundles on their own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/catalogues/EquipmentConfig.h"
#include "items/equipment/Equipments.h"
#include "items/catalogues/EquipmentPrefabHolder.h"
#include "player/helpers/BossUtil.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Players::BossUtil;
using Corvane::Units::UnitClassNew;
using Corvane::Units::UnitRace;
using Corvane::Units::UnitSpec;
using Corvane::Units::UnitType;
using Corvane::Units::Items::EquipmentConfig;
using Corvane::Units::Items::EquipmentSlot;

// The fields not set here keep their defaults, so two kinds built from the same race, class and
// specialisation are equal and can find each other as keys.
UnitType Kind(UnitRace race, UnitClassNew unitClass, UnitSpec specialisation) {
    UnitType type;
    type.Controller = Corvane::Units::UnitController::Player;
    type.Race = race;
    type.Class = unitClass;
    type.Spec = specialisation;
    return type;
}

// The bundles are stored under one exact kind. The piece's own Type stays at its default, so a
// weapon needs its specialisation set separately by the caller.
EquipmentConfig Piece(EquipmentSlot slot, UnitType key, std::vector<std::string> bundles) {
    EquipmentConfig config;
    config.Slot = slot;
    Corvane::Units::Items::EquipmentPrefabHolder holder;
    holder.AssetBundleNames = std::move(bundles);
    config.Prefabs.Add(key, holder);
    return config;
}

class BossGameplayBundlesTest : public TestSupport::EngineFixture {};

TEST_F(BossGameplayBundlesTest, ClassThenInGameThenWornPiecesOnceThenAvatarsWithRingsLeftOutAndAWeaponByItsOwnSpecialisation) {
    const UnitType mage = Kind(UnitRace::Squid, UnitClassNew::Mage, UnitSpec::Spec1);
    // The in-game bundle of a boss of its race and class (its menu bundle ends in "/base").
    const std::string inGame = "boss/squidmage/ingame";
    const EquipmentConfig hood = Piece(EquipmentSlot::Head, mage, {"equip/hood", "equip/cloth"});
    // The ring has a bundle stored for this very boss, so its absence from the result is due to
    // its slot and not to a failed lookup.
    const EquipmentConfig ring = Piece(EquipmentSlot::Ring01, mage, {"equip/ring"});
    // A staff of the second specialisation, worn by a boss of the first.
    EquipmentConfig staff = Piece(EquipmentSlot::Weapon, Kind(UnitRace::Squid, UnitClassNew::Mage, UnitSpec::Spec2),
                                  {"equip/staff", "equip/cloth"});
    // The staff's bundles are stored under the second specialisation alone. A weapon is looked up
    // with its own specialisation in place of the boss's, so this field has to agree with the key
    // above.
    staff.Type.Spec = UnitSpec::Spec2;
    // Made for another race only: nothing to load for this boss.
    const EquipmentConfig gloves =
        Piece(EquipmentSlot::Hands, Kind(UnitRace::Dragon, UnitClassNew::Mage, UnitSpec::Spec1), {"equip/dragongloves"});

    const struct {
        const char* name;
        std::vector<const EquipmentConfig*> worn;
        std::vector<std::string> expected;
    } rows[] = {
        {"nothing worn", {}, {"boss/mage", inGame, "sprites/bossavatars"}},
        {"a hood", {&hood}, {"boss/mage", inGame, "equip/hood", "equip/cloth", "sprites/bossavatars"}},
        {"a ring", {&ring}, {"boss/mage", inGame, "sprites/bossavatars"}},
        {"a hood and a staff sharing a bundle",
         {&hood, &staff},
         {"boss/mage", inGame, "equip/hood", "equip/cloth", "equip/staff", "sprites/bossavatars"}},
        {"gloves of another race", {&gloves}, {"boss/mage", inGame, "sprites/bossavatars"}},
    };
    for (const auto& row : rows) {
        // The equipment is given the address of this list, so the list is declared first and lives
        // as long as the equipment in the same pass.
        std::vector<Corvane::Units::Items::InventoryItem> items;
        for (const EquipmentConfig* config : row.worn) {
            Corvane::Units::Items::InventoryItem item;
            item.Equipment = config;
            item.Object = config;
            items.push_back(item);
        }
        Corvane::Units::Items::Equipments equips;
        equips.SetEquipments(&items, 10, 7, false);
        // The order is compared as well. Hood and staff both name the cloth bundle, which appears
        // once, at the place where the hood first brought it in.
        EXPECT_EQ(BossUtil::GetBossGameplayBundles(mage, equips), row.expected) << row.name;
    }
}

TEST_F(BossGameplayBundlesTest, TheModelBundleOfARaceAndClassAndThePiecesBundlesOnceEach) {
    const UnitType warrior = Kind(UnitRace::Dragon, UnitClassNew::Warrior, UnitSpec::Spec1);
    // The path joins race and class in lower case, and the flag chooses the ending: false gives
    // the in-game model, true the base one.
    EXPECT_EQ(BossUtil::GetBossInGameAssetBundle(warrior, false), "boss/dragonwarrior/ingame");
    EXPECT_EQ(BossUtil::GetBossInGameAssetBundle(warrior, true), "boss/dragonwarrior/base");

    const UnitType mage = Kind(UnitRace::Skeleton, UnitClassNew::Mage, UnitSpec::Spec1);
    // With no equipment at all the class, in-game and avatar bundles remain, so the list is not
    // empty for a bare boss.
    EXPECT_EQ(BossUtil::GetBossGameplayBundles(mage, {}),
              (std::vector<std::string>{"boss/mage", "boss/skeletonmage/ingame", "sprites/bossavatars"}));

    const EquipmentConfig hood = Piece(EquipmentSlot::Head, mage, {"equip/hood", "equip/cloth"});
    const EquipmentConfig robe = Piece(EquipmentSlot::Chest, mage, {"equip/cloth"});
    // The general finger slot is left out just as the specific ring slot is in the test above.
    const EquipmentConfig ring = Piece(EquipmentSlot::AnyFinger, mage, {"equip/ring"});
    EquipmentConfig staff = Piece(EquipmentSlot::Weapon, Kind(UnitRace::Skeleton, UnitClassNew::Mage, UnitSpec::Spec3), {"equip/staff"});
    staff.Type.Spec = UnitSpec::Spec3;
    const struct {
        const char* name;
        std::vector<const EquipmentConfig*> equips;
        std::vector<std::string> expected;
    } rows[] = {
        {"two pieces naming one bundle", {&hood, &robe}, {"equip/hood", "equip/cloth"}},
        {"an empty entry and a ring", {nullptr, &ring}, {}},
        {"a weapon by its own specialisation", {&staff, &hood}, {"equip/staff", "equip/hood", "equip/cloth"}},
    };
    // This call returns the pieces' bundles alone, without those of the class or the avatars. They
    // follow the order of the given list, so the staff placed first comes before the hood, and a
    // null entry is passed over.
    for (const auto& row : rows) EXPECT_EQ(BossUtil::GetBossEquipmentAssetBundles(mage, row.equips), row.expected) << row.name;
}

}  // namespace
