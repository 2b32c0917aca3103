// The inventory screen's edits on the client model: placing, moving and taking out minions,
// equipping and switching formations, the party slot and leaving the screen, merging, upgrade boxes
// and selling; the action each records, in the batch that reaches the server; the last-item and
// merge rules; and the selection that follows a swapped entry.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/registry/Alias.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/pvp/CachedActionsTO.h"
#include "net/shared/SharedInventoryUtil.h"
#include "net/shared/SharedShopUtil.h"
#include "net/records/pvp/EquippedFormation.h"
#include "net/records/pvp/FormationCell.h"
#include "net/records/pvp/MinionAtCell.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/audio/AudioManager.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/ui/Panel.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/config/ArchetypeCollectionAsset.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/config/MultiplayerUpgradeBoxAsset.h"
#include "pvp/match/MultiplayerInventory.h"
#include "pvp/team/inventory/CachedActionsManager.h"
#include "pvp/team/inventory/IFormationBoard.h"
#include "pvp/team/inventory/InventoryPanel.h"
#include "pvp/team/inventory/InventoryPanelMediator.h"
#include "pvp/team/inventory/ItemRenderer.h"
#include "pvp/ui/BuyRemainingCurrencyPopup.h"
#include "support/ServicePipelineFixture.h"
#include "ui/IUIContent.h"
#include "ui/PopupHandler.h"
#include "pvp/team/InventoryScreenFixture.h"

