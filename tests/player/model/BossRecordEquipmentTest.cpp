// A boss read from the server's record wears its equipped items and skins: found in the item
// catalogue, placed at their slots' positions, with their upgrades, names and effects, so that its
// attributes, item level and model dressing count them.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "items/ItemsWorld.h"
#include "net/records/config/BossModel.h"
#include "net/records/config/UnitTypeText.h"
#include "net/records/inventory/Item.h"
#include "platform/log/LogSink.h"
#include "player/model/BossModelExtensionMethods.h"

namespace ItemsTests {
namespace {

class BossRecordEquipmentTest : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        LinearExperienceTable(10);
        Add(10, EquipmentSlot::Head, 10, {{AttributeIndex::Health, 1.0f}});
        Add(11, EquipmentSlot::Weapon, 10, {{AttributeIndex::Health, 2.0f}});
        Add(12, EquipmentSlot::AnyFinger, 5, {});
        Add(13, EquipmentSlot::Chest, 8, {});
        Add(14, EquipmentSlot::Ring01, 1, {});
    }

    void Add(int id, EquipmentSlot slot, int baseItemLevel, std::vector<AttributeEffect> effects) {
        EquipmentConfig piece;
        piece.Id = id;
        piece.Slot = slot;
        piece.BaseItemLevel = baseItemLevel;
        piece.ConstantEffects = std::move(effects);
        items->EquipmentList.push_back(piece);
    }

    static std::shared_ptr<POCO::Item> Record(int id, int instanceId, int upgrade = 0) {
        auto item = std::make_shared<POCO::Item>();
        item->Id = id;
        item->InstanceId = instanceId;
        item->Upgrade = upgrade;
        item->Minerals = std::vector<std::int32_t>{};
        return item;
    }

    static POCO::BossModel Model() {
        POCO::BossModel model;
        model.Id = 5;
        POCO::UnitType type;
        type.Controller = POCO::UnitController::Player;
        type.Race = POCO::UnitRace::Dragon;
        type.Class = POCO::UnitClassNew::Warrior;
        model.UnitType = POCO::UnitTypeText::Format(type);
        return model;
    }

    struct Worn {
        int Id, InstanceId, Upgrade, Position;
        bool operator==(const Worn&) const = default;
    };
    static std::vector<Worn> WornOf(const Equipments& set) {
        std::vector<Worn> worn;
        for (const InventoryItem& item : set.Equips) {
            worn.push_back({item.Equipment != nullptr ? item.Equipment->Id : -1, item.InstanceId, item.UpgradeLevel, item.Position});
        }
        return worn;
    }
};

TEST_F(BossRecordEquipmentTest, EquippedItemsAndSkinsAreWornAtTheirSlotsWithTheirUpgradesAndEffects) {
    POCO::BossModel model = Model();
    // An empty entry (-1) among them wears nothing and takes no trinket place.
    model.EquippedItems = std::vector<std::shared_ptr<POCO::Item>>{Record(11, 101, 1), Record(-1, 0), Record(12, 102), Record(10, 103),
                                                                   Record(12, 104)};
    model.EquippedSkins = std::vector<std::shared_ptr<POCO::Item>>{Record(13, 201)};
    const auto boss = Corvane::Players::BossModelExtensionMethods::GetBossInformation(model, false);
    ASSERT_NE(boss, nullptr);

    EXPECT_EQ(WornOf(boss->Equipments),
              (std::vector<Worn>{{11, 101, 1, 1002}, {12, 102, 0, 1006}, {10, 103, 0, 1000}, {12, 104, 0, 1007}}));
    EXPECT_EQ(WornOf(boss->SkinEquipments), (std::vector<Worn>{{13, 201, 0, 1001}}));
    // Item levels: the weapon 10 upgraded once is 20, the head 10, two trinkets of 5.
    EXPECT_EQ(boss->TotalItemLevel(), 40);
    // The weapon's health counts at its upgraded level (2 x 20) and the head's at 10.
    EXPECT_FLOAT_EQ(boss->Equipments.Equips[0].Effects.at(0).Value, 40.0f);
    const std::size_t health = static_cast<std::size_t>(
        std::find_if(boss->Attributes.begin(), boss->Attributes.end(), [](const auto& a) { return a.Index == AttributeIndex::Health; }) -
        boss->Attributes.begin());
    ASSERT_LT(health, boss->Attributes.size());
    EXPECT_FLOAT_EQ(boss->EquipmentAttributeValues().at(health), 50.0f);
    // The model shows the chest skin beside the worn head and weapon, then the two trinkets.
    std::vector<int> shown;
    for (const InventoryItem& item : boss->GetModelEquipsToDisplay(true)) shown.push_back(item.Equipment->Id);
    EXPECT_EQ(shown, (std::vector<int>{10, 13, 11, 12, 12}));
}

