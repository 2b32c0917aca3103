#include "screens/lair/items/InventoryFullPopup.h"

#include <gtest/gtest.h>

#include "screens/lair/items/ItemsFixture.h"
#include "screens/lair/items/LootSlot.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TouchArea.h"
#include "ui/UIDragDropItemEnhanced.h"

namespace LairTests {
namespace {

using Lair::Items::InventoryFullPopup;
using Lair::Items::LootSlot;

class InventoryFullPopupTest : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        // 18 of the 20 cells are taken.
        for (int i = 0; i < 18; ++i) Store(Piece(100 + i, EquipmentSlot::Legs, 1, 10), 1 + i, i);
    }
    // With lists, the popup lays its cells out in two lists (panel, scroll view and grid each) and has
    // its two button holders, as its bundle authors them.
    void Open(const std::vector<int>& pendingValues, bool withLists = false, int frames = 3) {
        std::vector<InventoryItem> pending;
        int instance = 900;
        for (int value : pendingValues) {
            pending.push_back(Owned(Piece(400 + instance, EquipmentSlot::Head, 1, value), instance, -1));
            ++instance;
        }
        auto* go = Platform::GameObject::Create("InventoryFull");
        go->SetActive(false);
        popup = go->AddComponent<InventoryFullPopup>();
        // The cell the popup's bundle lays out: a drag that copies it, and the loot slot.
        Platform::GameObject* cell = Platform::GameObject::Create("ItemTemplate");
        cell->SetActive(false);
        cell->GetTransform().SetParent(&go->GetTransform());
        cell->AddComponent<Platform::UI::TouchArea>();
        cell->AddComponent<UI::UIDragDropItemEnhanced>()->CloneOnDrag = true;
        cell->AddComponent<LootSlot>();
        popup->ItemTemplate = cell;
        if (withLists) {
            auto list = [go](const char* name, Platform::ObjectRef<Platform::UI::Panel>& panel,
                             Platform::ObjectRef<Platform::UI::ScrollView>& scroll, Platform::ObjectRef<Platform::UI::Grid>& grid) {
                Platform::GameObject* view = Platform::GameObject::Create(name);
                view->GetTransform().SetParent(&go->GetTransform());
                panel = view->AddComponent<Platform::UI::Panel>();
                scroll = view->AddComponent<Platform::UI::ScrollView>();
                scroll->ScrollY = 50.0f;
                Platform::GameObject* cells = Platform::GameObject::Create(std::string(name) + "Grid");
                cells->GetTransform().SetParent(&view->GetTransform());
                grid = cells->AddComponent<Platform::UI::Grid>();
            };
            list("Items", popup->PanelItemList, popup->ScrollItemList, popup->GridItemList);
            list("Pending", popup->PanelPendingItemList, popup->ScrollPendingItemList, popup->GridPendingItemList);
            for (auto* holder : {&popup->SellButtonHolder, &popup->SellButtonConfirmHolder}) {
                Platform::GameObject* made = Platform::GameObject::Create("Holder");
                made->GetTransform().SetParent(&go->GetTransform());
                *holder = made;
            }
        }
        popup->Callback = [this](bool confirmed, UI::GenericConfirmationPopup*) { results.push_back(confirmed); };
        popup->Setup(pending);
        go->SetActive(true);
        popup->OpenPanel();
        Step(frames);
    }
    LootSlot* Pending(int k) const { return popup->PendingSlots()[static_cast<std::size_t>(k)].Get(); }
    LootSlot* InventoryCell(int i) const { return popup->ItemSlots()[static_cast<std::size_t>(i)].Get(); }

    InventoryFullPopup* popup = nullptr;
    std::vector<bool> results;
};

TEST_F(InventoryFullPopupTest, MovesSalesAndTheOneFinalRequest) {
    Open({30, 45, 60});
    ASSERT_EQ(popup->PendingCount(), 3);
    popup->OnItemDoubleClicked(Pending(0));
    popup->OnItemDoubleClicked(Pending(0));
    EXPECT_EQ(popup->PendingCount(), 1);
    EXPECT_EQ(InInventory(900)->Position, 18);
    EXPECT_EQ(InInventory(901)->Position, 19);
    // The inventory is full now.
    popup->OnItemDoubleClicked(Pending(0));
    EXPECT_EQ(popup->LastWarning, "WarningInventoryFull");
    EXPECT_EQ(popup->PendingCount(), 1);
    // Selling one inventory item frees its cell.
    popup->SellItem();
    popup->OnItemClicked(InventoryCell(4));
    popup->ConfirmSellingItems();
    popups.Answer(true);
    EXPECT_EQ(InInventory(5), nullptr);
    EXPECT_FALSE(popup->SellingItem());
    EXPECT_TRUE(server.OverloadCalls.empty());
    popup->OnItemDoubleClicked(Pending(0));
    EXPECT_EQ(InInventory(902)->Position, 4);
    ASSERT_EQ(server.OverloadCalls.size(), 1u);
    EXPECT_EQ(server.OverloadCalls[0].Sold, std::vector<int>({5}));
    EXPECT_EQ(server.OverloadCalls[0].Added, std::vector<int>({900, 901, 902}));
    EXPECT_TRUE(results.empty());
    ASSERT_TRUE(server.OverloadCalls[0].Answer());
    EXPECT_EQ(results, std::vector<bool>({true}));
}

