/*
 * Drives the schematics screen from opening to choice, on sets and items the tests fill in
 * themselves. A test adds its sets and helmets, opens a panel on pointers to both lists, and steps
 * frames until the rows are built; then it reads rows and slots, or taps a slot and answers the
 * popup. The results land partly in static state (the state machine's instance, the craft panel's
 * equipment, the selected panel's set), which outlives a test and has to be cleared. Several tests
 * destroy the panel midway to check that late touches, answers and row building no longer reach
 * it.
 */
#include "core/registry/ScopedSlot.h"
#include "screens/lair/items/SchematicsPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "screens/lair/items/CraftPanel.h"
#include "screens/lair/items/ItemsFixture.h"
#include "screens/lair/items/SchematicSelectedPanel.h"
#include "support/SchematicRowTemplate.h"
#include "support/RecordingItemBadges.h"
#include "support/RecordingLairGuild.h"
#include "ui/CVUIStateMachine.h"

namespace LairTests {
namespace {

using Lair::Items::SchematicSet;
using Lair::Items::SchematicSlot;
using Lair::Items::SchematicsPanel;
using Units::Items::EquipmentSetAsset;
using Units::Items::EquipmentSource;
using Units::Items::EquipmentTier;
using Units::Items::ItemRarity;

class SchematicsPanelTest : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        machine = Platform::GameObject::Create("UIStateMachine")->AddComponent<UI::CVUIStateMachine>();
        UI::CVUIStateMachine::SetInstance(machine);
        // The boss's race and rank decide which sets pass when the panel opens: Set() builds its
        // sets for a Skeleton of rank 1 to match, and a test that wants one kept out changes the
        // returned set.
        boss->UnitType.Race = Units::UnitRace::Skeleton;
        boss->UnitType.Class = Units::UnitClassNew::Warrior;
        boss->Rank = 1;
    }
    void TearDown() override {
        // Both are static and would carry over into the next test. Equipment may point into this
        // fixture's items, which go away with it.
        UI::CVUIStateMachine::SetInstance(nullptr);
        Lair::Items::CraftPanel::Equipment = nullptr;
        ItemsFixture::TearDown();
    }
    // A set of the boss's race of tier One with a helmet needing `needed` fragments.
    EquipmentSetAsset& Set(int setIndex, EquipmentSource source = EquipmentSource::Campaign, int levelRequirement = 0) {
        // Growing the vector can move its elements, so a reference or pointer to an earlier set
        // may dangle after the next call. Add all the sets before opening a panel, which hands out
        // pointers into this list.
        auto& set = sets.emplace_back();
        set.Id = setIndex;
        set.NameKey = "Set" + std::to_string(setIndex);
        set.Rank = 1;
        set.SetIndex = setIndex;
        set.Tier = EquipmentTier::One;
        set.Source = source;
        set.SetLevelRequirement = levelRequirement;
        set.UnitType.Controller = Units::UnitController::Player;
        set.UnitType.Race = Units::UnitRace::Skeleton;
        set.UnitType.Class = Units::UnitClassNew::AnyClass;
        set.UnitType.Spec = Units::UnitSpec::AnySpec;
        return set;
    }
    // A helmet belongs to a set by its set index, rank and tier, so these must agree with Set(): a
    // helmet with index 1 fits Set(1). A rank of -1 fits a set of any rank. The returned reference
    // holds only until the next helmet is added.
    Units::Items::EquipmentConfig& Helmet(int id, int setIndex, int needed, int rank = 1) {
        auto& item = items.EquipmentList.emplace_back();
        item.Id = id;
        item.Slot = EquipmentSlot::Head;
        item.Tier = EquipmentTier::One;
        item.SetIndex = setIndex;
        item.Rank = rank;
        item.Rarity = ItemRarity::Rare;
        item.FragmendsNeeded = needed;
        item.IconSpriteName = "Helmet" + std::to_string(id);
        item.Source = EquipmentSource::Campaign;
        item.Type.Controller = Units::UnitController::Player;
        item.Type.Race = Units::UnitRace::AnyPlayableRace;
        item.Type.Class = Units::UnitClassNew::AnyClass;
        item.Type.Spec = Units::UnitSpec::AnySpec;
        return item;
    }
    SchematicsPanel* Open(UI::CVUIPanelType parentType = UI::CVUIPanelType::LairCraft) {
        auto* stateObject = Platform::GameObject::Create("State");
        auto* state = stateObject->AddComponent<UI::CVUIState>();
        // The parent state's type chooses the mode: LairCraft gives the normal screen, LairSocial
        // the guild one. It has to be set before OpenPanel.
        state->Type = parentType;
        auto* panel = Platform::GameObject::Create("Schematics")->AddComponent<SchematicsPanel>();
        panel->RowTemplate = TestSupport::SchematicRowTemplate();
        panel->ParentState = state;
        panel->Sets = &sets;
        panel->Catalogue = &items;
        panel->OpenPanel();
        // Rows are built over several frames, so they can be read only after stepping; 20 steps
        // are enough for the few sets used here.
        Step(20);
        return panel;
    }
    // The loading events are registered with plain functions, which have no test object to count
    // in, so the counts are static and a test sets them to zero before it uses them.
    static inline int started = 0, completed = 0;
    static void Started() { ++started; }
    static void Completed() { ++completed; }
    // Slot 0 of a row is the head slot; the helmets made here leave the row's other slots without
    // an item.
    static SchematicSlot* HelmetSlot(const SchematicSet& row) { return row.Slots[0].Get(); }

