/*
 * Tests drive an inventory panel through clicks, double clicks and simulated drags, then compare
 * cells, slots, warnings and outgoing requests with the player's model. Fixtures put pieces into
 * the model first and open the panel afterwards. An equip, switch, unequip or sale is recorded as
 * a server call, and the test itself delivers the answer or the refusal, so the state before and
 * after a reply can be checked apart. Stepping frames lets drops, fades and flights run. Tables of
 * rows rebuild the model and the panel for each case, so a row must leave nothing behind for the
 * next.
 */
#include "screens/lair/items/InventoryPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

#include "core/registry/ScopedSlot.h"
#include "items/FakeModelSource.h"
#include "items/equipment/IModelAssetSource.h"
#include "items/equipment/ModelEquipmentSwitcher.h"
#include "level/presentation/effects/CurrencyGFXUtil.h"
#include "meta/events/TimedEventUtil.h"
#include "screens/lair/items/BossPreviewModel.h"
#include "screens/lair/items/InventoryFilter.h"
#include "platform/ui/Widget.h"
#include "ui/UIDragDropUtils.h"
#include "screens/lair/items/ItemsFixture.h"

namespace LairTests {
namespace {

using Platform::UI::TouchDriver;

// Adds nothing to the shared fixture; the name of its own only groups the tests of the grid, the
// filters and the selection.
class InventoryPanelTest : public ItemsFixture {};

// The grid holds the open cells plus one further purchase of five, cut off at 40. With 0 upgrades
// 20 cells are open and 25 exist; with 3, 35 are open and 40 exist; with 4, all 40 are open, so no
// index reaches firstLocked and none may be locked.
TEST_F(InventoryPanelTest, TheGridShowsOnePurchaseOfLockedCellsUpToTheMaximum) {
    struct Row {
        int upgrades;
        int cells;
        int firstLocked;  // cells from here on are locked
    };
    // 20 base cells, 5 per purchase, at most 40.
    const Row rows[] = {{0, 25, 20}, {3, 40, 35}, {4, 40, 40}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.upgrades);
        // Set before the panel opens, because the cells counted below are the ones that this
        // opening lays out.
        player.DatabaseInventoryUpgrades = row.upgrades;
        OpenPanel();
        ASSERT_EQ(static_cast<int>(panel->ItemSlots().size()), row.cells);
        for (int i = 0; i < row.cells; ++i) EXPECT_EQ(panel->Cell(i)->Locked(), i >= row.firstLocked) << i;
        // Each row opens a panel of its own. The step lets the destruction go through before the
        // next row counts its cells.
        Platform::Object::Destroy(panel->GetGameObject());
        Step();
    }
}

// One piece per kind sits in cells 0, 1 and 2, so a cell's index tells which kind a filter let
// through. Cells without a matching piece must disappear too, which is why the whole grid is
// checked and not just these three.
TEST_F(InventoryPanelTest, FiltersShowOnlyCellsOfTheirSlotKind) {
    Store(Piece(1, EquipmentSlot::Shoulders), 1, 0);
    Store(Piece(2, EquipmentSlot::AnyFinger), 2, 1);
    Store(Piece(3, EquipmentSlot::Head), 3, 2);
    OpenPanel();
    struct Row {
        int filter;
        std::vector<int> shown;
    };
    // Filter 3 leaves the shoulders in cell 0, 7 the ring in cell 1 and 1 the helmet in cell 2.
    // Nothing stored matches filter 2, so that row expects an entirely hidden grid.
    const Row rows[] = {{3, {0}}, {7, {1}}, {1, {2}}, {2, {}}};
    for (const auto& row : rows) {
        panel->FilterItemList(row.filter, true);
        for (int i = 0; i < 25; ++i) {
            const bool expected = std::find(row.shown.begin(), row.shown.end(), i) != row.shown.end();
            EXPECT_EQ(panel->CellShown(i), expected) << "filter " << row.filter << " cell " << i;
        }
    }
    // Filter 0 takes the restriction away: empty and locked cells come back as well, not only
    // those holding a piece.
    panel->FilterItemList(0, true);
    for (int i = 0; i < 25; ++i) EXPECT_TRUE(panel->CellShown(i));
    // A selected cell that a filter hides is deselected.
    panel->ItemClicked(panel->Cell(0));
    ASSERT_EQ(panel->SelectedItem(), panel->Cell(0));
    // Cell 0 holds the shoulders, which the ring filter hides, so the selection made just before
    // has to go with it.
    panel->FilterItemList(7, true);
    EXPECT_EQ(panel->SelectedItem(), nullptr);
    EXPECT_EQ(panel->LastFilterSlot(), EquipmentSlot::AnyFinger);
}

// The filter buttons under the holder take the look of the filter applied: the first selected as the
// screen is made, the tapped one afterwards; a button's click filters the open screen; the buttons by
// slot kind give their places, the rings' for a kind without a button of its own.
TEST_F(InventoryPanelTest, TheFilterButtonsFilterTheGridAndShowWhichFilterIsApplied) {
    Store(Piece(1, EquipmentSlot::Shoulders), 1, 0);
    Store(Piece(2, EquipmentSlot::Head), 2, 1);
    // The holder and its buttons have to exist before the panel opens, since the test hands it no
    // list: it reads Filters() right after opening and expects all eight.
    filterHolder = Platform::GameObject::Create("Filters");
    std::vector<UI::UIPassiveButtonEnhanced*> buttons;
    std::vector<Lair::Items::InventoryFilter*> filters;
    for (int i = 0; i < 8; ++i) {
        auto* go = Platform::GameObject::Create("Filter" + std::to_string(i));
        go->GetTransform().SetParent(&filterHolder->GetTransform(), false);
        // The position encodes the index: button 1 stands at x = 10 and button 7 at x = 70. The
        // lookups at the end of the test tell the buttons apart by these values.
        go->GetTransform().SetPosition(Platform::Vector3(10.0f * static_cast<float>(i), 5.0f, 0.0f));
        // An inactive button is a filter all the same.
        if (i == 5) go->SetActive(false);
        buttons.push_back(go->AddComponent<UI::UIPassiveButtonEnhanced>());
        filters.push_back(go->AddComponent<Lair::Items::InventoryFilter>());
        filters.back()->FilterIndex = i;
    }
    OpenPanel();
    ASSERT_EQ(panel->Filters().size(), 8u);
    // No filter has been clicked yet. Opening alone must mark button 0 and leave the other seven
    // unmarked, the inactive one included.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(buttons[static_cast<std::size_t>(i)]->IsSelected(), i == 0) << "made: button " << i;

    // The click goes to the filter component, not to the panel, so this also proves that a filter
    // finds the open panel by itself.
    filters[3]->OnClick();
    EXPECT_EQ(panel->LastFilterType(), 3);
    EXPECT_TRUE(panel->CellShown(0)) << "the shoulders";
    EXPECT_FALSE(panel->CellShown(1)) << "the helmet";
    for (int i = 0; i < 8; ++i) EXPECT_EQ(buttons[static_cast<std::size_t>(i)]->IsSelected(), i == 3) << "filtered: button " << i;
    filters[0]->OnClick();
    EXPECT_TRUE(panel->CellShown(1));
    EXPECT_TRUE(buttons[0]->IsSelected());

    // The panel's links by slot kind are assigned here by hand. The chest link stays unset on
    // purpose for the last expectation.
    panel->HelmetFilterButton = buttons[1];
    panel->AnyFingerFilterButton = buttons[7];
    EXPECT_EQ(panel->GetPositionOfFilterButton(EquipmentSlot::Head), Platform::Vector3(10.0f, 5.0f, 0.0f));
    // Ring02 is a single ring place while the button stands for any finger, so the answer is
    // button 7 at x = 70.
    EXPECT_EQ(panel->GetPositionOfFilterButton(EquipmentSlot::Ring02), Platform::Vector3(70.0f, 5.0f, 0.0f));
    EXPECT_EQ(panel->GetPositionOfFilterButton(EquipmentSlot::Chest), Platform::Vector3()) << "no chest button: the origin";
}

TEST_F(InventoryPanelTest, ClicksSelectDeselectAndShowThePrice) {
    // The last argument is the sale price, which the panel shows as the text 40 once the piece is
    // selected.
    Store(Piece(1, EquipmentSlot::Head, 1, 40), 1, 0);
    OpenPanel();
    panel->ItemClicked(panel->Cell(0));
    EXPECT_EQ(panel->SelectedItem(), panel->Cell(0));
    EXPECT_EQ(panel->SellValueText, "40");
    Step(13);  // the looks' 0.2 s
    EXPECT_EQ(panel->Cell(0)->Shows.OutterFrame, panel->Cell(0)->ItemOutterFrameSelectedColor);
    // The head slot the helmet would replace is marked too.
    EXPECT_EQ(SlotOf(EquipmentSlot::Head)->Shows.OutterFrame, SlotOf(EquipmentSlot::Head)->ItemOutterFrameSelectedColor);
    // Clicking it again changes nothing; an empty open cell deselects.
    panel->ItemClicked(panel->Cell(0));
    EXPECT_EQ(panel->SelectedItem(), panel->Cell(0));
    // Cell 3 is open but holds nothing. Clicking it must clear the price to two dashes and put the
    // neutral title and description back, not just drop the selection.
    panel->ItemClicked(panel->Cell(3));
    EXPECT_EQ(panel->SelectedItem(), nullptr);
    EXPECT_EQ(panel->SellValueText, "--");
    EXPECT_EQ(panel->TitleText, "BossInventorySelect");
    EXPECT_EQ(panel->DescriptionText, "BossInventoryDescriptionNone");
}

// Equipping, switching and unequipping.
class EquipTest : public ItemsFixture {
protected:
    // Worn pieces keep a position of 1000 plus their slot's index, while stored ones keep their
    // cell's index. With at most 40 cells the two ranges cannot meet, so a position alone tells
    // whether a piece is worn.
    int Position(EquipmentSlot kind) const { return 1000 + SlotIndex(kind); }
};

// Where a piece ends up depends on its own kind first and on the drop surface second. Each row
// drags the piece from cell 0, checks the request, delivers the answer and then checks both the
// model and what the panel draws.
TEST_F(EquipTest, DropsGoToTheSlotTheTableNames) {
    struct Row {
        const char* name;
        EquipmentSlot itemSlot;
        EquipmentSlot dropOn;  // None: the drop spot
        std::vector<EquipmentSlot> worn;  // rings worn before, with item levels 10, 20, 30, 40 in order
        const char* action;
        EquipmentSlot target;
    };
    // A helmet goes to the head slot even when dropped on the chest. With four rings worn, a drop
    // on Ring03 replaces that ring, while the neutral spot replaces the one with the lowest item
    // level: levels are given in list order, so Ring02 has 10 and is chosen over Ring01 with 20.
    // With Ring01 and Ring03 worn, the first free place is Ring02.
    const Row rows[] = {
        {"helmet on the chest slot", EquipmentSlot::Head, EquipmentSlot::Chest, {}, "equip_item", EquipmentSlot::Head},
        {"ring on Ring03, all full", EquipmentSlot::AnyFinger, EquipmentSlot::Ring03,
         {EquipmentSlot::Ring01, EquipmentSlot::Ring02, EquipmentSlot::Ring03, EquipmentSlot::Ring04},
         "switch_equiped_item", EquipmentSlot::Ring03},
        {"ring on the drop spot, all full", EquipmentSlot::AnyFinger, EquipmentSlot::None,
         {EquipmentSlot::Ring02, EquipmentSlot::Ring01, EquipmentSlot::Ring03, EquipmentSlot::Ring04},
         "switch_equiped_item", EquipmentSlot::Ring02},
        {"ring with a free ring slot", EquipmentSlot::AnyFinger, EquipmentSlot::None,
         {EquipmentSlot::Ring01, EquipmentSlot::Ring03}, "equip_item", EquipmentSlot::Ring02},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Pieces and recorded calls outlive the panel of a row, so they are emptied here.
        // Otherwise the expected count of one call would fail from the second row on.
        player.Inventory.Items.clear();
        boss->Equipments.Equips.clear();
        server.ItemCalls.clear();
        auto* piece = Piece(500, row.itemSlot);
        Store(piece, 1, 0);
        int level = 10;
        int instance = 50;
        for (auto ring : row.worn) {
            // The id grows with the level, giving 610, 620, 630 and 640, so every worn ring has a
            // config id of its own and its level is not shared with another ring.
            auto* worn = Piece(600 + level, EquipmentSlot::AnyFinger);
            const_cast<EquipmentConfig*>(worn)->BaseItemLevel = level;
            Wear(worn, instance++, ring);
            level += 10;
        }
        OpenPanel();
        // The neutral surface is a bare object with a touch area and no item slot, so the drop
        // names no target and the panel must choose one.
        Platform::GameObject* surface = row.dropOn == EquipmentSlot::None ? Platform::GameObject::Create("DropSpot")
                                                                          : SlotOf(row.dropOn)->GetGameObject();
        if (row.dropOn == EquipmentSlot::None) surface->AddComponent<Platform::UI::TouchArea>();
        TouchDriver::Drag(panel->Cell(0)->GetGameObject(), surface);
        Step(2);
        // Exactly one call: one drag must not send both an equip and a switch.
        ASSERT_EQ(server.ItemCalls.size(), 1u);
        EXPECT_EQ(server.ItemCalls[0].Action, row.action);
        EXPECT_EQ(server.ItemCalls[0].BossId, 8);
        EXPECT_EQ(server.ItemCalls[0].Items[0].InstanceId, 1);
        EXPECT_EQ(server.ItemCalls[0].Items[0].Id, 500);
        // Nothing changes before the answer.
        EXPECT_NE(InInventory(1), nullptr);
        // Delivers the successful reply. The result tells whether a handler was still there to
        // take it, so a true here shows that the panel was waiting for this call.
        ASSERT_TRUE(server.ItemCalls[0].Answer());
        // Enough frames for the copies to land, since the slot and the cell are checked as drawn
        // and not only in the model.
        Step(30);
        ASSERT_NE(Worn(1), nullptr);
        EXPECT_EQ(Worn(1)->Position, Position(row.target));
        EXPECT_EQ(InInventory(1), nullptr);
        EXPECT_EQ(SlotOf(row.target)->Item()->InstanceId, 1);
        if (std::string(row.action) == "switch_equiped_item") {
            // The replaced ring takes the cell the new one came from.
            const int replaced = server.ItemCalls[0].OtherItems[0].InstanceId;
            ASSERT_NE(InInventory(replaced), nullptr);
            EXPECT_EQ(InInventory(replaced)->Position, 0);
            EXPECT_EQ(panel->Cell(0)->Item()->InstanceId, replaced);
        }
        Platform::Object::Destroy(panel->GetGameObject());
        Step();
    }
}

// Covers both ends of the search for a free cell: a drop on an occupied cell is redirected, and
// with no open cell left the action is dropped without a request.
TEST_F(EquipTest, UnequippingFindsTheSmallestFreeCellOrRefusesWhenFull) {
    auto* helmet = Piece(101, EquipmentSlot::Head);
    Wear(helmet, 7, EquipmentSlot::Head);
    Store(Piece(102, EquipmentSlot::Legs), 1, 0);
    Store(Piece(103, EquipmentSlot::Legs), 2, 1);
    OpenPanel();
    // Dropped on an occupied cell: it goes to the smallest free one.
    TouchDriver::Drag(SlotOf(EquipmentSlot::Head)->GetGameObject(), panel->Cell(1)->GetGameObject());
    Step(2);
    ASSERT_EQ(server.ItemCalls.size(), 1u);
    EXPECT_EQ(server.ItemCalls[0].Action, "unequip_item");
    ASSERT_TRUE(server.ItemCalls[0].Answer());
    Step(30);
    ASSERT_NE(InInventory(7), nullptr);
    // Cells 0 and 1 are taken by the leg pieces, so the search from the start ends at 2, although
    // the drop was on cell 1.
    EXPECT_EQ(InInventory(7)->Position, 2);
    EXPECT_EQ(Worn(7), nullptr);
    EXPECT_EQ(SlotOf(EquipmentSlot::Head)->Item(), nullptr);

    // With a full inventory a double click sends nothing.
    Wear(Piece(104, EquipmentSlot::Chest), 8, EquipmentSlot::Chest);
    // Together with the pieces in cells 0, 1 and 2 this fills all 20 open cells. The grid also
    // draws locked cells behind them, and those must not count as free.
    for (int i = 3; i < 20; ++i) Store(Piece(200 + i, EquipmentSlot::Legs), 100 + i, i);
    // The chest piece was put on in the model after the panel had opened, so the slots are drawn
    // again before the double click uses them.
    panel->UpdateEquippedItemsInterface();
    panel->ItemDoubleClicked(SlotOf(EquipmentSlot::Chest));
    Step(2);
    // The single call is the earlier unequip of the helmet; the refused one must not add a second.
    EXPECT_EQ(server.ItemCalls.size(), 1u);
    EXPECT_NE(Worn(8), nullptr);
}

// The panel handles one request at a time. While the helmet's answer is out, a repeat of the same
// double click, a double click on another piece and a drag must all be ignored, and the dragged
// piece must return.
TEST_F(EquipTest, ASecondActionBeforeTheAnswerSendsNothing) {
    Store(Piece(101, EquipmentSlot::Head), 1, 0);
    Store(Piece(102, EquipmentSlot::Chest), 2, 1);
    OpenPanel();
    panel->ItemDoubleClicked(panel->Cell(0));
    panel->ItemDoubleClicked(panel->Cell(0));
    panel->ItemDoubleClicked(panel->Cell(1));
    TouchDriver::Drag(panel->Cell(1)->GetGameObject(), SlotOf(EquipmentSlot::Chest)->GetGameObject());
    Step(30);
    ASSERT_EQ(server.ItemCalls.size(), 1u);
    // The dragged chest piece came back to its cell.
    EXPECT_EQ(panel->Cell(1)->Item()->InstanceId, 2);
    ASSERT_TRUE(server.ItemCalls[0].Answer());
    // No frame is stepped between the answer and this click, so the answer itself has to free the
    // panel; waiting for the flights to land would make this fail.
    panel->ItemDoubleClicked(panel->Cell(1));
    EXPECT_EQ(server.ItemCalls.size(), 2u);
}

// Two reasons for a refusal, tried in two ways: a piece of a class the boss does not have is
// dragged, and a piece of too high a level is double clicked. Both are turned down before anything
// reaches the server.
TEST_F(EquipTest, RefusedPiecesFlyBackWithTheirWarning) {
    // The helper hands out a const config, so the cast is needed to change the class for this
    // test.
    auto* wrongClass = const_cast<EquipmentConfig*>(Piece(101, EquipmentSlot::Head));
    wrongClass->Type.Class = Units::UnitClassNew::Mage;
    auto* tooHigh = Piece(102, EquipmentSlot::Chest, 5);
    Store(wrongClass, 1, 0);
    Store(tooHigh, 2, 1);
    OpenPanel();
    TouchDriver::Drag(panel->Cell(0)->GetGameObject(), SlotOf(EquipmentSlot::Head)->GetGameObject());
    Step(30);
    EXPECT_EQ(panel->LastWarning, "WarningInventoryCantEquip");
    EXPECT_EQ(panel->Cell(0)->Item()->InstanceId, 1);
    panel->ItemDoubleClicked(panel->Cell(1));
    Step(2);
    // Checked once at the end for both attempts, as neither the drag nor the double click may have
    // left a call.
    EXPECT_TRUE(server.ItemCalls.empty());
    EXPECT_NE(InInventory(2), nullptr);
}

// The rule concerns the outfit that would result, not the slot alone: an exchange is allowed if it
// takes the worn skill trinket off, and refused if it would leave two on the boss.
TEST_F(EquipTest, ABossWearsOneSkillTrinketAndASecondGoesOnOnlyInTheWornOnesPlace) {
    // Trinkets 700 and 701 carry a skill in the catalogue; 710 and 711 are plain rings.
    skills->TrinketSkillInfos.emplace_back(90, 700, "Chain", "ChainDesc", Units::BossClass::Warrior, "chain", 0.1f);
    skills->TrinketSkillInfos.emplace_back(91, 701, "Shield", "ShieldDesc", Units::BossClass::Warrior, "shield", 0.1f);
    struct Row {
        const char* name;
        int dragged;                                       // the ring in cell 0
        std::vector<std::pair<int, EquipmentSlot>> worn;  // ring id and slot
        EquipmentSlot dropOn;                              // None: the drop spot
        const char* action;                                // "": refused, nothing sent
    };
    // The third and fourth rows differ only in which ring gives way. Dropping 701 on the plain 710
    // would leave 700 worn beside it, so it is refused; dropping it on 700 itself leaves one skill
    // trinket, so it is sent as a switch. Plain rings are not limited by the worn trinket.
    const Row rows[] = {
        {"a second skill trinket on a free ring slot", 701, {{700, EquipmentSlot::Ring01}}, EquipmentSlot::Ring02, ""},
        {"a second skill trinket on the drop spot", 701, {{700, EquipmentSlot::Ring01}}, EquipmentSlot::None, ""},
        {"a second skill trinket on a plain ring", 701, {{700, EquipmentSlot::Ring01}, {710, EquipmentSlot::Ring02}},
         EquipmentSlot::Ring02, ""},
        {"a skill trinket exchanged for the worn one", 701, {{700, EquipmentSlot::Ring01}}, EquipmentSlot::Ring01,
         "switch_equiped_item"},
        {"a skill trinket beside plain rings", 700, {{710, EquipmentSlot::Ring01}}, EquipmentSlot::None, "equip_item"},
        {"a plain ring beside the skill trinket", 711, {{700, EquipmentSlot::Ring01}}, EquipmentSlot::None, "equip_item"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        player.Inventory.Items.clear();
        boss->Equipments.Equips.clear();
        server.ItemCalls.clear();
        Store(Piece(row.dragged, EquipmentSlot::AnyFinger), 1, 0);
        int instance = 50;
        for (const auto& [id, slot] : row.worn) Wear(Piece(id, EquipmentSlot::AnyFinger), instance++, slot);
        OpenPanel();
        // Cleared after opening, so that a warning read at the end of the row can only come from
        // this drag.
        panel->LastWarning.clear();
        Platform::GameObject* surface = row.dropOn == EquipmentSlot::None ? Platform::GameObject::Create("DropSpot")
                                                                          : SlotOf(row.dropOn)->GetGameObject();
        if (row.dropOn == EquipmentSlot::None) surface->AddComponent<Platform::UI::TouchArea>();
        TouchDriver::Drag(panel->Cell(0)->GetGameObject(), surface);
        // Long enough for a refused ring to fly home. In the accepted rows no answer is delivered,
        // as only the request matters here.
        Step(30);
        if (std::string(row.action).empty()) {
            EXPECT_TRUE(server.ItemCalls.empty());
            EXPECT_EQ(panel->LastWarning, "WarningEquipTrinketSkill");
            ASSERT_NE(panel->Cell(0)->Item(), nullptr);
            EXPECT_EQ(panel->Cell(0)->Item()->InstanceId, 1) << "the ring flew back to its cell";
        } else {
            ASSERT_EQ(server.ItemCalls.size(), 1u);
            EXPECT_EQ(server.ItemCalls[0].Action, row.action);
            EXPECT_EQ(server.ItemCalls[0].Items[0].Id, row.dragged);
            EXPECT_EQ(panel->LastWarning, "");
        }
        Platform::Object::Destroy(panel->GetGameObject());
        Step();
    }
}

// A refusal must undo everything the drag began: the flying copy goes, the piece shows in its old
// place, the model stays as it was and the panel accepts the next action.
TEST_F(EquipTest, ARefusedRequestGivesTheCopyBackAndFreesThePanel) {
    struct Row {
        const char* name;
        bool skinView;
        bool fromSlot;  // drag the worn helmet out, else the stored one in
        bool wearFirst;
        const char* action;
    };
    // The flags decide the action: a worn piece turns an equip into a switch, dragging out of the
    // slot makes it an unequip, and the skin view selects the skin variant. Names are compared
    // letter by letter; the gear switch is written with one p and the skin switch with two.
    const Row rows[] = {
        {"equip", false, false, false, "equip_item"},
        {"switch", false, false, true, "switch_equiped_item"},
        {"unequip", false, true, true, "unequip_item"},
        {"skin equip", true, false, false, "equip_item_skin"},
        {"skin switch", true, false, true, "switch_equipped_item_skin"},
        {"skin unequip", true, true, true, "unequip_item_skin"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        player.Inventory.Items.clear();
        boss->Equipments.Equips.clear();
        boss->SkinEquipments.Equips.clear();
        server.ItemCalls.clear();
        Store(Piece(101, EquipmentSlot::Head), 1, 0);
        if (row.wearFirst) {
            // Written straight into the list that the row's view uses, gear or skins, so it must
            // be there before the panel opens and draws the slots.
            InventoryItem worn = Owned(Piece(102, EquipmentSlot::Head), 2, 1000 + SlotIndex(EquipmentSlot::Head));
            (row.skinView ? boss->SkinEquipments : boss->Equipments).Equips.push_back(worn);
        }
        OpenPanel();
        if (row.skinView) panel->ToggleSkins();
        // Counted before the drag. A drag adds a copy that is itself an ItemSlot, so an equal
        // count afterwards shows that the copy was removed.
        const std::size_t cells = Platform::Object::FindObjectsOfType<ItemSlot>().size();
        // The casts bring the equipment slot and the inventory cell to one pointer type, which the
        // conditional expression needs.
        auto* from = row.fromSlot ? static_cast<ItemSlot*>(SlotOf(EquipmentSlot::Head)) : panel->Cell(0);
        auto* to = row.fromSlot ? panel->Cell(3) : static_cast<ItemSlot*>(SlotOf(EquipmentSlot::Head));
        // Remembered because the rows differ: instance 1 when dragging out of the cell, 2 when
        // dragging out of the slot.
        const int held = from->Item()->InstanceId;
        TouchDriver::Drag(from->GetGameObject(), to->GetGameObject());
        Step(2);
        ASSERT_EQ(server.ItemCalls.size(), 1u);
        EXPECT_EQ(server.ItemCalls[0].Action, row.action);
        // Delivers the refusal; like Answer, it returns true only if a handler was there to take
        // it.
        ASSERT_TRUE(server.ItemCalls[0].Failed());
        Step(30);
        // The copy flew home and is gone; nothing moved in the model.
        EXPECT_EQ(Platform::Object::FindObjectsOfType<ItemSlot>().size(), cells);
        ASSERT_NE(from->Item(), nullptr);
        EXPECT_EQ(from->Item()->InstanceId, held);
        EXPECT_NE(InInventory(1), nullptr);
        EXPECT_FALSE(panel->RequestInFlight());
        // The next action is sent.
        panel->ItemDoubleClicked(from);
        EXPECT_EQ(server.ItemCalls.size(), 2u);
        Platform::Object::Destroy(panel->GetGameObject());
        Step();
    }
}

// Once the panel object is destroyed its equip request has no receiver: both replies return false
// and the helmet stays in the inventory. A closed but living panel is a different case, shown by
// the sale that is settled after closing.
TEST_F(EquipTest, AnAnswerOrARefusalAfterTheScreenIsGoneReachesNothing) {
    Store(Piece(101, EquipmentSlot::Head), 1, 0);
    OpenPanel();
    TouchDriver::Drag(panel->Cell(0)->GetGameObject(), SlotOf(EquipmentSlot::Head)->GetGameObject());
    Step(2);
    ASSERT_EQ(server.ItemCalls.size(), 1u);
    Platform::Object::Destroy(panel->GetGameObject());
    Step();
    EXPECT_FALSE(server.ItemCalls[0].Answer());
    EXPECT_FALSE(server.ItemCalls[0].Failed());
    Step(30);
    EXPECT_NE(InInventory(1), nullptr);
}

// Two things overlap here: the helmet's equip waits for its answer while the chest piece is being
// dragged. A drag that ends nowhere must neither move its own piece nor disturb the answer that is
// still to come.
TEST_F(EquipTest, ADragThatEndsAwayFromASlotLeavesTheInventoryAsItWasWithAnAnswerInFlight) {
    struct Row {
        const char* name;
        // What happens between the drag's start and the finger's release.
        std::function<void()> meanwhile;
    };
    // Each row changes only what happens in mid-drag. Cells are numbered from 0, so the cell whose
    // index is the inventory size is the first locked one: with 20 open cells, cell 20.
    const Row rows[] = {
        {"released where it began", [] {}},
        {"dropped on a locked cell", [this] { TouchDriver::MoveTo(panel->Cell(player.InventorySize())->GetGameObject()); }},
        {"the screen closes under the finger",
         [this] {
             // The finger first rests on the chest slot, a valid target for this piece, so that
             // only the closing of the screen can explain why nothing is sent.
             TouchDriver::MoveTo(SlotOf(EquipmentSlot::Chest)->GetGameObject());
             panel->GetGameObject()->SetActive(false);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        player.Inventory.Items.clear();
        boss->Equipments.Equips.clear();
        server.ItemCalls.clear();
        Store(Piece(101, EquipmentSlot::Head), 1, 0);
        Store(Piece(102, EquipmentSlot::Chest), 2, 1);
        OpenPanel();
        // The helmet's equip is in flight while the finger drags the chest piece.
        TouchDriver::Drag(panel->Cell(0)->GetGameObject(), SlotOf(EquipmentSlot::Head)->GetGameObject());
        Step(2);
        ASSERT_EQ(server.ItemCalls.size(), 1u);
        TouchDriver::Press(panel->Cell(1)->GetGameObject());
        // The drag may begin although a request is out; being busy affects what a drop does, not
        // whether a piece can be lifted.
        ASSERT_TRUE(TouchDriver::BeginDrag());
        row.meanwhile();
        TouchDriver::Release();
        Step(30);
        // Counted before the answer is delivered, so the one call is the helmet's.
        EXPECT_EQ(server.ItemCalls.size(), 1u) << "the drag sent nothing";
        ASSERT_NE(InInventory(2), nullptr);
        EXPECT_EQ(InInventory(2)->Position, 1);
        ASSERT_TRUE(server.ItemCalls[0].Answer());
        Step(30);
        EXPECT_NE(Worn(1), nullptr) << "the answer in flight still lands";
        ASSERT_NE(InInventory(2), nullptr);
        EXPECT_EQ(InInventory(2)->Position, 1) << "the chest piece keeps its cell";
        // The row that switched the screen off has no drawn cells worth checking, so there only
        // the model is compared.
        if (panel->GetGameObject()->ActiveSelf()) {
            ASSERT_NE(panel->Cell(1)->Item(), nullptr);
            EXPECT_EQ(panel->Cell(1)->Item()->InstanceId, 2) << "and shows in it";
        }
        // The driver's finger state is shared between rows; resetting it keeps a press from one
        // row out of the next.
        TouchDriver::Reset();
        Platform::Object::Destroy(panel->GetGameObject());
        Step();
    }
}

// Here no other request is out, so a busy panel cannot be what stops the drop on the matching head
// slot: the closing alone has to cancel the drag.
TEST_F(EquipTest, ADragWhoseScreenClosesUnderTheFingerSendsNothing) {
    Store(Piece(101, EquipmentSlot::Head), 1, 0);
    OpenPanel();
    TouchDriver::Press(panel->Cell(0)->GetGameObject());
    ASSERT_TRUE(TouchDriver::BeginDrag());
    TouchDriver::MoveTo(SlotOf(EquipmentSlot::Head)->GetGameObject());
    panel->GetGameObject()->SetActive(false);
    TouchDriver::Release();
    Step(30);
    EXPECT_TRUE(server.ItemCalls.empty());
    ASSERT_NE(InInventory(1), nullptr);
    EXPECT_EQ(InInventory(1)->Position, 0);
    EXPECT_EQ(Worn(1), nullptr);
    // Reactivating the same object shows whether the cancelled drag left its cell empty; the piece
    // must be drawn there again without a new panel.
    panel->GetGameObject()->SetActive(true);
    Step();
    ASSERT_NE(panel->Cell(0)->Item(), nullptr) << "the cell shows its piece again";
    EXPECT_EQ(panel->Cell(0)->Item()->InstanceId, 1);
}

// The pieces' flights after an answer: each copy takes the size of the place it flies to.
class EquipFlightTest : public EquipTest {
protected:
    // The drag and drop helper is created after the base fixture is ready and before any test
    // opens a panel, so it is there when the first copy has to fly.
    void SetUp() override {
        EquipTest::SetUp();
        Platform::GameObject::Create("DragDrop")->AddComponent<UI::UIDragDropUtils>();
    }
    void Open() {
        OpenPanel();
        // Cells are 50 wide and slots 100, so a copy flying from a cell to a slot ends at scale
        // 100 / 50 = 2, and one flying back at 50 / 100 = 0.5. Only the first four cells get a
        // size, which covers the cells these tests use.
        for (int i = 0; i < 4; ++i) Sized(panel->Cell(i), 50);
        for (auto& ref : panel->EquipmentSlotsArray) Sized(ref.Get(), 100);
    }
    static void Sized(ItemSlot* slot, int size) {
        auto* widget = slot->GetGameObject()->AddComponent<Platform::UI::Widget>();
        widget->SetWidth(size);
        widget->SetHeight(size);
    }
    // The item copies in the air: cells that are neither inventory cells nor equipment slots.
    std::vector<ItemSlot*> Flying() const {
        std::vector<ItemSlot*> copies;
        // Found by elimination: all item slots in the scene are searched, and what belongs to
        // neither the grid nor the equipment is a copy. This needs a living panel, since its lists
        // are what the search compares with.
        for (auto* slot : Platform::Object::FindObjectsOfType<ItemSlot>()) {
            bool placed = false;
            for (const auto& c : panel->ItemSlots()) placed = placed || c.Get() == slot;
            for (const auto& e : panel->EquipmentSlotsArray) placed = placed || e.Get() == slot;
            if (!placed) copies.push_back(slot);
        }
        return copies;
    }
    // Steps until nothing flies; the scales each copy reached, smallest and largest first seen.
    std::vector<float> FlyOut() {
        std::vector<float> reached;
        std::map<int, float> last;
        // Runs a fixed 120 frames. Each reading replaces the earlier one of the same copy, so what
        // remains is its scale in the last frame before it vanished. A flight longer than that
        // would leave an unfinished scale.
        for (int frame = 0; frame < 120; ++frame) {
            for (auto* copy : Flying()) last[copy->GetInstanceID()] = copy->GetTransform()->LocalScale().x;
            Step();
        }
        for (const auto& [id, scale] : last) reached.push_back(scale);
        // The map is ordered by instance id, which says nothing about direction; sorting gives the
        // smallest scale first, as the rows list them.
        std::sort(reached.begin(), reached.end());
        return reached;
    }
};

TEST_F(EquipFlightTest, EachPieceFliesToItsPlaceTakingItsSize) {
    struct Row {
        const char* name;
        bool wearFirst;
        bool fromSlot;
        bool drag;
        std::vector<float> scales;  // the copies' last scales, smallest first
    };
    const Row rows[] = {
        {"equip dragged", false, false, true, {2.0f}},
        {"equip by double click", false, false, false, {2.0f}},
        {"switch by double click", true, false, false, {0.5f, 2.0f}},
        {"unequip dragged", true, true, true, {0.5f}},
        {"unequip by double click", true, true, false, {0.5f}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        player.Inventory.Items.clear();
        boss->Equipments.Equips.clear();
        server.ItemCalls.clear();
        // When the worn piece is to come off, nothing is stored, so all cells are free and a
        // double click must choose cell 0.
        if (!row.fromSlot) Store(Piece(101, EquipmentSlot::Head), 1, 0);
        if (row.wearFirst) Wear(Piece(102, EquipmentSlot::Head), 2, EquipmentSlot::Head);
        Open();
        ItemSlot* from = row.fromSlot ? static_cast<ItemSlot*>(SlotOf(EquipmentSlot::Head)) : panel->Cell(0);
        ItemSlot* to = row.fromSlot ? panel->Cell(2) : static_cast<ItemSlot*>(SlotOf(EquipmentSlot::Head));
        if (row.drag) {
            TouchDriver::Drag(from->GetGameObject(), to->GetGameObject());
            Step(2);
        } else {
            panel->ItemDoubleClicked(from);
        }
        ASSERT_EQ(server.ItemCalls.size(), 1u);
        ASSERT_TRUE(server.ItemCalls[0].Answer());
        const auto scales = FlyOut();
        ASSERT_EQ(scales.size(), row.scales.size());
        // The last reading is taken just before the copy lands, so it may fall a little short of
        // the final scale; the tolerance of 0.1 allows for that.
        for (std::size_t i = 0; i < scales.size(); ++i) EXPECT_NEAR(scales[i], row.scales[i], 0.1f) << i;
        EXPECT_TRUE(Flying().empty()) << "every copy is gone after its landing";
        // The cells are drawn from the model after the landings.
        if (row.fromSlot) {
            // The empty cell it was dropped on, or the smallest free one.
            auto* cell = panel->Cell(row.drag ? 2 : 0);
            ASSERT_NE(cell->Item(), nullptr);
            EXPECT_EQ(cell->Item()->InstanceId, 2);
            EXPECT_EQ(SlotOf(EquipmentSlot::Head)->Item(), nullptr);
        } else {
            ASSERT_NE(SlotOf(EquipmentSlot::Head)->Item(), nullptr);
            EXPECT_EQ(SlotOf(EquipmentSlot::Head)->Item()->InstanceId, 1);
            // After a switch the replaced helmet lies in cell 0; after a plain equip the cell is
            // empty. So the cell is filled exactly when a piece was worn first.
            EXPECT_EQ(panel->Cell(0)->Item() != nullptr, row.wearFirst);
        }
        // Open gives every slot a widget. The slots are destroyed along with the panel so that the
        // next row does not add a second widget to a slot already sized.
        for (auto& ref : panel->EquipmentSlotsArray) Platform::Object::Destroy(ref.Get()->GetGameObject());
        Platform::Object::Destroy(panel->GetGameObject());
        Step();
    }
}

// The model is changed when the answer arrives and the flights are only shown afterwards. Losing
// the screen in mid-flight must therefore cost nothing but the picture.
TEST_F(EquipFlightTest, FlightsOutlivingTheScreenLandWithoutReachingIt) {
    Store(Piece(101, EquipmentSlot::Head), 1, 0);
    Wear(Piece(102, EquipmentSlot::Head), 2, EquipmentSlot::Head);
    Open();
    panel->ItemDoubleClicked(panel->Cell(0));
    ASSERT_TRUE(server.ItemCalls[0].Answer());
    Step(3);
    // Makes sure that copies are really in the air after three frames; without this the rest could
    // pass with nothing left to outlive the screen.
    ASSERT_FALSE(Flying().empty());
    Platform::Object::Destroy(panel->GetGameObject());
    // Frames run on after the panel is gone, so that the remaining flights reach their end and any
    // call back into the panel would happen here.
    Step(60);
    EXPECT_EQ(Platform::Object::FindObjectsOfType<InventoryPanel>().size(), 0u);
    ASSERT_NE(Worn(1), nullptr) << "the model took the answer before the flights";
}

// Selling.
class SellTest : public ItemsFixture {
protected:
    // Instances 1, 2 and 3 lie in cells 0, 1 and 2 at prices of 10, 25 and 5, and the player owns
    // 100 gold. The totals in the tests follow from these: selling the first two pays 35 and ends
    // at 135.
    void SetUp() override {
        ItemsFixture::SetUp();
        Store(Piece(101, EquipmentSlot::Head, 1, 10), 1, 0);
        Store(Piece(102, EquipmentSlot::Legs, 1, 25), 2, 1);
        Store(Piece(103, EquipmentSlot::Legs, 1, 5), 3, 2);
        OpenPanel();
        player.SetSoftCurrency(100);
    }
};

// In selling mode a click picks a piece and a second click on it puts it back, so the total goes
// 35, 25 and then nothing. The confirm button is inactive whenever the list is empty, at the start
// as well as after the last piece is put back.
TEST_F(SellTest, TheTotalFollowsThePickedItems) {
    panel->SellItem();
    EXPECT_FALSE(panel->ConfirmButtonActive);
    panel->ItemClicked(panel->Cell(0));
    panel->ItemClicked(panel->Cell(1));
    EXPECT_EQ(panel->SellingTotal(), 35);
    EXPECT_EQ(panel->SellValueText, "35");
    EXPECT_TRUE(panel->Cell(0)->Shows.SellingIconShown);
    panel->ItemClicked(panel->Cell(0));
    EXPECT_EQ(panel->SellValueText, "25");
    Step(13);  // the sale mark fades out over 0.2 s before it hides
    EXPECT_FALSE(panel->Cell(0)->Shows.SellingIconShown);
    panel->ItemClicked(panel->Cell(1));
    EXPECT_FALSE(panel->ConfirmButtonActive);
    // An equipped item cannot be picked.
    panel->ItemClicked(SlotOf(EquipmentSlot::Head));
    EXPECT_EQ(panel->LastWarning, "CantSellEquippedItems");
}

// Follows a sale from the pick to the reply: the question can be cancelled without losing the
// list, only one request goes out however often the sale is confirmed, and gold and pieces change
// with the answer and not before.
TEST_F(SellTest, AConfirmedSaleSendsOnceAndMirrorsTheAnswer) {
    panel->ItemClicked(panel->Cell(0));
    panel->SellItem();  // starts with the selected item picked
    panel->ItemClicked(panel->Cell(1));
    panel->ConfirmSellingItems();
    ASSERT_EQ(popups.Open.size(), 1u);
    EXPECT_EQ(popups.Open[0].Title, "SellItemPopupTitle");
    // Cancelling the question keeps the mode and the list.
    popups.Answer(false);
    EXPECT_TRUE(panel->SellingItem());
    EXPECT_EQ(panel->SellingTotal(), 35);
    panel->ConfirmSellingItems();
    popups.Answer(true);
    // A second confirmation while the first request is unanswered. Whether or not it opens another
    // question, a yes must not lead to a second request.
    panel->ConfirmSellingItems();
    if (!popups.Open.empty()) popups.Answer(true);
    ASSERT_EQ(server.ItemCalls.size(), 1u);
    EXPECT_EQ(server.ItemCalls[0].Action, "sell_items_from_inventory");
    ASSERT_EQ(server.ItemCalls[0].Items.size(), 2u);
    // The pieces are sent in the order they were picked, beginning with the one selected before
    // the mode started.
    EXPECT_EQ(server.ItemCalls[0].Items[0].InstanceId, 1);
    EXPECT_EQ(server.ItemCalls[0].Items[1].InstanceId, 2);
    // Still the starting amount: the gold is added only once the server has answered.
    EXPECT_EQ(player.SoftCurrency(), 100);
    ASSERT_TRUE(server.ItemCalls[0].Answer());
    EXPECT_EQ(player.SoftCurrency(), 135);
    EXPECT_EQ(player.SoldItemsLifetime, 2);
    EXPECT_EQ(achievementChecks.Types, (std::vector<int>{0, 7})) << "those of the gold the sale paid, then the selling achievements once the pieces are gone";
    EXPECT_EQ(InInventory(1), nullptr);
    EXPECT_EQ(InInventory(2), nullptr);
    EXPECT_EQ(panel->Cell(0)->Item(), nullptr);
    EXPECT_EQ(panel->Cell(1)->Item(), nullptr);
    EXPECT_FALSE(panel->SellingItem());
}

// Unlike an equip whose screen was destroyed, a sale must be settled from the list that was sent,
// because cancelling empties the panel's own list. Instance 3 was never picked and has to stay.
TEST_F(SellTest, AnAnswerAfterCancelOrCloseStillSettlesTheItemsSent) {
    panel->SellItem();
    panel->ItemClicked(panel->Cell(0));
    panel->ItemClicked(panel->Cell(1));
    panel->ConfirmSellingItems();
    popups.Answer(true);
    ASSERT_EQ(server.ItemCalls.size(), 1u);
    panel->CancelSellingItems();
    panel->ClosePanel();
    Step(3);
    ASSERT_TRUE(server.ItemCalls[0].Answer());
    // The server sold both: their gold arrives and they leave the inventory.
    EXPECT_EQ(player.SoftCurrency(), 135);
    EXPECT_EQ(InInventory(1), nullptr);
    EXPECT_EQ(InInventory(2), nullptr);
    EXPECT_NE(InInventory(3), nullptr);
}

TEST_F(SellTest, TheGoldOfASaleFliesAboveTheSalesPopupReadBeforeItCloses) {
    using Corvane::Gameplay::Gfx::CurrencyGFXUtil;
    // The gold needs both ends, a source and a target, before it flies, so they are set before the
    // sale is answered.
    panel->SellingGoldGFXSource = Platform::GameObject::Create("SellingGoldSource");
    panel->SellingGoldGFXTarget = Platform::GameObject::Create("SellingGoldTarget");
    popups.BaseRenderQueue = 3400;
    panel->SellItem();
    panel->ItemClicked(panel->Cell(0));
    panel->ConfirmSellingItems();
    popups.Answer(true);
    ASSERT_EQ(server.ItemCalls.size(), 1u);
    // Confirming alone starts no gold; the answer below does.
    EXPECT_FALSE(CurrencyGFXUtil::isPlaying);
    ASSERT_TRUE(server.ItemCalls[0].Answer());
    EXPECT_TRUE(popups.Open.empty());
    // The popup's base of 3400 plus 20 gives 3420. The popup is closed by the time this is
    // checked, so the panel must have taken the base beforehand and kept the result.
    EXPECT_EQ(panel->GoldEffectRenderQueue, 3420) << "20 above the sale's popup, read before it closed";
    EXPECT_TRUE(CurrencyGFXUtil::isPlaying);
    Step(200);
    EXPECT_FALSE(CurrencyGFXUtil::isPlaying);
    // The effect's state is static and would carry over into later tests, so it is released here.
    CurrencyGFXUtil::Release();
}

// The sale's settlement runs on the job manager and waits for the gold's flight: a screen destroyed
// while the gold flies is not reached when it lands, and the sale it settled stays settled.
TEST_F(SellTest, APanelGoneWhileTheSalesGoldFliesIsNotReached) {
    using Corvane::Gameplay::Gfx::CurrencyGFXUtil;
    panel->SellingGoldGFXSource = Platform::GameObject::Create("SellingGoldSource");
    panel->SellingGoldGFXTarget = Platform::GameObject::Create("SellingGoldTarget");
    panel->SellItem();
    panel->ItemClicked(panel->Cell(1));
    panel->ConfirmSellingItems();
    popups.Answer(true);
    ASSERT_EQ(server.ItemCalls.size(), 1u);
    ASSERT_TRUE(server.ItemCalls[0].Answer());
    ASSERT_TRUE(CurrencyGFXUtil::isPlaying);
    Step(5);
    // Destroyed at once, five frames into the flight, so the remaining 200 frames run without any
    // panel. The fixture's pointer is cleared because it would otherwise point to the destroyed
    // object.
    Platform::Object::DestroyImmediate(panel->GetGameObject());
    panel = nullptr;
    Step(200);
    EXPECT_FALSE(CurrencyGFXUtil::isPlaying) << "the flight lands without its screen";
    // 100 plus the 25 of the piece in cell 1: the payment was booked with the answer and does not
    // depend on the flight's landing.
    EXPECT_EQ(player.SoftCurrency(), 125);
    EXPECT_EQ(InInventory(2), nullptr);
    EXPECT_EQ(player.SoldItemsLifetime, 1);
    CurrencyGFXUtil::Release();
}

// The counterpart of the gold tests: without a source and a target the sale still pays its 10, the
// effect is skipped and the render queue keeps -1, the value that marks it as never set.
TEST_F(SellTest, ASaleWithoutTheGoldsEndsPlaysNoGold) {
    using Corvane::Gameplay::Gfx::CurrencyGFXUtil;
    panel->SellItem();
    panel->ItemClicked(panel->Cell(0));
    panel->ConfirmSellingItems();
    popups.Answer(true);
    ASSERT_TRUE(server.ItemCalls[0].Answer());
    EXPECT_EQ(player.SoftCurrency(), 110);
    EXPECT_EQ(panel->GoldEffectRenderQueue, -1);
    EXPECT_FALSE(CurrencyGFXUtil::isPlaying);
}

TEST_F(SellTest, ClosingInSellingModeEndsItWithoutARequest) {
    panel->SellItem();
    panel->ItemClicked(panel->Cell(2));
    panel->ClosePanel();
    // The sale mark needs these frames to fade out before it counts as hidden; checking right
    // after closing would still find it.
    Step(13);
    EXPECT_FALSE(panel->SellingItem());
    EXPECT_FALSE(panel->Cell(2)->Shows.SellingIconShown);
    EXPECT_TRUE(server.ItemCalls.empty());
}

// The selling mode shows the selling column in place of the description column; its end, whichever
// ends it, brings the description back, as does a selection.
TEST_F(SellTest, TheSellingColumnStandsInPlaceOfTheDescriptionColumnWhileSelling) {
    Platform::GameObject* selling = Platform::GameObject::Create("SellingPanelHolder");
    Platform::GameObject* description = Platform::GameObject::Create("DescriptionPanelHolder");
    panel->SellingPanelHolder = selling;
    panel->DescriptionPanelHolder = description;
    // The holders are linked after the panel opened, so it is this call that has to switch them:
    // selling column on, description off.
    panel->SellItem();
    EXPECT_TRUE(selling->ActiveSelf());
    EXPECT_FALSE(description->ActiveSelf());
    EXPECT_TRUE(panel->SellingColumnShown);
    panel->ItemClicked(panel->Cell(0));
    panel->CancelSellingItems();
    EXPECT_FALSE(selling->ActiveSelf());
    EXPECT_TRUE(description->ActiveSelf());
    EXPECT_FALSE(panel->SellingColumnShown);
}

// While the panel is open a change of the timed event works the shown total out again; once it has
// closed, or is gone, the change reaches nothing.
TEST_F(SellTest, ATimedEventChangeReachesTheOpenPanelOnlyAndNeverAGoneOne) {
    panel->SellItem();
    panel->ItemClicked(panel->Cell(0));
    panel->ItemClicked(panel->Cell(1));
    // The marker text replaces the shown total, so seeing 35 again proves that the event made the
    // panel work it out anew.
    panel->SellValueText = "stale";
    Events::TimedEventUtil::OnEventChange.Call();
    EXPECT_EQ(panel->SellValueText, "35");
    panel->ClosePanel();
    Step(13);
    panel->SellValueText = "closed";
    Events::TimedEventUtil::OnEventChange.Call();
    EXPECT_EQ(panel->SellValueText, "closed") << "a closed panel does not listen";
    OpenPanel();
    // Destroyed while open and without ClosePanel, so the event's listener has to go with the
    // object; the call below would otherwise reach a panel that no longer exists.
    Platform::Object::Destroy(panel->GetGameObject());
    Step();
    Events::TimedEventUtil::OnEventChange.Call();
    EXPECT_EQ(Lair::Items::InventoryPanel::Instance(), nullptr);
}

}  // namespace
}  // namespace LairTests

namespace LairTests {
namespace {

// The screen's boss model and the lair's boss behind it; models arrive when the test delivers them.
class BossModelTest : public ItemsFixture {
protected:
    // The fake source is installed before any test opens a panel, so that model requests go to it
    // and wait until the test delivers them. That makes the time before a model arrives something
    // a test can examine.
    void SetUp() override {
        ItemsFixture::SetUp();
        // Over whatever the game installed, which comes back when the test ends.
        modelSlot.emplace(Units::Items::IModelAssetSource::Current, &models);
        placeholder = Platform::GameObject::Create("BossPlaceholder")->AddComponent<Lair::Items::BossPreviewModel>();
    }
    // Declared ahead of the fake source it points to. Members are destroyed in reverse order, so
    // on its own this slot would outlive the source; that is why TearDown empties it explicitly.
    std::optional<Corvane::Util::ScopedSlot<Corvane::Units::Items::IModelAssetSource*>> modelSlot;
    void TearDown() override {
        // Restores the previous source while the fake one still exists, and before the base
        // fixture is taken down.
        modelSlot.reset();
        ItemsFixture::TearDown();
    }
    // The lair's own boss, dressed by its switcher under the object tagged "BossDummy".
    Units::Items::ModelEquipmentSwitcher* LairBoss() {
        // Only the parent carries the tag; the switcher sits on its child. A test has to call this
        // before opening the panel if the first dressing is to find the lair's boss.
        auto* dummy = Platform::GameObject::Create("Stand");
        dummy->SetTag("BossDummy");
        auto* model = Platform::GameObject::Create("LairBoss");
        model->GetTransform().SetParent(&dummy->GetTransform());
        return model->AddComponent<Units::Items::ModelEquipmentSwitcher>();
    }
    std::vector<int> WearingIds() const {
        std::vector<int> ids;
        // An empty place counts as id 0, so it would show up in a comparison instead of being
        // skipped. Sorting makes the result independent of the order in which pieces are worn.
        for (const auto* piece : placeholder->Wearing()) ids.push_back(piece != nullptr ? piece->Id : 0);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Every child counts, so a second model spawned beside the first is noticed even if the
    // placeholder points to only one.
    int ModelsUnderPlaceholder() const { return static_cast<int>(placeholder->GetTransform()->ChildCount()); }

    ItemsTests::FakeModelSource models;
};

// Dressing and spawning are separate: the opening asks for one model, and later changes only
// replace the list of pieces it will wear. The test goes through view changes, an equip, an
// unequip and a reopening, and the number of spawns must stay at one.
TEST_F(BossModelTest, OneModelHoweverOftenItIsDressedBeforeItArrivesAndTheLastDressingWins) {
    Wear(Piece(101, EquipmentSlot::Head), 7, EquipmentSlot::Head);
    Store(Piece(102, EquipmentSlot::Chest), 1, 0);
    OpenPanel();
    // Already one although nothing has been delivered: the count rises with the request, not with
    // the arrival.
    EXPECT_EQ(placeholder->Spawns(), 1);
    EXPECT_EQ(placeholder->LayerName, "UI");
    EXPECT_EQ(placeholder->RenderQueue, 3060);
    EXPECT_EQ(WearingIds(), std::vector<int>({101}));
    // The skin view twice and an equip answered, all while the model is on its way.
    panel->ToggleSkins();
    // Two toggles bring the gear view back, so the equip that follows is one of gear and the
    // expected ids are gear ids.
    panel->ToggleSkins();
    panel->ItemDoubleClicked(panel->Cell(0));
    ASSERT_EQ(server.ItemCalls.size(), 1u);
    EXPECT_EQ(WearingIds(), std::vector<int>({101})) << "the model waits for the answer";
    ASSERT_TRUE(server.ItemCalls[0].Answer());
    Step(30);
    EXPECT_EQ(placeholder->Spawns(), 1) << "one spawn";
    EXPECT_EQ(WearingIds(), std::vector<int>({101, 102}));
    // Only now may the model arrive, and it must come up in the last outfit, with both pieces.
    models.DeliverUntilQuiet();
    Step(2);
    ASSERT_NE(placeholder->Model(), nullptr);
    EXPECT_EQ(ModelsUnderPlaceholder(), 1);
    // Once there it is dressed again, never replaced, also across openings.
    panel->ItemDoubleClicked(SlotOf(EquipmentSlot::Chest));
    // The unequip is the second call, so the latest one is answered rather than the first.
    ASSERT_TRUE(server.ItemCalls.back().Answer());
    Step(30);
    EXPECT_EQ(WearingIds(), std::vector<int>({101}));
    panel->ClosePanel();
    Step(30);
    // Reopens the same panel object, so the model under the placeholder can be kept; a rebuilt
    // panel would not show that.
    panel->OpenPanel();
    Step(30);
    models.DeliverUntilQuiet();
    Step(2);
    EXPECT_EQ(placeholder->Spawns(), 1);
    EXPECT_EQ(ModelsUnderPlaceholder(), 1);
}

// A skin covers the gear of its own slot only. With gear 101 and 103 and a skin for the head, the
// skin view shows 300001 and 103: the legs keep their gear until a skin for them is accepted.
TEST_F(BossModelTest, TheSkinViewDressesTheModelInSkinsOverTheGearAndARefusalChangesNothing) {
    Wear(Piece(101, EquipmentSlot::Head), 7, EquipmentSlot::Head);
    Wear(Piece(103, EquipmentSlot::Legs), 8, EquipmentSlot::Legs);
    boss->SkinEquipments.Equips.push_back(Owned(Piece(300001, EquipmentSlot::Head), 9, 1000));
    Store(Piece(300002, EquipmentSlot::Legs), 1, 0);
    OpenPanel();
    EXPECT_EQ(WearingIds(), std::vector<int>({101, 103}));
    panel->ToggleSkins();
    EXPECT_EQ(WearingIds(), std::vector<int>({103, 300001}));
    panel->ItemDoubleClicked(panel->Cell(0));
    ASSERT_EQ(server.ItemCalls.size(), 1u);
    EXPECT_EQ(server.ItemCalls[0].Action, "equip_item_skin");
    ASSERT_TRUE(server.ItemCalls[0].Failed());
    Step(30);
    // The refused skin must leave no trace, so the outfit is the one from before the double click.
    // The same click is then repeated and answered to show the difference.
    EXPECT_EQ(WearingIds(), std::vector<int>({103, 300001}));
    panel->ItemDoubleClicked(panel->Cell(0));
    ASSERT_TRUE(server.ItemCalls.back().Answer());
    Step(30);
    EXPECT_EQ(WearingIds(), std::vector<int>({300001, 300002}));
    // Back in the gear view the worn gear appears unchanged, although both of its slots are now
    // covered by skins.
    panel->ToggleSkins();
    EXPECT_EQ(WearingIds(), std::vector<int>({101, 103}));
}

// A model is kept only as long as the boss stays the same. A change of boss between two openings
// spawns a second one, and the single child at the end shows that the first was removed.
TEST_F(BossModelTest, AnotherBossGetsAModelOfItsOwn) {
    OpenPanel();
    models.DeliverUntilQuiet();
    Step(2);
    ASSERT_NE(placeholder->Model(), nullptr);
    panel->ClosePanel();
    Step(30);
    auto other = Boss(9, "Vex");
    player.Bosses.push_back(other);
    player.SetCurrentBoss(other);
    panel->OpenPanel();
    Step(30);
    EXPECT_EQ(placeholder->Spawns(), 2);
    models.DeliverUntilQuiet();
    Step(2);
    EXPECT_EQ(ModelsUnderPlaceholder(), 1);
}

// Closing the screen dresses the lair's boss only when its last dressing no longer matches the
// screen's view. Requests still waiting for their models serve as the sign that a dressing took
// place.
TEST_F(BossModelTest, ClosingDressesTheLairBossInItsSkinsWhenTheScreenLeftItOtherwise) {
    // A skin for the head makes the two views differ; with no skins there would be nothing to tell
    // them apart.
    boss->SkinEquipments.Equips.push_back(Owned(Piece(300001, EquipmentSlot::Head), 9, 1000));
    auto* lairBoss = LairBoss();
    // The first dressing only finds the lair's boss.
    OpenPanel();
    EXPECT_EQ(panel->BackgroundBossDresser(), lairBoss);
    // Finding the boss must not order any models, so the count is still zero before the first
    // close.
    EXPECT_EQ(lairBoss->OutstandingArrivals(), 0);
    struct Row {
        const char* name;
        bool toggle;
        bool dressed;
    };
    // The screen keeps its view between openings: gear, then skins after the toggle, then skins unchanged.
    const Row rows[] = {{"gear view", false, true}, {"toggled to skins", true, true}, {"skins, unchanged", false, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.toggle) panel->ToggleSkins();
        models.DeliverUntilQuiet();
        Step(2);
        // Deliveries have to be finished before the close, so that a count above zero afterwards
        // can only come from the closing itself.
        ASSERT_EQ(lairBoss->OutstandingArrivals(), 0);
        panel->ClosePanel();
        // Read right after the close, before a frame or a delivery could bring the count down
        // again.
        EXPECT_EQ(lairBoss->OutstandingArrivals() > 0, row.dressed);
        Step(30);
        // Delivers what the close asked for, so the next row starts with nothing outstanding.
        models.DeliverUntilQuiet();
        panel->OpenPanel();
        Step(30);
    }
}

}  // namespace
}  // namespace LairTests