namespace {

// Drives the inventory screen through its mediator and checks three things after an edit: the
// client model, the list and cell cards, and the actions that Flush returns in recorded order. An
// edit changes the model and records its action immediately, while the selection marker, the card
// that holds the selection and the board's focus catch up on the next frame, so tests call Step
// before checking those. The later fixtures build on this one by installing a recording board or a
// popup source around the same screen.
class InventoryEditsTest : public InventoryScreenFixture {};

// EquipMinion takes the dragged card first and the card it is dropped on second; the four calls
// cover list to empty cell, list to filled cell, cell to cell, and cell to list.
TEST_F(InventoryEditsTest, PlacingAndMovingMinionsSwapEntriesAndRecordOneEquipEach) {
    // A listed archer onto the empty archer cell 2: the empty-cell entry leaves the list.
    mediator->EquipMinion(ListedCard(ClassType::MINION, 3), CellCard(2));
    EXPECT_EQ(CellIds(), (std::vector<int>{1, 2, 3, EmptyTank}));
    EXPECT_FALSE(Listed(ClassType::MINION, 3));
    // An empty cell is an entry of type ARCHETYPE whose id is the archetype, so the archer
    // placeholder must not turn up in the list as if it were an item.
    EXPECT_FALSE(Listed(ClassType::ARCHETYPE, static_cast<int>(MinionArchetype::ARCHER)));

    // A listed archer onto the occupied cell 0: the displaced minion takes its place in the list.
    const std::size_t before = Inv().Inventory.size();
    // The position of minion 5 is taken before the swap, because the check afterwards is that
    // minion 1 sits at this same index.
    std::size_t place = 0;
    while (Inv().Inventory[place].Id != 5 || Inv().Inventory[place].Type != ClassType::MINION) ++place;
    mediator->EquipMinion(ListedCard(ClassType::MINION, 5), CellCard(0));
    EXPECT_EQ(CellIds(), (std::vector<int>{5, 2, 3, EmptyTank}));
    // One entry leaves the list and one enters it, so the size stays equal. Filling the empty cell
    // above was different: there the placeholder was dropped, not listed.
    EXPECT_EQ(Inv().Inventory.size(), before);
    EXPECT_EQ(Inv().Inventory[place].Id, 1) << "at the dropped minion's former place, not at the end";

    // A cell onto another cell: the two exchange contents; the action names the moved minion and the target.
    mediator->EquipMinion(CellCard(0), CellCard(2));
    EXPECT_EQ(CellIds(), (std::vector<int>{3, 2, 5, EmptyTank}));
    // A cell onto a listed minion: the listed one takes the cell.
    mediator->EquipMinion(CellCard(1), ListedCard(ClassType::MINION, 4));
    EXPECT_EQ(CellIds(), (std::vector<int>{3, 4, 5, EmptyTank}));
    EXPECT_TRUE(Listed(ClassType::MINION, 2));

    // The formation id is fixed at 10 because the edits in this test all happen inside the
    // formation of slot 0.
    const auto E = [](int minion, int cell) {
        return Sent{Type::EQUIP_MINION, {{Arg::MINION_ID, minion}, {Arg::FORMATION_ID, 10}, {Arg::CELL_INDEX, cell}}};
    };
    // A swap is recorded from the side of the minion that enters the target cell. E(5, 2) says
    // nothing of minion 3 landing in cell 0, and E(4, 1) names the listed minion 4 although the
    // dragged card was the cell holding minion 2.
    EXPECT_EQ(Flush(), (std::vector<Sent>{E(3, 2), E(5, 0), E(5, 2), E(4, 1)}));
}

TEST_F(InventoryEditsTest, FormationEditsRecordOneActionAndFollowTheFilter) {
    struct Case {
        const char* name;
        // With nullopt SelectFilter is not called at all, which leaves the screen in its
        // unfiltered state.
        std::optional<MultiplayerFilter> filter;
        bool archerListed, tankListed, formationListed;
    };
    const Case cases[] = {
        {"no filter lists everything taken out", std::nullopt, true, true, true},
        {"an archer filter lists only the archer", MultiplayerFilter{InventortyFilterType::ARCHETYPE, static_cast<int>(MinionArchetype::ARCHER)}, true, false, false},
        {"a formation filter lists only the formation", MultiplayerFilter{InventortyFilterType::FORMATION, 0}, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds the screen so a case does not inherit the previous one's filter or emptied
        // slot. The calls stay paired, because gtest ran SetUp before the body and runs TearDown
        // after it.
        TearDown();
        SetUp();
        Platform::GameObject* button = Platform::GameObject::Create("Filter");
        auto* filter = button->AddComponent<FilterButton>();
        if (c.filter) {
            filter->Filter = *c.filter;
            // The filter has to be selected before the formation is taken out, since the case
            // checks which of the released entries are then added to the list.
            mediator->SelectFilter(filter);
        }
        mediator->Unequip(Card(Slot().Formation, 0, true));
        EXPECT_FALSE(Inv().HasEquippedFormationAt(0));
        // Formation 10 holds archer 1 and tank 2, so taking it out releases three entries: two
        // minions and the formation itself. The empty cells are not among the expectations.
        EXPECT_EQ(Listed(ClassType::MINION, 1), c.archerListed);
        EXPECT_EQ(Listed(ClassType::MINION, 2), c.tankListed);
        EXPECT_EQ(Listed(ClassType::FORMATION, 10), c.formationListed);
        EXPECT_EQ(Flush(), (std::vector<Sent>{{Type::UNEQUIP_FORMATION, {{Arg::FORMATION_ID, 10}}}})) << "one action, not one per minion";
    }
}

TEST_F(InventoryEditsTest, ANewFormationGetsOneEmptyCellOfEachArchetypeAndASwitchEmptiesTheSlot) {
    mediator->Unequip(Card(Slot().Formation, 0, true));
    mediator->EquipNewFormation(ListedCard(ClassType::FORMATION, 11));
    // The placeholders follow the formation's own layout: formation 11 alternates starting with a
    // tank, while formation 10, checked below, starts with an archer.
    EXPECT_EQ(CellIds(), (std::vector<int>{EmptyTank, EmptyArcher, EmptyTank, EmptyArcher}));
    EXPECT_FALSE(Listed(ClassType::FORMATION, 11));

    // Tank 2 fits cell 0 of formation 11, which is a tank cell. It gives the switch that follows a
    // minion to put back in the list.
    mediator->EquipMinion(ListedCard(ClassType::MINION, 2), CellCard(0));
    mediator->SwitchFormation(ListedCard(ClassType::FORMATION, 10), Card(Slot().Formation, 0, true));
    EXPECT_EQ(Slot().Formation.Id, 10);
    EXPECT_EQ(CellIds(), (std::vector<int>{EmptyArcher, EmptyTank, EmptyArcher, EmptyTank})) << "all minions leave the slot";
    EXPECT_TRUE(Listed(ClassType::FORMATION, 11));
    EXPECT_TRUE(Listed(ClassType::MINION, 2));
    // The switch records a single EQUIP_FORMATION for formation 10. There is no UNEQUIP_FORMATION
    // for 11 and no action for minion 2 leaving; the one UNEQUIP_FORMATION here comes from the
    // explicit Unequip at the start.
    EXPECT_EQ(Flush(), (std::vector<Sent>{{Type::UNEQUIP_FORMATION, {{Arg::FORMATION_ID, 10}}},
                                          {Type::EQUIP_FORMATION, {{Arg::FORMATION_ID, 11}, {Arg::SLOT_ID, 0}}},
                                          {Type::EQUIP_MINION, {{Arg::MINION_ID, 2}, {Arg::FORMATION_ID, 11}, {Arg::CELL_INDEX, 0}}},
                                          {Type::EQUIP_FORMATION, {{Arg::FORMATION_ID, 10}, {Arg::SLOT_ID, 0}}}}));
}

TEST_F(InventoryEditsTest, LeavingSavesTheLowestSlotWithAMinionAndSendsAtOnce) {
    struct Case {
        const char* name;
        bool emptyCurrent;
        bool minionOnSlot2;
        // The slot expected both in the recorded action and in the local model after leaving.
        int saved;
    };
    for (const Case& c : {Case{"a current slot with a minion stays", false, false, 0},
                          Case{"an empty current slot moves to the lowest slot with one", true, true, 2},
                          Case{"with no minion anywhere the slot stays", true, false, 1}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Slot 2 is written straight into the model, so no equip action joins the batch. The
        // item's fields are id, index in the owned list and type: minion 4 is at index 3.
        if (c.minionOnSlot2) Inv().Equipped[2] = ItemFormation{{11, 1, ClassType::FORMATION}, {{4, 3, ClassType::MINION}}};
        if (c.emptyCurrent) {
            // Slot 0 must be emptied first. With its minions still there it would be the lowest
            // slot with a minion, and the second case would end at 0 instead of 2.
            Inv().Equipped.erase(0);
            mediator->ChangeCurrentParty(1);
        }
        mediator->GoBack();
        // The count is read before Flush is called, so it can only come from GoBack.
        ASSERT_EQ(transport->SentCount(), 1u) << "leaving sends the batch at once";
        const auto sent = Flush();
        // Calling back() on an empty vector is undefined, so the test stops here if nothing was
        // recorded.
        ASSERT_FALSE(sent.empty());
        // The slot is saved as the last action of the batch, even in the first case, where it has
        // not changed.
        EXPECT_EQ(sent.back(), (Sent{Type::SAVE_CURRENT_SLOT, {{Arg::SLOT_ID, c.saved}}}));
        EXPECT_EQ(data->CurrentFormationSlot, c.saved);
        EXPECT_EQ(mediator->SelectedInventoryItem(), std::nullopt);
    }
}

TEST_F(InventoryEditsTest, ChangingToTheCurrentSlotDoesNothing) {
    // Building the screen lit its buttons once already.
    const int built = panel->PartySlotUpdates();
    // Slot 0 is already current, so the call returns without refreshing the buttons; the change to
    // slot 1 below refreshes them exactly once.
    mediator->ChangeCurrentParty(0);
    EXPECT_EQ(panel->PartySlotUpdates(), built);
    mediator->ChangeCurrentParty(1);
    EXPECT_EQ(panel->PartySlotUpdates(), built + 1);
    EXPECT_EQ(data->CurrentFormationSlot, 1);
    EXPECT_EQ(Flush(), std::vector<Sent>{}) << "the slot reaches the server when the screen is left";
}

TEST_F(InventoryEditsTest, TheLastItemOfItsKindIsKeptAndCanMergeFollowsTheSelection) {
    struct Case {
        const char* name;
        ClassType type;
        int id;
        bool last;
    };
    // These checks read the model without changing it, so the cases share one screen and need no
    // rebuild between them.
    for (const Case& c : {Case{"an archer with other archers, one equipped", ClassType::MINION, 3, false},
                          Case{"the only healer", ClassType::MINION, 6, true},
                          Case{"a minion of no known archetype cannot be counted, so it is kept", ClassType::MINION, 7, true},
                          Case{"one of two formations", ClassType::FORMATION, 11, false},
                          Case{"an upgrade box", ClassType::UPGRADE, 100, false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mediator->IsLastItemOfType(ListedCard(c.type, c.id)), c.last);
    }
    // A null entry no longer counts as owned. With formation 10 emptied, formation 11 goes from
    // one of two to the last one, although the collection keeps its length.
    data->Formations->at(0) = nullptr;
    EXPECT_TRUE(mediator->IsLastItemOfType(ListedCard(ClassType::FORMATION, 11))) << "the player's only formation";
    EXPECT_TRUE(mediator->IsLastItemOfType(CellCard(3))) << "an empty cell";

    ItemRenderer* archer = ListedCard(ClassType::MINION, 3);
    EXPECT_FALSE(mediator->CanMerge(archer)) << "nothing selected";
    // Selects archer 1, which then acts as the minion to be fed in the CanMerge checks that
    // follow.
    mediator->ToggleItemSelection(CellCard(0));
    EXPECT_TRUE(mediator->CanMerge(archer));
    EXPECT_FALSE(mediator->CanMerge(CellCard(0))) << "the selected item itself";
    EXPECT_TRUE(mediator->CanMerge(ListedCard(ClassType::UPGRADE, 100))) << "an archer box";
    EXPECT_FALSE(mediator->CanMerge(ListedCard(ClassType::UPGRADE, 101))) << "a tank box";
    // The level limit applies to minions as food but not to boxes, so the same selected minion
    // refuses archer 3 and still accepts box 100.
    data->Minions->at(0)->Level = 99;
    EXPECT_FALSE(mediator->CanMerge(archer)) << "a minion at its maximum level takes no food";
    EXPECT_TRUE(mediator->CanMerge(ListedCard(ClassType::UPGRADE, 100))) << "but still a fitting box";
    // Toggling a different card replaces the selection directly; the first one need not be cleared
    // beforehand.
    mediator->ToggleItemSelection(ListedCard(ClassType::UPGRADE, 101));
    EXPECT_FALSE(mediator->CanMerge(archer)) << "a selected box is no minion";
}

TEST_F(InventoryEditsTest, MergingAndSellingLeaveEmptyEntriesAndPayFromTheSoulStones) {
    mediator->ToggleItemSelection(CellCard(0));
    ItemRenderer* food = ListedCard(ClassType::MINION, 3);
    // The price depends on the food minion, so it must be read before the merge, which sets this
    // entry to null.
    const int price = SharedUtil::Multiplayer::SharedInventoryUtil::GetUpgradeCost(*data->Minions->at(2), *Corvane::Util::Alias::Get<MultiplayerConfiguration>());
    int merges = 0;
    InventoryPanelMediator::OnMerge = [&merges] { ++merges; };
    mediator->TryMerge(food);
    // Items refer to owned minions by index, so erasing the entry would shift those behind it:
    // minion 4, at index 3, would slide to index 2. Emptying the entry keeps such references
    // valid.
    EXPECT_EQ(data->Minions->size(), 7u) << "the eaten minion's entry stays, emptied";
    EXPECT_EQ(data->Minions->at(2), nullptr);
    EXPECT_FALSE(Listed(ClassType::MINION, 3));
    EXPECT_EQ(players->Player->SoulStones(), 1000 - price);
    EXPECT_EQ(merges, 1);

    ItemRenderer* box = ListedCard(ClassType::UPGRADE, 101);
    mediator->CompareItem(box);
    mediator->TrySellItem(box);
    // -1 stands for no compared item.
    EXPECT_EQ(mediator->ComparedItemId(), -1) << "selling the compared item closes the compare container";
    EXPECT_EQ(data->UpgradeBoxes->at(1), nullptr);
    mediator->TrySellItem(ListedCard(ClassType::MINION, 6));
    EXPECT_NE(data->Minions->at(5), nullptr) << "the only healer is not sold";
    EXPECT_EQ(Inv().GetMinion({1, 0, ClassType::MINION})->Id, 1) << "the other entries keep their index";

    // In the merge action MINION_ID is the minion that is kept and MINION_SOURCE_ID the one eaten.
    // The refused sale of the healer leaves no action behind.
    EXPECT_EQ(Flush(), (std::vector<Sent>{{Type::UPGRADE_MINION, {{Arg::MINION_ID, 1}, {Arg::MINION_SOURCE_ID, 3}}},
                                          {Type::SELL_UPGRADEBOX, {{Arg::UPGRADEBOX_ID, 101}}}}));
}

TEST_F(InventoryEditsTest, ASwapKeepsTheSelectedEntryOnTheCardThatShowsItNextFrame) {
    ItemRenderer* listed = ListedCard(ClassType::MINION, 3);
    mediator->ToggleItemSelection(listed);
    ItemRenderer* cell = CellCard(2);
    mediator->EquipMinion(listed, cell);
    // Minion 3 is already in the cell at this point, but the selection still points at the old
    // card until the next frame resolves it.
    EXPECT_EQ(mediator->SelectedItem(), listed);
    Step();
    EXPECT_EQ(mediator->SelectedItem(), cell) << "the selection moved, silently, to the card now showing it";
    EXPECT_EQ(mediator->SelectedInventoryItem()->Id, 3);

    // The card it would move to is gone before the next frame: the selection stays where it was.
    ItemRenderer* other = ListedCard(ClassType::MINION, 5);
    mediator->ToggleItemSelection(other);
    ItemRenderer* target = CellCard(0);
    mediator->EquipMinion(other, target);
    // DestroyImmediate removes the card before Step runs, so the pending move finds its target
    // gone.
    Platform::Object::DestroyImmediate(target->GetGameObject());
    Step();
    EXPECT_EQ(mediator->SelectedItem(), other);
    EXPECT_EQ(mediator->SelectedInventoryItem()->Id, 5);
}

}  // namespace

namespace {

// The board's calls as the late step makes them.
class RecordingBoard : public Corvane::Multiplayer::IFormationBoard {
public:
    // Calls are kept as text in the order they arrive, with the tile number for a focus, so one
    // comparison checks kind, order and count together.
    std::vector<std::string> Calls;
    void FocusTile(int cell) override { Calls.push_back("focus " + std::to_string(cell)); }
    void UnfocusTile() override { Calls.push_back("unfocus"); }
    void SendSelectedTileToFront() override { Calls.push_back("front"); }
    void SendSelectedTileBack() override { Calls.push_back("back"); }
};

class InventorySelectionTest : public InventoryEditsTest {
protected:
    void SetUp() override {
        InventoryEditsTest::SetUp();
        // Current is shared static state that points at a member of this fixture. It is set after
        // the base screen is built, so board calls made while building are not recorded here.
        IFormationBoard::Current = &board;
        // The sound journal is static too; clearing it lets the CountOf checks start from zero
        // whatever ran before.
        Platform::Audio::AudioManager::ClearJournal();
    }
    void TearDown() override {
        // The pointer is cleared before the base tears the screen down, so neither that teardown
        // nor a later test can reach this board.
        IFormationBoard::Current = nullptr;
        InventoryEditsTest::TearDown();
    }
    RecordingBoard board;
};

TEST_F(InventorySelectionTest, ATapSelectsOrClearsWithItsSoundAndAnEmptyCellTakesNone) {
    ItemRenderer* listed = ListedCard(ClassType::MINION, 3);
    mediator->ToggleItemSelection(CellCard(3));
    EXPECT_EQ(mediator->SelectedItem(), nullptr) << "an empty cell is never selected";
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("MultUISelect"), 0);
    mediator->ToggleItemSelection(listed);
    EXPECT_EQ(mediator->SelectedItem(), listed);
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("MultUISelect"), 1);
    // The container, the marker and the description are brought up to date by the frame step, not
    // by the tap itself.
    Step();
    EXPECT_TRUE(panel->SelectContainerShown());
    EXPECT_EQ(panel->MarkerAt(), listed);
    EXPECT_EQ(panel->Description()->Id, 3);
    mediator->ToggleItemSelection(listed);
    EXPECT_EQ(mediator->SelectedItem(), nullptr);
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("MultUIUnselect"), 1);
    Step();
    EXPECT_FALSE(panel->SelectContainerShown());
    EXPECT_EQ(panel->MarkerAt(), nullptr);
}

TEST_F(InventorySelectionTest, AnEquippedMinionFocusesItsTileAndAListedOneDoesNot) {
    mediator->ToggleItemSelection(ListedCard(ClassType::MINION, 3));
    Step();
    // Nothing was focused before, so selecting a listed minion does not even cause an unfocus.
    EXPECT_EQ(board.Calls, std::vector<std::string>{});
    mediator->ToggleItemSelection(CellCard(1));
    Step();
    // The board is addressed by its own tile number, 11, and not by the cell index 1 within the
    // formation.
    EXPECT_EQ(board.Calls, std::vector<std::string>{"focus 11"}) << "the tile under the formation's cell 1";
    // Emptied so that the next comparison sees just the calls of the following step.
    board.Calls.clear();
    mediator->ToggleItemSelection(ListedCard(ClassType::UPGRADE, 100));
    Step();
    EXPECT_EQ(board.Calls, std::vector<std::string>{"unfocus"});
}

TEST_F(InventorySelectionTest, TheMarkerFollowsTheSelectedItemAcrossReusedCardsAndHidesWhileNoneShowsIt) {
    ItemRenderer* first = ListedCard(ClassType::MINION, 3);
    ItemRenderer* second = ListedCard(ClassType::MINION, 5);
    // Gives the panel the two list cards among which the marker looks for the selected item.
    panel->ListRenderers = {first, second};
    mediator->ToggleItemSelection(first);
    Step();
    ASSERT_EQ(panel->MarkerAt(), first);
    // The list scrolls: its cards now show other entries, the selected one on the second card.
    first->Render({4, 3, ClassType::MINION}, 0, false);
    // The card objects stay the same and only their content changes, so the selection has to be
    // matched by item: minion 3, at index 2 in the owned list, now sits on the second card.
    second->Render({3, 2, ClassType::MINION}, 1, false);
    Step();
    EXPECT_EQ(panel->MarkerAt(), second);
    EXPECT_EQ(mediator->SelectedItem(), second);
    // Scrolled on again: no card shows it; the marker hides and the selection stays.
    second->Render({5, 4, ClassType::MINION}, 1, false);
    Step();
    EXPECT_EQ(panel->MarkerAt(), nullptr);
    // The selection is held as an item as well as a card, which is why it outlasts the moment when
    // no card shows it.
    EXPECT_EQ(mediator->SelectedInventoryItem()->Id, 3);
}

TEST_F(InventorySelectionTest, ASecondTapOnTheSelectedFilterClearsIt) {
    auto* archers = Platform::GameObject::Create("Archers")->AddComponent<FilterButton>();
    archers->Filter = {InventortyFilterType::ARCHETYPE, static_cast<int>(MinionArchetype::ARCHER)};
    mediator->SelectFilter(archers);
    EXPECT_EQ(panel->FilterHighlight(), archers);
    EXPECT_TRUE(Listed(ClassType::MINION, 3));
    EXPECT_FALSE(Listed(ClassType::MINION, 4)) << "a tank is not an archer";
    // Passing the selected button again works as a toggle: the filter becomes null and the tank is
    // listed again.
    mediator->SelectFilter(archers);
    EXPECT_EQ(mediator->SelectedFilter(), nullptr);
    EXPECT_EQ(panel->FilterHighlight(), nullptr);
    EXPECT_TRUE(Listed(ClassType::MINION, 4));
}

TEST_F(InventorySelectionTest, AMergePreviewShowsTheFoodsExperienceWithoutTouchingTheMinion) {
    panel->HideMinionDescriptionMergeDiff();
    EXPECT_FALSE(panel->ShownMergePreview()) << "hiding before any preview shows nothing";
    mediator->ToggleItemSelection(CellCard(0));
    // The real level and experience are noted first, so the test can show that the preview was
    // worked out without writing to the minion.
    const int level = data->Minions->at(0)->Level;
    const int experience = data->Minions->at(0)->Experience;
    ItemRenderer* food = ListedCard(ClassType::MINION, 3);
    mediator->MergeOver(food);
    ASSERT_TRUE(panel->ShownMergePreview());
    EXPECT_FALSE(panel->ShownMergePreview()->FromUpgradeBox);
    const auto& preview = *panel->ShownMergePreview();
    // The food (league 1, level 1) is worth 5 x F(2) = 5 experience; league 1's first level needs
    // 10 x F(2) = 10, so the selected minion stays at level 1 with 5.
    EXPECT_EQ(preview.Before.Level, 1);
    EXPECT_EQ(preview.Before.Xp, 0);
    EXPECT_EQ(preview.After.Level, 1);
    EXPECT_EQ(preview.After.Xp, 5) << "the food adds its experience";
    // The difference is After minus Before: 5 - 0 = 5.
    EXPECT_EQ(preview.Diff.Xp, 5);
    EXPECT_EQ(data->Minions->at(0)->Level, level) << "the real minion is untouched";
    EXPECT_EQ(data->Minions->at(0)->Experience, experience);
    mediator->MergeOut(food);
    EXPECT_FALSE(panel->ShownMergePreview());
    mediator->MergeOver(ListedCard(ClassType::UPGRADE, 101));
    EXPECT_FALSE(panel->ShownMergePreview()) << "a tank box does not fit an archer";
}

}  // namespace