    UI::CVUIStateMachine* machine = nullptr;
    std::vector<EquipmentSetAsset> sets;
    Units::Items::ItemCollectionAsset items;
};

TEST_F(SchematicsPanelTest, RowsAreSpreadOverFramesNamedAndReusedAndEveryRunUnlocksAtItsEnd) {
    for (int i = 0; i < 7; ++i) Set(i);
    Set(9, EquipmentSource::Skin);
    Set(10).Rank = 0;  // another rank: never passes the boss's filter
    started = 0;
    completed = 0;
    // Built by hand instead of through Open(), because the listeners must be registered before
    // OpenPanel raises its first event, and the lock has to be looked at after a single frame.
    auto* panel = Platform::GameObject::Create("Schematics")->AddComponent<SchematicsPanel>();
    panel->RowTemplate = TestSupport::SchematicRowTemplate();
    panel->Sets = &sets;
    panel->Catalogue = &items;
    panel->OnLoadingStarted.Register(&Started);
    panel->OnLoadingCompleted.Register(&Completed);
    panel->OpenPanel();
    Step();
    EXPECT_TRUE(machine->LockTransitions) << "state changes wait for the rows";
    Step(20);
    EXPECT_FALSE(machine->LockTransitions);
    EXPECT_EQ(panel->ActiveRows(), 8) << "seven campaign sets and the skin set";
    // The pauses are three apart, so eight rows cannot be finished in the first frame; that is why
    // the lock was still on after one step.
    EXPECT_EQ(panel->FramePauses(), (std::vector<int>{1, 4, 7}));
    // The digits fit the set's rank 1, tier One and set index 2. A skin set is named by its index
    // alone, here 9.
    EXPECT_EQ(panel->AllSchematicSets()[2].Get()->GetGameObject()->Name(), "Schematic-Set-112");
    EXPECT_EQ(panel->AllSchematicSets()[7].Get()->GetGameObject()->Name(), "Schematic-Set-Skin-9");
    EXPECT_EQ(panel->AllSchematicSets()[0].Get()->BackgroundSprite, "Equip-Set-Skeleton");

    // The skin toggle off: fewer rows, the old ones reused and the spare one deactivated.
    panel->SetSkins(false);
    Step(20);
    EXPECT_EQ(panel->ActiveRows(), 7);
    // The list keeps the spare eighth row for later use, so its size is not the number of rows
    // shown; ActiveRows is.
    EXPECT_EQ(panel->AllSchematicSets().size(), 8u);
    // A filter with no passing set still raises both events and unlocks.
    panel->SelectTier(3);
    Step(20);
    EXPECT_EQ(panel->ActiveRows(), 0);
    EXPECT_FALSE(machine->LockTransitions);
    // There were three runs: the opening, the skin toggle and the tier choice. Each raises the
    // pair of events once, even the last one, which builds no row.
    EXPECT_EQ(started, 3);
    EXPECT_EQ(completed, 3);
}

