/*
 * Drives the crafting screen the way a player would, by taps, drags and button presses, and checks
 * what reaches the fake server, the popups, the inventory and the on-screen views. The fixtures
 * build on one another: the base one supplies minerals, a recipe and a panel, the next adds the
 * mineral lists, then the alloy slots with their flights, then the tooltips. A recipe reaches the
 * panel through a static field that is set before the panel opens. Time moves on through Step,
 * where 60 frames make one second, so frame counts stand for the delays being checked. Server
 * requests stay pending until a test answers or fails them, which lets a test act while one is in
 * flight.
 */
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/ScopedSlot.h"
#include "core/registry/Alias.h"
#include "items/HolderAssetRows.h"
#include "screens/lair/items/CraftPanel.h"
#include "screens/lair/items/CraftFilterButton.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Sprite.h"
#include "ui/UIPassiveButtonEnhanced.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "screens/lair/items/CraftMaterial.h"
#include "support/RecordingItemBadges.h"
#include "screens/lair/items/CraftingItem.h"
#include "screens/lair/items/CraftedItem.h"
#include "items/FakeModelSource.h"
#include "items/equipment/IModelAssetSource.h"
#include "items/equipment/ModelEquipmentSwitcher.h"
#include "ui/InterfaceReferences.h"
#include "platform/audio/AudioManager.h"
#include "platform/particles/ParticleSystem.h"
#include "level/presentation/followers/tooltip/TooltipFollower.h"
#include "level/presentation/followers/tooltip/TooltipHandler.h"
#include "platform/camera/Camera.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "screens/lair/items/MineralTooltip.h"
#include "items/equipment/EquipmentUtil.h"
#include "screens/lair/items/ItemsFixture.h"
#include "screens/lair/items/TooltipStage.h"
#include "support/RecordingPlayerPopups.h"
#include "ui/CVUIStateMachine.h"
#include "ui/PopupHandler.h"
#include "ui/UIDragDropUtils.h"

namespace LairTests {
namespace {

using Lair::Items::CraftPanel;
using Minerals::MineralAsset;
using Minerals::MineralType;
using Platform::UI::TouchDriver;
using Result = Units::Items::CanAddMineralResult;

// Base fixture for the crafting tests. It holds five sample minerals, a state machine whose
// transition lock can be read, and the panel under test. The panel is created by Open or by a
// derived helper rather than in SetUp, so a test can prepare the player, the boss and the popups
// first.
class CraftPanelTest : public ItemsFixture {
protected:
    // The base SetUp runs first because the minerals are added to its player. Each of the five
    // minerals is given in 4 copies, and the counts in the tests start from that: with two irons
    // placed, 4 - 2 = 2 are still available.
    void SetUp() override {
        ItemsFixture::SetUp();
        playerPopupsSlot.emplace(Players::IPlayerPopups::Current, &playerPopups);
        machine = Platform::GameObject::Create("UIStateMachine")->AddComponent<UI::CVUIStateMachine>();
        UI::CVUIStateMachine::SetInstance(machine);
        iron = Mineral(1, MineralType::DPS);
        steel = Mineral(2, MineralType::Tank);
        gem = Mineral(3, MineralType::Enhancer);
        fire = Mineral(4, MineralType::Rune);
        water = Mineral(5, MineralType::Rune);
        for (auto* m : {&iron, &steel, &gem, &fire, &water}) player.AddMineral(m, 4);
    }
    // Clears the static state this fixture touches. CraftPanel::Equipment and the state machine
    // instance would otherwise carry over into the next test, which could then open with a recipe
    // it did not choose. The base TearDown comes last, mirroring SetUp.
    void TearDown() override {
        UI::CVUIStateMachine::SetInstance(nullptr);
        playerPopupsSlot.reset();
        CraftPanel::Equipment = nullptr;
        ItemsFixture::TearDown();
    }
    static MineralAsset Mineral(int id, MineralType type) {
        MineralAsset m;
        m.Id = id;
        m.Type = type;
        // Both runes get the Fire element, including the one named water, so the two differ by id
        // and not by element. The other kinds keep the default element.
        if (type == MineralType::Rune) m.Element = Units::Items::EquipmentElement::Fire;
        return m;
    }
    // The recipe goes into the static field before the panel exists, since OpenPanel takes no
    // argument. CraftingTime is set to 2 s so the tests can count frames against it, and the two
    // steps afterwards let the opening settle. Passing null opens the screen without a recipe.
    void Open(const EquipmentConfig* recipe) {
        CraftPanel::Equipment = recipe;
        auto* go = Platform::GameObject::Create("Craft");
        panel = go->AddComponent<CraftPanel>();
        GiveCraftEntryTemplates(*panel);
        panel->CraftingTime = 2.0f;
        panel->OpenPanel();
        Step(2);
    }
    const EquipmentConfig* Recipe(int slots, EquipmentSlot kind = EquipmentSlot::Head) {
        // Piece returns a pointer to const, so the cast is what lets a test choose the number of
        // alloy slots. The id stays 700 whatever the slot kind, and the craft request is checked
        // against that id.
        auto* r = const_cast<EquipmentConfig*>(Piece(700, kind));
        r->MineralSlots = slots;
        return r;
    }
    // Reads the lock from the state machine itself, so a test sees what the rest of the interface
    // would see and not a flag of the panel.
    bool Locked() const { return machine->LockTransitions; }
    // Crafts the recipe with one iron and waits for the offer; the new piece is instance 77.
    void CraftAndOffer(const EquipmentConfig* recipe) {
        // The recipe must have exactly one alloy slot, because a single iron has to complete the
        // alloy before the button sends a craft. The assertions here end this helper but not the
        // calling test.
        Open(recipe);
        panel->TapMineral(iron);
        panel->CraftButton();
        // The newest request is answered, not the first, because a test that crafts in a loop
        // leaves the earlier requests in the list.
        ASSERT_TRUE(server.CraftCalls.back().Answer(77));
        // 200 frames are about 3.3 s, which covers the 2 s crafting time and the 0.4 s wait before
        // the offer opens.
        Step(200);
        ASSERT_FALSE(popups.Open.empty());
    }
    // The counter is static because the callbacks are static functions with no access to the
    // fixture object. Its value survives from one test to the next, so a test sets it to zero
    // before registering a callback and reading it.
    static inline int raised = 0;
    static void Raised() { ++raised; }
    // Shares the counter with Raised but matches the filter event, which passes the chosen kind.
    // The kind itself is ignored.
    static void Filtered(Minerals::MineralType) { ++raised; }