TEST_F(InventoryFullPopupTest, AnItemMovedInAndSoldAgainIsInNeitherList) {
    Open({30, 45});
    popup->OnItemDoubleClicked(Pending(0));
    popup->SellItem();
    popup->OnItemClicked(InventoryCell(18));
    popup->OnItemClicked(Pending(0));
    popup->ConfirmSellingItems();
    popups.Answer(true);
    ASSERT_EQ(server.OverloadCalls.size(), 1u);
    EXPECT_TRUE(server.OverloadCalls[0].Sold.empty());
    EXPECT_TRUE(server.OverloadCalls[0].Added.empty());
}

TEST_F(InventoryFullPopupTest, SellingAllSendsOnceWhateverEndsThePopupAgain) {
    Open({30, 45});
    EXPECT_EQ(popup->GetPendingItemsPrice(), 75);
    popup->SellAllPendingItems();
    ASSERT_EQ(popups.Open.size(), 1u);
    EXPECT_EQ(popups.Open[0].Title, "ConfirmSellAllPopupTitle");
    popups.Answer(true);
    EXPECT_EQ(popup->PendingCount(), 0);
    EXPECT_EQ(player.SoldItemsLifetime, 2);
    EXPECT_EQ(achievementChecks.Types, std::vector<int>{7}) << "the selling achievements are tested again";
    // The back key and a second sell-all while the answer is awaited send nothing more.
    popup->OnBackKey();
    if (!popups.Open.empty()) popups.Answer(true);
    popup->SellAllPendingItems();
    if (!popups.Open.empty()) popups.Answer(true);
    popup->FinishOperation();
    ASSERT_EQ(server.OverloadCalls.size(), 1u);
    // No currency is added on the client.
    EXPECT_EQ(player.SoftCurrency(), 0);
}

TEST_F(InventoryFullPopupTest, DraggingAPendingItemOntoAFreeCellMovesIt) {
    Open({30});
    Platform::UI::TouchDriver::Drag(Pending(0)->GetGameObject(), InventoryCell(19)->GetGameObject());
    Step(30);
    ASSERT_NE(InInventory(900), nullptr);
    EXPECT_EQ(InInventory(900)->Position, 19);
    EXPECT_EQ(server.OverloadCalls.size(), 1u);
}

TEST_F(InventoryFullPopupTest, DroppingOnATakenCellReturnsTheItem) {
    Open({30});
    Platform::UI::TouchDriver::Drag(Pending(0)->GetGameObject(), InventoryCell(3)->GetGameObject());
    Step(30);
    EXPECT_EQ(InInventory(900), nullptr);
    EXPECT_EQ(Pending(0)->Item()->InstanceId, 900);
}

// The only empty pending cell a drag meets is its own, emptied by the drag: the item flies back and
// stays draggable, and nothing enters the inventory (docs/status.md "Changed behaviours").
TEST_F(InventoryFullPopupTest, APendingItemDroppedOnItsOwnCellFliesBackAndStaysDraggable) {
    Open({30});
    LootSlot* cell = Pending(0);
    Platform::UI::TouchDriver::Drag(cell->GetGameObject(), cell->GetGameObject());
    Step(30);
    ASSERT_NE(Pending(0), nullptr);
    ASSERT_NE(Pending(0)->Item(), nullptr);
    EXPECT_EQ(Pending(0)->Item()->InstanceId, 900);
    EXPECT_EQ(InInventory(900), nullptr);
    EXPECT_EQ(popup->PendingCount(), 1);
    auto* drag = Pending(0)->GetGameObject()->GetComponent<UI::UIDragDropItemEnhanced>();
    ASSERT_NE(drag, nullptr);
    EXPECT_TRUE(drag->Interactable);
    // It still moves to a free cell afterwards.
    Platform::UI::TouchDriver::Drag(Pending(0)->GetGameObject(), InventoryCell(19)->GetGameObject());
    Step(30);
    ASSERT_NE(InInventory(900), nullptr);
    EXPECT_EQ(InInventory(900)->Position, 19);
}

TEST_F(InventoryFullPopupTest, AnAnswerAfterThePopupIsGoneReachesNothing) {
    Open({30});
    popup->OnItemDoubleClicked(Pending(0));
    ASSERT_EQ(server.OverloadCalls.size(), 1u);
    Platform::Object::Destroy(popup->GetGameObject());
    Step();
    EXPECT_FALSE(server.OverloadCalls[0].Answer());
    EXPECT_TRUE(results.empty());
}

