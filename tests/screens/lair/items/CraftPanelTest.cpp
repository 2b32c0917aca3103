#include "screens/lair/items/CraftPanel.h"

#include <gtest/gtest.h>

#include "screens/lair/items/ItemsFixture.h"
#include "support/RecordingPlayerPopups.h"
#include "ui/CVUIStateMachine.h"

namespace LairTests {
namespace {

using Lair::Items::CraftPanel;
using Minerals::MineralAsset;
using Minerals::MineralType;
using Result = Units::Items::CanAddMineralResult;

class CraftPanelTest : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        Players::IPlayerPopups::Current = &playerPopups;
        machine = Platform::GameObject::Create("UIStateMachine")->AddComponent<UI::CVUIStateMachine>();
        UI::CVUIStateMachine::SetInstance(machine);
        iron = Mineral(1, MineralType::DPS);
        steel = Mineral(2, MineralType::Tank);
        gem = Mineral(3, MineralType::Enhancer);
        fire = Mineral(4, MineralType::Rune);
        water = Mineral(5, MineralType::Rune);
        for (auto* m : {&iron, &steel, &gem, &fire, &water}) player.AddMineral(m, 4);
    }
    void TearDown() override {
        UI::CVUIStateMachine::SetInstance(nullptr);
        Players::IPlayerPopups::Current = nullptr;
        CraftPanel::Equipment = nullptr;
        ItemsFixture::TearDown();
    }
    static MineralAsset Mineral(int id, MineralType type) {
        MineralAsset m;
        m.Id = id;
        m.Type = type;
        if (type == MineralType::Rune) m.Element = Units::Items::EquipmentElement::Fire;
        return m;
    }
    void Open(const EquipmentConfig* recipe) {
        CraftPanel::Equipment = recipe;
        auto* go = Platform::GameObject::Create("Craft");
        panel = go->AddComponent<CraftPanel>();
        panel->CraftingTime = 2.0f;
        panel->OpenPanel();
        Step(2);
    }
    const EquipmentConfig* Recipe(int slots, EquipmentSlot kind = EquipmentSlot::Head) {
        auto* r = const_cast<EquipmentConfig*>(Piece(700, kind));
        r->MineralSlots = slots;
        return r;
    }
    bool Locked() const { return machine->LockTransitions; }
    static inline int raised = 0;
    static void Raised() { ++raised; }

    TestSupport::RecordingPlayerPopups playerPopups;
    UI::CVUIStateMachine* machine = nullptr;
    CraftPanel* panel = nullptr;
    MineralAsset iron, steel, gem, fire, water;
};

TEST_F(CraftPanelTest, WithoutARecipeEverySlotIsLockedAndTheButtonOpensTheRecipes) {
    Open(nullptr);
    for (const auto& slot : panel->Slots()) EXPECT_TRUE(slot.Locked);
    EXPECT_EQ(panel->ButtonLabelKey, "CraftInnerSelectButton");
    raised = 0;
    panel->OnOpenRecipes.Register(&Raised);
    panel->CraftButton();
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(Locked());
    EXPECT_FALSE(panel->IsCrafting());
}