    TestSupport::RecordingPlayerPopups playerPopups;
    // Optional, so the override can begin in SetUp and end in TearDown before the base fixture is
    // taken down, instead of lasting as long as the fixture object.
    std::optional<Corvane::Util::ScopedSlot<Players::IPlayerPopups*>> playerPopupsSlot;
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
    // With no recipe the same button raises the event that opens the recipes instead of sending a
    // craft, so neither the lock nor the crafting state may change.
    panel->CraftButton();
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(Locked());
    EXPECT_FALSE(panel->IsCrafting());
}

TEST_F(CraftPanelTest, TheRecipeOpensItsSlotsAndTheButtonWaitsForThemAll) {
    Open(Recipe(3));
    ASSERT_EQ(panel->Slots().size(), 5u);
    // A slot is open when its index is below the recipe's slot count. With 3 slots, indexes 0, 1
    // and 2 are open while 3 and 4 stay locked.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(panel->Slots()[static_cast<std::size_t>(i)].Locked, i >= 3) << i;
    EXPECT_EQ(panel->ButtonLabelKey, "CraftInnerBCraftButton");
    raised = 0;
    panel->OnSlotsFilled.Register(&Raised);
    // AllowedReplacement is the result for an accepted placement even when the slot was empty, as
    // it is for these first taps.
    EXPECT_EQ(panel->TapMineral(iron), Result::AllowedReplacement);
    EXPECT_EQ(panel->TapMineral(iron), Result::AllowedReplacement);
    EXPECT_FALSE(panel->CraftButtonActive);
    EXPECT_EQ(panel->AvailableCount(iron), 2);
    // Index 4 is locked under a three-slot recipe, so the steel is refused and nothing is used up.
    // The tap that follows therefore puts the steel into index 2, the last open slot.
    EXPECT_EQ(panel->PlaceMineral(steel, 4), Result::InvalidSlot);
    EXPECT_EQ(panel->TapMineral(steel), Result::AllowedReplacement);
    EXPECT_TRUE(panel->CraftButtonActive);
    // Three accepted placements raise the event once, at the one that completes the alloy.
    EXPECT_EQ(raised, 1);
    // With every slot filled a tap replaces the mineral of the last open slot.
    EXPECT_EQ(panel->TapMineral(gem), Result::AllowedReplacement);
    EXPECT_EQ(panel->Slots()[2].Mineral->Id, gem.Id);
    // The gem pushed the steel out of index 2, so the one placed copy is free again: 3 available
    // goes back to 4.
    EXPECT_EQ(panel->AvailableCount(steel), 4);
}

TEST_F(CraftPanelTest, PlacementsFollowTheAlloyRules) {
    // One placement to try: the minerals already in the alloy, the mineral and slot under test,
    // and the expected result with its warning key. An empty warning means the placement is
    // accepted silently.
    struct Row {
        const char* name;
        int slots;
        std::vector<std::pair<int, int>> placed;  // (mineral id, slot)
        int mineral;
        int slot;  // -1: tapped
        Result result;
        const char* warning;
    };
    // The rules look at the alloy as it would be after the placement. Gems in slots 0 and 1 plus a
    // gem in slot 2 would fill all three with gems, so it is refused. A rune put on the rune's own
    // slot leaves one rune, so it is allowed, while the same rune on an empty slot would make two.
    // A tap with a second rune is accepted too, because it takes the first rune's place.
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
    // Indexed directly by mineral id. The ids start at 1, so entry 0 is a null filler that no row
    // uses.
    const MineralAsset* byId[] = {nullptr, &iron, &steel, &gem, &fire, &water};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Open(Recipe(row.slots));
        for (auto [id, slot] : row.placed) ASSERT_EQ(panel->PlaceMineral(*byId[id], slot), Result::AllowedReplacement);
        // Cleared after the preparing placements, so the warning compared below can come from
        // nothing but the placement under test.
        panel->LastWarning.clear();
        const auto& mineral = *byId[row.mineral];
        EXPECT_EQ(row.slot < 0 ? panel->TapMineral(mineral) : panel->PlaceMineral(mineral, row.slot), row.result);
        EXPECT_EQ(panel->LastWarning, row.warning);
        // Holds whether the placement was accepted or refused: an accepted second rune must have
        // replaced the first.
        EXPECT_LE(panel->RunesCount(), 1);
        // Each row opens a panel of its own, so the old one is destroyed and given a frame to go
        // before the next opens.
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
    // The request describes the alloy twice. The item lists mineral ids in slot order, 1, 4, 1,
    // and the separate list gives the totals to spend, two of id 1 and one of id 4. Both have to
    // agree with what was placed.
    EXPECT_EQ(*call.Item.Minerals, std::vector<std::int32_t>({1, 4, 1}));
    EXPECT_EQ(call.Minerals, (std::vector<std::pair<int, int>>{{1, 2}, {4, 1}}));
    // A second press while the craft is in flight sends nothing.
    panel->CraftButton();
    EXPECT_EQ(server.CraftCalls.size(), 1u);
    // Answer returns true when the reply was still received. The tests that destroy the panel
    // first expect false from the same call.
    ASSERT_TRUE(server.CraftCalls[0].Answer(77));
    // The piece is in the inventory at once; the minerals go after the crafting time.
    ASSERT_NE(InInventory(77), nullptr);
    EXPECT_EQ(player.MineralQuantity(1), 4);
    Step(60);  // 1 s
    EXPECT_EQ(player.MineralQuantity(1), 4);
    EXPECT_TRUE(popups.Open.empty());
    Step(90);  // past 2 s
    // The minerals are spent when the crafting time ends and not when the server answers. 60 + 90
    // frames are 2.5 s, past the 2 s mark, so two of the 4 irons and one of the 4 runes are gone
    // by now.
    EXPECT_EQ(player.MineralQuantity(1), 2);
    EXPECT_EQ(player.MineralQuantity(4), 3);
    for (const auto& slot : panel->Slots()) EXPECT_TRUE(slot.Locked);
    // The finished craft also drops the recipe, which is why the slots are locked again: the
    // screen is back in its state without a recipe, and the lock is released.
    EXPECT_EQ(CraftPanel::Equipment, nullptr);
    EXPECT_FALSE(Locked());
    Step(30);  // the offer follows 0.4 s later
    ASSERT_EQ(popups.Open.size(), 1u);
    EXPECT_EQ(popups.Open[0].Title, "EquipConfirmationPopupTitle");
    EXPECT_EQ(player.CraftedItemsLifetime, 1);
    EXPECT_EQ(achievementChecks.Types, std::vector<int>{8}) << "the crafting achievements are tested again";
}

TEST_F(CraftPanelTest, EquippingAfterTheCraftSwitchesTheWornPieceOnce) {
    // A helmet is already worn as instance 60, so equipping the crafted helmet has to be a swap.
    // With that slot empty the request would be equip_item, as other tests expect.
    Wear(Piece(701, EquipmentSlot::Head), 60, EquipmentSlot::Head);
    Open(Recipe(1));
    panel->TapMineral(iron);
    panel->CraftButton();
    ASSERT_TRUE(server.CraftCalls[0].Answer(77));
    Step(200);
    ASSERT_EQ(popups.Open.size(), 1u);
    // Read before the swap, because the crafted piece then leaves the inventory, and its old cell
    // is where the helmet taken off must end up.
    const int craftedPosition = InInventory(77)->Position;
    popups.Answer(true);
    // The second answer stands for a double press while the first request is still pending. It
    // must not send a second swap.
    popups.Answer(true);
    ASSERT_EQ(server.ItemCalls.size(), 1u);
    EXPECT_EQ(server.ItemCalls[0].Action, "switch_equiped_item");
    EXPECT_EQ(server.ItemCalls[0].Items[0].InstanceId, 77);
    EXPECT_EQ(server.ItemCalls[0].OtherItems[0].InstanceId, 60);
    ASSERT_TRUE(server.ItemCalls[0].Answer());
    ASSERT_NE(Worn(77), nullptr);
    // The worn piece takes position 1000 in place of its inventory cell, while piece 60 moves into
    // the cell that piece 77 left.
    EXPECT_EQ(Worn(77)->Position, 1000);
    ASSERT_NE(InInventory(60), nullptr);
    EXPECT_EQ(InInventory(60)->Position, craftedPosition);
    EXPECT_TRUE(popups.Open.empty());
}

TEST_F(CraftPanelTest, ACraftedPieceIsMarkedNewAndWearingItFromTheOfferTakesItsMarkAtOnce) {
    TestSupport::RecordingItemBadges badges;
    // The cast gives the slot the interface pointer type that Current holds. The class argument is
    // deduced from the values passed, so the plain address would offer the recorder's own type
    // instead.
    Corvane::Util::ScopedSlot slot{Players::IItemBadges::Current, static_cast<Players::IItemBadges*>(&badges)};
    Wear(Piece(701, EquipmentSlot::Head), 60, EquipmentSlot::Head);
    Open(Recipe(1));
    panel->TapMineral(iron);
    panel->CraftButton();
    ASSERT_TRUE(server.CraftCalls[0].Answer(77));
    const int craftedPosition = InInventory(77)->Position;
    // The recorder's entries are compared as text, so the expected delay goes through to_string as
    // well, giving six decimals: 3.400000.
    const std::string delay = std::to_string(3.4f);
    EXPECT_EQ(badges.Raised, std::vector<std::string>{"slot " + std::to_string(craftedPosition) + " after " + delay});
    Step(200);
    popups.Answer(true);
    popups.Answer(true);
    ASSERT_TRUE(server.ItemCalls[0].Answer());
    // The list is compared whole, so it also proves that no mark was raised for piece 60 when it
    // returned to the cell. The mark of piece 77 goes with delay 0, once the server has accepted
    // the equip.
    EXPECT_EQ(badges.Raised, (std::vector<std::string>{"slot " + std::to_string(craftedPosition) + " after " + delay,
                                                       "unmark " + std::to_string(craftedPosition) + " after " + std::to_string(0.0f)}))
        << "the cell the piece left loses its mark; the piece taken off goes back to it without one";
}

TEST_F(CraftPanelTest, TheOfferAfterTheCraftDependsOnTheSkinTutorialAndARunningTutorial) {
    struct Row {
        const char* name;
        bool finishedSkins;
        bool tutorial;
        bool sceneHasOffer;
        const char* kind;
    };
    // With the skins tutorial finished the choice between gear and skin is offered, but only if
    // the scene has that popup; otherwise the plain confirmation takes its place. A running
    // tutorial gets the popup with a single button, and the remaining case gets the confirmation.
    const Row rows[] = {
        {"skins tutorial finished", true, false, true, "equip"},
        {"skins tutorial finished, scene without the popup", true, false, false, "confirm"},
        {"during a tutorial", false, true, true, "simple"},
        {"otherwise", false, false, true, "confirm"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        player.FinishedItemSkinsTutorial = row.finishedSkins;
        popups.EquipOfferOpens = row.sceneHasOffer;
        // The hook is static and the lambda refers to a local row, so it must be cleared again
        // before the rows go out of scope. That is done at the end of each pass.
        UI::PopupHandler::TutorialRunning = [&row] { return row.tutorial; };
        CraftAndOffer(Recipe(1));
        EXPECT_EQ(popups.Top().Kind, row.kind);
        EXPECT_EQ(popups.Top().Text, "EquipConfirmationPopupDescription");
        if (std::string(row.kind) == "simple") {
            // The tutorial's only button wears the piece.
            popups.Answer(true);
            ASSERT_EQ(server.ItemCalls.size(), 1u);
            EXPECT_EQ(server.ItemCalls[0].Action, "equip_item");
        }
        UI::PopupHandler::TutorialRunning = nullptr;
        // Every pass crafts a piece as instance 77. The open offer, the requests, the stored piece
        // and the worn piece are all removed, or the next pass would find a second 77 or count an
        // old request.
        popups.Open.clear();
        server.ItemCalls.clear();
        player.Inventory.Items.clear();
        boss->Equipments.Equips.clear();
        Platform::Object::Destroy(panel->GetGameObject());
        Step();
    }
}

TEST_F(CraftPanelTest, GearOfAnotherClassIsRefusedAndTheOfferStaysUntilNoneStoresThePiece) {
    player.FinishedItemSkinsTutorial = true;
    auto* mageHelmet = const_cast<EquipmentConfig*>(Recipe(1));
    // The recipe's class and the boss's class are set to differ, which is the whole reason for the
    // refusal. The check happens before anything is sent, hence the empty request list.
    mageHelmet->Type.Class = Units::UnitClassNew::Mage;
    boss->UnitType.Class = Units::UnitClassNew::Warrior;
    CraftAndOffer(mageHelmet);
    ASSERT_EQ(popups.Top().Kind, "equip");
    popups.ChooseEquip(Lair::Items::EquipAfterCraftOptions::GEAR);
    EXPECT_EQ(panel->LastWarning, "WarningCraftCantEquip");
    EXPECT_TRUE(server.ItemCalls.empty());
    ASSERT_EQ(popups.Open.size(), 1u) << "the offer stays open";
    // Reset after the refused choice, so the count shows what NONE does: it closes the offer,
    // leaves the piece in the inventory without a request, and raises the event that opens the
    // recipes.
    raised = 0;
    panel->OnOpenRecipes.Register(&Raised);
    popups.ChooseEquip(Lair::Items::EquipAfterCraftOptions::NONE);
    EXPECT_TRUE(popups.Open.empty());
    EXPECT_EQ(raised, 1);
    EXPECT_NE(InInventory(77), nullptr);
    EXPECT_TRUE(server.ItemCalls.empty());
}

TEST_F(CraftPanelTest, GearChosenWearsThePieceAndASkinIdAsGearWarnsAfterTheEquip) {
    player.FinishedItemSkinsTutorial = true;
    // This piece is not made by Recipe, because the test depends on its id. Its slot count is
    // therefore set by hand to the single slot CraftAndOffer needs.
    auto* skinHelmet = const_cast<EquipmentConfig*>(Piece(300001, EquipmentSlot::Head));
    skinHelmet->MineralSlots = 1;
    CraftAndOffer(skinHelmet);
    popups.ChooseEquip(Lair::Items::EquipAfterCraftOptions::GEAR);
    popups.ChooseEquip(Lair::Items::EquipAfterCraftOptions::GEAR);
    ASSERT_EQ(server.ItemCalls.size(), 1u) << "one request at a time";
    EXPECT_EQ(server.ItemCalls[0].Action, "equip_item");
    // No warning yet, as the equip has only been requested. EquippedSkinInGear appears once the
    // server has accepted and the piece is worn, so the warning informs and does not block.
    EXPECT_EQ(panel->LastWarning, "");
    ASSERT_TRUE(server.ItemCalls[0].Answer());
    ASSERT_NE(Worn(77), nullptr);
    EXPECT_EQ(Worn(77)->Position, 1000);
    EXPECT_EQ(InInventory(77), nullptr);
    EXPECT_TRUE(popups.Open.empty());
    EXPECT_EQ(panel->LastWarning, "EquippedSkinInGear");
}

TEST_F(CraftPanelTest, ARefusedEquipAfterTheCraftLeavesThePieceStoredAndTheOfferAnswerable) {
    player.FinishedItemSkinsTutorial = true;
    CraftAndOffer(Recipe(1));
    popups.ChooseEquip(Lair::Items::EquipAfterCraftOptions::GEAR);
    ASSERT_EQ(server.ItemCalls.size(), 1u);
    // A refusal must undo the pending state completely. The piece stays in the inventory and
    // nothing is worn, the lock is off, and the guard that lets one request through at a time is
    // lifted, otherwise the second choice below would be swallowed.
    ASSERT_TRUE(server.ItemCalls[0].Failed());
    EXPECT_NE(InInventory(77), nullptr);
    EXPECT_EQ(Worn(77), nullptr);
    EXPECT_FALSE(Locked());
    // The offer answers again: a second try is sent, and none stores the piece.
    popups.ChooseEquip(Lair::Items::EquipAfterCraftOptions::GEAR);
    EXPECT_EQ(server.ItemCalls.size(), 2u);
    ASSERT_TRUE(server.ItemCalls[1].Failed());
    popups.ChooseEquip(Lair::Items::EquipAfterCraftOptions::NONE);
    EXPECT_TRUE(popups.Open.empty());
}

TEST_F(CraftPanelTest, ASkinIsWornAsASkinOnlyWhenItsWeaponFitsTheWornWeapon) {
    player.FinishedItemSkinsTutorial = true;
    auto* worn = const_cast<EquipmentConfig*>(Piece(702, EquipmentSlot::Weapon));
    // The worn weapon has Spec1 and the crafted one Spec2. That mismatch blocks wearing it as a
    // skin, and the refusal is decided without asking the server.
    worn->Type.Spec = Units::UnitSpec::Spec1;
    Wear(worn, 60, EquipmentSlot::Weapon);
    auto* bow = const_cast<EquipmentConfig*>(Recipe(1, EquipmentSlot::Weapon));
    bow->Type.Spec = Units::UnitSpec::Spec2;
    CraftAndOffer(bow);
    popups.ChooseEquip(Lair::Items::EquipAfterCraftOptions::SKIN);
    EXPECT_EQ(panel->LastWarning, "SkinWeaponNotEqualsRealWeapon");
    EXPECT_TRUE(server.ItemCalls.empty());
    ASSERT_EQ(popups.Open.size(), 1u);

    // The same config object is changed while the offer is open, so the next choice is judged by
    // the new value. Both weapons are now Spec1 and the skin is accepted.
    bow->Type.Spec = Units::UnitSpec::Spec1;
    popups.ChooseEquip(Lair::Items::EquipAfterCraftOptions::SKIN);
    ASSERT_EQ(server.ItemCalls.size(), 1u);
    EXPECT_EQ(server.ItemCalls[0].Action, "equip_item_skin") << "no skin is worn there yet";
    ASSERT_TRUE(server.ItemCalls[0].Answer());
    // Skins are kept in a list apart from the real equipment, so piece 77 appears there while
    // weapon 60 keeps its place.
    EXPECT_EQ(boss->SkinEquipments.Equips.size(), 1u);
    EXPECT_EQ(boss->SkinEquipments.Equips[0].InstanceId, 77);
    ASSERT_EQ(boss->Equipments.Equips.size(), 1u) << "the real weapon stays";
    EXPECT_EQ(boss->Equipments.Equips[0].InstanceId, 60);
    EXPECT_EQ(InInventory(77), nullptr);
    EXPECT_TRUE(popups.Open.empty());
}

TEST_F(CraftPanelTest, AnEquipAnsweredAfterTheScreenIsGoneReachesNothing) {
    player.FinishedItemSkinsTutorial = true;
    CraftAndOffer(Recipe(1));
    popups.ChooseEquip(Lair::Items::EquipAfterCraftOptions::GEAR);
    ASSERT_EQ(server.ItemCalls.size(), 1u);
    Platform::Object::Destroy(panel->GetGameObject());
    Step();
    // False means the reply found no receiver. The panel left its pending request behind without
    // being called back, so no piece changes place.
    EXPECT_FALSE(server.ItemCalls[0].Answer());
    EXPECT_EQ(Worn(77), nullptr);
}

// The mineral lists: one kind at a time, runes of any tier never, counts of what is still free.
class CraftMaterialsTest : public CraftPanelTest {
protected:
    void SetUp() override {
        CraftPanelTest::SetUp();
        anyRune = Mineral(6, MineralType::Rune);
        anyRune.Tier = Units::Items::EquipmentTier::AnyTier;
        // Both ordinary runes get a definite tier to set them apart from anyRune, which the list
        // must leave out. In the catalogue that rune stands between the two, so leaving it out has
        // to close the gap and keep the order.
        fire.Tier = water.Tier = Units::Items::EquipmentTier::One;
        // The player owns 4 of each but the second iron (7) and the rune of any tier.
        catalogueMinerals = {iron, steel, Mineral(7, MineralType::DPS), fire, anyRune, water};
    }
    void TearDown() override {
        // The flag is static and blocks taps while a copy flies. A test that ends in mid-flight
        // would leave it true and hold back the taps of the next one.
        Lair::Items::CraftMaterial::IsTweening = false;
        CraftPanelTest::TearDown();
    }
    // Without flights there are no slot objects to fly to, and a tap places its mineral at once.
    // With flights, slot objects 100 units apart and the drag helper are created, and a tap then
    // lands some frames later. The catalogue has to be set before OpenPanel, which fills the list
    // from it.
    void OpenWithList(const EquipmentConfig* recipe, bool flights) {
        CraftPanel::Equipment = recipe;
        auto* go = Platform::GameObject::Create("Craft");
        panel = go->AddComponent<CraftPanel>();
        GiveCraftEntryTemplates(*panel);
        panel->MineralCatalogue = &Shelve();
        if (flights) {
            Platform::GameObject::Create("DragDrop")->AddComponent<UI::UIDragDropUtils>();
            for (int i = 0; i < panel->AlloySlotCount; ++i) {
                auto* slot = Platform::GameObject::Create("AlloySlot");
                slot->GetTransform().SetPosition({100.0f * static_cast<float>(i), 0.0f, 0.0f});
                panel->SlotObjects.emplace_back(slot);
            }
        }
        panel->OpenPanel();
        Step(2);
    }
    // Entries are kept and hidden when another kind is chosen, so the size of the list says
    // nothing about what is visible. This counts the living entries that are switched on.
    int Shown(const std::vector<Platform::ObjectRef<Lair::Items::CraftMaterial>>& list) const {
        int shown = 0;
        for (const auto& ref : list) shown += ref.Get() != nullptr && ref.Get()->Shown ? 1 : 0;
        return shown;
    }
    // Indexes the list of ordinary minerals. Runes have a list of their own, so this does not
    // reach them, and with the DPS kind listed index 0 is iron and index 1 the unowned id 7.
    Lair::Items::CraftMaterial* Entry(int index) { return panel->CraftMaterials()[static_cast<std::size_t>(index)].Get(); }

    // The catalogue as the holder keeps it, each kind's list in the order of catalogueMinerals; the
    // panel keeps pointers into it, so it is built once the list is complete.
    const Minerals::MineralByTypeDictionary& Shelve() {
        // Started afresh on each call, so a second opening in the same test does not double the
        // lists. The default minerals give DPS {1, 7}, Tank {2} and Rune {4, 6, 5}, with no
        // Enhancer list at all.
        catalogue = {};
        for (const MineralAsset& mineral : catalogueMinerals) {
            if (!catalogue.ContainsKey(mineral.Type)) catalogue.Add(mineral.Type, {});
            Shelved(mineral.Type).push_back(mineral);
        }
        return catalogue;
    }
    // Finds the kind's position among the keys and uses it in the values, which run parallel. The
    // kind must already have a list: for a missing one the position would lie past the end. Shelve
    // adds the key before it calls this.
    std::vector<MineralAsset>& Shelved(MineralType type) {
        const auto& keys = catalogue.Keys();
        const auto at = std::find(keys.begin(), keys.end(), type);
        return catalogue.Values()[static_cast<std::size_t>(at - keys.begin())].Wrapper;
    }

    MineralAsset anyRune;
    std::vector<MineralAsset> catalogueMinerals;
    Minerals::MineralByTypeDictionary catalogue;
};

TEST_F(CraftMaterialsTest, TheListShowsOneKindWithTheCopiesStillFreeAndNoRuneOfAnyTier) {
    OpenWithList(Recipe(4), false);
    EXPECT_EQ(panel->CurrentMineralType, MineralType::DPS) << "the first filter is DPS, forced";
    ASSERT_EQ(Shown(panel->CraftMaterials()), 2);
    EXPECT_EQ(Entry(0)->Mineral->Id, 1);
    EXPECT_EQ(Entry(0)->Count, 4);
    EXPECT_TRUE(Entry(1)->Gray) << "none owned";

    // No flights here, so two taps fill two slots at once and the count drops from 4 to 2 without
    // a step.
    TouchDriver::Tap(Entry(0)->GetGameObject());
    TouchDriver::Tap(Entry(0)->GetGameObject());
    EXPECT_EQ(Entry(0)->Count, 2);
    raised = 0;
    panel->OnFilterSelected.Register(&Filtered);
    panel->FilterIron(false);
    EXPECT_EQ(raised, 0) << "the kind shown again does nothing unless forced";

    panel->FilterRunes(false);
    EXPECT_EQ(Shown(panel->CraftMaterials()), 0);
    ASSERT_EQ(Shown(panel->CraftRuneMaterials()), 2) << "the rune of any tier is left out";
    EXPECT_EQ(panel->CraftRuneMaterials()[0].Get()->Mineral->Id, 4);
    EXPECT_EQ(panel->CraftRuneMaterials()[1].Get()->Mineral->Id, 5);
    panel->FilterIron(false);
    // The two real changes count, to runes and back to iron. The earlier request for the kind
    // already shown added nothing.
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(Entry(0)->Count, 2) << "4 owned, 2 placed";
    EXPECT_EQ(panel->CraftMaterials().size(), 2u) << "entries are reused";

    // The last free copy placed: the entry turns gray and takes no tap.
    TouchDriver::Tap(Entry(0)->GetGameObject());
    TouchDriver::Tap(Entry(0)->GetGameObject());
    EXPECT_EQ(Entry(0)->Count, 0);
    EXPECT_TRUE(Entry(0)->Gray);
    EXPECT_EQ(panel->FreeSlots(), 0);
}

// Without a list of its own the panel lists the data holder's minerals of the kind chosen, never the
// holder's whole mineral list, and nothing for a kind the holder files no list under.
TEST_F(CraftMaterialsTest, TheHoldersMineralsOfTheChosenKindAreListedAndAKindWithoutAListShowsNone) {
    auto* holder = Platform::GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
    Corvane::Util::ScopedSlot holderSlot(Corvane::Util::Alias::Holder, Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder));
    // The holder gets its own copy of the catalogue, which is then the panel's only source, as
    // MineralCatalogue is left unset in this test.
    holder->Set<Minerals::Slots::MineralsByTypeDictionary>(std::make_shared<Minerals::MineralByTypeDictionary>(Shelve()));
    // A DPS mineral only in the whole list: the kind's list is what the panel reads.
    holder->Set<Minerals::Slots::Minerals>(std::make_shared<std::vector<MineralAsset>>(
        std::vector<MineralAsset>{iron, Mineral(9, MineralType::DPS), gem}));
    CraftPanel::Equipment = Recipe(4);
    panel = Platform::GameObject::Create("Craft")->AddComponent<CraftPanel>();
    GiveCraftEntryTemplates(*panel);
    panel->OpenPanel();
    Step(2);
    ASSERT_EQ(Shown(panel->CraftMaterials()), 2);
    EXPECT_EQ(Entry(0)->Mineral->Id, 1);
    EXPECT_EQ(Entry(1)->Mineral->Id, 7);
    // The gem is in the holder's whole list but no list is filed under its kind. An empty result
    // therefore shows that the whole list is not used as a substitute.
    panel->FilterGems(false);
    EXPECT_EQ(Shown(panel->CraftMaterials()), 0) << "no enhancer list in the holder";
    panel->FilterRunes(false);
    ASSERT_EQ(Shown(panel->CraftRuneMaterials()), 2);
    EXPECT_EQ(panel->CraftRuneMaterials()[0].Get()->Mineral->Id, 4);
}

// Filter buttons laid out before the panel exists wait for it, then look selected, their arrow
// shown, for the kind listed and unselected, the arrow faded, for the others; a button gone is not
// reached by the next filter.
TEST_F(CraftMaterialsTest, WithoutEntryTemplatesTheListLogsAndShowsNoEntry) {
    CraftPanel::Equipment = Recipe(4);
    auto* go = Platform::GameObject::Create("Craft");
    panel = go->AddComponent<CraftPanel>();
    panel->MineralCatalogue = &Shelve();
    // Emptied right before the opening, so the message found below was logged by this panel. The
    // entry templates are deliberately not given here.
    Platform::LogSink::Clear();
    panel->OpenPanel();
    Step(2);
    EXPECT_TRUE(panel->CraftMaterials().empty());
    EXPECT_TRUE(Platform::LogSink::Contains("CraftPanel: no mineral entry template")) << "the missing template is named";
    // Runes use a template of their own, so its absence is noticed and logged separately, when
    // runes are first listed.
    panel->FilterRunes(false);
    EXPECT_TRUE(panel->CraftRuneMaterials().empty());
    EXPECT_TRUE(Platform::LogSink::Contains("CraftPanel: no rune entry template"));
}

TEST_F(CraftMaterialsTest, TheFilterButtonsLookSelectedForTheKindListedAndFadeTheirArrowsOtherwise) {
    const auto makeButton = [](const char* name, MineralType type) {
        auto* go = Platform::GameObject::Create(name);
        // The button stays inactive while its parts are attached and is switched on at the end, so
        // its start-up code finds InnerButton, InnerArrow and the kind already in place.
        go->SetActive(false);
        auto* button = go->AddComponent<Lair::Items::CraftFilterButton>();
        auto* look = Platform::GameObject::Create("Look");
        look->GetTransform().SetParent(&go->GetTransform());
        button->InnerButton = look->AddComponent<UI::UIPassiveButtonEnhanced>();
        auto* arrow = Platform::GameObject::Create("Arrow");
        arrow->GetTransform().SetParent(&go->GetTransform());
        // The arrow starts fully visible. Finding it at 0 afterwards proves that the button hid
        // it, and not that it was never shown.
        arrow->AddComponent<Platform::UI::Sprite>()->SetAlpha(1.0f);
        button->InnerArrow = arrow;
        button->MineralType = type;
        go->SetActive(true);
        return Platform::ObjectRef<Lair::Items::CraftFilterButton>(button);
    };
    const auto arrowAlpha = [](const Platform::ObjectRef<Lair::Items::CraftFilterButton>& b) {
        return b->InnerArrow->GetComponent<Platform::UI::Sprite>()->Alpha();
    };
    const auto ironButton = makeButton("FilterIron", MineralType::DPS);
    const auto runeButton = makeButton("FilterRunes", MineralType::Rune);
    EXPECT_FLOAT_EQ(arrowAlpha(ironButton), 0.0f) << "made with its arrow hidden at once";
    EXPECT_FALSE(ironButton->InnerButton->IsSelected());
    Step(3);
    OpenWithList(Recipe(4), false);
    panel->FilterRunes(false);
    // 6 frames are 0.1 s, half of the 0.2 s fade, so the arrow must be strictly between hidden and
    // shown. The 30 frames further down take it well past the end.
    Step(6);
    EXPECT_TRUE(runeButton->InnerButton->IsSelected());
    EXPECT_FALSE(ironButton->InnerButton->IsSelected());
    EXPECT_GT(arrowAlpha(runeButton), 0.0f);
    EXPECT_LT(arrowAlpha(runeButton), 1.0f) << "the arrow fades in over 0.2 s";
    Step(30);
    EXPECT_FLOAT_EQ(arrowAlpha(runeButton), 1.0f);
    EXPECT_FLOAT_EQ(arrowAlpha(ironButton), 0.0f);

    // The panel keeps working with the buttons that remain: the next filter must skip the
    // destroyed one and still select the iron button.
    Platform::Object::Destroy(runeButton->GetGameObject());
    Step(1);
    panel->FilterIron(false);
    Step(30);
    EXPECT_TRUE(ironButton->InnerButton->IsSelected());
    EXPECT_FLOAT_EQ(arrowAlpha(ironButton), 1.0f);
}

TEST_F(CraftMaterialsTest, ATappedMineralFliesToItsSlotAndASecondTapWaitsForTheLanding) {
    OpenWithList(Recipe(3), true);
    TouchDriver::Tap(Entry(0)->GetGameObject());
    EXPECT_TRUE(Lair::Items::CraftMaterial::IsTweening);
    EXPECT_EQ(Entry(0)->Count, 3) << "the copy left the list";
    EXPECT_EQ(panel->Slots()[0].Mineral, nullptr) << "still flying";
    // Calls the click handler directly while the first copy is in the air. Were the tap accepted,
    // slot 1 would be filled and the count would be 2 instead of 3 at the end.
    Entry(0)->OnClick();
    Step(60);
    EXPECT_FALSE(Lair::Items::CraftMaterial::IsTweening);
    ASSERT_NE(panel->Slots()[0].Mineral, nullptr);
    EXPECT_EQ(panel->Slots()[1].Mineral, nullptr) << "the tap during the flight was ignored";
    EXPECT_EQ(Entry(0)->Count, 3);
}

TEST_F(CraftMaterialsTest, AFlightOutlivingItsScreenReachesNothingAndTheNextOpeningTakesTaps) {
    OpenWithList(Recipe(3), true);
    TouchDriver::Tap(Entry(0)->GetGameObject());
    ASSERT_TRUE(Lair::Items::CraftMaterial::IsTweening);
    Platform::Object::Destroy(panel->GetGameObject());
    Step(60);
    // The flag must fall although the panel that started the flight is gone, since it is shared by
    // later panels as well.
    EXPECT_FALSE(Lair::Items::CraftMaterial::IsTweening);
    // A copy destroyed in flight never lands: the next opening is not held back by it.
    OpenWithList(Recipe(3), true);
    Entry(0)->OnClick();
    ASSERT_TRUE(Lair::Items::CraftMaterial::IsTweening);
    // Spares the two list entries and destroys the other material objects, the flying copy among
    // them, so the flight can never report a landing.
    for (auto* material : Platform::Object::FindObjectsOfType<Lair::Items::CraftMaterial>()) {
        if (material != Entry(0) && material != Entry(1)) Platform::Object::Destroy(material->GetGameObject());
    }
    Step(60);
    // The screen notices the lost copy on its next frame.
    EXPECT_FALSE(Lair::Items::CraftMaterial::IsTweening);
    EXPECT_EQ(Entry(0)->Count, 4);
    Entry(0)->OnClick();
    ASSERT_TRUE(Lair::Items::CraftMaterial::IsTweening);
    // Closing in mid-flight is the third way a flight can end early. The copy has left the list
    // but reached no slot, so it is counted back from 3 to 4.
    panel->ClosePanel();
    Step(10);
    EXPECT_FALSE(Lair::Items::CraftMaterial::IsTweening);
    EXPECT_EQ(Entry(0)->Count, 4) << "the copy that never landed is the list's again";
}

TEST_F(CraftPanelTest, AFullInventoryOffersOneExpansionWhoseCraftHoldsTheLock) {
    // Twenty stored pieces, instances 1 to 20 in cells 0 to 19, leave no room for the crafted one.
    // Pressing the button then sends no craft and takes no lock, and the second press must not
    // queue a second craft for the moment the inventory grows.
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
    // Another expansion arrives while the craft is in flight. The waiting craft was used up by the
    // first one, so nothing more is sent.
    player.onExpandInventory.Call();
    EXPECT_EQ(server.CraftCalls.size(), 1u);
}

TEST_F(CraftPanelTest, AnExpansionAnsweredAfterTheScreenClosedCraftsNothing) {
    for (int i = 0; i < 20; ++i) Store(Piece(100 + i, EquipmentSlot::Legs), 1 + i, i);
    Open(Recipe(1));
    panel->TapMineral(iron);
    panel->CraftButton();
    // Closing withdraws the craft that was waiting for more room. Otherwise buying space later,
    // from any other screen, would start a craft the player can no longer see.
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
    // The alloy stays as it was after a refusal, so the player can press the button again without
    // placing the iron anew.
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
    // The panel took the lock and is destroyed before the answer, so it has to let go of the lock
    // on its way out or the interface would stay blocked.
    EXPECT_FALSE(Locked());
}

// The alloy slots on screen: each slot object shows its mineral and lets it be dragged out; minerals
// going back fly to their kind's filter button. Slots sit on a row at y 0, the DPS button far below,
// the rune button far above, the enhancer button to the left.
class AlloySlotsTest : public CraftMaterialsTest {
protected:
    // Opens the full screen: five draggable slot views with particles, the filter buttons and an
    // unrelated drop target. Everything is handed over before OpenPanel, and gfxs and preview are
    // passed on as the test set them beforehand.
    void OpenWithSlots(const EquipmentConfig* recipe) {
        // The panel keeps pointers into the catalogue: it is complete before the screen opens.
        if (catalogueMinerals.back().Id != gem.Id) catalogueMinerals.push_back(gem);
        CraftPanel::Equipment = recipe;
        auto* go = Platform::GameObject::Create("Craft");
        panel = go->AddComponent<CraftPanel>();
        GiveCraftEntryTemplates(*panel);
        panel->MineralCatalogue = &Shelve();
        Platform::GameObject::Create("DragDrop")->AddComponent<UI::UIDragDropUtils>();
        for (int i = 0; i < panel->AlloySlotCount; ++i) {
            auto* slot = DraggableCell("AlloySlot" + std::to_string(i));
            slot->GetTransform().SetPosition({100.0f * static_cast<float>(i), 0.0f, 0.0f});
            auto* view = slot->AddComponent<Lair::Items::CraftingItem>();
            auto* effects = Platform::GameObject::Create("Particles");
            effects->GetTransform().SetParent(&slot->GetTransform(), false);
            effects->AddComponent<Platform::ParticleSystem>();
            view->Particles = effects;
            panel->SlotObjects.emplace_back(slot);
        }
        // The buttons lie in different directions and far from the row of slots, so the sign of a
        // flying copy's coordinate tells which one it is heading for.
        panel->FilterDPSButton = Button("FilterDPS", {0.0f, -1000.0f, 0.0f});
        panel->FilterRuneButton = Button("FilterRune", {0.0f, 1000.0f, 0.0f});
        panel->FilterEnhancerButton = Button("FilterEnhancer", {-1000.0f, 0.0f, 0.0f});
        elsewhere = Button("Elsewhere", {0.0f, 500.0f, 0.0f});
        panel->GFXs = gfxs;
        if (preview != nullptr) panel->Preview = preview;
        panel->OpenPanel();
        Step(2);
    }
    static Platform::GameObject* Button(const char* name, Platform::Vector3 at) {
        auto* go = Platform::GameObject::Create(name);
        // The touch area makes the object something a drag can be released on, which elsewhere
        // needs as a target that is neither a slot nor a filter.
        go->AddComponent<Platform::UI::TouchArea>();
        go->GetTransform().SetPosition(at);
        return go;
    }
    Platform::GameObject* SlotObject(int index) const {
        return panel->SlotObjects[static_cast<std::size_t>(index)].Get();
    }
    Lair::Items::CraftingItem* SlotView(int index) const {
        return SlotObject(index)->GetComponent<Lair::Items::CraftingItem>();
    }
    // The copy of a slot in the air (a slot view that is not one of the row's).
    Lair::Items::CraftingItem* FlyingSlotCopy() const {
        for (auto* view : Platform::Object::FindObjectsOfType<Lair::Items::CraftingItem>()) {
            bool inRow = false;
            for (const auto& ref : panel->SlotObjects) inRow = inRow || ref.Get() == view->GetGameObject();
            if (!inRow) return view;
        }
        return nullptr;
    }
    // Places the first DPS mineral (iron, id 1) into the next slot by a tap and lets it land.
    void TapIronIn() {
        // Needs the DPS kind to be listed, because Entry(0) is taken to be iron. The 30 frames are
        // 0.5 s, enough for the flight, and the check that follows stops a test from going on with
        // the iron still in the air.
        TouchDriver::Tap(Entry(0)->GetGameObject());
        Step(30);
        ASSERT_FALSE(Lair::Items::CraftMaterial::IsTweening);
    }
    static bool Played(const char* group) {
        // Searches the whole audio journal, so a test that cares about one action has to clear the
        // journal just before it. Earlier sounds would match too.
        for (const auto& call : Platform::Audio::AudioManager::Journal()) {
            if (call.Name == group) return true;
        }
        return false;
    }