namespace {

// The mode's buy-the-rest popup from a content source that hands its template over at once.
class PopupContent : public Corvane::UI::IUIContent {
public:
    // While this is null a request for the popup gets no callback.
    Platform::GameObject* BuyTemplate = nullptr;
    std::optional<std::string> Text(std::string_view) const override { return std::nullopt; }
    // The callback runs inside the call, so the tests need no frames for loading, just for the
    // popup to open and close.
    void LoadBundle(const std::string&, std::function<void()> loaded) override { loaded(); }
    void LoadTemplate(const std::string&, const std::string& assetName, std::function<void(Platform::GameObject*)> loaded) override {
        // Requests for other templates are dropped without a callback.
        if (assetName == "BuyRemainingCurrencyPopup" && BuyTemplate != nullptr) loaded(BuyTemplate);
    }
};

class InventoryPurchaseTest : public InventoryEditsTest {
protected:
    void SetUp() override {
        InventoryEditsTest::SetUp();
        // The template is built before the content source is installed, so it is in place as soon
        // as the screen can ask for it.
        BuyTemplate();
        Corvane::UI::UIContent::Install(&content);
    }
    void TearDown() override {
        // The installed source is a member of this fixture, so it is withdrawn before the fixture
        // goes away.
        Corvane::UI::UIContent::Install(nullptr);
        InventoryEditsTest::TearDown();
    }
    void BuyTemplate() {
        Platform::GameObject* root = Platform::GameObject::Create("BuyRemainingCurrencyPopup");
        // The template carries the popup component itself. Keeping it inactive stops Shown from
        // finding it, so a null result there means no popup has been opened.
        root->SetActive(false);
        auto* popup = root->AddComponent<Corvane::Multiplayer::GUI::Panels::BuyRemainingCurrencyPopup>();
        popup->PopupPanel = root->AddComponent<Platform::UI::Panel>();
        content.BuyTemplate = root;
    }
    // The merge of listed archer 3 into the equipped archer 1, with `soulStones` held.
    void MergeWith(int soulStones) {
        // Setting the balance directly lets a test land exactly on the price or one below it.
        players->Player->SetSoulStones(soulStones);
        mediator->ToggleItemSelection(CellCard(0));
        mediator->TryMerge(ListedCard(ClassType::MINION, 3));
        Step(3);
    }
    Corvane::Multiplayer::GUI::Panels::BuyRemainingCurrencyPopup* Shown() {
        // Returns null while no popup is open, which the tests use as the sign that none was
        // needed.
        return Platform::Object::FindObjectOfType<Corvane::Multiplayer::GUI::Panels::BuyRemainingCurrencyPopup>();
    }
    int Price() const {
        // Reads minion 3 at index 2, so it has to be called before a merge empties that entry.
        return SharedUtil::Multiplayer::SharedInventoryUtil::GetUpgradeCost(*data->Minions->at(2), *Corvane::Util::Alias::Get<MultiplayerConfiguration>());
    }