TEST_F(SchematicsPanelTest, GuildModeLocksTheSkinToggleAndKeepsSkinSetsOut) {
    Set(1);
    Set(2, EquipmentSource::Skin);
    Set(3, EquipmentSource::Guild);
    struct Row {
        UI::CVUIPanelType parent;
        bool guild;
        int rows;
    };
    // All three sets pass on the craft screen; guild mode drops the skin set and keeps the
    // campaign and guild ones, which leaves two.
    const Row rows[] = {{UI::CVUIPanelType::LairCraft, false, 3}, {UI::CVUIPanelType::LairSocial, true, 2}};
    for (const auto& row : rows) {
        auto* panel = Open(row.parent);
        EXPECT_EQ(panel->GuildMode(), row.guild);
        EXPECT_EQ(panel->SkinToggleLocked, row.guild);
        EXPECT_EQ(panel->ActiveRows(), row.rows);
        // Turning skins on changes neither case: on the craft screen they are on from the opening,
        // and in guild mode the toggle is locked.
        panel->SetSkins(true);
        Step(20);
        EXPECT_EQ(panel->ActiveRows(), row.rows) << "the skin toggle " << (row.guild ? "is locked" : "was on");
        Platform::Object::Destroy(panel->GetGameObject());
        Step();
    }
}

// The toggles show the filter on opening, their touches filter again, the skin toggle is locked in
// guild mode, and a toggle that outlives the screen reaches nothing.
TEST_F(SchematicsPanelTest, TheTogglesShowAndChangeTheSourcesAndOutliveTheScreenSafely) {
    Set(1);
    Set(2, EquipmentSource::Skin);
    const struct {
        UI::CVUIPanelType parent;
        UI::ToggleState skinShown;
        int rowsAfterSkinTouch;
    } rows[] = {{UI::CVUIPanelType::LairCraft, UI::ToggleState::ACTIVATED, 1}, {UI::CVUIPanelType::LairSocial, UI::ToggleState::LOCKED, 1}};
    for (const auto& row : rows) {
        // The toggles are objects of their own and not children of the panel, so destroying the
        // panel leaves them alive for the touches at the end.
        auto* regular = Platform::GameObject::Create("Regular")->AddComponent<UI::ToggleComponent>();
        auto* skin = Platform::GameObject::Create("Skin")->AddComponent<UI::ToggleComponent>();
        auto* stateObject = Platform::GameObject::Create("State");
        auto* state = stateObject->AddComponent<UI::CVUIState>();
        state->Type = row.parent;
        auto* panel = Platform::GameObject::Create("Schematics")->AddComponent<SchematicsPanel>();
        panel->RowTemplate = TestSupport::SchematicRowTemplate();
        panel->ParentState = state;
        panel->Sets = &sets;
        panel->Catalogue = &items;
        panel->RegularToggle = regular;
        panel->SkinToggle = skin;
        panel->OpenPanel();
        Step(20);
        EXPECT_EQ(regular->State, UI::ToggleState::ACTIVATED);
        EXPECT_EQ(skin->State, row.skinShown);
        // On the craft screen this touch takes the skin set out, from two rows to one. In guild
        // mode there was one row already and the locked toggle changes nothing.
        skin->OnToggle();
        Step(20);
        EXPECT_EQ(panel->ActiveRows(), row.rowsAfterSkinTouch) << "skin sets out, by the touch or by guild mode";
        regular->OnToggle();
        Step(20);
        EXPECT_EQ(regular->State, UI::ToggleState::DISABLED);
        EXPECT_EQ(panel->ActiveRows(), 0) << "the campaign set is out too";

        Platform::Object::Destroy(panel->GetGameObject());
        Step();
        regular->OnToggle();
        skin->OnToggle();
        Step();
        // The toggle still flips its own state, from DISABLED back to ACTIVATED, with no panel
        // listening.
        EXPECT_EQ(regular->State, UI::ToggleState::ACTIVATED);
        Platform::Object::Destroy(regular->GetGameObject());
        Platform::Object::Destroy(skin->GetGameObject());
        Step();
    }
}