    Platform::GameObject* elsewhere = nullptr;
    // The element looks given to the panel when it opens.
    std::vector<CraftPanel::CraftGFX> gfxs;
    // The recipe's preview, given when set before the screen opens.
    Lair::Items::CraftedItem* preview = nullptr;
    // Places the fire rune (id 4) into the next slot by a tap and lets it land.
    void TapFireIn() {
        // The filter is forced, so the rune list is built even when runes are already the current
        // kind. Runes remain listed afterwards, and a test that wants another kind must switch
        // back.
        panel->FilterMinerals(MineralType::Rune, true);
        Step(30);
        for (const auto& ref : panel->CraftRuneMaterials()) {
            auto* entry = ref.Get();
            if (entry == nullptr || entry->Mineral == nullptr || entry->Mineral->Id != fire.Id) continue;
            TouchDriver::Tap(entry->GetGameObject());
            Step(30);
            return;
        }
        FAIL() << "no fire rune in the list";
    }
};

TEST_F(AlloySlotsTest, ThePreviewShowsTheRecipeGlowsInTheRunesElementAndTheCraftedPieceFliesIntoTheInventory) {
    const Platform::Color white{1, 1, 1, 1}, red{1, 0, 0, 1};
    // Every element look has two colours: the first goes to the slot's path and glow, the second
    // to the start colour of its particles. The empty entry means there is no craft effect to
    // play.
    gfxs = {{Units::Items::EquipmentElement::Regular, {}, white, white},
            {Units::Items::EquipmentElement::Fire, {}, red, red}};
    auto* previewObject = Platform::GameObject::Create("Preview");
    previewObject->SetActive(false);
    preview = previewObject->AddComponent<Lair::Items::CraftedItem>();
    auto* effects = Platform::GameObject::Create("PreviewParticles");
    effects->GetTransform().SetParent(&previewObject->GetTransform(), false);
    auto* particles = effects->AddComponent<Platform::ParticleSystem>();
    preview->Particles = effects;
    previewObject->SetActive(true);
    auto* references = Platform::GameObject::Create("Interface")->AddComponent<UI::InterfaceReferences>();
    references->BossInventoryButton = Button("BossInventory", {0.0f, -2000.0f, 0.0f});
    auto* recipe = const_cast<EquipmentConfig*>(Recipe(2));
    recipe->IconSpriteName = "Helmet-Icon";
    recipe->Rank = 2;
    recipe->Rarity = Units::Items::ItemRarity::Epic;
    OpenWithSlots(recipe);
    EXPECT_EQ(preview->IconSprite, "Helmet-Icon");
    EXPECT_EQ(preview->FrameSprite, "Item-Quality-Epic");
    EXPECT_EQ(preview->RankSprite, "Rank-2-Icon");
    EXPECT_FLOAT_EQ(preview->RankAlpha, 1.0f);
    EXPECT_FALSE(preview->ElementShown);

    TapIronIn();
    // One of two slots is filled, so the alloy is incomplete and the preview does not glow yet.
    EXPECT_FALSE(particles->IsEmitting());
    TapFireIn();
    // The alloy is complete: the glow grows in after 0.4 s over 0.45 s, in the rune's colours.
    EXPECT_TRUE(particles->IsEmitting());
    EXPECT_TRUE(preview->ElementShown);
    EXPECT_EQ(preview->ElementSprite, "Icon-Fire");
    Step(60);
    EXPECT_FLOAT_EQ(preview->GlowScale, 1.0f);
    EXPECT_EQ(preview->GlowColor, red);

    panel->CraftButton();
    ASSERT_TRUE(server.CraftCalls.back().Answer(77));
    // 120 frames are exactly 2 s, and one more makes sure the end of the crafting time has been
    // handled.
    Step(121);  // the crafting time, 2 s
    const auto copies = [] { return Platform::Object::FindObjectsOfType<Lair::Items::CraftedItem>().size(); };
    // Two views are the preview itself and its flying copy. The count falls to one when the copy
    // arrives, between 30 and 42 frames later, that is between 0.5 s and 0.7 s.
    ASSERT_EQ(copies(), 2u) << "a copy of the preview is on its way";
    EXPECT_EQ(preview->IconSprite, "nada") << "the preview is cleared";
    EXPECT_FALSE(particles->IsEmitting());
    Step(30);
    EXPECT_EQ(copies(), 2u) << "0.5 s: still flying";
    Step(12);
    EXPECT_EQ(copies(), 1u) << "0.7 s: landed in the inventory button";
}

TEST_F(AlloySlotsTest, ClosingTheScreenDressesTheLairsBossInItsSkins) {
    ItemsTests::FakeModelSource models;
    Corvane::Util::ScopedSlot modelsSlot(Units::Items::IModelAssetSource::Current, &models);
    auto* stand = Platform::GameObject::Create("Stand");
    stand->SetTag("BossDummy");
    auto* model = Platform::GameObject::Create("LairBoss");
    model->GetTransform().SetParent(&stand->GetTransform());
    auto* lairBoss = model->AddComponent<Units::Items::ModelEquipmentSwitcher>();
    OpenWithSlots(Recipe(2));
    // Opening alone requests no models for the boss in the lair. The zero here makes the
    // outstanding requests after ClosePanel attributable to closing.
    EXPECT_EQ(lairBoss->OutstandingArrivals(), 0);
    panel->ClosePanel();
    EXPECT_GT(lairBoss->OutstandingArrivals(), 0);
    // Delivers what was requested while the local model source still exists, so no arrival is left
    // waiting when it goes out of scope.
    models.DeliverUntilQuiet();
}

TEST_F(AlloySlotsTest, ARuneColoursEverySlotWithItsElementAndTheCraftPlaysItsEffect) {
    const Platform::Color white{1, 1, 1, 1}, grey{0.5f, 0.5f, 0.5f, 1}, red{1, 0, 0, 1}, yellow{1, 1, 0, 1};
    auto* fireEffect = Platform::GameObject::Create("FireCraft");
    auto* fireParticles = fireEffect->AddComponent<Platform::ParticleSystem>();
    auto* regularEffect = Platform::GameObject::Create("RegularCraft");
    auto* regularParticles = regularEffect->AddComponent<Platform::ParticleSystem>();
    // Four different colours are used, so a mix-up of sprite and particle colour, or of the two
    // elements, would show in the comparisons.
    gfxs = {{Units::Items::EquipmentElement::Regular, regularEffect, white, grey},
            {Units::Items::EquipmentElement::Fire, fireEffect, red, yellow}};
    OpenWithSlots(Recipe(2));
    // Every slot starts from the neutral look, then takes the placed rune's.
    SlotView(0)->SetElement(red, red, true);
    panel->StartOpeningPanel();
    // 15 frames are 0.25 s, just longer than the 0.2 s colour change.
    Step(15);
    const auto looks = [&](Platform::Color sprite, Platform::Color gfx) {
        // Checks all five slots, including the three that a two-slot recipe keeps locked, because
        // the element colours the whole row.
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(SlotView(i)->GlowColor, sprite) << i;
            EXPECT_EQ(SlotView(i)->Particles.Get()->GetComponent<Platform::ParticleSystem>()->StartColor, gfx) << i;
        }
    };
    looks(white, grey);
    TapIronIn();
    panel->FilterMinerals(MineralType::Rune, true);
    Step(30);
    // The entry is kept in a variable because it is tapped twice, once now and again after the
    // rune has been taken out.
    Lair::Items::CraftMaterial* rune = nullptr;
    for (const auto& ref : panel->CraftRuneMaterials()) {
        if (ref.Get() != nullptr && ref.Get()->Mineral != nullptr && ref.Get()->Mineral->Id == fire.Id) rune = ref.Get();
    }
    ASSERT_NE(rune, nullptr);
    TouchDriver::Tap(rune->GetGameObject());
    Step(30);
    ASSERT_EQ(panel->RunesCount(), 1);
    looks(red, yellow);
    EXPECT_EQ(panel->PreviewElement, Units::Items::EquipmentElement::Fire);
    // The rune taken out: the neutral look again; put back and crafted: the fire effect plays.
    panel->RemoveMineral(1);
    Step(15);
    looks(white, grey);
    TouchDriver::Tap(rune->GetGameObject());
    Step(30);
    panel->CraftButton();
    ASSERT_FALSE(server.CraftCalls.empty());
    ASSERT_TRUE(server.CraftCalls.back().Answer(77));
    EXPECT_TRUE(fireParticles->IsPlaying());
    EXPECT_FALSE(regularParticles->IsPlaying());
    // The finished craft empties the alloy, and without a rune both the slots and the preview
    // return to the regular element.
    Step(200);
    looks(white, grey);
    EXPECT_EQ(panel->PreviewElement, Units::Items::EquipmentElement::Regular);
}

TEST_F(AlloySlotsTest, ASlotShowsWhatThePanelPlacedAndItsLock) {
    OpenWithSlots(Recipe(3));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(SlotView(i)->Locked, i >= 3) << i;
        EXPECT_EQ(SlotView(i)->LockSprite, i >= 3 ? SlotView(i)->ItemLocked : "") << i;
        EXPECT_EQ(SlotView(i)->RankSprite, "Empty") << i;
    }
    // Changed in the catalogue itself and not in the iron member, because the panel points at the
    // catalogue's copy. The values are read when the mineral lands, so setting them after the
    // opening is early enough.
    Shelved(MineralType::DPS)[0].IconSpriteName = "Iron-Icon";
    Shelved(MineralType::DPS)[0].Rank = 2;
    TapIronIn();
    EXPECT_EQ(SlotView(0)->Mineral, &Shelved(MineralType::DPS)[0]);
    EXPECT_EQ(SlotView(0)->IconSprite, "Iron-Icon");
    EXPECT_EQ(SlotView(0)->FrameSprite, "Item-Quality-Common");
    EXPECT_EQ(SlotView(0)->RankSprite, "Rank-2-Icon");
}

