// The mode's inventory: the player's record turned into unequipped items and equipped slots, and the
// unequipped items' display order (badges first, then minions, formations and boxes in their orders).

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/registry/Alias.h"
#include "net/records/pvp/EquippedFormation.h"
#include "net/records/pvp/FormationCell.h"
#include "net/records/pvp/UpgradeBox.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/match/MultiplayerDataExtensions.h"
#include "pvp/match/MultiplayerInventory.h"
#include "pvp/match/MultiplayerUtils.h"
#include "player/handler/IMultiplayerRewards.h"
#include "net/records/pvp/ChestContent.h"
#include <string>

namespace {

using namespace Corvane::Multiplayer;
namespace Records = POCO::Multiplayer;
using Records::ClassType;

// The parameters are the identity and the keys that the display order sorts minions by: archetype,
// model, league and rarity.
std::shared_ptr<Records::Minion> MinionOf(int id, int archetype, int model, int league, Records::Rarity rarity) {
    auto minion = std::make_shared<Records::Minion>();
    minion->Id = id;
    minion->ArchetypeId = archetype;
    minion->ModelId = model;
    minion->League = league;
    minion->Rarity = rarity;
    return minion;
}
std::shared_ptr<Records::Formation> FormationOf(int id, int league, std::vector<Records::MinionArchetype> cells = {}) {
    auto formation = std::make_shared<Records::Formation>();
    formation->Id = id;
    formation->League = league;
    // The cell list is made even when no cells are given, so a formation has an empty list and not
    // a missing one.
    formation->Cells.emplace();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        auto cell = std::make_shared<Records::FormationCell>();
        // Cells are numbered by their place in the argument, so the n-th archetype belongs to cell
        // n, counted from 0.
        cell->Cell = static_cast<int>(i);
        cell->Archetype = cells[i];
        formation->Cells->push_back(cell);
    }
    return formation;
}

// The record is rebuilt for each test, and a test may change it before an inventory is made from
// it. Boxes name their configuration by id alone, so the catalogue has to be registered for them
// to be sorted by archetype and statistic.
class MultiplayerInventoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto boxes = std::make_shared<MultiplayerUpgradeBoxAsset>();
        const struct {
            int id;
            Records::ArchetypeIds archetype;
            Records::MinionStat stat;
        } configs[] = {{1, Records::ArchetypeIds::Tank, Records::MinionStat::HEALTH},
                       {2, Records::ArchetypeIds::Tank, Records::MinionStat::ATTACK},
                       {3, Records::ArchetypeIds::Archer, Records::MinionStat::SPEED},
                       {4, Records::ArchetypeIds::Tank, Records::MinionStat::CRITICAL}};
        for (const auto& c : configs) {
            Records::UpgradeBoxConfig box;
            box.UpgradeBoxConfigId = c.id;
            box.Archetype = c.archetype;
            box.MinionStat = c.stat;
            boxes->upgradeBoxesConfig.push_back(box);
        }
        Corvane::Util::Alias::Set<MultiplayerUpgradeBoxAsset>(boxes);
        data = std::make_shared<Records::MultiplayerData>();
        // Neighbours in the expected order differ by one key: minions 4 and 3 by rarity, 3 and 1
        // by league. Minion 2 stands apart by its archetype.
        data->Minions = std::vector{MinionOf(1, 2, 201, 1, Records::Rarity::Common), MinionOf(2, 1, 101, 1, Records::Rarity::Common),
                                    MinionOf(3, 2, 201, 3, Records::Rarity::Common), MinionOf(4, 2, 201, 3, Records::Rarity::Epic)};
        // The formation with id 0 has the highest league. It heads the formations when the list is
        // sorted directly, yet the conversion from the record never lists it.
        data->Formations = std::vector{FormationOf(10, 1), FormationOf(11, 4), FormationOf(0, 9)};
        data->UpgradeBoxes.emplace();
        // The configurations are given out of order, and 1 occurs twice, which makes a tie.
        for (int config : {1, 4, 3, 2, 1}) {
            auto box = std::make_shared<Records::UpgradeBox>();
            // The size is read before the box is added, so the ids run from 100 to 104.
            box->Id = 100 + static_cast<int>(data->UpgradeBoxes->size());
            box->UpgradeBoxConfigId = config;
            data->UpgradeBoxes->push_back(box);
        }
    }
    void TearDown() override {
        // The badge question is a static function. Left in place, it would give a badge to
        // formation 10 in the tests that follow.
        MultiplayerInventory::HasNewItemBadge = nullptr;
        Corvane::Util::Alias::Release();
    }
    std::shared_ptr<Records::MultiplayerData> data;
};

