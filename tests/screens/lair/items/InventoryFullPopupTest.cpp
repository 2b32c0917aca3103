#include "screens/lair/items/InventoryFullPopup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "screens/lair/items/ItemsFixture.h"
#include "screens/lair/items/LootSlot.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "app/localization/LocalizeLabel.h"
#include "items/equipment/CraftedEquipment.h"
#include "items/equipment/EquipmentUtil.h"
#include "meta/events/TimedEventUtil.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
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
        if (withDescription) {
            auto localized = [go](const char* name) {
                Platform::GameObject* made = Platform::GameObject::Create(name);
                made->GetTransform().SetParent(&go->GetTransform());
                auto* label = made->AddComponent<Localization::LocalizeLabel>();
                label->Label = made->AddComponent<Platform::UI::Label>();
                return label;
            };
            popup->SelectedItemTitleLabel = localized("Title");
            popup->SelectedItemDescLabel = localized("Description");
            popup->SellValueLabel = localized("SellValue");
            Platform::GameObject* lines = Platform::GameObject::Create("DescriptionGrid");
            lines->GetTransform().SetParent(&go->GetTransform());
            popup->DescriptionGrid = lines->AddComponent<Platform::UI::Grid>();
            Platform::GameObject* line = Platform::GameObject::Create("StatusLabel");
            line->SetActive(false);
            line->GetTransform().SetParent(&go->GetTransform());
            popup->StatusLabel = line->AddComponent<Platform::UI::Label>();
        }
        popup->Callback = [this](bool confirmed, UI::GenericConfirmationPopup*) { results.push_back(confirmed); };
        popup->Setup(pending);
        go->SetActive(true);
        popup->OpenPanel();
        Step(frames);
    }
    LootSlot* Pending(int k) const { return popup->PendingSlots()[static_cast<std::size_t>(k)].Get(); }
    LootSlot* InventoryCell(int i) const { return popup->ItemSlots()[static_cast<std::size_t>(i)].Get(); }

    // The lines of the description grid, in order.
    std::vector<std::string> DescriptionLines() const {
        std::vector<std::string> lines;
        const Platform::Transform& grid = popup->DescriptionGrid->GetGameObject()->GetTransform();
        for (std::size_t i = 0; i < grid.ChildCount(); ++i) {
            if (const auto* label = grid.GetChild(i)->GetGameObject()->GetComponent<Platform::UI::Label>()) lines.push_back(label->Text());
        }
        return lines;
    }

    InventoryFullPopup* popup = nullptr;
    std::vector<bool> results;
    bool withDescription = false;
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