TEST_F(AlloySlotsTest, APlacedMineralGlowsInWithItsEffectsAndAnEmptiedSlotFadesOut) {
    OpenWithSlots(Recipe(3));
    auto* effect = SlotView(0)->Particles.Get()->GetComponent<Platform::ParticleSystem>();
    TapIronIn();
    EXPECT_TRUE(effect->IsEmitting());
    Step(10);
    EXPECT_FLOAT_EQ(SlotView(0)->GlowScale, 1.0f) << "0.2 s";
    Step(30);
    EXPECT_FLOAT_EQ(SlotView(0)->PathFill, 1.0f) << "0.6 s after 0.15 s";
    // Two taps on a slot count as a double tap, which takes the mineral out and starts the fade.
    TouchDriver::Tap(SlotObject(0));
    TouchDriver::Tap(SlotObject(0));
    EXPECT_FALSE(effect->IsEmitting());
    // 24 frames are 0.4 s: the path is already emptying while the glow still waits for its 0.55 s.
    // After 30 more, 0.9 s in total, both have reached 0.
    Step(24);
    EXPECT_FLOAT_EQ(SlotView(0)->GlowScale, 1.0f) << "the glow waits 0.55 s";
    EXPECT_LT(SlotView(0)->PathFill, 1.0f);
    Step(30);
    EXPECT_FLOAT_EQ(SlotView(0)->GlowScale, 0.0f);
    EXPECT_FLOAT_EQ(SlotView(0)->PathFill, 0.0f);

    // Element colours: at once, or over 0.2 s for path, glow and the effects' start colour.
    const Platform::Color blue{0, 0, 1, 1}, red{1, 0, 0, 1};
    // The last argument chooses between setting the colours at once and blending to them. The
    // immediate call gives blue as a known starting point for the blended one that follows.
    SlotView(0)->SetElement(blue, red, true);
    EXPECT_EQ(SlotView(0)->PathColor, blue);
    EXPECT_EQ(SlotView(0)->GlowColor, blue);
    EXPECT_EQ(effect->StartColor, red);
    SlotView(0)->SetElement(red, blue, false);
    EXPECT_EQ(SlotView(0)->PathColor, blue) << "tweened";
    Step(15);
    EXPECT_EQ(SlotView(0)->PathColor, red);
    EXPECT_EQ(SlotView(0)->GlowColor, red);
    EXPECT_EQ(effect->StartColor, blue);
}

