/*
 * Checks how a set's pieces are shown, chosen and answered in the request popup and in the
 * schematic panel with the same details, from the drop list to the boss preview. Tests fill the
 * catalogue, the locations and the player's fragments first, then set up the window, and do so
 * again after changing that data. The popup answers through a callback, with null standing for no
 * piece. The derived fixtures add held-back models, the panel's static selection, or templates
 * opened through the game's popups, and each takes out what it installed globally before its
 * members are destroyed.
 */
#include "screens/lair/items/RequestSelectedSetPopup.h"
#include "platform/log/LogSink.h"

#include <gtest/gtest.h>

#include <deque>

#include "core/registry/InstallList.h"
#include "core/registry/ScopedSlot.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TouchDriver.h"
#include "items/FakeModelSource.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/ui/UITemplateTypes.h"
#include "screens/lair/items/LairItemsTemplateTypes.h"
#include "ui/UITemplateTypes.h"
#include "items/equipment/ModelEquipmentSwitcher.h"
#include "screens/lair/LairPopups.h"
#include "screens/lair/items/BossPreviewModel.h"
#include "screens/lair/items/CraftPanel.h"
#include "screens/lair/items/EquipAfterCraftPopup.h"
#include "screens/lair/items/ILevelSelection.h"
#include "screens/lair/items/SchematicSelectedPanel.h"
#include "support/RecordingLairOffers.h"
#include "screens/lair/items/ItemsFixture.h"
#include "support/HeldTemplateContent.h"
#include "ui/PopupHandler.h"

namespace LairTests {
namespace {

using Lair::Items::RequestSelectedSetPopup;
using Lair::Items::RunePreviewFilter;
using Lair::Items::SchematicSlot;
using Lair::Items::SelectedSetDetails;
using Platform::UI::TouchDriver;
using Units::UnitClassNew;
using Units::UnitRace;
using Units::UnitSpec;
using Units::Items::EquipmentElement;
using Units::Items::EquipmentSetAsset;
using Units::Items::EquipmentSource;
using Units::Items::EquipmentTier;

// The race and class texts show through the warning's two places.
class WarningTexts : public KeyTexts {
public:
    // The bar keeps the two parts apart, so a test can tell which one was filled: a Mage piece for
    // any race reads "needs |ClassMage". Other keys fall through to the base texts.
    std::optional<std::string> Text(std::string_view key) const override {
        if (key == "CraftRecepiePopRequiredBossWarning") return std::string("needs {0}|{1}");
        return KeyTexts::Text(key);
    }
};

// Builds popups in code around one set, made for Skeletons with no limit on class or
// specialisation, and a boss who fits it. Tests add pieces, levels and fragments, call Popup and
// Setup, and read the outcome from the popup's public details.
class RequestSelectedSetPopupTest : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        UI::UIContent::Install(&warningTexts);
        boss->UnitType.Controller = Units::UnitController::Player;
        boss->UnitType.Race = UnitRace::Skeleton;
        boss->UnitType.Class = UnitClassNew::Warrior;
        boss->UnitType.Spec = UnitSpec::Spec1;
        set.Id = 5;
        set.NameKey = "SetOfBones";
        set.Rank = 3;
        set.SetIndex = 5;
        set.Tier = EquipmentTier::One;
        set.Source = EquipmentSource::Campaign;
        set.UnitType.Controller = Units::UnitController::Player;
        set.UnitType.Race = UnitRace::Skeleton;
        set.UnitType.Class = UnitClassNew::AnyClass;
        set.UnitType.Spec = UnitSpec::AnySpec;
        // Pass 0 is open in each test, and one more pass opens when a test puts it in openPass,
        // which is read at the time of the call. With the initial -1 a level of pass 3 is closed;
        // with openPass 8 a level of pass 8 is open.
        SelectedSetDetails::PlaythroughOpen = [this](int pass) { return pass == 0 || pass == openPass; };
    }
    void TearDown() override {
        // The hook is static and captures this fixture, so it has to go before the fixture does.
        SelectedSetDetails::PlaythroughOpen = nullptr;
        // warningTexts is a member of this fixture, so the installed pointer to it is replaced
        // before it is destroyed.
        UI::UIContent::Install(&texts);
        ItemsFixture::TearDown();
    }
    // Adds a catalogue piece that belongs to the set: tier, index, rank and type are copied at the
    // moment of the call. A test that wants another race or class changes the set before calling,
    // or changes the returned piece. Tests that hold on to the reference add no further piece
    // while they use it.
    Units::Items::EquipmentConfig& Item(int id, EquipmentSlot slot, UnitSpec unitSpec = UnitSpec::AnySpec) {
        auto& item = items.EquipmentList.emplace_back();
        item.Id = id;
        item.Slot = slot;
        item.Tier = set.Tier;
        item.SetIndex = set.SetIndex;
        item.Rank = set.Rank;
        item.Source = EquipmentSource::Campaign;
        // Ten fragments complete a piece, so 9 owned leave it one short and 10 are just enough.
        item.FragmendsNeeded = 10;
        item.IconSpriteName = "Icon" + std::to_string(id);
        item.Type = set.UnitType;
        item.Type.Spec = unitSpec;
        return item;
    }
    // The popup with a helmet, a chest and two weapon slots (the two specialisations) and two rune
    // filters.
    RequestSelectedSetPopup* Popup() {
        // Index 0 is the head slot, 1 the chest, 2 and 3 the weapons of Spec1 and Spec2, and rune
        // filter 1 is Fire. The tests address them by these numbers, so a new slot or filter
        // belongs at the end.
        auto* root = Platform::GameObject::Create("RequestSelectedSetPopup");
        auto* popup = root->AddComponent<RequestSelectedSetPopup>();
        popup->DroppedItemTemplate = DropEntryTemplate(*root);
        // The popup gets the addresses of fixture members, so pieces and levels added later are
        // there for the next Setup.
        popup->Details.Catalogue = &items;
        popup->Details.Locations = &locations;
        for (auto [kind, unitSpec] : {std::pair{EquipmentSlot::Head, UnitSpec::AnySpec},
                                      std::pair{EquipmentSlot::Chest, UnitSpec::AnySpec},
                                      std::pair{EquipmentSlot::Weapon, UnitSpec::Spec1},
                                      std::pair{EquipmentSlot::Weapon, UnitSpec::Spec2}}) {
            auto* go = Platform::GameObject::Create("Slot");
            go->GetTransform().SetParent(&root->GetTransform(), false);
            go->AddComponent<Platform::UI::TouchArea>();
            auto* slot = go->AddComponent<SchematicSlot>();
            slot->Slot = kind;
            // Two slots share the Weapon kind, and only the specialisation tells them apart.
            slot->Spec = unitSpec;
            popup->SchematicSlots.emplace_back(slot);
        }
        for (auto element : {EquipmentElement::Regular, EquipmentElement::Fire}) {
            auto* go = Platform::GameObject::Create("Rune");
            go->GetTransform().SetParent(&root->GetTransform(), false);
            go->AddComponent<Platform::UI::TouchArea>();
            auto* filter = go->AddComponent<RunePreviewFilter>();
            filter->FilterIndex = element;
            popup->RuneFilters.emplace_back(filter);
        }
        return popup;
    }
    // The callback counts the answers and keeps the last one. The count is needed beside the
    // pointer, since answered is null both before the first answer and after an answer of no
    // piece.
    void Setup(RequestSelectedSetPopup* popup, EquipmentSlot slot, UnitSpec unitSpec = UnitSpec::AnySpec) {
        popup->Setup(set, slot, unitSpec, [this](const Units::Items::EquipmentConfig* chosen) {
            ++answers;
            answered = chosen;
        });
    }
    SchematicSlot* SlotAt(RequestSelectedSetPopup* popup, int index) { return popup->SchematicSlots[index].Get(); }
    // The location must exist already, so tests resize the list first. They use the returned
    // reference at once to set a field, before they add another level.
    Level::Level& AddLevel(int locationIndex, int id) {
        auto& level = locations[static_cast<std::size_t>(locationIndex)].Levels.emplace_back();
        level.Id = id;
        level.Name = "Level" + std::to_string(id);
        return level;
    }