TEST_F(CraftPanelTest, TheRecipeOpensItsSlotsAndTheButtonWaitsForThemAll) {
    Open(Recipe(3));
    ASSERT_EQ(panel->Slots().size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(panel->Slots()[static_cast<std::size_t>(i)].Locked, i >= 3) << i;
    EXPECT_EQ(panel->ButtonLabelKey, "CraftInnerBCraftButton");
    raised = 0;
    panel->OnSlotsFilled.Register(&Raised);
    EXPECT_EQ(panel->TapMineral(iron), Result::AllowedReplacement);
    EXPECT_EQ(panel->TapMineral(iron), Result::AllowedReplacement);
    EXPECT_FALSE(panel->CraftButtonActive);
    EXPECT_EQ(panel->AvailableCount(iron), 2);
    EXPECT_EQ(panel->PlaceMineral(steel, 4), Result::InvalidSlot);
    EXPECT_EQ(panel->TapMineral(steel), Result::AllowedReplacement);
    EXPECT_TRUE(panel->CraftButtonActive);
    EXPECT_EQ(raised, 1);
    // With every slot filled a tap replaces the mineral of the last open slot.
    EXPECT_EQ(panel->TapMineral(gem), Result::AllowedReplacement);
    EXPECT_EQ(panel->Slots()[2].Mineral->Id, gem.Id);
    EXPECT_EQ(panel->AvailableCount(steel), 4);
}

TEST_F(CraftPanelTest, PlacementsFollowTheAlloyRules) {
    struct Row {
        const char* name;
        int slots;
        std::vector<std::pair<int, int>> placed;  // (mineral id, slot)
        int mineral;
        int slot;  // -1: tapped
        Result result;
        const char* warning;
    };
    const Row rows[] = {
        {"third gem of three", 3, {{3, 0}, {3, 1}}, 3, 2, Result::CantHaveOnlyGems, "WarningCraftOnlyGems"},
        {"second gem beside a rune", 3, {{4, 0}, {3, 1}}, 3, 2, Result::CantHaveOnlyRunesAndGems,
         "WarningCraftOnlyGemsAndRunes"},
        {"second rune on an empty slot", 3, {{4, 0}}, 5, 1, Result::CantHaveMoreThanOneRune, "WarningMultipleRunes"},
        {"second rune on the rune's slot", 3, {{4, 0}}, 5, 0, Result::AllowedReplacement, ""},
        {"second rune tapped", 3, {{4, 0}}, 5, -1, Result::AllowedReplacement, ""},
        {"rune beside a gem in two", 2, {{3, 0}}, 4, 1, Result::CantHaveOnlyRunesAndGems,
         "WarningCraftOnlyGemsAndRunes"},
    };
    const MineralAsset* byId[] = {nullptr, &iron, &steel, &gem, &fire, &water};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Open(Recipe(row.slots));
        for (auto [id, slot] : row.placed) ASSERT_EQ(panel->PlaceMineral(*byId[id], slot), Result::AllowedReplacement);
        panel->LastWarning.clear();
        const auto& mineral = *byId[row.mineral];
        EXPECT_EQ(row.slot < 0 ? panel->TapMineral(mineral) : panel->PlaceMineral(mineral, row.slot), row.result);
        EXPECT_EQ(panel->LastWarning, row.warning);
        EXPECT_LE(panel->RunesCount(), 1);
        Platform::Object::Destroy(panel->GetGameObject());
        Step();
    }
}

TEST_F(CraftPanelTest, ACraftSendsTheAlloyAndPlaysTheSequence) {
    Open(Recipe(3));
    panel->TapMineral(iron);
    panel->TapMineral(fire);
    panel->TapMineral(iron);
    panel->CraftButton();
    EXPECT_TRUE(Locked());
    ASSERT_EQ(server.CraftCalls.size(), 1u);
    const auto& call = server.CraftCalls[0];
    EXPECT_EQ(call.Item.Id, 700);
    EXPECT_EQ(call.Item.Upgrade, 0);
    EXPECT_EQ(*call.Item.Minerals, std::vector<std::int32_t>({1, 4, 1}));
    EXPECT_EQ(call.Minerals, (std::vector<std::pair<int, int>>{{1, 2}, {4, 1}}));
    // A second press while the craft is in flight sends nothing.
    panel->CraftButton();
    EXPECT_EQ(server.CraftCalls.size(), 1u);
    ASSERT_TRUE(server.CraftCalls[0].Answer(77));
    // The piece is in the inventory at once; the minerals go after the crafting time.
    ASSERT_NE(InInventory(77), nullptr);
    EXPECT_EQ(player.MineralQuantity(1), 4);
    Step(60);  // 1 s
    EXPECT_EQ(player.MineralQuantity(1), 4);
    EXPECT_TRUE(popups.Open.empty());
    Step(90);  // past 2 s
    EXPECT_EQ(player.MineralQuantity(1), 2);
    EXPECT_EQ(player.MineralQuantity(4), 3);
    for (const auto& slot : panel->Slots()) EXPECT_TRUE(slot.Locked);
    EXPECT_EQ(CraftPanel::Equipment, nullptr);
    EXPECT_FALSE(Locked());
    Step(30);  // the offer follows 0.4 s later
    ASSERT_EQ(popups.Open.size(), 1u);
    EXPECT_EQ(popups.Open[0].Title, "EquipConfirmationPopupTitle");
    EXPECT_EQ(player.CraftedItemsLifetime, 1);
}