TEST_F(AlloySlotsTest, AMineralDroppedOnAnySlotFliesBackToTheSlotItCameFrom) {
    OpenWithSlots(Recipe(3));
    TapIronIn();
    // Placing the iron has already played the placing sound. Clearing here makes the final check
    // depend on the flights back into the slot.
    Platform::Audio::AudioManager::ClearJournal();
    // Drops the mineral first on another open slot and then on its own. Both must end the same
    // way, with the iron back in slot 0.
    for (int onto : {1, 0}) {
        SCOPED_TRACE(onto);
        TouchDriver::Drag(SlotObject(0), SlotObject(onto));
        EXPECT_TRUE(Played("Crafting-RemoveMaterial"));
        EXPECT_EQ(panel->Slots()[0].Mineral, nullptr) << "the copy carries it";
        // A mineral in the air belongs neither to the list nor to a slot. Of 4 irons one is being
        // carried, so 3 are listed, yet all three slots count as free.
        EXPECT_EQ(Entry(0)->Count, 3) << "a carried copy is not the list's";
        EXPECT_EQ(panel->FreeSlots(), 3);
        Step(30);
        ASSERT_NE(panel->Slots()[0].Mineral, nullptr);
        EXPECT_EQ(panel->Slots()[0].Mineral->Id, 1);
        EXPECT_EQ(panel->Slots()[1].Mineral, nullptr) << "minerals never move from slot to slot";
        EXPECT_EQ(Entry(0)->Count, 3);
        EXPECT_EQ(panel->FlightsInAir(), 0);
        EXPECT_EQ(FlyingSlotCopy(), nullptr);
    }
    EXPECT_TRUE(Played("Crafting-PlaceMaterial"));
}