    WarningTexts warningTexts;
    // What a fixture installs for its test, put back in its tear-down.
    Corvane::Util::InstallList installs;
    EquipmentSetAsset set;
    Units::Items::ItemCollectionAsset items;
    std::vector<Level::LocationAsset> locations;
    int openPass = -1;
    int answers = 0;
    const Units::Items::EquipmentConfig* answered = nullptr;
};

TEST_F(RequestSelectedSetPopupTest, TheTouchedSlotIsChosenWithItsFragmentsAndCreateNeedsThemAll) {
    Item(101, EquipmentSlot::Head);
    Item(102, EquipmentSlot::Chest);
    // The two lists are parallel: a quantity belongs to the id at the same index, so 101 has 9
    // fragments and 102 has 10.
    player.FragmentsEquipmentIds = {101, 102};
    player.FragmentsQuantity = {9, 10};
    auto* popup = Popup();
    // The Chest kind leads to slot 1 and so to piece 102, whose 10 of 10 fragments enable
    // creation.
    Setup(popup, EquipmentSlot::Chest);
    EXPECT_EQ(popup->Details.TitleKey, "SetOfBones");
    EXPECT_EQ(SlotAt(popup, 0)->CompletionText, "9/10");
    EXPECT_EQ(SlotAt(popup, 2)->IconSprite, "Locked-Icon") << "the set has no weapon";
    ASSERT_NE(popup->Details.Chosen, nullptr);
    EXPECT_EQ(popup->Details.Chosen->Id, 102);
    EXPECT_TRUE(SlotAt(popup, 1)->Selected);
    EXPECT_TRUE(popup->Details.CreateEnabled);
    EXPECT_FALSE(popup->Details.BlockerShown);

    // One fragment short: create stays disabled, the press hands back nothing.
    TouchDriver::Tap(SlotAt(popup, 0)->GetGameObject());
    EXPECT_EQ(popup->Details.Chosen->Id, 101);
    EXPECT_FALSE(SlotAt(popup, 1)->Selected);
    EXPECT_FALSE(popup->Details.CreateEnabled);
    // Called directly rather than through a button, so the refusal has to come from the method
    // itself.
    popup->CreateItem();
    EXPECT_EQ(answers, 0);

    TouchDriver::Tap(SlotAt(popup, 1)->GetGameObject());
    popup->CreateItem();
    EXPECT_EQ(answers, 1);
    ASSERT_NE(answered, nullptr);
    EXPECT_EQ(answered->Id, 102);
    // Creating does not use up the callback: the close that follows sends a second answer, this
    // time null.
    popup->ClosePopup();
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(answered, nullptr);
}

TEST_F(RequestSelectedSetPopupTest, NoSlotOfTheKindTouchedChoosesNothingAndAnEmptySlotWarns) {
    Item(101, EquipmentSlot::Head);
    player.FragmentsEquipmentIds = {101};
    // Far more than needed, so creation stays disabled for want of a chosen piece and not for want
    // of fragments.
    player.FragmentsQuantity = {50};
    auto* popup = Popup();
    Setup(popup, EquipmentSlot::Legs);
    EXPECT_EQ(popup->Details.Chosen, nullptr);
    EXPECT_FALSE(popup->Details.CreateEnabled);
    EXPECT_TRUE(popup->Details.ItemName.empty());
    for (auto& slot : popup->SchematicSlots) EXPECT_FALSE(slot.Get()->Selected);
    popup->CreateItem();
    EXPECT_EQ(answers, 0);

    // Slot 1 is the chest and the catalogue holds only a helmet, so the touch warns and leaves the
    // choice as it was, here null.
    TouchDriver::Tap(SlotAt(popup, 1)->GetGameObject());
    EXPECT_EQ(popup->Details.LastWarning, "WarningSkinNotAvailable");
    EXPECT_EQ(popup->Details.Chosen, nullptr);
}

