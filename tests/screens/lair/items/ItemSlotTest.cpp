/*
 * Drives item cells through their public calls and through simulated drags, then checks what each
 * cell would draw, where its item ends up and which tooltip is live. The fixtures build on
 * ItemsFixture, which supplies the pieces, the panel and the recorded server calls. Looks, drag
 * flights and tooltips take time, so a test acts, advances time with Step and only then reads the
 * result. Inventory cells are addressed by small positions, while worn pieces sit at 1000 plus
 * their slot index.
 */
#include "screens/lair/items/ItemSlot.h"

#include <gtest/gtest.h>

#include "items/equipment/CraftedEquipment.h"
#include "items/equipment/EquipmentUtil.h"
#include "screens/lair/items/ItemsFixture.h"
#include "screens/lair/items/TooltipStage.h"
#include "core/registry/ScopedSlot.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "support/RecordingItemBadges.h"
#include "ui/UIDragDropUtils.h"

namespace LairTests {
namespace {

using Platform::UI::TouchDriver;

class ItemSlotTest : public ItemsFixture {
protected:
    // The bare cell belongs to no opened panel, so a test can set its fields first and call Awake
    // and Set itself, in the order it needs.
    ItemSlot* Cell(const std::string& name) { return DraggableCell(name)->AddComponent<ItemSlot>(); }
    // Past the looks' 0.2 s.
    static void Settle() { Step(13); }
};

TEST_F(ItemSlotTest, ACellShowsItsItemAsTheTableSays) {
    struct Row {
        const char* name;
        // Below -1 no item is built at all: the -2 rows leave the optional empty, and Set receives
        // nullptr.
        int rank;  // -1: an item without equipment
        Units::Items::ItemRarity rarity;
        int upgrade;
        bool locked;
        const char* frame;
        const char* icon;
        const char* rankSprite;  // nullptr: not checked
        float rankAlpha;
        const char* upgradeSprite;
        const char* element;
    };
    // The lock decides the icon of an empty cell, while its frame stays "Empty" either way. Rank 0
    // counts as no badge, with alpha 0, so its sprite doesn't matter; rank 3 needs both the sprite
    // and alpha 1.
    const Row rows[] = {
        {"locked empty cell", -2, {}, 0, true, "Empty", "Slot-Locked", nullptr, 0.0f, "Empty", "Empty"},
        {"open empty cell", -2, {}, 0, false, "Empty", " ", nullptr, 0.0f, "Empty", "Empty"},
        {"rank 0 piece", 0, Units::Items::ItemRarity::Common, 0, false, "Item-Quality-Common", "Icon100", nullptr, 0.0f,
         "Item-Upgrade-0", "Icon-Regular"},
        {"epic rank 3 piece", 3, Units::Items::ItemRarity::Epic, 2, false, "Item-Quality-Epic", "Icon100",
         "Rank-3-Icon", 1.0f, "Item-Upgrade-2", "Icon-Regular"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto* slot = Cell(row.name);
        std::optional<InventoryItem> item;
        if (row.rank >= -1) {
            // The item is built at position 0 but Set is given 4, so the later check on
            // Item()->Position shows that the cell's item carries the cell's position and not the
            // one it came with.
            item = Owned(Piece(100, EquipmentSlot::Head, row.rank, 10, row.rarity), 1, 0);
            item->UpgradeLevel = row.upgrade;
        }
        slot->Set(4, item ? &*item : nullptr, row.locked, -1);
        EXPECT_EQ(slot->Shows.Frame, row.frame);
        EXPECT_EQ(slot->Shows.Icon, row.icon);
        if (row.rankSprite != nullptr) {
            EXPECT_EQ(slot->Shows.Rank, row.rankSprite);
        }
        EXPECT_EQ(slot->Shows.RankAlpha, row.rankAlpha);
        EXPECT_EQ(slot->Shows.Upgrade, row.upgradeSprite);
        EXPECT_EQ(slot->Shows.Element, row.element);
        EXPECT_EQ(slot->SlotPosition(), 4);
        if (item) {
            EXPECT_EQ(slot->Item()->Position, 4);
        }
    }
}

TEST_F(ItemSlotTest, ACellPointsItsNewItemBadgeAtItsPositionEmptyOrNot) {
    TestSupport::RecordingItemBadges badges;
    // Declared after the recorder, so it is destroyed before it. Swapping the two would let the
    // recorder go while the slot still refers to it.
    Corvane::Util::ScopedSlot slot{Players::IItemBadges::Current, static_cast<Players::IItemBadges*>(&badges)};
    auto* cell = Cell("Cell");
    auto* badge = Platform::GameObject::Create("Badge");
    badge->GetTransform().SetParent(&cell->GetGameObject()->GetTransform());
    // The badge has to be assigned before Set, since Set is what points it at a position.
    cell->Notification = badge;
    const InventoryItem item = Owned(Piece(100, EquipmentSlot::Head, 1, 10), 1, 0);
    cell->Set(7, &item, false, -1);
    cell->Set(8, nullptr, false, -1);
    using Shown = std::vector<std::pair<Platform::GameObject*, int>>;
    // Compares the whole list, so both order and count matter: one entry for the filled cell at 7
    // and one for the empty cell at 8, with the same badge object in each.
    EXPECT_EQ(badges.InventoryShown, (Shown{{badge, 7}, {badge, 8}}));
    auto* plain = Cell("Plain");
    plain->Set(9, &item, false, -1);
    EXPECT_EQ(badges.InventoryShown.size(), 2u) << "a cell without a badge points none";
}

TEST_F(ItemSlotTest, ALockedCellHalvesItsFrameColourAlphaIncluded) {
    auto* slot = Cell("Locked");
    // Set before Awake, because this is the colour the cell works from afterwards. Locking takes
    // (0.8, 0.6, 0.4, 1.0) to (0.4, 0.3, 0.2, 0.5), and unlocking brings the full alpha back.
    slot->Shows.OutterFrame = Platform::Color(0.8f, 0.6f, 0.4f, 1.0f);
    slot->Awake();
    slot->Set(25, nullptr, true, -1);
    Settle();
    EXPECT_FLOAT_EQ(slot->Shows.OutterFrame.r, 0.4f);
    EXPECT_FLOAT_EQ(slot->Shows.OutterFrame.g, 0.3f);
    EXPECT_FLOAT_EQ(slot->Shows.OutterFrame.b, 0.2f);
    EXPECT_FLOAT_EQ(slot->Shows.OutterFrame.a, 0.5f);
    slot->Set(25, nullptr, false, -1);
    Settle();
    EXPECT_FLOAT_EQ(slot->Shows.OutterFrame.a, 1.0f);
}

TEST_F(ItemSlotTest, AnItemWithoutEquipmentHidesTheRankBadgeOfTheItemBefore) {
    auto* slot = Cell("Reused");
    auto ranked = Owned(Piece(100, EquipmentSlot::Head, 3), 1, 0);
    slot->Set(0, &ranked, false, -1);
    // An assertion that stops the test: if the rank had never been shown, the zero alpha checked
    // at the end would prove nothing about clearing it.
    ASSERT_EQ(slot->Shows.RankAlpha, 1.0f);
    // Only Object is filled in and Equipment is left as constructed, which is what makes this an
    // item without equipment. The same cell is used again, so anything the ranked piece left
    // behind would show.
    InventoryItem plain;
    plain.Object = Piece(250000, EquipmentSlot::None);
    plain.InstanceId = 2;
    slot->Set(0, &plain, false, -1);
    EXPECT_EQ(slot->Shows.RankAlpha, 0.0f);
}

TEST_F(ItemSlotTest, EmptyEquipmentSlotsShowTheirKind) {
    const std::pair<EquipmentSlot, const char*> rows[] = {
        {EquipmentSlot::Ring02, "AnyFinger"}, {EquipmentSlot::Ring04, "AnyFinger"}, {EquipmentSlot::Weapon, "Weapon"},
        {EquipmentSlot::Head, "Head"},        {EquipmentSlot::Shoulders, "Shoulders"}};
    for (const auto& [kind, icon] : rows) {
        auto* slot = DraggableCell("Equip")->AddComponent<EquipSlot>();
        // Kind alone has to pick the icon: position 1000 and the Head piece are the same in each
        // row, yet the expected icon differs. The ring kinds share "AnyFinger".
        slot->Kind = kind;
        auto ranked = Owned(Piece(100, EquipmentSlot::Head, 3), 1, 1000);
        // Filled first so that the emptying Set has a frame, an icon and a rank to take away.
        slot->Set(1000, &ranked, false, -1);
        slot->Set(1000, nullptr, false, -1);
        EXPECT_EQ(slot->Shows.Icon, icon);
        EXPECT_EQ(slot->Shows.Frame, "Empty");
        EXPECT_EQ(slot->Shows.RankAlpha, 0.0f) << icon;
    }
}

// Every colour and the sale mark's alpha change over 0.2 s, easing in and out on a sine: a quarter
// of the way through they are (1 - cos(pi/4)) / 2 of the way, halfway half. A look given again kills
// the running one; the sale mark hides only once it has faded out.
TEST_F(ItemSlotTest, SaleAndSelectionLooksChangeOverAFifthOfASecondEasedInAndOut) {
    using Platform::Color;
    auto* slot = Cell("Looks");
    // Black is chosen so that the red channel reads directly as progress: going from 0 to 1, it
    // equals the eased fraction at any moment.
    slot->Shows.OutterFrame = Color(0.0f, 0.0f, 0.0f, 1.0f);
    slot->Awake();
    slot->ItemOutterFrameSellingColor = Color(1.0f, 0.0f, 0.0f, 1.0f);
    slot->ItemSellingColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    slot->MarkAsItemToBeSold();
    EXPECT_TRUE(slot->Shows.SellingIconShown);
    EXPECT_FLOAT_EQ(slot->Shows.SellingIconAlpha, 0.0f) << "not at once";
    // 0.05 s of 0.2 s is a quarter of the way, and (1 - cos(pi/4)) / 2 = 0.1464466. A linear
    // change would give 0.25 here.
    Step(1, 0.05f);
    EXPECT_NEAR(slot->Shows.SellingIconAlpha, 0.1464466f, 1e-4f);
    EXPECT_NEAR(slot->Shows.OutterFrame.r, 0.1464466f, 1e-4f);
    Step(1, 0.05f);
    EXPECT_NEAR(slot->Shows.SellingIconAlpha, 0.5f, 1e-4f);
    // Icon and frame start white, so halfway to 0.5 they stand at 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(slot->Shows.IconColor.r, 0.75f, 1e-4f);
    EXPECT_NEAR(slot->Shows.FrameColor.g, 0.75f, 1e-4f);
    Step(1, 0.1f);
    EXPECT_FLOAT_EQ(slot->Shows.SellingIconAlpha, 1.0f);
    EXPECT_EQ(slot->Shows.IconColor, slot->ItemSellingColor);
    EXPECT_EQ(slot->Shows.FrameColor, slot->ItemSellingColor);
    EXPECT_EQ(slot->Shows.OutterFrame, slot->ItemOutterFrameSellingColor);

    slot->UnmarkAsItemToBeSold();
    Step(1, 0.1f);
    EXPECT_TRUE(slot->Shows.SellingIconShown) << "shown while it fades";
    EXPECT_NEAR(slot->Shows.SellingIconAlpha, 0.5f, 1e-4f);
    // Marked again halfway: the fade is killed, and the mark stays once the fade would have ended.
    slot->MarkAsItemToBeSold();
    // Runs well past the 0.1 s the killed fade had left, so an end step of that fade would have
    // hidden the mark by now.
    Settle();
    EXPECT_TRUE(slot->Shows.SellingIconShown);
    EXPECT_FLOAT_EQ(slot->Shows.SellingIconAlpha, 1.0f);
    slot->UnmarkAsItemToBeSold();
    Settle();
    EXPECT_FALSE(slot->Shows.SellingIconShown);
    EXPECT_FLOAT_EQ(slot->Shows.SellingIconAlpha, 0.0f);
    // Unmarking returns the icon to white and the outer frame to the colour it had at Awake, not
    // to the colours it was fading from.
    EXPECT_EQ(slot->Shows.IconColor, Color::white);
    EXPECT_EQ(slot->Shows.OutterFrame, Color(0.0f, 0.0f, 0.0f, 1.0f));

    slot->MarkAsSelectedItem();
    Step(1, 0.1f);
    // The frame is back at black, so halfway its red is exactly half the selected colour's red.
    EXPECT_NEAR(slot->Shows.OutterFrame.r, slot->ItemOutterFrameSelectedColor.r * 0.5f, 1e-4f);
    Settle();
    EXPECT_EQ(slot->Shows.OutterFrame, slot->ItemOutterFrameSelectedColor);
    slot->SetAsBackground(true);
    EXPECT_FALSE(slot->Shows.FrameShown);
    EXPECT_FLOAT_EQ(slot->Shows.ItemAlpha, 0.25f) << "the background look is at once";
}

// A cell destroyed while its looks change is never reached by them.
TEST_F(ItemSlotTest, ACellDestroyedWhileItsLooksChangeIsNeverReached) {
    auto* slot = Cell("Gone");
    slot->Awake();
    slot->MarkAsItemToBeSold();
    Step(1, 0.05f);
    slot->UnmarkAsItemToBeSold();
    Step(1, 0.05f);
    // The unmark look still has 0.15 s to run when the object goes. Settle steps beyond that, and
    // the count of active tweens must then be zero.
    Platform::Object::Destroy(slot->GetGameObject());
    Settle();
    EXPECT_EQ(Platform::Tweening::Tweens::ActiveCount(), 0u);
}

// Drags between inventory cells move items in memory only.
class ItemSlotDragTest : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        helmet = Piece(101, EquipmentSlot::Head);
        boots = Piece(102, EquipmentSlot::Legs);
        Store(helmet, 1, 0);
        Store(boots, 2, 1);
        // Opened last, so the panel comes up with both pieces already stored: instance 1, the
        // helmet, in cell 0 and instance 2, the boots, in cell 1.
        OpenPanel();
    }
    const EquipmentConfig* helmet = nullptr;
    const EquipmentConfig* boots = nullptr;
};

// The drags build on each other: the helmet goes from 0 to 5 to 1, and the boots from 1 to 5 when
// the helmet takes their cell. InInventory looks up by instance id, so the stored position and the
// cell's own item are checked separately.
TEST_F(ItemSlotDragTest, DragsBetweenCellsMoveOrSwapAndSendNothing) {
    // Onto an empty cell: the helmet moves.
    TouchDriver::Drag(panel->Cell(0)->GetGameObject(), panel->Cell(5)->GetGameObject());
    // Gives the dragged clone time to fly and land; the move takes effect on landing, not on
    // release.
    Step(30);
    EXPECT_EQ(InInventory(1)->Position, 5);
    EXPECT_EQ(panel->Cell(5)->Item()->InstanceId, 1);
    EXPECT_EQ(panel->Cell(0)->Item(), nullptr);
    // Onto an occupied cell: the two change places.
    TouchDriver::Drag(panel->Cell(5)->GetGameObject(), panel->Cell(1)->GetGameObject());
    Step(30);
    EXPECT_EQ(InInventory(1)->Position, 1);
    EXPECT_EQ(InInventory(2)->Position, 5);
    EXPECT_EQ(panel->Cell(1)->Item()->InstanceId, 1);
    EXPECT_EQ(panel->Cell(5)->Item()->InstanceId, 2);
    // Onto a locked cell: it flies back.
    TouchDriver::Drag(panel->Cell(1)->GetGameObject(), panel->Cell(22)->GetGameObject());
    Step(30);
    EXPECT_EQ(InInventory(1)->Position, 1);
    EXPECT_EQ(panel->Cell(1)->Item()->InstanceId, 1);
    EXPECT_EQ(panel->Cell(22)->Item(), nullptr);
    EXPECT_TRUE(server.ItemCalls.empty());
}

TEST_F(ItemSlotDragTest, RingsChangeRingSlotsOnTheClientAndOtherPiecesReturn) {
    auto* ringA = Piece(201, EquipmentSlot::AnyFinger);
    auto* ringB = Piece(202, EquipmentSlot::AnyFinger);
    Wear(ringA, 11, EquipmentSlot::Ring01);
    Wear(ringB, 12, EquipmentSlot::Ring03);
    Wear(helmet, 13, EquipmentSlot::Head);
    // The panel was already opened in SetUp, so pieces worn since then appear in its slots only
    // after this refresh.
    panel->UpdateEquippedItemsInterface();
    TouchDriver::Drag(SlotOf(EquipmentSlot::Ring01)->GetGameObject(), SlotOf(EquipmentSlot::Ring03)->GetGameObject());
    Step(30);
    EXPECT_EQ(SlotOf(EquipmentSlot::Ring03)->Item()->InstanceId, 11);
    EXPECT_EQ(SlotOf(EquipmentSlot::Ring01)->Item()->InstanceId, 12);
    EXPECT_EQ(Worn(11)->Position, 1000 + SlotIndex(EquipmentSlot::Ring03));
    EXPECT_EQ(Worn(12)->Position, 1000 + SlotIndex(EquipmentSlot::Ring01));
    // Head and Chest take different kinds, so the helmet returns to its slot. The two ring slots
    // above could swap because an AnyFinger piece fits either.
    TouchDriver::Drag(SlotOf(EquipmentSlot::Head)->GetGameObject(), SlotOf(EquipmentSlot::Chest)->GetGameObject());
    Step(30);
    EXPECT_EQ(SlotOf(EquipmentSlot::Head)->Item()->InstanceId, 13);
    EXPECT_EQ(SlotOf(EquipmentSlot::Chest)->Item(), nullptr);
    EXPECT_TRUE(server.ItemCalls.empty());
}

TEST_F(ItemSlotDragTest, NoCellDragsInSellingMode) {
    panel->SellItem();
    TouchDriver::Drag(panel->Cell(0)->GetGameObject(), panel->Cell(5)->GetGameObject());
    Step(30);
    EXPECT_EQ(InInventory(1)->Position, 0);
    EXPECT_EQ(panel->Cell(0)->Item()->InstanceId, 1);
}

TEST_F(ItemSlotDragTest, CellsDestroyedWhileTheCloneFliesAreNeverReached) {
    auto* utilsObject = Platform::GameObject::Create("DragUtils");
    utilsObject->AddComponent<UI::UIDragDropUtils>();
    // The landing waits for the flight; the cells go meanwhile.
    TouchDriver::Drag(panel->Cell(0)->GetGameObject(), panel->Cell(1)->GetGameObject());
    // Weak handles taken while both cells still exist; after the destruction they read as nullptr,
    // where a raw pointer could not be tested.
    const Platform::ObjectRef<Platform::GameObject> from(panel->Cell(0)->GetGameObject());
    const Platform::ObjectRef<Platform::GameObject> to(panel->Cell(1)->GetGameObject());
    Platform::Object::Destroy(panel->Cell(1)->GetGameObject());
    Platform::Object::Destroy(panel->Cell(0)->GetGameObject());
    // Twice the time the other drags get, so the flight's end falls inside it. A landing would
    // have put the helmet at position 1.
    Step(60);
    EXPECT_EQ(from.Get(), nullptr);
    EXPECT_EQ(to.Get(), nullptr);
    EXPECT_EQ(InInventory(1)->Position, 0) << "no landing moved the item";
    EXPECT_TRUE(server.ItemCalls.empty()) << "nothing sent for a drop that never landed";
}

}  // namespace
}  // namespace LairTests