TEST_F(AlloySlotsTest, AMineralDraggedOutFliesToItsOwnKindsButtonAndCountsAgainOnLanding) {
    OpenWithSlots(Recipe(3));
    TapIronIn();
    // Another kind is shown while the iron goes back; it still flies to the DPS button.
    panel->FilterRunes(false);
    TouchDriver::Drag(SlotObject(0), elsewhere);
    Step(6);
    auto* copy = FlyingSlotCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Mineral, &Shelved(MineralType::DPS)[0]) << "the copy shows the mineral";
    EXPECT_LT(copy->GetTransform()->Position().y, 0.0f) << "towards the DPS button, not the rune button";
    Step(6);
    EXPECT_LT(copy->GetTransform()->LocalScale().x, 1.0f) << "it shrinks on its way";
    Step(30);
    EXPECT_EQ(FlyingSlotCopy(), nullptr);
    EXPECT_EQ(panel->FlightsInAir(), 0);
    panel->FilterIron(false);
    // Counted again once landed: 3 while it was placed and in the air, then 4. The DPS kind is
    // listed again first, because runes were on display when it arrived.
    EXPECT_EQ(Entry(0)->Count, 4);
    EXPECT_EQ(panel->FreeSlots(), 3);
}

TEST_F(AlloySlotsTest, ADoubleTapOrAReplacingTapSendsTheMineralBackByAFlight) {
    OpenWithSlots(Recipe(1));
    TapIronIn();
    ASSERT_EQ(panel->FreeSlots(), 0);
    // With the one slot filled, a tap replaces the iron there, which flies back to its button.
    TouchDriver::Tap(Entry(0)->GetGameObject());
    // Of 4 irons, the replaced one is flying home and the tapped one is on its way to the slot, so
    // 2 remain. When the replaced one lands the list shows 3, with one copy in the slot.
    EXPECT_EQ(Entry(0)->Count, 2) << "one placed, one on its way back, one tapped in";
    Step(30);
    EXPECT_EQ(Entry(0)->Count, 3);
    ASSERT_NE(panel->Slots()[0].Mineral, nullptr);

    Platform::Audio::AudioManager::ClearJournal();
    TouchDriver::Tap(SlotObject(0));
    TouchDriver::Tap(SlotObject(0));
    EXPECT_TRUE(Played("DragConfirm"));
    EXPECT_EQ(panel->Slots()[0].Mineral, nullptr);
    EXPECT_EQ(Entry(0)->Count, 3) << "still flying";
    Step(30);
    EXPECT_EQ(Entry(0)->Count, 4);
}