TEST_F(MultiplayerInventoryTest, UnbadgedItemsListMinionsThenFormationsThenBoxesInTheirOrders) {
    MultiplayerInventory inventory(data);
    // Inventory is read after Filter, which fills and sorts it; no value means that all kinds are
    // kept.
    inventory.Filter(std::nullopt);
    std::vector<std::pair<ClassType, int>> order;
    for (const InventoryItem& item : inventory.Inventory) order.emplace_back(item.Type, item.Id);
    // Boxes 100 and 104 share configuration 1, so no sort key separates them and they keep the
    // record's order.
    const std::vector<std::pair<ClassType, int>> expected{
        // Archetype ascending, then model, then league and rarity descending.
        {ClassType::MINION, 2}, {ClassType::MINION, 4}, {ClassType::MINION, 3}, {ClassType::MINION, 1},
        // The highest league first.
        {ClassType::FORMATION, 0}, {ClassType::FORMATION, 11}, {ClassType::FORMATION, 10},
        // The archer's box, then the tank's ATTACK box before its HEALTH boxes before the rest.
        {ClassType::UPGRADE, 102}, {ClassType::UPGRADE, 103}, {ClassType::UPGRADE, 100}, {ClassType::UPGRADE, 104}, {ClassType::UPGRADE, 101}};
    EXPECT_EQ(order, expected);
    // Four minions come first, so the first formation is at index 4.
    EXPECT_EQ(inventory.GetFirstFormationIndex(), 4);
}

TEST_F(MultiplayerInventoryTest, ABadgedFormationSortsBeforeAnUnbadgedMinion) {
    // The badge goes to the formation of the lowest league, which would otherwise come last of its
    // kind. To reach the front it has to pass the other formations and all the minions. Id and
    // type are tested together, because ids are counted per kind.
    MultiplayerInventory::HasNewItemBadge = [](int id, ClassType type) { return type == ClassType::FORMATION && id == 10; };
    MultiplayerInventory inventory(data);
    inventory.Filter(std::nullopt);
    ASSERT_FALSE(inventory.Inventory.empty());
    EXPECT_EQ(inventory.Inventory.front().Type, ClassType::FORMATION);
    EXPECT_EQ(inventory.Inventory.front().Id, 10);
}

TEST_F(MultiplayerInventoryTest, AFilterLeavesOnlyItsKind) {
    MultiplayerInventory inventory(data);
    inventory.Filter(MultiplayerFilter{InventortyFilterType::FORMATION, 0});
    EXPECT_EQ(inventory.Inventory.size(), 3u);
    // The second filter works on the full set and not on what the first one left, or no boxes
    // would be found.
    inventory.Filter(MultiplayerFilter{InventortyFilterType::UPGRADE, 0});
    EXPECT_EQ(inventory.Inventory.size(), 5u);
    // With boxes alone in the list there is no formation to point at, and the index is -1.
    EXPECT_EQ(inventory.GetFirstFormationIndex(), -1);
}