namespace LairTests {
namespace {

// Item tooltips: held on a cell, shown through the interface's tooltip handler.
class ItemTooltipTest : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        tooltips.Build();
    }
    // The expected text comes from the same functions the game uses, so the tests check which
    // description is chosen, not its wording.
    static std::string Compared(const InventoryItem& item) {
        return Units::Items::EquipmentUtil::GetCraftedEquipmentSideComparisonWithEquippedTooltip(
            Units::Items::CraftedEquipment::FromItem(item));
    }
    static std::string OwnTooltip(const InventoryItem& item) {
        return Units::Items::EquipmentUtil::GetCraftedEquipmentTooltip(Units::Items::CraftedEquipment::FromItem(item));
    }

    // Static because the callback is a plain function with no fixture to reach. It keeps its value
    // between rows and tests, so it must be reset before counting.
    static inline int hidden = 0;
    static void Hidden(ItemSlot*) { ++hidden; }
    TooltipStage tooltips;
};

TEST_F(ItemTooltipTest, ACellWithoutAnOwnerComparesAnInventoryPieceAndDescribesAWornOne) {
    const InventoryItem stored = Owned(Piece(101, EquipmentSlot::Head), 1, 4);
    const InventoryItem worn = Owned(Piece(102, EquipmentSlot::Head), 2, 1000);
    struct Row {
        const char* name;
        const InventoryItem* item;
        int position;
        std::string description;
    };
    const Row rows[] = {{"inventory cell", &stored, 4, Compared(stored)},
                        {"worn slot", &worn, 1000, OwnTooltip(worn)}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto* cell = DraggableCell(row.name)->AddComponent<ItemSlot>();
        // Position decides the text: 4 is an inventory cell and gets the comparison, 1000 is a
        // worn slot and gets the piece's own description.
        cell->Set(row.position, row.item, false, -1);
        hidden = 0;
        cell->OnHideTooltip.Register(&Hidden);
        cell->ShowTooltip();
        auto* shown = tooltips.Live();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->TitleText->Text(),
                  Units::Items::EquipmentUtil::GetColoredCraftedEquipmentName(*row.item->Equipment, nullptr));
        // Two empty strings would compare equal, so the expected text must contain something
        // before the comparison means anything.
        ASSERT_FALSE(row.description.empty());
        EXPECT_EQ(shown->StatsText->Text(), row.description);
        EXPECT_EQ(shown->TargetOffset, Platform::Vector3(0.0f, 100.0f, 0.0f));
        cell->HideTooltip();
        Step(30);
        EXPECT_EQ(tooltips.Live(), nullptr) << "hiding removes it from the handler";
        EXPECT_EQ(hidden, 1);
        cell->HideTooltip();
        EXPECT_EQ(hidden, 1) << "nothing to hide twice";
    }
}