// The catalogue is empty, so the title must be decorated without a chosen piece. A guild set has
// its own background whatever its race; otherwise a set for any race gets silver and one for a
// single race gets gold. The guild row expects a decor naming Skeleton although the set is for
// Dragon, so that decor does not follow the set's race.
TEST_F(RequestSelectedSetPopupTest, TheTitleIsDecoratedBySourceAndRace) {
    struct Row {
        const char* name;
        EquipmentSource source;
        UnitRace race;
        const char* background;
        bool raceShown;
        const char* decor;
        bool runeFilters;
    };
    const Row rows[] = {
        {"guild set", EquipmentSource::Guild, UnitRace::Dragon, "SetName-Guild", true, "Decor-Guildraid-Skeleton", true},
        {"any race", EquipmentSource::Campaign, UnitRace::AnyPlayableRace, "SetName-Silver", false, "", true},
        {"one race", EquipmentSource::Campaign, UnitRace::Dragon, "SetName-Gold", true, "Decor-Dragon", true},
        {"skin set", EquipmentSource::Skin, UnitRace::Squid, "SetName-Gold", true, "Decor-Squid", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        set.Source = row.source;
        set.UnitType.Race = row.race;
        auto* popup = Popup();
        Setup(popup, EquipmentSlot::Head);
        EXPECT_EQ(popup->Details.TitleBackgroundSprite, row.background);
        EXPECT_EQ(popup->Details.RaceSpecificShown, row.raceShown);
        EXPECT_EQ(popup->Details.DecorSprite, row.decor);
        EXPECT_EQ(popup->Details.RuneFiltersShown, row.runeFilters);
        // A skin set's rune filters answer nothing: the preview keeps Regular.
        TouchDriver::Tap(popup->RuneFilters[1].Get()->GetGameObject());
        EXPECT_EQ(popup->Details.ElementSelected, row.runeFilters ? EquipmentElement::Fire : EquipmentElement::Regular);
        // Each row builds a new popup, and the step lets the destroyed one go before the next is
        // made.
        Platform::Object::Destroy(popup->GetGameObject());
        Step();
    }
}

TEST_F(RequestSelectedSetPopupTest, AChosenWeaponIsWornLastOnceAndTheRuneRecoloursEveryPiece) {
    Item(101, EquipmentSlot::Head);
    Item(102, EquipmentSlot::Chest);
    Item(110, EquipmentSlot::Weapon, UnitSpec::Spec1);
    Item(111, EquipmentSlot::Weapon, UnitSpec::Spec2);
    auto* popup = Popup();
    Setup(popup, EquipmentSlot::Head);
    // The preview wears the set as the Skeleton Warrior: both weapons fit its type of any specialisation.
    ASSERT_EQ(popup->Details.EquipmentConfigs.size(), 4u);
    // Filters exclude each other: choosing Fire deselects Regular and writes Fire for every piece
    // being worn.
    TouchDriver::Tap(popup->RuneFilters[1].Get()->GetGameObject());
    EXPECT_TRUE(popup->RuneFilters[1].Get()->Selected);
    EXPECT_FALSE(popup->RuneFilters[0].Get()->Selected);
    for (auto element : popup->Details.EquipmentElements) EXPECT_EQ(element, EquipmentElement::Fire);

    // Slots 2, 3 and 2 again choose 110, 111 and 110. A choice moves its weapon to the end instead
    // of adding it, so four pieces remain and 110 is last. A list that only appended would have
    // grown to seven.
    TouchDriver::Tap(SlotAt(popup, 2)->GetGameObject());
    TouchDriver::Tap(SlotAt(popup, 3)->GetGameObject());
    TouchDriver::Tap(SlotAt(popup, 2)->GetGameObject());
    const auto& worn = popup->Details.EquipmentConfigs;
    ASSERT_EQ(worn.size(), 4u) << "each weapon once";
    EXPECT_EQ(worn.back()->Id, 110) << "the last chosen last";
    // Pieces and elements are parallel lists, so moving a weapon must leave them the same length.
    EXPECT_EQ(popup->Details.EquipmentElements.size(), worn.size());
    EXPECT_EQ(popup->Details.BossTypePreviewModel.Race, UnitRace::Skeleton);
    // The set leaves the class open, and the preview takes Warrior from the boss.
    EXPECT_EQ(popup->Details.BossTypePreviewModel.Class, UnitClassNew::Warrior);
    EXPECT_EQ(popup->Details.BossTypePreviewModel.Spec, UnitSpec::Spec1);
}

// The preview of the boss in the set: models arrive frames after they are asked for.
class SetPreviewTest : public RequestSelectedSetPopupTest {
protected:
    void SetUp() override {
        RequestSelectedSetPopupTest::SetUp();
        // Model requests go to a source that holds them until a test delivers them, which lets a
        // test act between the request and the arrival.
        installs.Set(Units::Items::IModelAssetSource::Current, &models);
        Item(101, EquipmentSlot::Head);
        Item(110, EquipmentSlot::Weapon, UnitSpec::Spec1);
        Item(111, EquipmentSlot::Weapon, UnitSpec::Spec2);
        popup = Popup();
        // The placeholder is an object of its own and not a child of the popup, so a test can
        // destroy it while the popup lives on.
        preview = Platform::GameObject::Create("BossPlaceholder")->AddComponent<Lair::Items::BossPreviewModel>();
        popup->BossPlaceholder = preview;
    }
    void TearDown() override {
        // installs belongs to a base class, while models is a member here and is destroyed
        // earlier. Clearing at this point removes the pointer to it in time.
        installs.Clear();
        RequestSelectedSetPopupTest::TearDown();
    }
    // Setup comes before OpenPanel, so the panel opens with a set to show. Nothing is delivered
    // here: after the 30 steps the requested model is still pending.
    void OpenPopup() {
        Setup(popup, EquipmentSlot::Head);
        popup->OpenPanel();
        Step(30);
    }
    // Counts the children and not just the current instance, because a leftover model would stay
    // unnoticed behind a single instance pointer.
    int ModelsUnderPlaceholder() const {
        return static_cast<int>(preview->GetTransform()->ChildCount());
    }

    ItemsTests::FakeModelSource models;
    RequestSelectedSetPopup* popup = nullptr;
    Lair::Items::BossPreviewModel* preview = nullptr;
};

TEST_F(SetPreviewTest, DressingsBeforeTheFirstModelArrivesWaitForItInsteadOfSpawningASecond) {
    OpenPopup();
    ASSERT_TRUE(popup->PreviewWindowShown);
    // Spawns counts the models begun, not those that arrived: it is 1 here though there is no
    // instance yet.
    EXPECT_EQ(preview->Spawns(), 1);
    EXPECT_TRUE(preview->Spawning());
    EXPECT_EQ(popup->BossModelInstance(), nullptr);
    // A weapon and a rune chosen while the model is on its way.
    TouchDriver::Tap(SlotAt(popup, 3)->GetGameObject());
    TouchDriver::Tap(popup->RuneFilters[1].Get()->GetGameObject());
    EXPECT_EQ(preview->Spawns(), 1) << "one spawn";
    models.DeliverUntilQuiet();
    Step(2);
    ASSERT_NE(popup->BossModelInstance(), nullptr);
    EXPECT_FALSE(preview->Spawning());
    EXPECT_EQ(ModelsUnderPlaceholder(), 1);
    EXPECT_EQ(popup->BossModelInstance()->GetTransform().Parent(), preview->GetTransform());
    // Once it is there the model is dressed again, never replaced.
    TouchDriver::Tap(SlotAt(popup, 2)->GetGameObject());
    models.DeliverUntilQuiet();
    Step(2);
    EXPECT_EQ(preview->Spawns(), 1);
    EXPECT_EQ(ModelsUnderPlaceholder(), 1);
}

TEST_F(SetPreviewTest, EachOpeningSpawnsAFreshModelAndALateOneFromAnEarlierOpeningIsDropped) {
    OpenPopup();
    models.DeliverUntilQuiet();
    Step(2);
    auto* first = popup->BossModelInstance();
    ASSERT_NE(first, nullptr);
    // The reference turns false once the object is destroyed, which a raw pointer could not tell.
    // After that, first must not be used.
    Platform::ObjectRef<Platform::GameObject> firstRef(first);
    popup->ClosePanel();
    Step(30);
    EXPECT_FALSE(popup->PreviewWindowShown);
    EXPECT_TRUE(static_cast<bool>(firstRef)) << "closing hides the model, it does not destroy it";

    // Opened again, and again before that model arrived: only the newest opening's model stays.
    OpenPopup();
    // The second opening has already destroyed the model kept since the close, although its own
    // has not arrived.
    EXPECT_FALSE(static_cast<bool>(firstRef));
    popup->ClosePanel();
    Step(30);
    OpenPopup();
    EXPECT_EQ(preview->Spawns(), 3);
    // Two models are due now, one from the second and one from the third opening. Both are
    // delivered, and the earlier one has to be dropped, or two children would be counted.
    models.DeliverUntilQuiet();
    Step(2);
    EXPECT_EQ(ModelsUnderPlaceholder(), 1);
    EXPECT_NE(popup->BossModelInstance(), nullptr);
}

TEST_F(SetPreviewTest, AModelArrivingAfterThePreviewIsGoneIsDestroyed) {
    OpenPopup();
    // Destroyed while its model is still pending, so the arrival finds nothing to attach to.
    Platform::Object::Destroy(preview->GetGameObject());
    Step();
    models.DeliverUntilQuiet();
    Step(2);
    // With the placeholder gone there are no children to count, so the scene is searched for a
    // component that a spawned model carries.
    EXPECT_TRUE(Platform::Object::FindObjectsOfType<Units::Items::ModelEquipmentSwitcher>().empty());
}

TEST_F(RequestSelectedSetPopupTest, WithoutADropEntryTemplateTheDropListLogsAndShowsNoEntry) {
    auto& helmet = Item(101, EquipmentSlot::Head);
    locations.resize(1);
    locations[0].Name = "Swamp";
    AddLevel(0, 1101);
    helmet.DroppedLevels = {1101};
    auto* popup = Popup();
    // Level 1101 exists and drops the helmet, so only the missing template can leave the list
    // empty.
    popup->DroppedItemTemplate = nullptr;
    // Emptied just before Setup, so the message found below comes from that call.
    Platform::LogSink::Clear();
    Setup(popup, EquipmentSlot::Head);
    EXPECT_EQ(popup->ActiveDrops(), 0);
    EXPECT_TRUE(popup->DroppedItems.empty());
    EXPECT_TRUE(Platform::LogSink::Contains("SelectedSetDetails: no drop entry template"));
}

TEST_F(RequestSelectedSetPopupTest, TheDropListHoldsTheOpenLevelsAndATouchHandsBackNothing) {
    auto& helmet = Item(101, EquipmentSlot::Head);
    locations.resize(2);
    locations[0].Name = "Swamp";
    locations[0].MapNameLine = "SwampLine";
    locations[1].Name = "Crypt";
    AddLevel(0, 1101).Dependencies = {5, 9};
    AddLevel(0, 1102).IsActive = false;
    AddLevel(1, 1201).PlayThroughIndex = 8;
    AddLevel(1, 1202).PlayThroughIndex = 3;
    // The drop list follows this order and not that of the locations: 1202, 7777 and 1102 fall
    // out, 1201 and 1101 remain, and Crypt therefore comes before Swamp.
    helmet.DroppedLevels = {1202, 1201, 7777, 1102, 1101};
    openPass = 8;
    // Level 1101 depends on 5 and 9, but its button follows 5 alone: progression {5} enables it,
    // and {9} further down does not.
    player.Progression = {5};
    auto* popup = Popup();
    Setup(popup, EquipmentSlot::Head);
    // 1202's pass is closed, 7777 is nowhere, 1102 inactive.
    ASSERT_EQ(popup->ActiveDrops(), 2);
    auto* berserk = popup->DroppedItems[0].Get();
    EXPECT_EQ(berserk->Icon, "Crypt");
    EXPECT_EQ(berserk->Level(), 1201);
    EXPECT_TRUE(berserk->SubtitleKey.empty()) << "a berserk level's subtitle is its own text";
    auto* swamp = popup->DroppedItems[1].Get();
    EXPECT_EQ(swamp->Icon, "Swamp");
    EXPECT_EQ(swamp->TitleKey, "SwampLine");
    EXPECT_EQ(swamp->SubtitleKey, "Level1101");
    EXPECT_TRUE(swamp->ButtonActive) << "the first dependency is completed";

    player.Progression = {9};
    Setup(popup, EquipmentSlot::Head);
    EXPECT_FALSE(popup->DroppedItems[1].Get()->ButtonActive) << "only the first dependency counts";

    // An item without drops hides every entry, which are kept for reuse.
    helmet.DroppedLevels.clear();
    Setup(popup, EquipmentSlot::Head);
    // ActiveDrops counts the entries shown and DroppedItems those already made, so 0 against 2
    // means hidden but kept.
    EXPECT_EQ(popup->ActiveDrops(), 0);
    EXPECT_EQ(popup->DroppedItems.size(), 2u);

    helmet.DroppedLevels = {1101};
    player.Progression = {5};
    Setup(popup, EquipmentSlot::Head);
    // Entry 0 was made for 1201 and now stands for 1101. Touching a drop in this popup answers
    // with null; the Setup calls before it answered nothing, so the count is 1.
    popup->DroppedItems[0].Get()->OnButtonClick();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(answered, nullptr);
}

TEST_F(RequestSelectedSetPopupTest, AnItemForAnotherClassShowsTheWarningWithItsClassText) {
    struct Row {
        const char* name;
        UnitRace race;
        UnitClassNew unitClass;
        bool shown;
        const char* text;
    };
    const Row rows[] = {
        {"mage of any race", UnitRace::AnyPlayableRace, UnitClassNew::Mage, true, "needs |ClassMage"},
        {"dragon of any class", UnitRace::Dragon, UnitClassNew::AnyClass, true, "needs RaceDragon|"},
        {"the boss's own", UnitRace::Skeleton, UnitClassNew::Warrior, false, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Item appends, so the helmet of the row before has to go, or the catalogue would hold two
        // pieces for the head slot.
        items.EquipmentList.clear();
        auto& helmet = Item(101, EquipmentSlot::Head);
        helmet.Type.Race = row.race;
        helmet.Type.Class = row.unitClass;
        // The piece and the set get the row's race and class alike. Item copied the set's type
        // before this point, so a change to the set alone would not reach the piece.
        set.UnitType.Race = row.race;
        set.UnitType.Class = row.unitClass;
        auto* popup = Popup();
        Setup(popup, EquipmentSlot::Head);
        ASSERT_NE(popup->Details.Chosen, nullptr);
        // For the boss's own type the blocker is hidden and its text is empty. In the other rows
        // the part that sets no limit is left blank in the text.
        EXPECT_EQ(popup->Details.BlockerShown, row.shown);
        EXPECT_EQ(popup->Details.BlockerText, row.text);
        Platform::Object::Destroy(popup->GetGameObject());
        Step();
    }
}

// The selected-schematic panel: the same details, opened on the static selection, with the shop
// boosters and the levels of closed passes in its drop list.
class LevelSelection : public Lair::Items::ILevelSelection {
public:
    std::optional<int> PreChosen;
    int WorldMapOpens = 0;
    // True from the first chosen level onwards, as nothing here clears it. A second click in the
    // panel therefore finds a level already chosen.
    bool HasPreChosenLevel() override { return PreChosen.has_value(); }
    void SetPreChosenLevel(int levelId) override { PreChosen = levelId; }
    void OpenWorldMap() override { ++WorldMapOpens; }
};

// Runs the panel that takes its set, slot and specialisation from static fields instead of
// arguments. Open writes those fields, fills the panel with the base fixture's data and opens it,
// so a test must prepare its pieces, levels, boosters and offers before calling Open.
class SchematicSelectedPanelTest : public RequestSelectedSetPopupTest {
protected:
    void SetUp() override {
        RequestSelectedSetPopupTest::SetUp();
        installs.Set(Lair::Items::ILevelSelection::Current, &selection);
    }
    void TearDown() override {
        installs.Clear();
        // These statics point at the fixture's set and at one of its catalogue pieces, and would
        // dangle in the next test.
        Lair::Items::SchematicSelectedPanel::EquipmentSetSelected = nullptr;
        Lair::Items::CraftPanel::Equipment = nullptr;
        RequestSelectedSetPopupTest::TearDown();
    }
    Lair::Items::SchematicSelectedPanel* Open(EquipmentSlot slot) {
        using Lair::Items::SchematicSelectedPanel;
        // Written before the panel opens, because OpenPanel takes no arguments and the selection
        // has to be waiting here.
        SchematicSelectedPanel::EquipmentSetSelected = &set;
        SchematicSelectedPanel::EquipmentSlotSelected = slot;
        SchematicSelectedPanel::EquipmentSpecSelected = UnitSpec::AnySpec;
        auto* root = Platform::GameObject::Create("SchematicSelected");
        auto* panel = root->AddComponent<SchematicSelectedPanel>();
        panel->DroppedItemTemplate = DropEntryTemplate(*root);
        // This popup is built for its slots alone: they are moved under the panel's root and
        // listed in the panel. The popup itself is not set up or opened.
        auto* template_ = Popup();
        for (auto& s : template_->SchematicSlots) {
            s.Get()->GetGameObject()->GetTransform().SetParent(&root->GetTransform(), false);
            panel->SchematicSlots.push_back(s);
        }
        // The sources have to be in place before OpenPanel, which fills the details without a
        // separate call to Setup.
        panel->Details.Catalogue = &items;
        panel->Details.Locations = &locations;
        panel->Boosters = &boosters;
        panel->OpenPanel();
        Step(2);
        return panel;
    }

    LevelSelection selection;
    Booster::BoosterCollectionAsset boosters;
};

TEST_F(SchematicSelectedPanelTest, BoostersComeBeforeLevelsAndAClosedPassIsListedButRefused) {
    auto& helmet = Item(101, EquipmentSlot::Head);
    helmet.DroppedLevels = {1202, 1101};
    auto& booster = boosters.StaticShopBoosters.emplace_back();
    booster.Infos.Id = 44;
    booster.Infos.Name = "BoosterName";
    booster.IconName = "BoosterIcon";
    // Two of the three fragments are the helmet's, so this booster is listed twice, and fragment 7
    // adds no entry.
    booster.Fragments = {7, 101, 101};
    locations.resize(1);
    locations[0].Name = "Swamp";
    AddLevel(0, 1101);
    // openPass is still -1, so pass 3 is closed. The request popup leaves such a level out,
    // whereas this panel lists it with a disabled button and a warning.
    AddLevel(0, 1202).PlayThroughIndex = 3;
    std::vector<int> shopped;
    // This static callback refers to a local list, so it is set back to null at the end of the
    // test.
    Lair::Items::SchematicSelectedPanel::SelectBoosterInShop = [&](int id) { shopped.push_back(id); };
    auto* panel = Open(EquipmentSlot::Head);
    ASSERT_NE(panel->Details.Chosen, nullptr);
    ASSERT_EQ(panel->ActiveDrops(), 4) << "a booster entry per fragment it holds, then both levels";
    EXPECT_EQ(panel->DroppedItems[0].Get()->SubtitleKey, "GenericDroppedBooster");
    EXPECT_EQ(panel->DroppedItems[1].Get()->Icon, "BoosterIcon");
    auto* closed = panel->DroppedItems[2].Get();
    EXPECT_EQ(closed->SubtitleKey, "Level1202");
    EXPECT_FALSE(closed->ButtonActive);
    EXPECT_EQ(closed->DisabledWarning, "UnavailablePlaythrough");
    // The handler is called directly, so the refusal does not rest on the button being disabled.
    closed->OnButtonClick();
    EXPECT_EQ(selection.WorldMapOpens, 0);

    auto* open = panel->DroppedItems[3].Get();
    EXPECT_FALSE(open->Level().has_value()) << "the panel picks the level, not the entry";
    // The first click stores 1101 and opens the world map. The second finds a level already chosen
    // and leaves the map count at 1.
    open->OnButtonClick();
    EXPECT_EQ(selection.PreChosen, 1101);
    EXPECT_EQ(selection.WorldMapOpens, 1);
    open->OnButtonClick();
    EXPECT_EQ(selection.WorldMapOpens, 1) << "a level already chosen stays";

    panel->DroppedItems[0].Get()->OnButtonClick();
    // What is handed over is the booster's id, 44, and not the id of the fragment.
    EXPECT_EQ(shopped, std::vector<int>{44});
    Lair::Items::SchematicSelectedPanel::SelectBoosterInShop = nullptr;
}

// Offers that hold the item's fragments come first in the drop list, each entry as its state says.
TEST_F(SchematicSelectedPanelTest, OffersComeFirstAndALockedOneSaysWhy) {
    using Offer = Lair::Items::ILairOffers::FragmentOffer;
    using Status = Lair::Items::ILairOffers::Status;
    using Availability = Lair::Items::ILairOffers::Availability;
    auto& helmet = Item(101, EquipmentSlot::Head);
    helmet.DroppedLevels = {1101};
    locations.resize(1);
    locations[0].Name = "Swamp";
    AddLevel(0, 1101);
    auto& booster = boosters.StaticShopBoosters.emplace_back();
    booster.Infos.Id = 44;
    booster.Fragments = {101};
    TestSupport::RecordingLairOffers offers;
    // Declared after offers, so at the end of the test the slot lets go of it before it is
    // destroyed.
    const Corvane::Util::ScopedSlot offersSlot(Lair::Items::ILairOffers::Current, &offers);
    auto offer = [](int id, Availability availability, Status status, bool expired = false) {
        Offer o;
        o.OfferId = id;
        o.TitleNameKey = "Offer" + std::to_string(id);
        o.DroppedSpriteName = "OfferIcon" + std::to_string(id);
        o.AvailabilityType = availability;
        o.OfferStatus = status;
        o.Expired = expired;
        return o;
    };
    // Eight offers become six entries in the same order. An offer drops out when it is both timed
    // and bought, or when it has expired. A bought permanent offer stays, disabled with a reason,
    // and an unavailable one stays with the timed subtitle.
    offers.ByItem[101] = {
        offer(1, Availability::Permanent, Status::EverythingOk),
        offer(1, Availability::Permanent, Status::EverythingOk),  // a second fragment reward of the same offer
        offer(2, Availability::AbsoluteTimeSpan, Status::OfferAlreadyBought),  // bought and timed: gone
        offer(3, Availability::AbsoluteTimeSpan, Status::EverythingOk, true),  // ended: gone
        offer(4, Availability::Permanent, Status::OfferAlreadyBought),
        offer(5, Availability::FinishedItemSkinsTutorial, Status::OfferNotAvailable),
        offer(6, Availability::FinishedShopTutorial, Status::OfferNotAvailable),
        offer(7, Availability::AbsoluteTimeSpan, Status::OfferNotAvailable),
    };
    // These flags decide the warnings of offers 5 and 6. The skins tutorial is unfinished, so 5
    // names it; the shop tutorial is finished, so 6 is disabled without a reason. Offer 7 waits
    // for no tutorial and gets the general locked text.
    player.FinishedItemSkinsTutorial = false;
    player.FinishedShopTutorial = true;
    auto* panel = Open(EquipmentSlot::Head);
    struct Row {
        const char* title;
        const char* subtitle;
        bool active;
        const char* warning;
    };
    const Row rows[] = {
        {"Offer1", "GenericDroppedOffer", true, ""},
        {"Offer1", "GenericDroppedOffer", true, ""},
        {"Offer4", "GenericDroppedOffer", false, "WarningOfferAlreadyBought"},
        {"Offer5", "GenericDroppedTimedOffer", false, "WarningUnlockInFinishedSkinTutorial"},
        {"Offer6", "GenericDroppedTimedOffer", false, ""},
        {"Offer7", "GenericDroppedTimedOffer", false, "WarningDroppedOfferLocked"},
    };
    // Six offers, one booster and one level make eight entries, and the checks at index 6 and 7
    // below rely on that.
    ASSERT_GE(panel->DroppedItems.size(), std::size(rows) + 2);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        auto* entry = panel->DroppedItems[i].Get();
        EXPECT_EQ(entry->TitleKey, rows[i].title);
        EXPECT_EQ(entry->SubtitleKey, rows[i].subtitle);
        EXPECT_EQ(entry->ButtonActive, rows[i].active);
        EXPECT_EQ(entry->DisabledWarning, rows[i].warning);
    }
    EXPECT_EQ(panel->DroppedItems[0].Get()->Icon, "OfferIcon1");
    EXPECT_EQ(panel->DroppedItems[6].Get()->SubtitleKey, "GenericDroppedBooster") << "then the boosters";
    EXPECT_EQ(panel->DroppedItems[7].Get()->SubtitleKey, "Level1101") << "then the levels";
    panel->DroppedItems[0].Get()->OnButtonClick();
    EXPECT_EQ(offers.Selected, std::vector<int>{1});
    EXPECT_EQ(selection.WorldMapOpens, 0) << "an offer entry opens the shop, not the world map";
}

TEST_F(SchematicSelectedPanelTest, CreateNeedsEveryFragmentAndOpensTheCraftScreenWithTheItem) {
    // This piece needs 3 fragments instead of the usual 10, and with 2 owned it is one short.
    Item(101, EquipmentSlot::Head).FragmendsNeeded = 3;
    player.FragmentsEquipmentIds = {101};
    player.FragmentsQuantity = {2};
    auto* panel = Open(EquipmentSlot::Head);
    EXPECT_FALSE(panel->Details.CreateEnabled);
    panel->CreateItem();
    // The chosen piece is passed to the craft screen through this static pointer, so a refused
    // create must leave it null.
    EXPECT_EQ(Lair::Items::CraftPanel::Equipment, nullptr);
    player.FragmentsQuantity = {3};
    // The set is read again after the change, so that CreateEnabled is worked out with 3 of 3
    // fragments.
    panel->Setup(set, EquipmentSlot::Head, UnitSpec::AnySpec);
    EXPECT_TRUE(panel->Details.CreateEnabled);
    panel->CreateItem();
    ASSERT_NE(Lair::Items::CraftPanel::Equipment, nullptr);
    EXPECT_EQ(Lair::Items::CraftPanel::Equipment->Id, 101);
}

TEST_F(SchematicSelectedPanelTest, ASetOfAnyRaceIsPreviewedInTheOpenersFilterRace) {
    // Changed before Item is called, which copies the type, so the piece is for any race as well.
    set.UnitType.Race = UnitRace::AnyPlayableRace;
    Item(101, EquipmentSlot::Head);
    Lair::Items::SchematicSelectedPanel::EquipmentFilterSet.UnitType.Race = UnitRace::Dragon;
    auto* panel = Open(EquipmentSlot::Head);
    // The set fixes no race, so Dragon comes from the filter and not from the Skeleton boss. The
    // specialisation asked for is open too, and that one is taken from the boss.
    EXPECT_EQ(panel->Details.OverrideUnitType(UnitSpec::AnySpec).Race, UnitRace::Dragon);
    EXPECT_EQ(panel->Details.OverrideUnitType(UnitSpec::AnySpec).Spec, UnitSpec::Spec1) << "the boss's";
    // The filter is static, so Dragon is removed again for later tests.
    Lair::Items::SchematicSelectedPanel::EquipmentFilterSet = {};
}

// The game's popups open both item windows from their templates.
class LairItemPopupsTest : public RequestSelectedSetPopupTest {
protected:
    void SetUp() override {
        RequestSelectedSetPopupTest::SetUp();
        // Takes the place of warningTexts so that templates come from content. The base TearDown
        // later installs the plain texts again.
        UI::UIContent::Install(&content);
        handler = Platform::GameObject::Create("PopupHandler")->AddComponent<UI::PopupHandler>();
        installs.Set(Lair::ILairPopups::Current, &game);
    }
    void TearDown() override {
        installs.Clear();
        RequestSelectedSetPopupTest::TearDown();
    }
    // Makes a minimal template in code: an inactive root with the popup and its panel, filed in
    // content under its plain name. T needs a PopupPanel field. Other links, such as buttons, are
    // not set here, so tests using it call the popup's methods instead of tapping.
    template <class T>
    T* Template(const char* name) {
        auto* root = Platform::GameObject::Create(name);
        root->SetActive(false);
        auto* popup = root->AddComponent<T>();
        popup->PopupPanel = root->AddComponent<Platform::UI::Panel>();
        content.Templates[name] = root;
        return popup;
    }

    // The equip offer opened by the game's popups with the text "wear it?", its choices recorded.
    Lair::Items::EquipAfterCraftPopup* OpenOffer(std::vector<Lair::Items::EquipAfterCraftOptions>& choices) {
        // The callback holds choices by reference, so the caller's list must outlive the popup.
        // Null is returned when the request is refused or when the current popup is of another
        // type.
        const bool opened =
            game.OpenEquipAfterCraft("wear it?", [&choices](Lair::Items::EquipAfterCraftOptions o) { choices.push_back(o); });
        if (!opened) return nullptr;
        // Content holds the template back until this call, so the popup can be looked up only
        // after it and the steps that follow.
        content.Arrive();
        Step(30);
        return dynamic_cast<Lair::Items::EquipAfterCraftPopup*>(handler->CurrentPopup());
    }

    TestSupport::HeldTemplateContent content;
    UI::PopupHandler* handler = nullptr;
    Lair::LairPopups game;
};

TEST_F(LairItemPopupsTest, TheSetPopupAndTheEquipOfferOpenFromTheirTemplates) {
    Template<RequestSelectedSetPopup>("RequestSelectedSetPopup");
    Template<Lair::Items::EquipAfterCraftPopup>("EquipAfterCraftPopup");
    Item(101, EquipmentSlot::Head);
    // Starts at a real piece, so the null checked below must have come from the callback.
    const Units::Items::EquipmentConfig* chosen = &items.EquipmentList[0];
    int setAnswers = 0;
    game.OpenSetRequest(set, EquipmentSlot::Head, UnitSpec::AnySpec,
                        [&](const Units::Items::EquipmentConfig* c) {
                            ++setAnswers;
                            chosen = c;
                        });
    // Opening at first only asks for the template, by a path that ends in its name. The popup
    // appears once the content has arrived.
    ASSERT_EQ(content.Asked, std::vector<std::string>({"popups/requestselectedset/RequestSelectedSetPopup"}));
    content.Arrive();
    Step(30);
    auto* request = RequestSelectedSetPopup::Instance.Get();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->Details.Set, &set);
    request->ClosePopup();
    EXPECT_EQ(setAnswers, 1);
    EXPECT_EQ(chosen, nullptr);
    game.CloseTop();
    Step(30);

    std::vector<Lair::Items::EquipAfterCraftOptions> choices;
    auto* offer = OpenOffer(choices);
    ASSERT_NE(offer, nullptr);
    // A first choice does not block a second one, so both are recorded, in the order of the calls.
    offer->SelectSkin();
    offer->SelectGear();
    EXPECT_EQ(choices, (std::vector<Lair::Items::EquipAfterCraftOptions>{Lair::Items::EquipAfterCraftOptions::SKIN,
                                                                          Lair::Items::EquipAfterCraftOptions::GEAR}));
    game.CloseTop();
    // Called with no step after CloseTop, while the offer can still be reached. Its choice has to
    // be dropped, so the count stays at 2.
    offer->SelectNone();
    EXPECT_EQ(choices.size(), 2u) << "a closing offer answers nothing";
}