TEST_F(SchematicsPanelTest, SlotsShowTheirFragmentsOutOfTheNeeded) {
    struct Row {
        const char* name;
        int fragments;  // -1: no entry
        int needed;
        int rank;
        const char* completion;
        bool complete;
        const char* rankSprite;
    };
    // A slot is complete when the fragments held reach the number needed, so 5 of 5 is complete
    // and so is 0 of 0. A complete slot shows no count, and a piece of any rank (-1) shows no rank
    // icon.
    const Row rows[] = {
        {"none held", -1, 5, 1, "0/5", false, "Rank-1-Icon"},
        {"some held", 3, 5, 1, "3/5", false, "Rank-1-Icon"},
        {"enough, a piece of any rank", 5, 5, -1, "", true, ""},
        {"none needed, none held", -1, 0, -1, "", true, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The lists belong to the fixture and would otherwise keep the last row's set, helmet and
        // fragments. The previous panel is destroyed at the end of each round, so nothing still
        // points into them.
        sets.clear();
        items.EquipmentList.clear();
        Set(1);
        Helmet(501, 1, row.needed, row.rank);
        player.FragmentsEquipmentIds.clear();
        player.FragmentsQuantity.clear();
        if (row.fragments >= 0) {
            // The two lists run in parallel: the quantity at an index belongs to the id at the
            // same index, so both get their entry together.
            player.FragmentsEquipmentIds.push_back(501);
            player.FragmentsQuantity.push_back(row.fragments);
        }
        auto* panel = Open();
        const auto* slot = HelmetSlot(*panel->AllSchematicSets()[0].Get());
        EXPECT_EQ(slot->FrameSprite, "Fragment-Item-Quality-Rare");
        EXPECT_EQ(slot->IconSprite, "Helmet501");
        EXPECT_EQ(slot->CompletionText, row.completion);
        EXPECT_EQ(slot->IsCompleted, row.complete);
        EXPECT_EQ(slot->RankSprite, row.rankSprite);
        EXPECT_EQ(slot->Badge, 501);
        const auto* empty = panel->AllSchematicSets()[0].Get()->Slots[1].Get();
        EXPECT_EQ(empty->IconSprite, "Locked-Icon");
        EXPECT_EQ(empty->Badge, -1);
        Platform::Object::Destroy(panel->GetGameObject());
        Step();
    }
}

TEST_F(SchematicsPanelTest, EverySlotCarriesItsOwnCopyOfTheBadgeTemplatePointedAtItsItemOrAtNone) {
    TestSupport::RecordingItemBadges badges;
    // Declared after the recorder, so it is destroyed before it.
    Corvane::Util::ScopedSlot slot{Players::IItemBadges::Current, static_cast<Players::IItemBadges*>(&badges)};
    Set(1);
    Helmet(30, 1, 10);
    auto* stateObject = Platform::GameObject::Create("State");
    auto* state = stateObject->AddComponent<UI::CVUIState>();
    state->Type = UI::CVUIPanelType::LairCraft;
    auto* panel = Platform::GameObject::Create("Schematics")->AddComponent<SchematicsPanel>();
    panel->RowTemplate = TestSupport::SchematicRowTemplate();
    auto* badgeTemplate = Platform::GameObject::Create("SlotBadge");
    // The template must be in place before OpenPanel, since the slots get their copies while the
    // rows are built.
    panel->SlotBadgeTemplate = badgeTemplate;
    panel->ParentState = state;
    panel->Sets = &sets;
    panel->Catalogue = &items;
    panel->OpenPanel();
    Step(20);
    ASSERT_EQ(panel->AllSchematicSets().size(), 1u);
    const SchematicSet& row = *panel->AllSchematicSets()[0].Get();
    std::vector<int> keys;
    for (const auto& ref : row.Slots) {
        const SchematicSlot* s = ref.Get();
        ASSERT_NE(s->Notification.Get(), nullptr);
        EXPECT_NE(s->Notification.Get(), badgeTemplate);
        EXPECT_EQ(s->Notification->GetTransform().Parent(), &s->GetGameObject()->GetTransform());
        // A badge may be pointed more than once while its row is set up. Searching from the back
        // finds the last entry for this copy, which is what it shows now.
        const auto shown = std::find_if(badges.FragmentShown.rbegin(), badges.FragmentShown.rend(),
                                        [&](const auto& entry) { return entry.first == s->Notification.Get(); });
        ASSERT_NE(shown, badges.FragmentShown.rend());
        keys.push_back(shown->second);
    }
    std::vector<int> expected(row.Slots.size(), -1);
    expected[0] = 30;
    EXPECT_EQ(keys, expected) << "the helmet's slot is pointed at its item, the slots without an item at none";
}

TEST_F(SchematicsPanelTest, ATouchedSlotOpensTheSetPopupWhoseChoiceOpensTheCraftScreen) {
    Set(1);
    const auto& helmet = Helmet(501, 1, 2);
    auto* panel = Open();
    auto* row = panel->AllSchematicSets()[0].Get();
    // A slot without an item is ignored.
    Platform::UI::TouchDriver::Tap(row->Slots[1].Get()->GetGameObject());
    EXPECT_TRUE(popups.Open.empty());
    Platform::UI::TouchDriver::Tap(HelmetSlot(*row)->GetGameObject());
    ASSERT_EQ(popups.Opened, std::vector<std::string>{"set"});
    // The popup gets the address of the set in the test's own list, not a copy.
    EXPECT_EQ(popups.Top().Set, &sets[0]);
    EXPECT_EQ(popups.Top().Slot, EquipmentSlot::Head);
    EXPECT_EQ(panel->Filter().ChildToCenter.Get(), row->GetGameObject());
    popups.Choose(&helmet);
    EXPECT_TRUE(popups.Open.empty());
    EXPECT_EQ(Lair::Items::CraftPanel::Equipment, &helmet);
    // The next opening centres on the touched row.
    EXPECT_EQ(panel->CenteredRow.Get(), row);
}

TEST_F(SchematicsPanelTest, TheChoiceIsKeptForTheSelectedPanelAndInGuildModeRequestedFromTheGuild) {
    Set(1);
    const auto& helmet = Helmet(501, 1, 2);
    TestSupport::RecordingLairGuild guild;
    Corvane::Util::ScopedSlot guildSlot(Lair::ILairGuild::Current, &guild);
    auto* panel = Open(UI::CVUIPanelType::LairSocial);
    Platform::UI::TouchDriver::Tap(HelmetSlot(*panel->AllSchematicSets()[0].Get())->GetGameObject());
    EXPECT_EQ(Lair::Items::SchematicSelectedPanel::EquipmentSetSelected, &sets[0]);
    EXPECT_EQ(Lair::Items::SchematicSelectedPanel::EquipmentSlotSelected, EquipmentSlot::Head);
    EXPECT_EQ(Lair::Items::SchematicSelectedPanel::EquipmentFilterSet.Rank, 1);
    popups.Choose(&helmet);
    ASSERT_EQ(guild.Requests.size(), 1u);
    EXPECT_EQ(guild.Requests[0].FragmentId, 501);
    EXPECT_EQ(Lair::Items::CraftPanel::Equipment, nullptr) << "guild mode crafts nothing";
    // Asking earlier would fetch a list without the new request; the count rises to 1 only once
    // the guild answers with success below.
    EXPECT_EQ(guild.RefreshesAsked, 0) << "not before the guild took the request";
    // The guild's answer after the screen and its state are gone reaches nothing of them; the
    // guild's request list is stale all the same.
    Platform::Object::Destroy(panel->ParentState.Get()->GetGameObject());
    Platform::Object::Destroy(panel->GetGameObject());
    Step();
    guild.Succeed(0);
    EXPECT_EQ(guild.RefreshesAsked, 1);
    guildSlot.Restore();
    // TearDown does not clear this one, and the set it points to goes away with the fixture.
    Lair::Items::SchematicSelectedPanel::EquipmentSetSelected = nullptr;
}

TEST_F(SchematicsPanelTest, TheListCentresOnTheSetClosestBelowTheBossLevel) {
    Set(1, EquipmentSource::Campaign, 10);
    Set(2, EquipmentSource::Campaign, 28);
    Set(3, EquipmentSource::Campaign, 31);
    // At level 30, the set for 31 is out although it is only one level away; of the two below, 28
    // is nearer than 10.
    auto* panel = Open();
    ASSERT_NE(panel->CenteredRow.Get(), nullptr);
    EXPECT_EQ(panel->CenteredRow.Get()->EquipmentSetSO, &sets[1]) << "level 30: 28 is the closest below";
}

// A set above the level is no substitute, not even one for 31, a single level too high.
TEST_F(SchematicsPanelTest, WithNoSetAtOrBelowTheBossLevelTheListCentresOnNothing) {
    Set(1, EquipmentSource::Campaign, 31);
    Set(2, EquipmentSource::Campaign, 40);
    auto* panel = Open();
    EXPECT_EQ(panel->CenteredRow.Get(), nullptr) << "level 30: no row to centre on";
}

TEST_F(SchematicsPanelTest, AScreenDestroyedWhileItsRowsAreBuiltLeavesNothingLocked) {
    for (int i = 0; i < 9; ++i) Set(i);
    auto* panel = Platform::GameObject::Create("Schematics")->AddComponent<SchematicsPanel>();
    panel->RowTemplate = TestSupport::SchematicRowTemplate();
    panel->Sets = &sets;
    panel->Catalogue = &items;
    panel->OpenPanel();
    // Nine rows need more than two frames, so the screen is destroyed with rows still to build and
    // the lock held. The unlock has to come from its going, as no run reaches its end.
    Step(2);
    ASSERT_TRUE(machine->LockTransitions);
    Platform::Object::Destroy(panel->GetGameObject());
    Step(20);
    EXPECT_FALSE(machine->LockTransitions);
}

TEST_F(SchematicsPanelTest, AChoiceReportedAfterTheScreenIsGoneReachesNothing) {
    Set(1);
    const auto& helmet = Helmet(501, 1, 2);
    auto* panel = Open();
    Platform::UI::TouchDriver::Tap(HelmetSlot(*panel->AllSchematicSets()[0].Get())->GetGameObject());
    ASSERT_FALSE(popups.Open.empty());
    Platform::Object::Destroy(panel->GetGameObject());
    Step();
    // The popup outlives the screen and still reports the choice. With the screen alive the same
    // choice would set the craft panel's equipment.
    popups.Choose(&helmet);
    EXPECT_EQ(Lair::Items::CraftPanel::Equipment, nullptr);
}

}  // namespace
}  // namespace LairTests
