#include "screens/lair/items/CraftPanel.h"

#include <gtest/gtest.h>

#include "screens/lair/items/CraftMaterial.h"
#include "screens/lair/items/ItemsFixture.h"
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
    // Crafts the recipe with one iron and waits for the offer; the new piece is instance 77.
    void CraftAndOffer(const EquipmentConfig* recipe) {
        Open(recipe);
        panel->TapMineral(iron);
        panel->CraftButton();
        ASSERT_TRUE(server.CraftCalls.back().Answer(77));
        Step(200);
        ASSERT_FALSE(popups.Open.empty());
    }
    static inline int raised = 0;
    static void Raised() { ++raised; }
    static void Filtered(Minerals::MineralType) { ++raised; }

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

TEST_F(CraftPanelTest, TheOfferAfterTheCraftDependsOnTheSkinTutorialAndARunningTutorial) {
    struct Row {
        const char* name;
        bool finishedSkins;
        bool tutorial;
        bool sceneHasOffer;
        const char* kind;
    };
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
    mageHelmet->Type.Class = Units::UnitClassNew::Mage;
    boss->UnitType.Class = Units::UnitClassNew::Warrior;
    CraftAndOffer(mageHelmet);
    ASSERT_EQ(popups.Top().Kind, "equip");
    popups.ChooseEquip(Lair::Items::EquipAfterCraftOptions::GEAR);
    EXPECT_EQ(panel->LastWarning, "WarningCraftCantEquip");
    EXPECT_TRUE(server.ItemCalls.empty());
    ASSERT_EQ(popups.Open.size(), 1u) << "the offer stays open";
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
    auto* skinHelmet = const_cast<EquipmentConfig*>(Piece(300001, EquipmentSlot::Head));
    skinHelmet->MineralSlots = 1;
    CraftAndOffer(skinHelmet);
    popups.ChooseEquip(Lair::Items::EquipAfterCraftOptions::GEAR);
    popups.ChooseEquip(Lair::Items::EquipAfterCraftOptions::GEAR);
    ASSERT_EQ(server.ItemCalls.size(), 1u) << "one request at a time";
    EXPECT_EQ(server.ItemCalls[0].Action, "equip_item");
    EXPECT_EQ(panel->LastWarning, "");
    ASSERT_TRUE(server.ItemCalls[0].Answer());
    ASSERT_NE(Worn(77), nullptr);
    EXPECT_EQ(Worn(77)->Position, 1000);
    EXPECT_EQ(InInventory(77), nullptr);
    EXPECT_TRUE(popups.Open.empty());
    EXPECT_EQ(panel->LastWarning, "EquippedSkinInGear");
}

TEST_F(CraftPanelTest, ASkinIsWornAsASkinOnlyWhenItsWeaponFitsTheWornWeapon) {
    player.FinishedItemSkinsTutorial = true;
    auto* worn = const_cast<EquipmentConfig*>(Piece(702, EquipmentSlot::Weapon));
    worn->Type.Spec = Units::UnitSpec::Spec1;
    Wear(worn, 60, EquipmentSlot::Weapon);
    auto* bow = const_cast<EquipmentConfig*>(Recipe(1, EquipmentSlot::Weapon));
    bow->Type.Spec = Units::UnitSpec::Spec2;
    CraftAndOffer(bow);
    popups.ChooseEquip(Lair::Items::EquipAfterCraftOptions::SKIN);
    EXPECT_EQ(panel->LastWarning, "SkinWeaponNotEqualsRealWeapon");
    EXPECT_TRUE(server.ItemCalls.empty());
    ASSERT_EQ(popups.Open.size(), 1u);

    bow->Type.Spec = Units::UnitSpec::Spec1;
    popups.ChooseEquip(Lair::Items::EquipAfterCraftOptions::SKIN);
    ASSERT_EQ(server.ItemCalls.size(), 1u);
    EXPECT_EQ(server.ItemCalls[0].Action, "equip_item_skin") << "no skin is worn there yet";
    ASSERT_TRUE(server.ItemCalls[0].Answer());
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
        fire.Tier = water.Tier = Units::Items::EquipmentTier::One;
        // The player owns 4 of each but the second iron (7) and the rune of any tier.
        catalogueMinerals = {iron, steel, Mineral(7, MineralType::DPS), fire, anyRune, water};
    }
    void TearDown() override {
        Lair::Items::CraftMaterial::IsTweening = false;
        CraftPanelTest::TearDown();
    }
    void OpenWithList(const EquipmentConfig* recipe, bool flights) {
        CraftPanel::Equipment = recipe;
        auto* go = Platform::GameObject::Create("Craft");
        panel = go->AddComponent<CraftPanel>();
        panel->MineralCatalogue = &catalogueMinerals;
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
    int Shown(const std::vector<Platform::ObjectRef<Lair::Items::CraftMaterial>>& list) const {
        int shown = 0;
        for (const auto& ref : list) shown += ref.Get() != nullptr && ref.Get()->Shown ? 1 : 0;
        return shown;
    }
    Lair::Items::CraftMaterial* Entry(int index) { return panel->CraftMaterials()[static_cast<std::size_t>(index)].Get(); }

    MineralAsset anyRune;
    std::vector<MineralAsset> catalogueMinerals;
};

TEST_F(CraftMaterialsTest, TheListShowsOneKindWithTheCopiesStillFreeAndNoRuneOfAnyTier) {
    OpenWithList(Recipe(4), false);
    EXPECT_EQ(panel->CurrentMineralType, MineralType::DPS) << "the first filter is DPS, forced";
    ASSERT_EQ(Shown(panel->CraftMaterials()), 2);
    EXPECT_EQ(Entry(0)->Mineral->Id, 1);
    EXPECT_EQ(Entry(0)->Count, 4);
    EXPECT_TRUE(Entry(1)->Gray) << "none owned";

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

TEST_F(CraftMaterialsTest, ATappedMineralFliesToItsSlotAndASecondTapWaitsForTheLanding) {
    OpenWithList(Recipe(3), true);
    TouchDriver::Tap(Entry(0)->GetGameObject());
    EXPECT_TRUE(Lair::Items::CraftMaterial::IsTweening);
    EXPECT_EQ(Entry(0)->Count, 3) << "the copy left the list";
    EXPECT_EQ(panel->Slots()[0].Mineral, nullptr) << "still flying";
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
    EXPECT_FALSE(Lair::Items::CraftMaterial::IsTweening);
    // A copy destroyed in flight never lands: the next opening is not held back by it.
    OpenWithList(Recipe(3), true);
    Entry(0)->OnClick();
    ASSERT_TRUE(Lair::Items::CraftMaterial::IsTweening);
    for (auto* material : Platform::Object::FindObjectsOfType<Lair::Items::CraftMaterial>()) {
        if (material != Entry(0) && material != Entry(1)) Platform::Object::Destroy(material->GetGameObject());
    }
    Step(60);
    ASSERT_TRUE(Lair::Items::CraftMaterial::IsTweening);
    panel->ClosePanel();
    Step(10);
    EXPECT_FALSE(Lair::Items::CraftMaterial::IsTweening);
    EXPECT_EQ(Entry(0)->Count, 4) << "the copy that never landed is the list's again";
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