    PopupContent content;
};

TEST_F(InventoryPurchaseTest, MissingSoulStonesAreBoughtInTheBatchBeforeTheMergeTheyPayAndSentAtOnce) {
    const int price = Price();
    MergeWith(price - 1);
    auto* popup = Shown();
    ASSERT_NE(popup, nullptr) << "one soul stone short: the buy popup";
    // Opening the popup sends nothing; the batch waits for the player's answer.
    EXPECT_EQ(transport->SentCount(), 0u);
    const int rubies = SharedUtil::Multiplayer::SharedShopUtil::SoulStonesToRubies(1);
    popup->Confirm();
    Step(3);
    EXPECT_EQ(transport->SentCount(), 1u) << "the purchase sends the batch at once";
    EXPECT_EQ(players->Player->HardCurrency(), 100 - rubies) << "the rubies for the one missing stone, not for the whole price";
    // The balance goes from price - 1 to price with the bought stone, and the merge then spends it
    // all.
    EXPECT_EQ(players->Player->SoulStones(), 0);
    EXPECT_EQ(data->Minions->at(2), nullptr) << "the merge was made";
    // The purchase has to come first in the batch, because its single coin completes the price of
    // the merge behind it.
    EXPECT_EQ(Flush(), (std::vector<Sent>{{Type::BUY_MULTIPLAYER_COINS, {{Arg::COINS, 1}}},
                                          {Type::UPGRADE_MINION, {{Arg::MINION_ID, 1}, {Arg::MINION_SOURCE_ID, 3}}}}));
}

TEST_F(InventoryPurchaseTest, ExactlyThePriceMergesAtOnceAndADeclinedPurchaseChangesNothing) {
    const int price = Price();
    // Boundary case: a balance equal to the price is enough, so the merge goes through without a
    // popup.
    MergeWith(price);
    EXPECT_EQ(Shown(), nullptr) << "no popup when the soul stones are there";
    EXPECT_EQ(data->Minions->at(2), nullptr);

    // The first merge has eaten minion 3, so the declined case needs a rebuilt screen. The price
    // read earlier still applies, as the fixture sets up the same minions again.
    TearDown();
    SetUp();
    MergeWith(price - 1);
    ASSERT_NE(Shown(), nullptr);
    Shown()->Cancel();
    Step(3);
    EXPECT_EQ(players->Player->HardCurrency(), 100);
    EXPECT_EQ(players->Player->SoulStones(), price - 1);
    EXPECT_NE(data->Minions->at(2), nullptr);
    // Declining records neither the purchase nor the merge, matching the unchanged rubies, soul
    // stones and minion above.
    EXPECT_EQ(Flush(), std::vector<Sent>{});
}

}  // namespace
