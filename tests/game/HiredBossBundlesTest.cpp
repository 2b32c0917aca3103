// The bundles a boss for hire needs to play: its class's, its in-game bundle, its equipment's for
// its kind (rings none, a weapon by its own specialisation, each name once) and the avatars.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/registry/Alias.h"
#include "game/HiredBossBundles.h"
#include "items/ItemCollectionAsset.h"
#include "net/records/config/UnitTypeText.h"
#include "net/records/inventory/Item.h"
#include "net/records/social/BossForHire.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Game::HiredBossBundles;
using Corvane::Units::Items::EquipmentConfig;
using Corvane::Units::Items::EquipmentSlot;

// The catalogue is published through a process-wide alias that GameplayBundles takes no argument
// for, so the fixture clears it after each test.
class HiredBossBundlesTest : public TestSupport::EngineFixture {
protected:
    void TearDown() override {
        // Cleared before the base teardown, so no later test finds this test's catalogue still
        // registered.
        Corvane::Util::Alias::Set<Corvane::Units::Items::ItemCollectionAsset>(nullptr);
        EngineFixture::TearDown();
    }
    // Only the specialisation varies; controller, race and class match the boss built in the test,
    // so a piece's key can differ from the boss's kind in its specialisation alone.
    static Corvane::Units::UnitType Kind(Corvane::Units::UnitSpec unitSpec) {
        Corvane::Units::UnitType type;
        type.Controller = Corvane::Units::UnitController::Player;
        type.Race = Corvane::Units::UnitRace::Dragon;
        type.Class = Corvane::Units::UnitClassNew::Warrior;
        type.Spec = unitSpec;
        return type;
    }
    // The bundles are filed under one kind only, and the piece's own Type keeps its defaults; a
    // caller that needs a specialisation there sets it afterwards.
    static EquipmentConfig Piece(int id, EquipmentSlot slot, Corvane::Units::UnitType key, std::vector<std::string> bundles) {
        EquipmentConfig config;
        config.Id = id;
        config.Slot = slot;
        Corvane::Units::Items::EquipmentPrefabHolder holder;
        holder.AssetBundleNames = std::move(bundles);
        config.Prefabs.Add(key, holder);
        return config;
    }
    // A worn item carries just the id that ties it to a catalogue entry.
    static std::shared_ptr<POCO::Item> Worn(int id) {
        auto item = std::make_shared<POCO::Item>();
        item->Id = id;
        return item;
    }
};

TEST_F(HiredBossBundlesTest, ClassInGameEquipmentThenAvatarsWithRingsLeftOutAndWeaponsByTheirOwnSpecialisation) {
    using Corvane::Units::UnitSpec;
    auto items = std::make_shared<Corvane::Units::Items::ItemCollectionAsset>();
    items->EquipmentList.push_back(Piece(10, EquipmentSlot::Head, Kind(UnitSpec::Spec1), {"equip/helmet", "equip/shared"}));
    items->EquipmentList.push_back(Piece(11, EquipmentSlot::Ring01, Kind(UnitSpec::Spec1), {"equip/ring"}));
    EquipmentConfig sword = Piece(12, EquipmentSlot::Weapon, Kind(UnitSpec::Spec3), {"equip/sword", "equip/shared"});
    // The boss is Spec1 but the sword's bundles are keyed by Spec3, so they are found only through
    // the weapon's own specialisation. It is set before push_back, which stores a copy.
    sword.Type.Spec = UnitSpec::Spec3;
    items->EquipmentList.push_back(sword);
    Corvane::Util::Alias::Set<Corvane::Units::Items::ItemCollectionAsset>(items);

    POCO::BossForHire boss;
    POCO::UnitType type;
    type.Controller = POCO::UnitController::Player;
    type.Race = POCO::UnitRace::Dragon;
    type.Class = POCO::UnitClassNew::Warrior;
    type.Spec = POCO::UnitSpec::Spec1;
    // The record holds its kind as text, so it is written with the formatter here.
    boss.UnitType = POCO::UnitTypeText::Format(type);
    // 99 is in no catalogue.
    boss.EquippedItems.emplace(std::vector{Worn(10), Worn(11), Worn(12), Worn(99)});
    // Order matters in this comparison. Piece 10 gives helmet and shared, ring 11 nothing, 12 adds
    // sword while its shared is already listed, and 99 adds nothing.
    EXPECT_EQ(HiredBossBundles::GameplayBundles(boss),
              (std::vector<std::string>{"boss/warrior", "boss/dragonwarrior/ingame", "equip/helmet", "equip/shared",
                                        "equip/sword", "sprites/bossavatars"}));

    // A kind that cannot be read still asks for the avatars.
    POCO::BossForHire unreadable;
    unreadable.UnitType = std::string("not a kind");
    EXPECT_EQ(HiredBossBundles::GameplayBundles(unreadable), std::vector<std::string>{"sprites/bossavatars"});
}

}  // namespace