TEST_F(ItemTooltipTest, OneItemTooltipAtATimeAndNoneForAnEmptyOrBackgroundCell) {
    const InventoryItem first = Owned(Piece(101, EquipmentSlot::Head), 1, 0);
    const InventoryItem second = Owned(Piece(102, EquipmentSlot::Legs), 2, 1);
    auto* a = DraggableCell("a")->AddComponent<ItemSlot>();
    auto* b = DraggableCell("b")->AddComponent<ItemSlot>();
    a->Set(0, &first, false, -1);
    b->Set(1, &second, false, -1);
    a->ShowTooltip();
    b->ShowTooltip();
    Step(30);
    EXPECT_EQ(tooltips.LiveCount(), 1);
    // Removes the remaining tooltip, so the final count of 0 covers both refusals: the empty cell
    // has no item, and b still has one but is in the background.
    b->HideTooltip();
    Step(30);
    auto* empty = DraggableCell("empty")->AddComponent<ItemSlot>();
    empty->Set(2, nullptr, false, -1);
    empty->ShowTooltip();
    b->SetAsBackground(true);
    b->ShowTooltip();
    EXPECT_EQ(tooltips.LiveCount(), 0);
}

// A stored ring's tooltip marks the ring it would replace: the first empty finger, else the weakest.
TEST_F(ItemTooltipTest, AStoredRingsTooltipMarksTheFingerItWouldReplace) {
    Store(Piece(210, EquipmentSlot::AnyFinger), 1, 0);
    Wear(Piece(230, EquipmentSlot::AnyFinger), 2, EquipmentSlot::Ring01);
    Wear(Piece(220, EquipmentSlot::AnyFinger), 3, EquipmentSlot::Ring02);
    Wear(Piece(240, EquipmentSlot::AnyFinger), 4, EquipmentSlot::Ring04);
    OpenPanel();
    const struct {
        const char* name;
        EquipmentSlot marked;
    } rows[] = {{"the third finger empty", EquipmentSlot::Ring03}, {"all four worn: item levels 30, 20, 25, 40", EquipmentSlot::Ring02}};
    // The second row depends on the first. With the third finger empty, Ring03 is marked even
    // though Ring02 is weakest at 20; once a level 25 ring fills it, 20 is the lowest of 30, 20,
    // 25 and 40, so Ring02 is marked.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.marked == EquipmentSlot::Ring02) {
            panel->SelectItem(nullptr);  // clears the marks
            Wear(Piece(225, EquipmentSlot::AnyFinger), 5, EquipmentSlot::Ring03);
            panel->UpdateEquippedItemsInterface();
        }
        auto* cell = panel->Cell(0);
        cell->ShowTooltip();
        Step(13);  // the looks' 0.2 s
        // Checks the unmarked fingers too, so a mark left over from the previous row fails. The
        // comparison is exact, which is why the looks must have finished first.
        for (EquipmentSlot finger : {EquipmentSlot::Ring01, EquipmentSlot::Ring02, EquipmentSlot::Ring03, EquipmentSlot::Ring04}) {
            const bool marked = SlotOf(finger)->Shows.OutterFrame == SlotOf(finger)->ItemOutterFrameSelectedColor;
            EXPECT_EQ(marked, finger == row.marked) << static_cast<int>(finger);
        }
        cell->HideTooltip();
        Step(30);
    }
}