// Selecting a cell names its item, writes its tooltip into the description lines one line each (no
// empty ones) and shows its price; deselecting, as the popup opens, shows the prompt keys and "--"
// and empties the lines, which are kept for the next selection. The selling mode titles the list.
TEST_F(InventoryFullPopupTest, ASelectedCellShowsItsNameTooltipLinesAndPriceAndDeselectingShowsThePrompt) {
    withDescription = true;
    Open({30, 45}, true);
    EXPECT_EQ(popup->SelectedItemTitleLabel->DesiredKey, "BossInventorySelect");
    EXPECT_EQ(popup->SelectedItemDescLabel->DesiredKey, "BossInventoryDescriptionNone");
    EXPECT_EQ(popup->SellValueLabel->GetLabelValue(), "--");
    EXPECT_TRUE(DescriptionLines().empty());

    popup->OnItemClicked(Pending(1));
    EXPECT_EQ(popup->SelectedItem(), Pending(1));
    EXPECT_EQ(popup->SelectedItemTitleLabel->GetLabelValue(), "Piece901");
    EXPECT_EQ(popup->SelectedItemDescLabel->GetLabelValue(), " ");
    EXPECT_EQ(popup->SellValueLabel->GetLabelValue(), "45");
    // The item's tooltip without its empty lines, one line a label.
    const std::string tooltip = Units::Items::EquipmentUtil::GetCraftedEquipmentTooltip(
        Units::Items::CraftedEquipment::FromItem(*Pending(1)->Item()));
    std::vector<std::string> expected;
    std::size_t start = 0;
    for (std::size_t end = tooltip.find('\n'); start <= tooltip.size(); end = tooltip.find('\n', start)) {
        if (end == std::string::npos) end = tooltip.size();
        if (end > start) expected.push_back(tooltip.substr(start, end - start));
        start = end + 1;
    }
    ASSERT_FALSE(expected.empty());
    const std::vector<std::string> lines = DescriptionLines();
    EXPECT_EQ(lines, expected);
    ASSERT_EQ(popup->StatusLabels().size(), expected.size());

    // A tap on the selected cell deselects it; the lines stay, emptied.
    popup->OnItemClicked(Pending(1));
    EXPECT_EQ(popup->SelectedItem(), nullptr);
    EXPECT_EQ(popup->SelectedItemTitleLabel->DesiredKey, "BossInventorySelect");
    EXPECT_EQ(popup->SellValueLabel->GetLabelValue(), "--");
    EXPECT_EQ(DescriptionLines(), std::vector<std::string>(expected.size(), std::string()));

    // Selected again and the selling mode begun: the list's title, the cell picked and its price the total.
    popup->OnItemClicked(Pending(0));
    EXPECT_EQ(popup->SellValueLabel->GetLabelValue(), "30");
    popup->SellItem();
    EXPECT_EQ(popup->SelectedItemTitleLabel->DesiredKey, "BossInventorySellingList");
    EXPECT_EQ(popup->SelectedItem(), nullptr);
    EXPECT_EQ(popup->SellingTotal(), 30);
    EXPECT_EQ(popup->SellValueLabel->GetLabelValue(), "30");
    EXPECT_EQ(DescriptionLines(), std::vector<std::string>(expected.size(), std::string()));
    popup->OnItemClicked(Pending(1));
    EXPECT_EQ(popup->SellValueLabel->GetLabelValue(), "75");
    popup->OnItemClicked(Pending(0));
    EXPECT_EQ(popup->SellValueLabel->GetLabelValue(), "45");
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

// A change of the timed event while the popup is open shows the picked items' total again; a popup
// gone meanwhile is not reached by the next change.
TEST_F(InventoryFullPopupTest, ATimedEventChangeShowsThePickedTotalAgainAndNeverReachesAGonePopup) {
    withDescription = true;
    Open({30, 45});
    popup->SellItem();
    popup->OnItemClicked(Pending(0));
    popup->OnItemClicked(Pending(1));
    popup->SellValueLabel->SetLabelValue("stale");
    Events::TimedEventUtil::OnEventChange.Call();
    EXPECT_EQ(popup->SellingTotal(), 75);
    EXPECT_EQ(popup->SellValueLabel->GetLabelValue(), "75");
    Platform::Object::Destroy(popup->GetGameObject());
    Step();
    Events::TimedEventUtil::OnEventChange.Call();
    EXPECT_EQ(InventoryFullPopup::Instance(), nullptr);
}

// The cancel of a sale is told as it is asked; its end only once the player confirms it.
TEST_F(InventoryFullPopupTest, ACancelIsToldAsItIsAskedAndItsEndOnlyWhenConfirmed) {
    struct Case {
        const char* name;
        bool confirmed;
        std::vector<std::string> told;
    };
    const Case cases[] = {{"a confirmed cancel", true, {"asked", "cancelled"}}, {"a refused cancel", false, {"asked"}}};
    for (const Case& c : cases) {
        Open({30, 45}, true);
        std::vector<std::string> told;
        std::function<void()> asked = [&told] { told.emplace_back("asked"); };
        std::function<void()> cancelled = [&told] { told.emplace_back("cancelled"); };
        popup->OnStartCancelSellingItems.Register(&asked);
        popup->OnCancelSellingItems.Register(&cancelled);
        popup->SellItem();
        popup->OnItemClicked(Pending(0));
        popup->CancelSellingItems();
        EXPECT_EQ(told, std::vector<std::string>{"asked"}) << c.name;
        popups.Answer(c.confirmed);
        EXPECT_EQ(told, c.told) << c.name;
        EXPECT_EQ(popup->SellingItem(), !c.confirmed) << c.name;
        Platform::Object::DestroyImmediate(popup->GetGameObject());
    }
}

}  // namespace
}  // namespace LairTests