TEST_F(MultiplayerInventoryTest, TheRecordBecomesUnequippedItemsAndOneEntryPerCellOfEachEquippedSlot) {
    // Four cells to match the four asked for below. Each has a different archetype, so a
    // placeholder shows which cell it came from.
    data->Formations = std::vector{FormationOf(10, 1, {Records::MinionArchetype::TANK, Records::MinionArchetype::ARCHER,
                                                        Records::MinionArchetype::ANY, Records::MinionArchetype::MAGE}),
                                   FormationOf(11, 4), FormationOf(0, 9)};
    auto equipped = std::make_shared<Records::EquippedFormation>();
    equipped->SlotId = 0;
    equipped->FormationId = 10;
    auto first = std::make_shared<Records::MinionAtCell>();
    first->MinionId = 1;
    first->CellIndex = 0;
    auto missing = std::make_shared<Records::MinionAtCell>();
    // The record has no minion 99; the cell it claims asks for an ARCHER.
    missing->MinionId = 99;
    missing->CellIndex = 1;
    equipped->MinionAtCells = std::vector{first, missing};
    // A slot naming a formation the record lacks is left out rather than read past the list.
    auto stale = std::make_shared<Records::EquippedFormation>();
    stale->SlotId = 1;
    stale->FormationId = 77;
    data->EquippedFormations = std::vector{equipped, stale};
    // The numbers are the slots and the cells per formation.
    const auto inventory = MultiplayerInventory::GetMultiplayerMinions(data, 3, 4);
    ASSERT_NE(inventory, nullptr);
    ASSERT_TRUE(inventory->HasEquippedFormationAt(0));
    EXPECT_FALSE(inventory->HasEquippedFormationAt(1));
    const ItemFormation& slot = inventory->Equipped.at(0);
    // Two cells were named in the slot, but all four get an entry, so a position in Minions is
    // also a cell index.
    ASSERT_EQ(slot.Minions.size(), 4u);
    EXPECT_EQ(slot.Minions[0].Type, ClassType::MINION);
    EXPECT_EQ(slot.Minions[0].Id, 1);
    // A minion missing from the record leaves its cell a placeholder of the cell's archetype.
    EXPECT_EQ(slot.Minions[1].Type, ClassType::ARCHETYPE);
    // For a placeholder the id is an archetype and not a minion's id, so the type has to be
    // checked before the id is used.
    EXPECT_EQ(slot.Minions[1].Id, static_cast<int>(Records::MinionArchetype::ARCHER));
    EXPECT_EQ(slot.Minions[2].Id, -1) << "an empty ANY cell";
    // Placeholders do not count: of the four entries one is a minion.
    EXPECT_EQ(inventory->GetEquippedMinionsCountAt(0), 1);
    // Placed minions and equipped formations are not listed; a formation with id 0 never is.
    std::vector<int> listedFormations;
    for (const InventoryItem& item : inventory->Inventory) {
        if (item.Type == ClassType::MINION) {
            EXPECT_NE(item.Id, 1);
        }
        if (item.Type == ClassType::FORMATION) listedFormations.push_back(item.Id);
    }
    // Formation 10 is in use and the one with id 0 is left out, which leaves 11.
    EXPECT_EQ(listedFormations, (std::vector<int>{11}));
    // Going back to the record's form, the placeholders are dropped and the one placed minion
    // remains.
    EXPECT_EQ(inventory->ToMinionAtCells(0).size(), 1u);
    // No formation was equipped on slot 2; the answer is an empty list and not a failed lookup.
    EXPECT_TRUE(inventory->ToMinionAtCells(2).empty());
    EXPECT_EQ(MultiplayerInventory::GetMultiplayerMinions(nullptr, 3, 4), nullptr);
}

TEST_F(MultiplayerInventoryTest, ARecordWithoutEquippedFormationsListsEverythingAndEquipsNothing) {
    const auto inventory = MultiplayerInventory::GetMultiplayerMinions(data, 3, 4);
    ASSERT_NE(inventory, nullptr);
    EXPECT_TRUE(inventory->Equipped.empty());
    // The record also holds five boxes, but the total is 6: the conversion does not list them.
    EXPECT_EQ(inventory->Inventory.size(), 4u + 2u) << "every minion and every formation but the one with id 0";
}