TEST_F(CraftPanelTest, EquippingAfterTheCraftSwitchesTheWornPieceOnce) {
    Wear(Piece(701, EquipmentSlot::Head), 60, EquipmentSlot::Head);
    Open(Recipe(1));
    panel->TapMineral(iron);
    panel->CraftButton();
    ASSERT_TRUE(server.CraftCalls[0].Answer(77));
    Step(200);
    ASSERT_EQ(popups.Open.size(), 1u);
    const int craftedPosition = InInventory(77)->Position;
    popups.Answer(true);
    popups.Answer(true);
    ASSERT_EQ(server.ItemCalls.size(), 1u);
    EXPECT_EQ(server.ItemCalls[0].Action, "switch_equiped_item");
    EXPECT_EQ(server.ItemCalls[0].Items[0].InstanceId, 77);
    EXPECT_EQ(server.ItemCalls[0].OtherItems[0].InstanceId, 60);
    ASSERT_TRUE(server.ItemCalls[0].Answer());
    ASSERT_NE(Worn(77), nullptr);
    EXPECT_EQ(Worn(77)->Position, 1000);
    ASSERT_NE(InInventory(60), nullptr);
    EXPECT_EQ(InInventory(60)->Position, craftedPosition);
    EXPECT_TRUE(popups.Open.empty());
}

TEST_F(CraftPanelTest, AFullInventoryOffersOneExpansionWhoseCraftHoldsTheLock) {
    for (int i = 0; i < 20; ++i) Store(Piece(100 + i, EquipmentSlot::Legs), 1 + i, i);
    Open(Recipe(1));
    panel->TapMineral(iron);
    panel->CraftButton();
    panel->CraftButton();
    EXPECT_TRUE(server.CraftCalls.empty());
    EXPECT_FALSE(Locked());
    // The expansion is bought: one craft, under the lock.
    player.onExpandInventory.Call();
    ASSERT_EQ(server.CraftCalls.size(), 1u);
    EXPECT_TRUE(Locked());
    EXPECT_TRUE(panel->IsCrafting());
    player.onExpandInventory.Call();
    EXPECT_EQ(server.CraftCalls.size(), 1u);
}

TEST_F(CraftPanelTest, AnExpansionAnsweredAfterTheScreenClosedCraftsNothing) {
    for (int i = 0; i < 20; ++i) Store(Piece(100 + i, EquipmentSlot::Legs), 1 + i, i);
    Open(Recipe(1));
    panel->TapMineral(iron);
    panel->CraftButton();
    panel->ClosePanel();
    Step(5);
    player.onExpandInventory.Call();
    EXPECT_TRUE(server.CraftCalls.empty());
    EXPECT_FALSE(Locked());
}

TEST_F(CraftPanelTest, ARefusedCraftReleasesTheLock) {
    Open(Recipe(1));
    panel->TapMineral(iron);
    panel->CraftButton();
    ASSERT_TRUE(Locked());
    ASSERT_TRUE(server.CraftCalls[0].Failed());
    EXPECT_FALSE(Locked());
    EXPECT_FALSE(panel->IsCrafting());
    EXPECT_EQ(panel->Slots()[0].Mineral->Id, 1);
}

TEST_F(CraftPanelTest, ACraftAnsweredAfterTheScreenIsGoneReachesNothing) {
    Open(Recipe(1));
    panel->TapMineral(iron);
    panel->CraftButton();
    Platform::Object::Destroy(panel->GetGameObject());
    Step();
    EXPECT_FALSE(server.CraftCalls[0].Answer(77));
    EXPECT_EQ(InInventory(77), nullptr);
    EXPECT_FALSE(Locked());
}

}  // namespace
}  // namespace LairTests