// On the inventory screen a cell's tooltip follows the view: skins are described as skins.
TEST_F(ItemTooltipTest, TheInventoryScreensTooltipsFollowTheSkinViewAndMarkTheReplacedSlot) {
    Store(Piece(300001, EquipmentSlot::Head), 1, 0);
    OpenPanel();
    auto* cell = panel->Cell(0);
    cell->ShowTooltip();
    ASSERT_NE(tooltips.Live(), nullptr);
    EXPECT_EQ(tooltips.Live()->StatsText->Text(), Compared(*cell->Item()));
    Step(13);  // the looks' 0.2 s
    EXPECT_EQ(SlotOf(EquipmentSlot::Head)->Shows.OutterFrame, SlotOf(EquipmentSlot::Head)->ItemOutterFrameSelectedColor);
    cell->HideTooltip();
    // Switched between hiding and showing, so the second tooltip picks its text under the skin
    // view.
    panel->ToggleSkins();
    cell->ShowTooltip();
    ASSERT_NE(tooltips.Live(), nullptr);
    // Shows that the two descriptions really differ for this piece; otherwise the next check could
    // pass without the view having any effect.
    EXPECT_NE(tooltips.Live()->StatsText->Text(), Compared(*cell->Item()));
    EXPECT_EQ(tooltips.Live()->StatsText->Text(),
              Units::Items::EquipmentUtil::GetTooltipSkinDescription(*boss, *cell, *cell->Item()->Equipment));
}

}  // namespace
}  // namespace LairTests