// The equipped-team questions: the current slot's, and the ones over every slot, which a player whose
// only minions stand on another slot than the current one tells apart.
TEST_F(MultiplayerInventoryTest, TheEquippedQuestionsCountEverySlotAndTheCurrentSlotOnlyWhereTheyAskForIt) {
    struct Case {
        const char* name;
        // The position is the cell and a 0 leaves that cell empty. So {0} equips a formation
        // without minions, while an empty list equips nothing on this slot.
        std::vector<int> minionsOnSlot0;  // minion ids on the cells of slot 0 (its formation 10)
        std::vector<int> minionsOnSlot1;  // on slot 1 (formation 11); empty: no formation on slot 1
        bool slot1Equipped;
        int currentSlot;
        int total;
        bool inCurrent;
        bool any;
        bool formation;
    };
    // The fourth case separates the questions: minion 3 stands on slot 1 while slot 0 is current,
    // so the total is 1 and some minion is equipped, but none in the current formation. In the
    // fifth the total adds up both slots, 2 + 1 = 3.
    const Case cases[] = {
        {"nothing equipped", {}, {}, false, 0, 0, false, false, false},
        {"an empty formation on the current slot", {0}, {}, false, 0, 0, false, false, true},
        {"two on the current slot", {1, 2}, {}, false, 0, 2, true, true, true},
        {"one on another slot only", {0}, {3}, true, 0, 1, false, true, true},
        {"both slots, the other current", {1, 2}, {3}, true, 1, 3, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts a new list for each case; otherwise the formations of the case before would still
        // be equipped.
        data->EquippedFormations.emplace();
        data->CurrentFormationSlot = c.currentSlot;
        auto equip = [&](int slot, int formation, const std::vector<int>& minions) {
            auto equipped = std::make_shared<Records::EquippedFormation>();
            equipped->SlotId = slot;
            equipped->FormationId = formation;
            equipped->MinionAtCells.emplace();
            for (std::size_t cell = 0; cell < minions.size(); ++cell) {
                // An empty cell gets no entry at all, just as the record leaves it out, but the
                // index still moves on for the next one.
                if (minions[cell] == 0) continue;
                auto at = std::make_shared<Records::MinionAtCell>();
                at->MinionId = minions[cell];
                at->CellIndex = static_cast<int>(cell);
                equipped->MinionAtCells->push_back(at);
            }
            data->EquippedFormations->push_back(equipped);
        };
        // Formations with two ANY cells, matching the two cells per formation passed to the
        // conversion.
        data->Formations = std::vector{FormationOf(10, 1, {Records::MinionArchetype::ANY, Records::MinionArchetype::ANY}),
                                       FormationOf(11, 4, {Records::MinionArchetype::ANY, Records::MinionArchetype::ANY})};
        if (!c.minionsOnSlot0.empty()) equip(0, 10, c.minionsOnSlot0);
        if (c.slot1Equipped) equip(1, 11, c.minionsOnSlot1);
        const auto inventory = MultiplayerInventory::GetMultiplayerMinions(data, 3, 2);
        ASSERT_NE(inventory, nullptr);
        // This one and HaveAtLeastOneMinionEquipped look at every slot; the question between them
        // looks at the current slot.
        EXPECT_EQ(inventory->NumberOfEquippedMinion(), c.total);
        EXPECT_EQ(inventory->HaveAtLeastOneMinionInEquippedFormation(), c.inCurrent);
        EXPECT_EQ(inventory->HaveAtLeastOneMinionEquipped(), c.any);
        EXPECT_EQ(inventory->HaveFormationEquipped(), c.formation);
    }
}

TEST_F(MultiplayerInventoryTest, TheEquippedFormationIsTheCurrentSlotsEntryWhoseFormationTheRecordHolds) {
    auto entry = [](int slot, int formation) {
        auto equipped = std::make_shared<Records::EquippedFormation>();
        equipped->SlotId = slot;
        equipped->FormationId = formation;
        return equipped;
    };
    // On slot 1: first an entry naming a formation the record lacks, then a held one.
    const auto stale = entry(1, 77), held = entry(1, 11), other = entry(0, 10);
    data->EquippedFormations = std::vector{other, stale, held};
    data->CurrentFormationSlot = 1;
    // The stale entry comes first for the slot but is passed over, because its formation 77 is not
    // in the record. The result is a pointer to the record's own entry, so it lasts no longer than
    // the record holds it.
    EXPECT_EQ(MultiplayerUtils::GetEquippedFormation(*data), held.get());
    data->CurrentFormationSlot = 0;
    EXPECT_EQ(MultiplayerUtils::GetEquippedFormation(*data), other.get());
    data->CurrentFormationSlot = 2;
    // No entry names slot 2, and there is no falling back to another slot.
    EXPECT_EQ(MultiplayerUtils::GetEquippedFormation(*data), nullptr);
    data->EquippedFormations = std::vector{stale};
    data->CurrentFormationSlot = 1;
    // A slot whose single entry is stale counts as having no formation.
    EXPECT_EQ(MultiplayerUtils::GetEquippedFormation(*data), nullptr);
}

// A cell's entry joins its slot, or makes the slot with its formation's entry (the formation's place in
// the record's list), or is dropped for a formation the record lacks.
TEST_F(MultiplayerInventoryTest, ACellsEntryJoinsItsSlotOrMakesItWithItsFormationOrIsDroppedForAnUnknownFormation) {
    std::map<int, ItemFormation> equipped;
    // The values are id, index and type. The second has -1 for both numbers, the form an empty
    // cell takes.
    const InventoryItem first{1, 0, ClassType::MINION}, second{-1, -1, ClassType::ARCHETYPE};
    // Slot 2 is not in the map yet, so this call makes it, formation entry included, and then adds
    // the minion.
    MultiplayerDataExtensions::AddMinion(equipped, *data, 2, 11, first);
    ASSERT_EQ(equipped.size(), 1u);
    EXPECT_EQ(equipped.at(2).Formation.Id, 11);
    EXPECT_EQ(equipped.at(2).Formation.Index, 1) << "formation 11 is the record's second";
    EXPECT_EQ(equipped.at(2).Formation.Type, ClassType::FORMATION);
    // Formation 77 does not exist, but it is looked up just when a slot has to be made. Slot 2 is
    // there already, so the entry joins it.
    MultiplayerDataExtensions::AddMinion(equipped, *data, 2, 77, second);
    ASSERT_EQ(equipped.at(2).Minions.size(), 2u) << "a slot that exists takes the entry whatever formation is named";
    EXPECT_EQ(equipped.at(2).Minions[1].Type, ClassType::ARCHETYPE);
    // The same unknown formation with a slot that is not there: without a formation there is
    // nothing to make the slot from, and no half-filled slot is left behind.
    MultiplayerDataExtensions::AddMinion(equipped, *data, 0, 77, first);
    EXPECT_FALSE(equipped.contains(0)) << "no formation 77: the entry is dropped";

    // The conversion takes its slots and cells from the mode's configuration.
    auto config = std::make_shared<MultiplayerConfiguration>();
    // These two take the place of the numbers that the other tests pass by hand.
    config->MaxFormationSlots = 3;
    config->FormationCells = 2;
    Corvane::Util::Alias::Set<MultiplayerConfiguration>(config);
    auto slot = std::make_shared<Records::EquippedFormation>();
    slot->SlotId = 1;
    slot->FormationId = 10;
    data->EquippedFormations = std::vector{slot};
    const auto inventory = MultiplayerDataExtensions::GetMultiplayerMinions(data);
    ASSERT_NE(inventory, nullptr);
    ASSERT_TRUE(inventory->HasEquippedFormationAt(1));
    // Formation 10 has no cells of its own in this record, so the number of entries comes from the
    // configuration and not from the formation.
    EXPECT_EQ(inventory->Equipped.at(1).Minions.size(), 2u) << "one entry per configured cell";
    EXPECT_EQ(MultiplayerDataExtensions::GetMultiplayerMinions(nullptr), nullptr);
}

}  // namespace