TEST_F(AlloySlotsTest, AMineralDraggedFromTheListLandsOrFliesBackWithItsWarning) {
    OpenWithSlots(Recipe(2));
    panel->FilterGems(false);
    auto* gemEntry = Entry(0);
    ASSERT_EQ(gemEntry->Mineral->Id, gem.Id);
    TouchDriver::Drag(gemEntry->GetGameObject(), SlotObject(0));
    EXPECT_EQ(gemEntry->Count, 3) << "the dragged copy left the list";
    Step(30);
    ASSERT_NE(panel->Slots()[0].Mineral, nullptr);
    EXPECT_EQ(panel->GemsCount(), 1);
    // A second gem in a two-slot alloy is refused: its warning, and the copy goes home.
    panel->LastWarning.clear();
    // One gem is placed, and a second would fill the two-slot alloy with gems alone. The copy is
    // out of the list until it is home: 4 owned, 1 placed and 1 flying make 2.
    TouchDriver::Drag(gemEntry->GetGameObject(), SlotObject(1));
    EXPECT_EQ(panel->LastWarning, "WarningCraftOnlyGems");
    EXPECT_EQ(gemEntry->Count, 2) << "flying back";
    Step(30);
    EXPECT_EQ(gemEntry->Count, 3);
    EXPECT_EQ(panel->Slots()[1].Mineral, nullptr);
    // Released over nothing: the copy goes and the count comes back at once.
    TouchDriver::Drag(gemEntry->GetGameObject(), nullptr);
    // Checked without a step in between: a release over nothing starts no flight, so the copy has
    // to be back in the count immediately.
    EXPECT_EQ(gemEntry->Count, 3);
    EXPECT_EQ(panel->FlightsInAir(), 0);
}