TEST_F(BossRecordEquipmentTest, PiecesTheCatalogueCannotPlaceAreKeptAndLogged) {
    struct Case {
        const char* Name;
        bool WithCatalogue;
        int Id;
        const char* Logged;
        int Position;
        bool Defined;
    } cases[] = {
        {"unknown id", true, 999, "equip is null!", 0, false},
        {"slot without a position", true, 14, "Slot problem in item", 0, true},
        {"no catalogue", false, 10, "Item collection is null!", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (!c.WithCatalogue) Corvane::Util::Alias::Set<ItemCollectionAsset>(nullptr);
        POCO::BossModel model = Model();
        auto record = Record(c.Id, 77, 2);
        record->Minerals = std::vector<std::int32_t>{3};
        model.EquippedItems = std::vector<std::shared_ptr<POCO::Item>>{record};
        Platform::LogSink::Clear();
        const auto boss = Corvane::Players::BossModelExtensionMethods::GetBossInformation(model, false);
        EXPECT_TRUE(Platform::LogSink::Contains(c.Logged));
        ASSERT_EQ(boss->Equipments.Equips.size(), 1u) << "the player's piece is not dropped";
        const InventoryItem& kept = boss->Equipments.Equips[0];
        EXPECT_EQ(kept.InstanceId, 77);
        EXPECT_EQ(kept.UpgradeLevel, 2);
        EXPECT_EQ(kept.UsedMinerals, std::vector<int>{3});
        EXPECT_EQ(kept.Position, c.Position);
        EXPECT_EQ(kept.Equipment != nullptr, c.Defined);
    }
    // A record without lists wears nothing.
    Corvane::Util::Alias::Set<ItemCollectionAsset>(items);
    const auto bare = Corvane::Players::BossModelExtensionMethods::GetBossInformation(Model(), false);
    EXPECT_TRUE(bare->Equipments.Equips.empty());
    EXPECT_TRUE(bare->SkinEquipments.Equips.empty());
}

}  // namespace
}  // namespace ItemsTests

namespace ItemsTests {
namespace {

// A record's title id shows as the grade of the first configured title of that id; an id without one,
// or a grade the table does not name, shows as a quest monster.
TEST_F(BossRecordEquipmentTest, ARecordsTitleIdShowsAsTheGradeOfItsConfiguredTitle) {
    using Corvane::Configuration::BossTitle;
    playerAndBoss->TitleConfigs = {{7, BossTitle::QuestBoss}, {8, BossTitle::QuestEliteMonster}, {9, BossTitle::QuestMonster},
                                   {7, BossTitle::QuestMonster}, {10, static_cast<BossTitle>(5)}};
    struct Case {
        int TitleId;
        const char* Key;
    };
    for (const Case& c : {Case{7, "CharacterSelectionBaseTitleQuestBoss"}, Case{8, "CharacterSelectionBaseTitleQuestEliteMonster"},
                          Case{9, "CharacterSelectionBaseTitleQuestMonster"}, Case{3, "CharacterSelectionBaseTitleQuestMonster"},
                          Case{10, "CharacterSelectionBaseTitleQuestMonster"}}) {
        POCO::BossModel model = Model();
        model.TitleId = c.TitleId;
        const auto boss = Corvane::Players::BossModelExtensionMethods::GetBossInformation(model, false);
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(boss->Title, c.Key) << "title id " << c.TitleId;
    }
}

}  // namespace
}  // namespace ItemsTests