namespace {

namespace Records = POCO::Multiplayer;

// What the mode's rewards were asked, in order.
class AskedRewards final : public Corvane::Players::IMultiplayerRewards {
public:
    // The coins are noted so that the test can tell which content arrived, not merely that one
    // did.
    void AddNewContent(const Records::ChestContent& content) override { asked.push_back("content " + std::to_string(content.Coins)); }
    void AddNewUpgradeBoxes(const std::vector<std::shared_ptr<Records::UpgradeBox>>& boxes) override {
        asked.push_back("boxes " + std::to_string(boxes.size()));
    }
    // The list is read without a check for a missing one; MultiplayerUtils does not pass a missing
    // list on.
    void AddMinions(const Wire::List<std::shared_ptr<Records::Minion>>& minions) override { asked.push_back("minions " + std::to_string(minions->size())); }
    void AddFormations(const Wire::List<std::shared_ptr<Records::Formation>>& formations) override {
        asked.push_back("formations " + std::to_string(formations->size()));
    }
    void ReoderInventory() override { asked.push_back("reorder"); }
    // This one is not noted, so a call to it would not show in asked.
    std::shared_ptr<Corvane::Multiplayer::MultiplayerInventory> GetMultiplayerMinions(const std::shared_ptr<Records::MultiplayerData>&) override {
        return nullptr;
    }
    std::vector<std::string> asked;
};

TEST(MultiplayerUtilsRewardsTest, NewRecordsGoToTheInstalledRewardsAndNoListNoContentOrNoRewardsAskNothing) {
    using Corvane::Multiplayer::MultiplayerUtils;
    AskedRewards rewards;
    // Current is a plain pointer to an object on this test's stack, so it has to be cleared before
    // the test ends.
    Corvane::Players::IMultiplayerRewards::Current = &rewards;
    auto content = std::make_shared<Records::ChestContent>();
    content->Coins = 7;
    // Two minions but one formation and one box, so the noted sizes are not all alike.
    MultiplayerUtils::AddMinions(std::vector<std::shared_ptr<Records::Minion>>{std::make_shared<Records::Minion>(), std::make_shared<Records::Minion>()});
    MultiplayerUtils::AddFormations(std::vector<std::shared_ptr<Records::Formation>>{std::make_shared<Records::Formation>()});
    MultiplayerUtils::AddNewUpgradeBoxes(std::vector<std::shared_ptr<Records::UpgradeBox>>{std::make_shared<Records::UpgradeBox>()});
    MultiplayerUtils::ReoderInventory();
    MultiplayerUtils::AddNewContent(content);
    // No list and no content: nothing happens.
    MultiplayerUtils::AddMinions(std::nullopt);
    MultiplayerUtils::AddFormations(std::nullopt);
    MultiplayerUtils::AddNewUpgradeBoxes(std::nullopt);
    MultiplayerUtils::AddNewContent(nullptr);
    // The five calls appear in the order they were made, and the four calls without a list or
    // content have left no trace between or after them.
    EXPECT_EQ(rewards.asked, (std::vector<std::string>{"minions 2", "formations 1", "boxes 1", "reorder", "content 7"}));

    Corvane::Players::IMultiplayerRewards::Current = nullptr;
    // The content is the one that was accepted above; what is missing now is the receiver.
    MultiplayerUtils::AddNewContent(content);
    MultiplayerUtils::ReoderInventory();
    EXPECT_EQ(rewards.asked.size(), 5u) << "without the mode's rewards nothing is asked";
}

}  // namespace