TEST_F(AlloySlotsTest, NothingIsDraggedOutOfAnEmptyOrLockedSlotOrDuringACraft) {
    OpenWithSlots(Recipe(1));
    EXPECT_FALSE(SlotView(0)->DragValidation()) << "empty";
    EXPECT_FALSE(SlotView(3)->DragValidation()) << "locked";
    TapIronIn();
    EXPECT_TRUE(SlotView(0)->DragValidation());
    panel->CraftButton();
    ASSERT_TRUE(panel->IsCrafting());
    // The slot still holds its iron, so the running craft alone is what forbids the drag. Taking a
    // mineral out now would leave the alloy different from the one already sent.
    EXPECT_FALSE(SlotView(0)->DragValidation());
    TouchDriver::Tap(SlotObject(0));
    TouchDriver::Tap(SlotObject(0));
    EXPECT_NE(panel->Slots()[0].Mineral, nullptr) << "a double tap during the craft changes nothing";
}

TEST_F(AlloySlotsTest, ACopyDestroyedInTheAirGivesItsMineralBackAndFreesTheTaps) {
    OpenWithSlots(Recipe(3));
    TapIronIn();
    TouchDriver::Drag(SlotObject(0), elsewhere);
    auto* copy = FlyingSlotCopy();
    ASSERT_NE(copy, nullptr);
    Platform::Object::Destroy(copy->GetGameObject());
    // The lost copy cannot report its landing, so the panel has to notice its absence by itself.
    // Within two frames the flight is written off and the iron counts as owned and free again, 4
    // in all.
    Step(2);
    EXPECT_EQ(panel->FlightsInAir(), 0);
    EXPECT_EQ(Entry(0)->Count, 4);

    TouchDriver::Tap(Entry(0)->GetGameObject());
    ASSERT_TRUE(Lair::Items::CraftMaterial::IsTweening);
    for (auto* material : Platform::Object::FindObjectsOfType<Lair::Items::CraftMaterial>()) {
        if (material != Entry(0) && material != Entry(1)) Platform::Object::Destroy(material->GetGameObject());
    }
    Step(2);
    EXPECT_FALSE(Lair::Items::CraftMaterial::IsTweening) << "a tapped copy that never lands holds no tap back";
    EXPECT_EQ(Entry(0)->Count, 4);
    // One more tap shows that taps are really accepted again, and not merely that the flag reads
    // false for the moment.
    TouchDriver::Tap(Entry(0)->GetGameObject());
    EXPECT_TRUE(Lair::Items::CraftMaterial::IsTweening);
}

TEST_F(AlloySlotsTest, FlightsOutlivingTheirScreenOrSlotReachNothing) {
    // A return, then a put-back, in the air when the screen goes.
    for (bool back : {false, true}) {
        SCOPED_TRACE(back);
        OpenWithSlots(Recipe(3));
        TapIronIn();
        // The drop target decides the kind of flight: elsewhere sends the mineral to its filter
        // button, another slot sends it back to the slot it came from.
        TouchDriver::Drag(SlotObject(0), back ? SlotObject(2) : elsewhere);
        ASSERT_EQ(panel->FlightsInAir(), 1);
        ASSERT_NE(FlyingSlotCopy(), nullptr);
        // Counted relative to this moment, because the slot objects do not belong to the panel and
        // those of the first pass still exist in the second. Exactly one view, the flying copy,
        // has to disappear.
        const auto views = Platform::Object::FindObjectsOfType<Lair::Items::CraftingItem>().size();
        Platform::Object::Destroy(panel->GetGameObject());
        Step(40);
        EXPECT_EQ(Platform::Object::FindObjectsOfType<Lair::Items::CraftingItem>().size(), views - 1)
            << "the copy is still removed";
    }

    // A slot destroyed while its mineral is being dragged.
    OpenWithSlots(Recipe(3));
    TapIronIn();
    // Press, drag and release are done one by one here, so the slot can be destroyed between the
    // start of the drag and its end.
    TouchDriver::Press(SlotObject(0));
    ASSERT_TRUE(TouchDriver::BeginDrag());
    Platform::Object::Destroy(SlotObject(0));
    Step();
    TouchDriver::Release();
    Step(40);
    EXPECT_EQ(panel->FlightsInAir(), 0);
    EXPECT_EQ(Entry(0)->Count, 4) << "the carried copy is the list's again";
}

// Mineral tooltips while a finger rests on an entry or a slot.
class MineralTooltipsTest : public AlloySlotsTest {
protected:
    void SetUp() override {
        AlloySlotsTest::SetUp();
        // Built after the base SetUp and before any screen opens, so the tooltip objects are ready
        // when a press asks for one.
        tooltips.Build();
    }
    Followers::Tooltip::TooltipFollower* Live() const { return tooltips.Live(); }

    TooltipStage tooltips;
};

TEST_F(MineralTooltipsTest, ARestingFingerShowsTheMineralsTooltipBesideItsEntryOrSlot) {
    OpenWithSlots(Recipe(3));
    TapIronIn();
    struct Row {
        const char* name;
        Platform::GameObject* target;
        Platform::Vector3 offset;
    };
    // Filled after the screen is open, since the targets are live objects. The offsets differ by
    // source: above the entry for the list, to the right for a slot. Both rows show iron, the
    // first mineral of the catalogue.
    const Row rows[] = {{"list entry", Entry(0)->GetGameObject(), {0.0f, 100.0f, 0.0f}},
                        {"alloy slot", SlotObject(0), {500.0f, 0.0f, 0.0f}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TouchDriver::Press(row.target);
        auto* shown = Live();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->TitleText->Text(), Lair::Items::MineralTooltip::Title(catalogueMinerals[0]));
        EXPECT_EQ(shown->TargetOffset, row.offset);
        TouchDriver::Release();
        // Half a second for the tooltip to go after the finger is lifted. The next row can then be
        // sure that a live tooltip is its own.
        Step(30);
        EXPECT_EQ(Live(), nullptr) << "the end of the press removes it";
    }
    // The entry's press was a tap too: slot 1 holds a second iron.
    TouchDriver::Press(SlotObject(2));
    EXPECT_EQ(Live(), nullptr) << "an empty slot shows none";
    TouchDriver::Release();
    TouchDriver::Press(SlotObject(4));
    EXPECT_EQ(Live(), nullptr) << "a locked slot shows none";
    TouchDriver::Release();
}

TEST_F(CraftPanelTest, AMineralTooltipsTitleIsItsNameInItsQualitysColour) {
    Minerals::MineralAsset mineral;
    mineral.Name = "IronName";
    mineral.Rarity = Units::Items::ItemRarity::Epic;
    const std::string colour = Units::Items::EquipmentUtil::GetQualityColorString(Units::Items::ItemRarity::Epic);
    // The colour string goes in square brackets before the name and [-] closes it, which is the
    // markup the label reads. The expected colour comes from the same utility, so the test does
    // not depend on its value.
    EXPECT_EQ(Lair::Items::MineralTooltip::Title(mineral), "[" + colour + "]IronName[-]");
}

}  // namespace
}  // namespace LairTests