// The templates the content ships for the two popups, opened by the game's popups and answered
// through their own buttons.
TEST_F(LairItemPopupsTest, TheShippedTemplatesOpenShowTheChosenPieceAndTheirButtonsAnswer) {
    ItemsTests::FakeModelSource models;
    // Declared after models, so it stops pointing there before models is destroyed. The fixture's
    // installs would not do here: it is cleared in TearDown, after the locals of the test are
    // gone.
    const Corvane::Util::ScopedSlot modelsSlot(Units::Items::IModelAssetSource::Current, &models);
    // The component types are registered before the templates are loaded, since a template refers
    // to components that must be known by then.
    Platform::UI::UITemplateTypes::Register();
    UI::UITemplateTypes::Register();
    Lair::Items::LairItemsTemplateTypes::Register();
    Platform::AssetLoader::ResetContentRoot();
    auto setTemplate = Platform::SceneTemplate::Load("bundles/popups/requestselectedset", "RequestSelectedSetPopup");
    ASSERT_TRUE(setTemplate) << setTemplate.Error;
    auto offerTemplate = Platform::SceneTemplate::Load("bundles/popups/equipaftercraft", "EquipAfterCraftPopup");
    ASSERT_TRUE(offerTemplate) << offerTemplate.Error;
    // Popups are copied from a dormant instance whose links are bound, as the game's content keeps them.
    content.Templates["RequestSelectedSetPopup"] = setTemplate.Asset->Instantiate();
    content.Templates["EquipAfterCraftPopup"] = offerTemplate.Asset->Instantiate();

    Item(101, EquipmentSlot::Head);
    player.FragmentsEquipmentIds = {101};
    player.FragmentsQuantity = {10};
    // Hides the fixture's counter of the same name: here the answers themselves are kept, in
    // order.
    std::vector<const Units::Items::EquipmentConfig*> answers;
    game.OpenSetRequest(set, EquipmentSlot::Head, UnitSpec::AnySpec,
                        [&](const Units::Items::EquipmentConfig* c) { answers.push_back(c); });
    content.Arrive();
    Step(30);
    auto* request = RequestSelectedSetPopup::Instance.Get();
    ASSERT_NE(request, nullptr);
    // These counts belong to the shipped template, unlike the four slots and two filters that
    // Popup builds in code. A slot or filter added to the template has to be matched here.
    EXPECT_EQ(request->SchematicSlots.size(), 8u);
    EXPECT_EQ(request->RuneFilters.size(), 5u);
    ASSERT_NE(request->BossPlaceholder.Get(), nullptr);
    // The comparison with this popup's own transform shows that the copied link leads into the
    // copy. A link still bound to the dormant instance would end at another root.
    EXPECT_EQ(request->BossPlaceholder.Get()->GetTransform()->Parent()->Parent(), request->GetTransform())
        << "the instance's own placeholder";
    EXPECT_EQ(models.Loaded.size(), 1u) << "the preview asked for its model";
    // The scene's catalogue: the set read again with it.
    request->Details.Catalogue = &items;
    request->Details.Locations = &locations;
    // The popup opened without the test's catalogue, so Setup runs again to fill the slots from
    // it. The new callback writes to the same list, so the count of one after the create tap also
    // shows that the first callback stayed silent.
    request->Setup(set, EquipmentSlot::Head, UnitSpec::AnySpec,
                   [&](const Units::Items::EquipmentConfig* c) { answers.push_back(c); });
    ASSERT_NE(request->Details.Chosen, nullptr);
    EXPECT_EQ(request->Details.Chosen->Id, 101);
    // The chosen piece is the framed slot, and its comparison is written in the shipped label.
    ASSERT_NE(request->SchematicSlotSelected(), nullptr);
    EXPECT_EQ(request->SchematicSlotSelected()->Slot, EquipmentSlot::Head);
    ASSERT_NE(request->ItemDescriptionLabel.Get(), nullptr);
    ASSERT_NE(request->ItemDescriptionLabel.Get()->Label.Get(), nullptr);
    EXPECT_EQ(request->ItemDescriptionLabel.Get()->GetTransform()->Parent(), request->GetTransform());
    ASSERT_FALSE(request->Details.ItemDescription.empty());
    // The label has to carry the text held in the details, which was checked to be non-empty just
    // before; two empty strings would match without proving anything.
    EXPECT_EQ(request->ItemDescriptionLabel.Get()->Label.Get()->Text(), request->Details.ItemDescription);
    ASSERT_NE(request->CreateItemButton.Get(), nullptr);
    // The taps go through the links bound in the template, which a direct method call would
    // bypass. With 10 of 10 fragments the create button answers with piece 101, and the close
    // button then adds null.
    TouchDriver::Tap(request->CreateItemButton.Get()->GetGameObject());
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]->Id, 101);
    TouchDriver::Tap(request->CloseButton.Get()->GetGameObject());
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1], nullptr);
    game.CloseTop();
    Step(30);

    std::vector<Lair::Items::EquipAfterCraftOptions> choices;
    auto* offer = OpenOffer(choices);
    ASSERT_NE(offer, nullptr);
    ASSERT_NE(offer->PopupDescription.Get(), nullptr);
    EXPECT_EQ(offer->PopupDescription.Get()->Text(), "wear it?");
    // The buttons are tapped in the order skin, none, gear, and the choices must come back in that
    // same order, so two crossed links would show.
    for (auto* button : {offer->SkinButton.Get(), offer->NoneButton.Get(), offer->GearButton.Get()}) {
        ASSERT_NE(button, nullptr);
        TouchDriver::Tap(button->GetGameObject());
    }
    EXPECT_EQ(choices, (std::vector<Lair::Items::EquipAfterCraftOptions>{Lair::Items::EquipAfterCraftOptions::SKIN,
                                                                          Lair::Items::EquipAfterCraftOptions::NONE,
                                                                          Lair::Items::EquipAfterCraftOptions::GEAR}));
    game.CloseTop();
    // The steps let the closed offer finish while choices, to which its callback refers, still
    // exists.
    Step(30);
}

}  // namespace
}  // namespace LairTests