// The lists come in once the popup has opened: each on its panel, from the top of its scroll, fading
// to full over 0.2 s, the inventory's cells in its grid and the pending cells in theirs.
TEST_F(InventoryFullPopupTest, TheListsFadeInOnTheirPanelsOnceOpenWithEachCellInItsGrid) {
    Open({30, 45}, true, 0);
    for (Platform::UI::Panel* list : {popup->PanelItemList.Get(), popup->PanelPendingItemList.Get()}) {
        EXPECT_LT(list->Alpha, 1.0f) << "not yet faded in";
    }
    Step(30);
    for (Platform::UI::Panel* list : {popup->PanelItemList.Get(), popup->PanelPendingItemList.Get()}) {
        EXPECT_TRUE(list->GetGameObject()->ActiveSelf());
        EXPECT_FLOAT_EQ(list->Alpha, 1.0f);
    }
    EXPECT_FLOAT_EQ(popup->ScrollItemList->ScrollY, 0.0f);
    EXPECT_FLOAT_EQ(popup->ScrollPendingItemList->ScrollY, 0.0f);
    ASSERT_FALSE(popup->ItemSlots().empty());
    for (const auto& cell : popup->ItemSlots()) {
        EXPECT_EQ(cell->GetGameObject()->GetTransform().Parent(), &popup->GridItemList->GetGameObject()->GetTransform());
    }
    ASSERT_EQ(popup->PendingCount(), 2);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(Pending(k)->GetGameObject()->GetTransform().Parent(), &popup->GridPendingItemList->GetGameObject()->GetTransform());
    }
    // Hidden, a list is transparent and takes no part.
    popup->HidePendingItemList();
    EXPECT_FALSE(popup->PanelPendingItemList->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(popup->PanelPendingItemList->Alpha, 0.0f);
    popup->ShowPendingItemList(true);
    EXPECT_FLOAT_EQ(popup->PanelPendingItemList->Alpha, 1.0f) << "shown at once";
}

// Browsing shows the sell button's holder; selling shows the confirm and cancel buttons' holder in its
// place; the mode's end, by a confirmed sale or a confirmed cancel, brings the sell button back.
TEST_F(InventoryFullPopupTest, TheSellingModeSwapsTheButtonHoldersUntilItEnds) {
    struct Case {
        const char* name;
        bool byCancel;
    };
    const Case cases[] = {{"a confirmed sale", false}, {"a confirmed cancel", true}};
    for (const Case& c : cases) {
        Open({30, 45}, true);
        Platform::GameObject* sell = popup->SellButtonHolder.Get();
        Platform::GameObject* confirm = popup->SellButtonConfirmHolder.Get();
        EXPECT_TRUE(sell->ActiveSelf()) << c.name;
        EXPECT_FALSE(confirm->ActiveSelf()) << c.name;
        popup->SellItem();
        EXPECT_FALSE(sell->ActiveSelf()) << c.name;
        EXPECT_TRUE(confirm->ActiveSelf()) << c.name;
        popup->OnItemClicked(Pending(0));
        if (c.byCancel) {
            popup->CancelSellingItems();
        } else {
            popup->ConfirmSellingItems();
        }
        popups.Answer(true);
        EXPECT_FALSE(popup->SellingItem()) << c.name;
        EXPECT_TRUE(sell->ActiveSelf()) << c.name;
        EXPECT_FALSE(confirm->ActiveSelf()) << c.name;
        Platform::Object::DestroyImmediate(popup->GetGameObject());
    }
}

// A pending cell that went (moved into the inventory or sold) leaves its place a frame later: the
// pending list is laid out again then.
TEST_F(InventoryFullPopupTest, ThePendingListIsLaidOutAgainAFrameAfterACellWent) {
    Open({30, 45, 60}, true);
    Platform::UI::Grid* grid = popup->GridPendingItemList.Get();
    const int before = grid->Repositions();
    popup->OnItemDoubleClicked(Pending(0));
    EXPECT_EQ(grid->Repositions(), before) << "not in the same frame";
    Step(2);
    EXPECT_EQ(grid->Repositions(), before + 1);
    ASSERT_EQ(popup->PendingCount(), 2);
    popup->SellItem();
    popup->OnItemClicked(Pending(0));
    popup->ConfirmSellingItems();
    popups.Answer(true);
    Step(2);
    EXPECT_EQ(grid->Repositions(), before + 2);
}

// The layout waits on the persistent host; a popup gone before it runs is not reached.
TEST_F(InventoryFullPopupTest, APopupGoneWhileItsListWaitsToBeLaidOutIsNotReached) {
    Open({30, 45}, true);
    const Platform::ObjectRef<Platform::UI::Grid> grid(popup->GridPendingItemList.Get());
    popup->OnItemDoubleClicked(Pending(0));
    Platform::Object::DestroyImmediate(popup->GetGameObject());
    ASSERT_EQ(InventoryFullPopup::Instance(), nullptr);
    ASSERT_EQ(grid.Get(), nullptr) << "the grid went with the popup";
    // The waiting layout's frame comes and finds no popup (a reach would fail under the sanitizer).
    Step(3);
    EXPECT_EQ(InventoryFullPopup::Instance(), nullptr);
}

}  // namespace
}  // namespace LairTests
