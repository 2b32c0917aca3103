// The level detail panel of the world map: the level list of a selected location, the current
// level's objectives, requirements and raid state, and the taps that lead from a node to a level.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/InstallList.h"
#include "core/registry/ScopedSlot.h"
#include "items/HolderAssetRows.h"
#include "items/ItemCollectionAsset.h"
#include "meta/HolderAssetRows.h"
#include "meta/shop/BoosterCollectionAsset.h"
#include "level/flow/LocationAsset.h"
#include "level/flow/conditions/LevelCondition.h"
#include "level/flow/scene/LevelManager.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/pvp/MultiplayerData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "platform/services/AnalyticsService.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/TouchDriver.h"
#include "player/helpers/RewardItemGui.h"
#include "screens/map/ingame/ObjectiveItemGui.h"
#include "screens/map/rewards/MultiplayerRewardGui.h"
#include "screens/map/rewards/RewardIconCreator.h"
#include "screens/map/worldmap/ISinglePlayerChestRewards.h"
#include "screens/map/worldmap/ISpecialEventObjectives.h"
#include "screens/map/worldmap/LevelButtonGui.h"
#include "screens/map/worldmap/MapNodeOpenPanel.h"
#include "screens/map/worldmap/MapPanel.h"
#include "screens/map/worldmap/Node.h"
#include "support/MapEntryScene.h"
#include "support/MapScreenFixture.h"
#include "ui/CVUIStateMachine.h"
#include "units/npc/MinigamesConfigurationAsset.h"

namespace {

using Corvane::GUI::WorldMap::LevelButtonGui;
using Corvane::GUI::WorldMap::MapNodeOpenPanel;
using Corvane::GUI::WorldMap::MapPanel;
using Corvane::Gameplay::Level::LevelCondition;
using Corvane::Level::LevelManager;
using Platform::GameObject;
using Platform::ObjectRef;

GameObject* Child(GameObject* parent, const std::string& name) { return TestSupport::MapEntryScene::Child(parent, name); }

// Builds a condition with no children; tests grow a tree through Childs(). The text key is derived
// from the id, so id 4 gives "Objective4", and a shown flag of false hides the condition together
// with whatever hangs below it.
std::shared_ptr<LevelCondition> Condition(int id, int xp = 0, bool shown = true, bool optional = false) {
    auto condition = std::make_shared<LevelCondition>();
    condition->Id = id;
    condition->Text = "Objective" + std::to_string(id);
    condition->Rewards.Xp = xp;
    condition->IsOptional = optional;
    condition->SetShowInObjectivesSilently(shown);
    return condition;
}

// The location holds levels 100, 101 and 102, each depending on the one before. With 100 and 101
// in the player's progression, 102 is the furthest level available. Tests adjust the levels, the
// boss or the player first and open the panel afterwards, because a drawing reads them at that
// moment; a later change needs a new opening, OnLevelChange or LevelManager::Setup to show.
class LevelDetailPanelTest : public TestSupport::MapScreenFixture {
protected:
    // Group g lists g + 1 levels, so group 2 is the one that has room for all three levels of the
    // location.
    static constexpr int Groups = 3;

    void SetUp() override {
        MapScreenFixture::SetUp();
        // Each text is its own key in angle brackets. A label showing "<GenericAny>" therefore
        // went through the table, while a bare "GenericAny" would be the untranslated key.
        for (const char* key : {"WarningRaidUnlocked", "WarningRaidCompleteChapter", "WarningRaidOptionalLevels",
                                "GenericAny"}) {
            texts->Data[key] = std::string("<") + key + ">";
        }
        for (int i = 0; i < 3; ++i) {
            Corvane::Level::Level level;
            level.Id = 100 + i;
            level.Name = "Level " + std::to_string(i);
            // The first level has no dependency; level 101 gets {100} and level 102 gets {101}.
            if (i > 0) level.Dependencies = {100 + i - 1};
            // The conditions count as already read, so the ones a test puts into LevelConditions
            // by hand are what the panel draws.
            level.LevelConditionsRead = true;
            location.Levels.push_back(level);
        }
        location.MapName = "Crypts";
        handler->Player->Progression = {100, 101};
        handler->Player->SetCurrentBoss(boss);
        // LevelManager keeps a plain pointer to this fixture's member, and CurrentLevel later
        // points into its Levels. Growing that vector after the panel has opened would leave those
        // pointers dangling, so tests only edit the three existing elements.
        LevelManager::CurrentLocation = &location;
        MapNodeOpenPanel::RaidUnlocked = nullptr;
        // Stored preferences outlive a single test, so they are emptied before the panel wakes and
        // reads its starting state.
        Platform::PlayerPrefs::DeleteAll();
        // The panel comes last: it wakes while being made, and by then the location, the boss and
        // the progression are in place.
        panel = MakePanel();
    }
    // These statics would outlive the fixture and point into its destroyed location, so they are
    // cleared before the base fixture takes the scene down. RaidUnlocked is cleared as well, since
    // a test may have left its own function there.
    void TearDown() override {
        LevelManager::CurrentLocation = nullptr;
        LevelManager::CurrentLevel = nullptr;
        MapNodeOpenPanel::RaidUnlocked = nullptr;
        MapPanel::ChangingPlaythrough = false;
        Platform::AnalyticsService::Release();
        MapScreenFixture::TearDown();
    }

    // Every call builds a further panel with the same number of groups, and the newest one becomes
    // MapNodeOpenPanel::Instance() as it wakes.
    static MapNodeOpenPanel* MakePanel() { return TestSupport::MapEntryScene::LevelDetailPanel(Groups); }

    GameObject* Group(int g) const { return panel->LocationQuestButtons[static_cast<std::size_t>(g)].Get(); }
    // A group's children alternate between a level's button and its selection marker. Button k
    // sits at 2k and marker k at 2k + 1, so level 1 has its button at child 2 and its marker at
    // child 3. Changing that layout in the scene builder means changing both accessors.
    GameObject* LevelButton(int g, int k) const {
        return Group(g)->GetTransform().GetChild(static_cast<std::size_t>(2 * k))->GetGameObject();
    }
    Corvane::UI::UIPassiveButtonEnhanced* Marker(int g, int k) const {
        return Group(g)
            ->GetTransform()
            .GetChild(static_cast<std::size_t>(2 * k + 1))
            ->GetGameObject()
            ->GetComponent<Corvane::UI::UIPassiveButtonEnhanced>();
    }
    // Reads the g + 1 markers the group owns, in level order; group 2 with its first level chosen
    // gives {true, false, false}. Asking for more markers than that would run past the group's
    // children.
    std::vector<bool> Selected(int g) const {
        std::vector<bool> selected;
        for (int k = 0; k <= g; ++k) selected.push_back(Marker(g, k)->IsSelected());
        return selected;
    }
    // Counts children of the table, including rows already marked for destruction, which leave
    // only at the end of the frame. Call Step() after a redraw before relying on the number.
    std::size_t TableRows() const {
        return panel->LevelDescriptionTable->GetGameObject()->GetTransform().ChildCount();
    }

    // Owned by the fixture and shared by address with LevelManager, the level buttons and, in the
    // tap test, the node.
    Corvane::Level::LocationAsset location;
    MapNodeOpenPanel* panel = nullptr;
};

// The first argument of OpenInformations picks the group, the second the level. A second argument
// of -1 falls back to the last available level: (2, -1) selects index 2, which is level 102. An
// index of 7 with three levels leaves CurrentLevel null, recorded here as -1, and no marker
// selected.
TEST_F(LevelDetailPanelTest, OpeningShowsTheLastAvailableGroupAndMakesTheChosenLevelCurrent) {
    const struct {
        const char* name;
        int lastAvailable;
        int preChosen;
        int currentId;
        std::vector<bool> selected;
    } rows[] = {
        {"no level chosen: the last available one", 2, -1, 102, {false, false, true}},
        {"a level chosen before", 2, 0, 100, {true, false, false}},
        {"a chosen index past the location's levels chooses nothing", 2, 7, -1, {false, false, false}},
    };
    for (const auto& row : rows) {
        // Without this the level chosen in the row before would still be current, and the last row
        // could not tell "nothing chosen" from a leftover.
        LevelManager::CurrentLevel = nullptr;
        panel->OpenInformations(row.lastAvailable, row.preChosen, 0);
        const int current = LevelManager::CurrentLevel != nullptr ? LevelManager::CurrentLevel->Id : -1;
        EXPECT_EQ(current, row.currentId) << row.name;
        for (int g = 0; g < Groups; ++g) EXPECT_EQ(Group(g)->ActiveSelf(), g == row.lastAvailable) << row.name << g;
        EXPECT_EQ(Selected(row.lastAvailable), row.selected) << row.name;
        for (int k = 0; k < 3; ++k) {
            // Compares addresses, not ids: a button must be bound to the location's own level,
            // since a copy would miss later changes to it.
            EXPECT_EQ(LevelButton(2, k)->GetComponent<LevelButtonGui>()->BoundLevel(), &location.Levels[static_cast<std::size_t>(k)])
                << row.name;
        }
        panel->CloseInformations();
    }
}

// Only three groups exist, so index 5 activates none of them. The level choice does not depend on
// the group: the chosen index 1 is within the location and still makes level 101 current.
TEST_F(LevelDetailPanelTest, AGroupIndexPastThePanelsGroupsShowsNoGroupAndBreaksNothing) {
    panel->OpenInformations(5, 1, 0);
    for (int g = 0; g < Groups; ++g) EXPECT_FALSE(Group(g)->ActiveSelf()) << g;
    ASSERT_NE(LevelManager::CurrentLevel, nullptr);
    EXPECT_EQ(LevelManager::CurrentLevel->Id, 101);
}

TEST_F(LevelDetailPanelTest, ATapOnALevelButtonMakesItsLevelCurrentMovesTheMarkerAndRedraws) {
    // Only the first level gets a description. Level 102, current after opening, has neither
    // description nor conditions and draws no row, so the single row seen after the tap can come
    // only from level 100.
    location.Levels[0].Description = "FirstDescription";
    texts->Data["FirstDescription"] = "Into the crypt";
    panel->OpenInformations(2, -1, 0);
    Step();
    EXPECT_EQ(TableRows(), 0u);
    // The tap goes through the touch driver rather than calling the button, so Reached also proves
    // that the button is active and can be hit.
    const auto result = Platform::UI::TouchDriver::Tap(LevelButton(2, 0));
    ASSERT_TRUE(result.Reached);
    Step();
    ASSERT_NE(LevelManager::CurrentLevel, nullptr);
    EXPECT_EQ(LevelManager::CurrentLevel->Id, 100);
    EXPECT_EQ(Selected(2), (std::vector<bool>{true, false, false}));
    ASSERT_EQ(TableRows(), 1u);
    auto* label = panel->LevelDescriptionTable->GetGameObject()->GetTransform().GetChild(0)->GetGameObject()->GetComponent<Platform::UI::Label>();
    EXPECT_EQ(label->Text(), "Into the crypt");
}

// The world map and the guild raid map each have a detail panel: a level button reaches the one
// that opened last, whichever woke first.
TEST_F(LevelDetailPanelTest, ALevelButtonReachesTheDetailPanelThatOpenedLast) {
    // The second panel takes over Instance() as it wakes. Opening the first must claim it back,
    // otherwise the tap below would move a marker in the panel nobody opened.
    MapNodeOpenPanel* other = MakePanel();
    ASSERT_EQ(MapNodeOpenPanel::Instance(), other) << "the later panel woke last";
    panel->OpenInformations(2, -1, 0);
    Step();
    EXPECT_EQ(MapNodeOpenPanel::Instance(), panel);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(LevelButton(2, 0)).Reached);
    Step();
    ASSERT_NE(LevelManager::CurrentLevel, nullptr);
    EXPECT_EQ(LevelManager::CurrentLevel->Id, 100);
    EXPECT_EQ(Selected(2), (std::vector<bool>{true, false, false})) << "the opened panel moved its marker";
}

// The checks overwrite one another in a fixed order: raids not available, then outside the
// progression, then optional. A locked raid on a level outside the progression therefore reports
// the chapter warning, and an optional level outside it reports the optional one. Reordering the
// checks changes these rows.
TEST_F(LevelDetailPanelTest, TheRaidWarningTakesTheLastTestThatApplies) {
    const struct {
        const char* name;
        bool canRaid;
        bool unlocked;
        bool inProgression;
        bool optional;
        const char* warning;
    } rows[] = {
        {"a level that cannot be raided", false, true, true, false, "WarningRaidUnlocked"},
        {"raids locked", true, false, true, false, "WarningRaidUnlocked"},
        {"outside the progression", true, true, false, false, "WarningRaidCompleteChapter"},
        {"raids locked and outside the progression", true, false, false, false, "WarningRaidCompleteChapter"},
        {"optional, outside the progression", true, true, false, true, "WarningRaidOptionalLevels"},
        {"open to a raid", true, true, true, false, ""},
    };
    for (const auto& row : rows) {
        Corvane::Level::Level level;
        level.Id = 100;
        level.CanRaid = row.canRaid;
        level.IsOptional = row.optional;
        // The static function returns the bare key, which lets the rule be tested without a panel;
        // the button further down shows the text found under that key.
        EXPECT_EQ(MapNodeOpenPanel::RaidWarningKey(level, row.unlocked, row.inProgression), row.warning) << row.name;
    }

    // On the button: a warning deactivates it with the warning's text, none activates it.
    location.Levels[1].IsOptional = true;
    // With only 100 in the progression, the optional level 101 is outside it and gets a warning,
    // while level 100 stays open to raids.
    handler->Player->Progression = {100};
    // The fixture leaves this hook null; here it reports raids as unlocked, so only the level's
    // own state can still bring up a warning.
    MapNodeOpenPanel::RaidUnlocked = [] { return true; };
    panel->OpenInformations(1, 1, 0);
    EXPECT_FALSE(panel->RaidButton->IsActive());
    EXPECT_EQ(panel->RaidButton->DeactivatedMessage(), "<WarningRaidOptionalLevels>");
    // The panel is reopened without closing it, so the button has to be activated again explicitly
    // and not keep the deactivated state of level 101.
    panel->OpenInformations(1, 0, 0);
    EXPECT_TRUE(panel->RaidButton->IsActive());
}

// The raid warning and the level's description are read straight from the main table: a key it
// lacks shows as itself and is logged, where the table's default text would say something else.
TEST_F(LevelDetailPanelTest, AKeyTheMainTableLacksShowsAsItselfAndIsLogged) {
    texts->Data.erase("WarningRaidOptionalLevels");
    // A default text is put in on purpose: if the lookup fell back to it, the button would read
    // "<default>" and the check on the bare key would fail.
    texts->Data["GenericDefaultText"] = "<default>";
    location.Levels[1].IsOptional = true;
    location.Levels[1].Description = "LevelDescriptionUnknown";
    handler->Player->Progression = {100};
    MapNodeOpenPanel::RaidUnlocked = [] { return true; };
    panel->OpenInformations(1, 1, 0);
    EXPECT_EQ(panel->RaidButton->DeactivatedMessage(), "WarningRaidOptionalLevels");
    EXPECT_TRUE(Platform::LogSink::Contains("WarningRaidOptionalLevels"));
    EXPECT_TRUE(Platform::LogSink::Contains("LevelDescriptionUnknown"));
    // A key that is present still gives its text through the same lookup.
    EXPECT_EQ(Corvane::Localization::LocalizationUtil::MainTableText("GenericAny"), "<GenericAny>");
}

TEST_F(LevelDetailPanelTest, RequirementsShowTheBossAgainstTheLevel) {
    // The boss has rank 2 against a loot rank of 1, which is what strikes out the level
    // requirement. The item level is 0 against the recommended 30, so it is drawn in red.
    playerAndBoss->LevelCapByRank = {0};
    boss->Rank = 2;
    auto& level = location.Levels[0];
    level.RequiredLevel = 7;
    level.RecommendedItemLevel = 30;
    level.LootRank = 1;
    panel->OpenInformations(0, 0, 0);
    EXPECT_EQ(panel->ItemLevelRecommendedLabel->Text(), "30");
    EXPECT_EQ(panel->ItemLevelCurrentLabel->Text(), "0");
    EXPECT_EQ(panel->ItemLevelCurrentLabel->GetColor(), Platform::Color::red);
    // A boss above the level's loot rank sees the recommended level struck through.
    EXPECT_EQ(panel->BossLevelRecommendedValueLabel->Text(), "[s]7");
    // The current boss level is padded to two digits, unlike the recommended level, which shows as
    // a plain 7.
    EXPECT_EQ(panel->BossLevelCurrentLabel->Text(), "01");
    EXPECT_EQ(panel->BossRankCurrentIcon->SpriteName, "Prestige-Rank-2");

    // The open playthroughs let anyone play: nothing struck through.
    level.PlayThroughIndex = 4;
    // The playthrough is given twice, on the level and as the third argument; tests keep the two
    // equal so that both sources agree.
    panel->OpenInformations(0, 0, 4);
    EXPECT_EQ(panel->ItemLevelRecommendedLabel->Text(), "<GenericAny>");
    EXPECT_EQ(panel->BossLevelRecommendedValueLabel->Text(), "<GenericAny>");
}

TEST_F(LevelDetailPanelTest, AnEventTrackLevelShowsTicketsAndHidesTheRaidAndTheItemLevels) {
    // Pairs a level id with its ticket price: level 100 costs 4. Level 101 has no entry, which is
    // why its cost comes back as -1 at the end.
    auto minigames = std::make_shared<Corvane::Units::MinigamesConfigurationAsset>();
    minigames->Levels = {{100, 4}};
    Corvane::Util::Alias::Set<Corvane::Units::MinigamesConfigurationAsset>(minigames);
    handler->Player->SetTickets(9);
    location.Levels[0].PlayThroughIndex = 6;
    panel->OpenInformations(0, 0, 6);
    EXPECT_FALSE(panel->RaidButton->GetGameObject()->ActiveSelf());
    // The table's parent is what gets hidden, so the surroundings of the item levels disappear
    // along with the numbers.
    EXPECT_FALSE(panel->ItemLevelTable->GetGameObject()->GetTransform().Parent()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(panel->CrawlingDragonDescriptionHolder->ActiveSelf());
    EXPECT_TRUE(panel->TicketPriceHolder->ActiveSelf());
    EXPECT_EQ(panel->TicketPriceLabelGroup->Text(), "4");
    EXPECT_EQ(panel->TicketQuantityLabelGroup->Text(), "9");
    EXPECT_EQ(MapNodeOpenPanel::GetCurrentCrawlingDragonLevelCost(), 4);
    // The cost is looked up for whichever level is current at the time of the call, so changing
    // the static pointer is enough and no redraw is needed.
    LevelManager::CurrentLevel = &location.Levels[1];
    EXPECT_EQ(MapNodeOpenPanel::GetCurrentCrawlingDragonLevelCost(), -1);
}

// The campaign's title block shows from the start; the event track's replaces it for an event-track
// level and every other playthrough brings the campaign's back. A block gone from the scene is let go.
TEST_F(LevelDetailPanelTest, TheTitleBlockFollowsThePlaythroughAndAGoneBlockIsNotReached) {
    // Gives the playthrough index of the title block now in use, or -1 when there is none, so a
    // missing block can be compared like any other value.
    const auto shownTitle = [this] {
        const auto* title = panel->CurrentMapTitleReferences();
        return title != nullptr ? title->PlaythroughIndex : -1;
    };
    // Entry 0 is the campaign's block and entry 1 the event track's, whose PlaythroughIndex is 6;
    // the position in the list and the playthrough are different numbers.
    const auto holderActive = [this](std::size_t i) { return panel->MapTitlesReferences[i]->Holder->ActiveSelf(); };
    ASSERT_EQ(panel->MapTitlesReferences.size(), 2u);
    EXPECT_EQ(shownTitle(), 0);
    EXPECT_TRUE(holderActive(0));
    EXPECT_FALSE(holderActive(1));
    const struct {
        int playthrough;
        // Playthrough 3 has no block of its own and falls back to the campaign's. Visiting 6 twice
        // checks the switch in both directions.
        int title;
    } rows[] = {{6, 6}, {3, 0}, {6, 6}, {0, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.playthrough);
        location.Levels[0].PlayThroughIndex = row.playthrough;
        panel->OpenInformations(0, 0, row.playthrough);
        EXPECT_EQ(shownTitle(), row.title);
        EXPECT_EQ(holderActive(0), row.title == 0);
        EXPECT_EQ(holderActive(1), row.title == 6);
    }
    // The last row left the campaign's block current, so the block destroyed here is the one in
    // use. The panel must then report null, and the next switch has to skip hiding the gone block
    // before showing the event track's.
    Platform::Object::Destroy(panel->MapTitlesReferences[0]->GetGameObject());
    Step();
    EXPECT_EQ(panel->CurrentMapTitleReferences(), nullptr);
    panel->CloseInformations();
    location.Levels[0].PlayThroughIndex = 6;
    panel->OpenInformations(0, 0, 6);
    EXPECT_EQ(shownTitle(), 6) << "the event track's block still shows";
}

// Of the five conditions, 2 is hidden and takes its child 3 along, experience reward included.
// That leaves rows for 1, 4 and 5 in tree order, with 4 drawn from the completed template because
// the player's completed optional conditions contain it.
TEST_F(LevelDetailPanelTest, ObjectivesSkipHiddenBranchesMarkCompletedOptionalsAndOfferTheBonusOnce) {
    auto root = Condition(1);
    auto hidden = Condition(2, 0, false);
    hidden->Childs().push_back(Condition(3, 50));
    auto optional = Condition(4, 0, true, true);
    root->Childs().push_back(hidden);
    root->Childs().push_back(optional);
    auto second = Condition(5, 10);
    location.Levels[0].LevelConditions = {root, second};
    handler->Player->OptionalConditionsCompleted = {4};

    for (const bool completedBefore : {false, true}) {
        // Whether the bonus is offered depends on the boss: it appears while level 100 is absent
        // from the completed chapters and goes once it is there.
        boss->CompletedChaptersIds = completedBefore ? std::vector<int>{100} : std::vector<int>{};
        panel->OpenInformations(0, 0, 0);
        // The rows of the drawing before go at the end of the frame.
        Step();
        std::vector<std::string> names;
        auto& table = panel->LevelDescriptionTable->GetGameObject()->GetTransform();
        // Rows are recognised by the name of the template they were instantiated from, with
        // "(Clone)" added to it. The bonus, when offered, stands before the objectives.
        for (std::size_t i = 0; i < table.ChildCount(); ++i) names.push_back(table.GetChild(i)->GetGameObject()->Name());
        std::vector<std::string> expected;
        if (!completedBefore) expected.push_back("Bonus(Clone)");
        for (const char* row : {"Objective(Clone)", "ObjectiveCompleted(Clone)", "Objective(Clone)"}) expected.emplace_back(row);
        EXPECT_EQ(names, expected) << completedBefore;
        // The bonus row is not counted among the objective items, so the number stays at 3 in both
        // passes.
        EXPECT_EQ(panel->ObjectiveItems().size(), 3u);
        EXPECT_EQ(panel->BonusDescriptionInstance() != nullptr, !completedBefore);
        // Rows start hidden and fade in.
        for (const auto& row : panel->NewObjects()) EXPECT_FLOAT_EQ(row->GetComponent<Platform::UI::Widget>()->Alpha(), 0.0f);
        panel->CloseInformations();
        Step();
    }
}

// The result stays within 0 and 100: 12 of 10 is capped at 100 and -1 of 10 gives 0. One of 3
// becomes 33 without a fraction. Needing 0 counts as complete and must be settled before the
// division.
TEST_F(LevelDetailPanelTest, FragmentPercentages) {
    const struct {
        int owned;
        int needed;
        int percent;
    } rows[] = {{7, 10, 70}, {12, 10, 100}, {-1, 10, 0}, {0, 10, 0}, {1, 3, 33}, {5, 0, 100}};
    for (const auto& row : rows) {
        EXPECT_EQ(MapNodeOpenPanel::FragmentPercent(row.owned, row.needed), row.percent) << row.owned << "/" << row.needed;
    }
}

TEST_F(LevelDetailPanelTest, TogglingRecipeProgressionTwiceReturnsToTheFirstState) {
    panel->OpenInformations(0, 0, 0);
    // The toggle starts switched off; the two presses below rely on that to produce "On" first and
    // "Off" second.
    ASSERT_FALSE(MapNodeOpenPanel::IsRecipeProgressionVisible());
    panel->ShowRecipeProgressionButton();
    EXPECT_TRUE(MapNodeOpenPanel::IsRecipeProgressionVisible());
    panel->ShowRecipeProgressionButton();
    EXPECT_FALSE(MapNodeOpenPanel::IsRecipeProgressionVisible());
    std::vector<std::string> sent;
    // Other analytics events may be recorded as well, so only the ones with the toggle's event
    // name are collected before their number and order are checked.
    for (const auto& event : Platform::AnalyticsService::EngineEvents()) {
        if (event.Name == "Misc - General") sent.push_back(event.Parameters);
    }
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NE(sent[0].find("ToggleRecipeProgressionOn"), std::string::npos);
    EXPECT_NE(sent[1].find("ToggleRecipeProgressionOff"), std::string::npos);
}

// Setting up the next level while the two rows of the first are still fading replaces them with
// one. After 60 steps the new row is fully visible and no fade is running. A fade left over from
// the first drawing would keep working on rows that are already destroyed.
TEST_F(LevelDetailPanelTest, ANewDrawingStopsTheFadeOfTheRowsItReplaces) {
    location.Levels[0].LevelConditions = {Condition(1), Condition(2)};
    location.Levels[1].LevelConditions = {Condition(3)};
    panel->OpenInformations(1, 0, 0);
    Step();
    // Makes sure the fade is really under way; if it had already finished, the replacement below
    // would prove nothing.
    ASSERT_TRUE(panel->Repositioning());
    LevelManager::Setup(&location.Levels[1]);
    Step(60);
    ASSERT_EQ(panel->NewObjects().size(), 1u);
    EXPECT_FLOAT_EQ(panel->NewObjects()[0]->GetComponent<Platform::UI::Widget>()->Alpha(), 1.0f);
    EXPECT_FALSE(panel->Repositioning());
}

// After the panel is gone, a level change, a language change and 30 more frames go through every
// route that could still call it. Most of the check is that nothing reaches the destroyed object;
// the final line confirms that Instance() was let go too.
TEST_F(LevelDetailPanelTest, ADestroyedPanelHearsNoLevelChangeAndItsFadeStops) {
    location.Levels[0].LevelConditions = {Condition(1), Condition(2)};
    panel->OpenInformations(0, 0, 0);
    Step();
    Platform::Object::Destroy(panel->GetGameObject());
    Step();
    LevelManager::Setup(&location.Levels[1]);
    Corvane::Localization::LocalizationUtil::OnLanguageChanged.Call();
    Step(30);
    EXPECT_EQ(MapNodeOpenPanel::Instance(), nullptr);
}

// The road a player's taps take: a node, a level of its list, then Play, which sends "open_level"
// and opens the level's scene.
TEST_F(LevelDetailPanelTest, TapsLeadFromANodeThroughTheLevelListIntoTheLevel) {
    boss->Rank = 1;
    // The state machine has to exist before Play is tapped, since entering the level ends in a
    // change of state, which is read from the log below.
    GameObject::Create("StateMachine")->AddComponent<Corvane::UI::CVUIStateMachine>();
    GameObject* mapObject = GameObject::Create("Map");
    // The object stays inactive while its component is added and wired, so that MapPanel wakes
    // only at SetActive(true), with its panel and Play button already set. The node below is built
    // the same way so that it wakes knowing its location.
    mapObject->SetActive(false);
    auto* map = mapObject->AddComponent<MapPanel>();
    map->References.InformationPanel = panel;
    GameObject* play = Child(mapObject, "PlayButton");
    play->AddComponent<Platform::UI::TouchArea>();
    map->PlayButtonEnhanced = play->AddComponent<Corvane::UI::UIButtonEnhanced>();
    mapObject->SetActive(true);

    GameObject* nodeObject = GameObject::Create("Node");
    nodeObject->SetActive(false);
    auto* node = nodeObject->AddComponent<Corvane::GUI::WorldMap::Node>();
    node->Location = &location;
    nodeObject->SetActive(true);
    Step();
    // Opening from a node passes no level index from the test: the map works out by itself that
    // 102 is the furthest level available, with 100 and 101 in the progression.
    node->OnTap();
    Step(2);
    ASSERT_TRUE(map->HasSelectedNode());
    EXPECT_TRUE(panel->IsInformationOpen());
    ASSERT_NE(LevelManager::CurrentLevel, nullptr);
    EXPECT_EQ(LevelManager::CurrentLevel->Id, 102);

    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(LevelButton(2, 1)).Reached);
    Step();
    EXPECT_EQ(LevelManager::CurrentLevel->Id, 101);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(play).Reached);
    Step();
    // Exactly one request goes out for one tap on Play. The game scene's state is looked for only
    // after this request has been answered, as entering the level waits for the server.
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_NE(transport->SentAt(0).Data().Url.find("open_level"), std::string::npos);
    // An empty but well-formed package is enough as a successful answer; the steps after it let
    // the reply be handled and the state change take place.
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
    Step(3);
    EXPECT_TRUE(Platform::LogSink::Contains("GameSceneState"));

    // Releasing the node closes the list.
    map->DeselectNode();
    EXPECT_FALSE(panel->IsInformationOpen());
}

}  // namespace

namespace {

// The rewards a level lists from its loot tables, in the grid's order: the table for every boss's
// minerals, then the current boss's recipe fragments and trinkets; in the open playthroughs only the
// fragments; a guild raid nothing.
TEST_F(LevelDetailPanelTest, RewardsListTheLevelsLootForEveryoneAndForTheBoss) {
    using Corvane::Level::LevelLootConfig;
    using Corvane::Units::Items::ItemRarity;
    // Templates live under an inactive parent, so they are not part of what is shown; the panel
    // instantiates them into its grid.
    GameObject* templates = Child(panel->GetGameObject(), "RewardTemplates");
    templates->SetActive(false);
    panel->FragmentRewardPrefab = Child(templates, "Fragment");
    panel->FragmentRewardPrefab->AddComponent<Corvane::Players::RewardItemGui>();
    panel->MineralRewardPrefab = Child(templates, "Mineral");
    panel->MineralRewardPrefab->AddComponent<Corvane::Players::RewardItemGui>();

    auto items = std::make_shared<Corvane::Units::Items::ItemCollectionAsset>();
    // The rarities decide the trinket rows. Of 20 (common), 21 (epic) and 22 (rare) only 21 is
    // listed beside fragments, so rare does not yet count as rare enough.
    for (auto [id, rarity] : {std::pair{10, ItemRarity::Epic}, std::pair{20, ItemRarity::Common},
                              std::pair{21, ItemRarity::Epic}, std::pair{22, ItemRarity::Rare}}) {
        Corvane::Units::Items::EquipmentConfig equipment;
        equipment.Id = id;
        equipment.Rarity = rarity;
        items->EquipmentList.push_back(equipment);
    }
    Corvane::Util::Alias::Set<Corvane::Units::Items::ItemCollectionAsset>(items);
    Corvane::Minerals::MineralAsset rune;
    rune.Id = 1;
    Corvane::Utils::ConfigAssetHolder::Instance()->Edit<Corvane::Minerals::Slots::MineralsDictionary>().Add(1, rune);
    auto boosters = std::make_shared<Corvane::Booster::BoosterCollectionAsset>();
    boosters->ShopBoosters.resize(1);
    // The catalogue knows booster 1200 only. The cases also offer 99, which must be left out
    // because there is no entry to draw it from.
    boosters->ShopBoosters[0].Infos.Id = 1200;
    boosters->ShopBoosters[0].IconName = "Chest-Gold";
    Corvane::Utils::ConfigAssetHolder::Instance()->Set<Corvane::Booster::BoosterCollectionAsset>(boosters);
    // Makes the boss match the mage and dragon tables below; the skeleton table then belongs to
    // somebody else.
    boss->UnitType.Class = Corvane::Units::UnitClassNew::Mage;
    boss->UnitType.Race = Corvane::Units::UnitRace::Dragon;

    // Each entry gets weight 1, since the list of rewards depends on which ids can drop and not on
    // how likely they are.
    const auto chances = [](std::vector<int> ids) {
        std::vector<LevelLootConfig::WeightedChance> list;
        for (int id : ids) list.push_back({id, 1});
        return list;
    };
    const auto table = [](int unitClass, int race, std::vector<LevelLootConfig::WeightedChance> fragments,
                          std::vector<LevelLootConfig::WeightedChance> minerals,
                          std::vector<LevelLootConfig::WeightedChance> trinkets) {
        // The inner braces fill the table by position: fragments, minerals, trinkets. Swapping two
        // of them would still compile, as all three have the same type.
        return LevelLootConfig::LootTableByClassRaceCombination{unitClass, race, {fragments, minerals, trinkets}};
    };
    // Loot tables store class and race as plain numbers. Mage and Skeleton are both 4 without
    // clashing, because one is used in the class column and the other in the race column.
    constexpr int Any = 1, Mage = 4, Dragon = 3, Skeleton = 4;
    // Unknown ids (99) name nothing and are skipped.
    const auto everyone = table(Any, Any, chances({10}), chances({1, 99}), chances({21}));
    const auto mageDragon = table(Mage, Dragon, chances({10, 99}), {}, chances({20, 21, 22}));
    // Without fragments the rarity filter does not apply, so the common trinket 20 is listed next
    // to 21.
    const auto mageDragonNoFragments = table(Mage, Dragon, {}, {}, chances({20, 21}));
    // Shares the boss's class but not the race, and both have to match. The case using it shows
    // just "m1", which also proves that fragment 10 and trinket 21 of the table for everyone are
    // not listed: that table contributes minerals alone.
    const auto mageSkeleton = table(Mage, Skeleton, chances({10}), {}, chances({21}));
    struct Case {
        const char* name;
        int playthrough;
        std::vector<LevelLootConfig::LootTableByClassRaceCombination> tables;
        // The list is compared in order, so {"m1", "e10", "e21"} also fixes minerals before
        // fragments before trinkets.
        std::vector<std::string> icons;  // "m<id>" a mineral, "e<id>" an equipment, "b<id>" a booster
        std::vector<int> boosters = {1200, 99};
    };
    // Playthroughs 0 and 1 follow the campaign's rules, 3 the open ones and 2 is the guild raid.
    // In the campaign the table for everyone is a precondition: with the boss's table alone
    // nothing is listed, not even its fragments. The open playthrough needs no boosters to list
    // the fragments.
    const Case cases[] = {
        {"campaign: minerals, then the boss's fragments and only its rarer trinkets", 0, {everyone, mageDragon},
         {"m1", "e10", "e21"}},
        {"campaign without fragments for the boss: every trinket", 0, {everyone, mageDragonNoFragments},
         {"m1", "e20", "e21"}},
        {"campaign without a table for everyone: nothing", 0, {mageDragon}, {}},
        {"campaign with a table only for another race: minerals", 0, {everyone, mageSkeleton}, {"m1"}},
        {"elite counts as campaign", 1, {everyone, mageDragon}, {"m1", "e10", "e21"}},
        {"open playthrough: the shop boosters the catalogue knows, then the boss's fragments", 3, {everyone, mageDragon},
         {"b1200", "e10"}},
        {"open playthrough without boosters", 3, {everyone, mageDragon}, {"e10"}, {}},
        {"campaign draws no boosters", 0, {everyone}, {"m1"}},
        {"guild raid: nothing", 2, {everyone, mageDragon}, {}},
    };
    for (const Case& c : cases) {
        location.Levels[0].PlayThroughIndex = c.playthrough;
        location.Levels[0].LevelLoot.LootTable = c.tables;
        location.Levels[0].LevelLoot.BoosterDropChance = chances(c.boosters);
        panel->OpenInformations(0, 0, c.playthrough);
        // Draws the same level a second time on purpose: the rewards of the first drawing have to
        // be replaced, or each icon would turn up twice.
        panel->OnLevelChange();
        Step();
        std::vector<std::string> icons;
        for (const auto& object : panel->NewObjects()) {
            // The created objects include rows that are no rewards, and a reference may have lost
            // its object since, so both are passed over before the reward is read.
            const auto* reward = object.Get() != nullptr ? object->GetComponent<Corvane::Players::RewardItemGui>() : nullptr;
            if (reward == nullptr) continue;
            if (reward->Mineral != nullptr) icons.push_back("m" + std::to_string(reward->Mineral->Id));
            if (reward->Equipment != nullptr) icons.push_back("e" + std::to_string(reward->Equipment->Id));
            if (reward->Booster != 0) icons.push_back("b" + std::to_string(reward->Booster));
        }
        EXPECT_EQ(icons, c.icons) << c.name;
        panel->CloseInformations();
        Step();
    }
    // The holder is shared by the whole process, so the booster catalogue is taken out again for
    // the tests that follow.
    Corvane::Utils::ConfigAssetHolder::Instance()->Set<Corvane::Booster::BoosterCollectionAsset>(nullptr);
}

// The event track's voucher icon takes the event atlas when it arrives; an atlas arriving after the
// icon is gone is dropped.
TEST_F(LevelDetailPanelTest, TheVoucherIconTakesTheEventAtlasUnlessItArrivesTooLate) {
    GameObject* templates = Child(panel->GetGameObject(), "RewardTemplates");
    templates->SetActive(false);
    panel->RewardItemPrefab = Child(templates, "Reward");
    auto* prefab = panel->RewardItemPrefab->AddComponent<Corvane::Players::RewardItemGui>();
    prefab->IconSprite = Child(panel->RewardItemPrefab.Get(), "Icon")->AddComponent<Platform::UI::Sprite>();
    // Static because the loader below captures nothing yet has to reach the list. It keeps its
    // contents between runs for the same reason, hence the clear() right after.
    static std::vector<std::pair<std::string, std::function<void(const std::string&)>>> asked;
    asked.clear();
    // Stands in for the atlas loader and only notes the request. The test then answers when it
    // likes, by calling the stored callback, which makes a late arrival repeatable.
    Corvane::GUI::Rewards::RewardIconCreator::LoadEventAtlas =
        [](const std::string& bundle, const std::string& asset, std::function<void(const std::string&)> loaded) {
            asked.emplace_back(bundle + "/" + asset, std::move(loaded));
        };
    location.Levels[0].PlayThroughIndex = 6;
    panel->OpenInformations(0, 0, 6);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, "atlas/event/crawlingdragon/GUI-Crawling-Dragon-02");
    Platform::UI::Sprite* icon = nullptr;
    // Finds the icon through the grid, the way it is placed on screen, and keeps the reward child
    // found last; here the voucher is the one expected.
    for (std::size_t i = 0; i < panel->RewardsGrid->GetGameObject()->GetTransform().ChildCount(); ++i) {
        auto* child = panel->RewardsGrid->GetGameObject()->GetTransform().GetChild(i)->GetGameObject();
        if (auto* reward = child->GetComponent<Corvane::Players::RewardItemGui>()) icon = reward->IconSprite.Get();
    }
    ASSERT_NE(icon, nullptr);
    asked[0].second("EventAtlas");
    EXPECT_EQ(icon->AtlasName, "EventAtlas");
    EXPECT_EQ(icon->SpriteName, "Emerald-Dragon-CD");

    // A redraw creates a new icon and asks for the atlas again, giving a second callback that is
    // still open when the panel is destroyed.
    panel->OnLevelChange();
    ASSERT_EQ(asked.size(), 2u);
    Platform::Object::Destroy(panel->GetGameObject());
    Step();
    // Answers after the icon has been destroyed. The callback must notice that its target is gone
    // instead of writing to it.
    asked[1].second("EventAtlas");
    // The loader is a static too; it is reset, and the stored callbacks are released, so that
    // nothing from this scene carries on into another test.
    Corvane::GUI::Rewards::RewardIconCreator::LoadEventAtlas = nullptr;
    asked.clear();
}

// Redrawing an event track level leaves one voucher icon in the grid, not one more per redraw.
TEST_F(LevelDetailPanelTest, RedrawingTheEventTrackLevelKeepsASingleVoucherIcon) {
    GameObject* templates = Child(panel->GetGameObject(), "RewardTemplates");
    templates->SetActive(false);
    panel->RewardItemPrefab = Child(templates, "Reward");
    panel->RewardItemPrefab->AddComponent<Corvane::Players::RewardItemGui>();
    location.Levels[0].PlayThroughIndex = 6;
    panel->OpenInformations(0, 0, 6);
    Step();
    // Each redraw is followed by a Step(), because the icon it replaces leaves the grid only at
    // the end of the frame; counting earlier would include the old one.
    panel->OnLevelChange();
    Step();
    panel->OnLevelChange();
    Step();
    EXPECT_EQ(panel->RewardsGrid->GetGameObject()->GetTransform().ChildCount(), 1u);
}

// The voucher icon starts hidden and fades in with the rest of the drawing; the recipe-progression
// toggle never shows its quantity labels.
TEST_F(LevelDetailPanelTest, TheVoucherIconFadesInAndKeepsItsQuantityHidden) {
    GameObject* templates = Child(panel->GetGameObject(), "RewardTemplates");
    templates->SetActive(false);
    panel->RewardItemPrefab = Child(templates, "Reward");
    // The fade works on a widget's alpha, so the template needs one for the start at 0 and the end
    // at 1 to be readable.
    panel->RewardItemPrefab->AddComponent<Platform::UI::Widget>();
    panel->RewardItemPrefab->AddComponent<Corvane::Players::RewardItemGui>();
    location.Levels[0].PlayThroughIndex = 6;
    panel->OpenInformations(0, 0, 6);
    GameObject* voucher = nullptr;
    auto& grid = panel->RewardsGrid->GetGameObject()->GetTransform();
    ASSERT_EQ(grid.ChildCount(), 1u);
    voucher = grid.GetChild(0)->GetGameObject();
    const auto& created = panel->NewObjects();
    // The fade runs over the panel's list of new objects. An icon placed in the grid but missing
    // from that list would never be faded in with the others.
    ASSERT_NE(std::find_if(created.begin(), created.end(), [&](const ObjectRef<GameObject>& o) { return o.Get() == voucher; }),
              created.end());
    EXPECT_FLOAT_EQ(voucher->GetComponent<Platform::UI::Widget>()->Alpha(), 0.0f);
    Step(60);
    EXPECT_FLOAT_EQ(voucher->GetComponent<Platform::UI::Widget>()->Alpha(), 1.0f);
    panel->ShowRecipeProgressionButton();
    EXPECT_FALSE(voucher->GetComponent<Corvane::Players::RewardItemGui>()->QuantityLabelsShown());
}

// A campaign level lists the minions of its chests, even without loot tables: shown disabled until
// the player has opened the mode's free chest, their quantities hidden; a level without a chest
// lists none.
TEST_F(LevelDetailPanelTest, ACampaignLevelListsTheMinionsOfItsChests) {
    // Gives level 100 two minions and any other level none, so moving on to level 101 later is
    // enough to test an empty chest list.
    struct Chests : Corvane::GUI::WorldMap::ISinglePlayerChestRewards {
        std::vector<std::string> MinionIcons(int levelId) override {
            if (levelId == 100) return {"Minion-Goblin", "Minion-Troll"};
            return {};
        }
    } chests;
    // Installs the fake for the length of this test. It is declared after the fake and so goes
    // first, which means the slot never points to a destroyed object.
    const Corvane::Util::ScopedSlot chestsSlot(Corvane::GUI::WorldMap::ISinglePlayerChestRewards::Current, &chests);
    GameObject* templates = Child(panel->GetGameObject(), "RewardTemplates");
    templates->SetActive(false);
    panel->MutliplayerRewardPrefab = Child(templates, "Minion");
    auto* prefab = panel->MutliplayerRewardPrefab->AddComponent<Corvane::GUI::Rewards::MultiplayerRewardGui>();
    prefab->IconSprite = Child(panel->MutliplayerRewardPrefab.Get(), "Icon")->AddComponent<Platform::UI::Sprite>();
    // Collects the minion icons from the grid anew on each call, since a redraw destroys the ones
    // found before and pointers from an earlier call must not be used again.
    auto icons = [&] {
        std::vector<Corvane::GUI::Rewards::MultiplayerRewardGui*> found;
        auto& grid = panel->RewardsGrid->GetGameObject()->GetTransform();
        for (std::size_t i = 0; i < grid.ChildCount(); ++i) {
            if (auto* icon = grid.GetChild(i)->GetGameObject()->GetComponent<Corvane::GUI::Rewards::MultiplayerRewardGui>()) {
                found.push_back(icon);
            }
        }
        return found;
    };

    panel->OpenInformations(0, 0, 0);
    auto shown = icons();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->IconSprite->SpriteName, "Minion-Goblin");
    EXPECT_EQ(shown[1]->IconSprite->SpriteName, "Minion-Troll");
    // The player has no multiplayer data at all at this point, which has to count as "free chest
    // not opened" and not stop the drawing.
    for (auto* icon : shown) {
        EXPECT_FALSE(icon->Enabled());
        EXPECT_FALSE(icon->QuantityLabelsShown());
    }

    handler->Player->MultiplayerData = std::make_shared<POCO::Multiplayer::MultiplayerData>();
    handler->Player->MultiplayerData->Tutorials = std::vector<POCO::Multiplayer::Tutorial>{POCO::Multiplayer::Tutorial::FreeChest};
    panel->OnLevelChange();
    // Lets the first two icons leave the grid; without it the count below could include them
    // beside the new pair.
    Step();
    shown = icons();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[0]->Enabled());

    LevelManager::Setup(&location.Levels[1]);
    Step();
    EXPECT_TRUE(icons().empty());
}

// A level's loot comes with its configuration.
TEST(LevelLootConfigTest, ALevelReadsItsLootTablesFromItsConfiguration) {
    // The table leaves out its minerals on purpose: a missing list has to be read as an empty one,
    // as the check on MineralsLootConfig shows, and must not fail the whole level.
    const auto json = nlohmann::json::parse(R"({"Id": 7, "LevelLoot": {
        "BoosterDropChance": [{"Id": 3, "Weight": 5}],
        "LootTable": [{"Class": 4, "Race": 3, "LootTable": {"FragmentLootConfig": [{"Id": 10, "Weight": 1}],
                                                            "TrinketsLootConfig": [{"Id": 21, "Weight": 2}]}}]}})");
    const auto level = json.get<Corvane::Level::Level>();
    ASSERT_EQ(level.LevelLoot.BoosterDropChance.size(), 1u);
    EXPECT_EQ(level.LevelLoot.BoosterDropChance[0].Id, 3);
    // The lookup needs both class and race to match: (4, 3) finds the table, while (4, 4) shares
    // the class only and gives null. Callers have to check for null before using the result.
    const auto* table = level.LevelLoot.GetLootTable(4, 3);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->LootTable.FragmentLootConfig.size(), 1u);
    EXPECT_EQ(table->LootTable.FragmentLootConfig[0].Id, 10);
    EXPECT_EQ(table->LootTable.TrinketsLootConfig[0].Weight, 2);
    EXPECT_TRUE(table->LootTable.MineralsLootConfig.empty());
    EXPECT_EQ(level.LevelLoot.GetLootTable(4, 4), nullptr);
    // A level without loot lists none.
    EXPECT_TRUE(nlohmann::json::parse(R"({"Id": 8})").get<Corvane::Level::Level>().LevelLoot.LootTable.empty());
}

}  // namespace

namespace {

// An event source under the test's control. Assigning Event changes what the next query returns
// but tells nobody; a listener hears of it only when the test calls Changed as well.
class ScriptedTimedEvents : public Corvane::UI::ITimedEventSource {
public:
    std::optional<EventView> Event;
    Callback<> Changed{1, false};
    std::optional<EventView> CurrentOrNextEvent() override { return Event; }
    Callback<>& OnEventChange() override { return Changed; }
};

// Notes each request without drawing anything. LastCondition is a plain pointer to a row of the
// current drawing, so it may be compared only until the panel is closed or redrawn.
class RecordingSpecialObjectives : public Corvane::GUI::WorldMap::ISpecialEventObjectives {
public:
    struct Call {
        int LevelId;
        Platform::GameObject* LastCondition;
    };
    std::vector<Call> Calls;
    void SetupLevelSpecialObjectives(int levelId, Platform::GameObject* lastCondition, Platform::Transform&,
                                     Platform::UI::Widget&, Platform::GameObject*, Platform::Transform&) override {
        Calls.push_back({levelId, lastCondition});
    }
};

// Counts its set-ups.
class RecordingBalloon : public Corvane::UI::EventBaloonBase {
public:
    int Setups = 0;
    void Setup(int eventId) override {
        // The base set-up still runs, so IsShown() and ShownEvent() keep giving real answers
        // besides the count.
        ++Setups;
        EventBaloonBase::Setup(eventId);
    }
};

// Repeats the level panel's setting with a balloon and a scripted event source added. The source
// is installed after the panel has woken but before it opens, so the panel has to look it up when
// opening rather than remember it from waking.
class LevelDetailBalloonTest : public LevelDetailPanelTest {
protected:
    void SetUp() override {
        // Comes first because the balloon is attached to the panel that the base set-up creates.
        LevelDetailPanelTest::SetUp();
        installs.Set(Corvane::UI::ITimedEventSource::Current, &events);
        balloon = Child(panel->GetGameObject(), "Balloon")->AddComponent<RecordingBalloon>();
        panel->EventBaloon = balloon;
    }
    void TearDown() override {
        // The fake source is taken out before the base fixture destroys the scene and before the
        // events member itself goes.
        installs.Clear();
        LevelDetailPanelTest::TearDown();
    }
    ScriptedTimedEvents events;
    // The balloon's fakes, put back in the tear-down.
    Corvane::Util::InstallList installs;
    RecordingBalloon* balloon = nullptr;
};

// The balloon shows the events that multiply what a level gives: loot (0), gold (2) and experience (3).
TEST_F(LevelDetailBalloonTest, TheBalloonShowsOnlyTheEventsThatMultiplyALevelsGains) {
    // The second number of an EventView is its type and 40 its id. No event at all and types -1
    // and 1 keep the balloon hidden. In a failure message -99 stands for the row without an event.
    const struct {
        std::optional<int> type;
        bool shown;
    } rows[] = {{std::nullopt, false}, {-1, false}, {0, true}, {1, false}, {2, true}, {3, true}};
    for (const auto& row : rows) {
        events.Event.reset();
        if (row.type) events.Event = Corvane::UI::ITimedEventSource::EventView{40, *row.type};
        panel->OpenInformations(0, 0, 0);
        EXPECT_EQ(panel->EventBaloon->IsShown(), row.shown) << (row.type ? *row.type : -99);
        if (row.shown) {
            EXPECT_EQ(panel->EventBaloon->ShownEvent(), 40);
        }
        panel->CloseInformations();
        Step();
    }
}

// However often the panel opens, the balloon's countdown reaches it once; a changed event while open
// redraws the balloon, and after closing nothing reaches the panel.
TEST_F(LevelDetailBalloonTest, TheCountdownIsHeardOnceAndEventChangesOnlyWhileOpen) {
    events.Event = Corvane::UI::ITimedEventSource::EventView{40, 0};
    // Three rounds of opening and closing before the real one: if each opening added a listener
    // and none were removed, the countdown below would set the balloon up four times instead of
    // once.
    for (int i = 0; i < 3; ++i) {
        panel->OpenInformations(0, 0, 0);
        panel->CloseInformations();
        Step();
    }
    panel->OpenInformations(0, 0, 0);
    events.Event = Corvane::UI::ITimedEventSource::EventView{41, 2};
    events.Changed.Call();
    EXPECT_EQ(balloon->ShownEvent(), 41);
    // The event ends: the balloon is set up again, once, for what runs now.
    const int before = balloon->Setups;
    balloon->OnTimerEnded.Call();
    EXPECT_EQ(balloon->Setups, before + 1);
    panel->CloseInformations();
    // The closed panel must not pass this event on, so the balloon keeps 41 from the last change
    // it heard while open.
    events.Event = Corvane::UI::ITimedEventSource::EventView{42, 3};
    events.Changed.Call();
    EXPECT_EQ(balloon->ShownEvent(), 41);
}

TEST_F(LevelDetailBalloonTest, ADestroyedPanelIsNeverReachedByTheBalloonOrTheEvents) {
    events.Event = Corvane::UI::ITimedEventSource::EventView{40, 3};
    // The balloon sits on an object of its own, outside the panel, so it survives the panel's
    // destruction and can still fire its countdown towards a listener that is gone.
    auto* loose = GameObject::Create("LooseBalloon")->AddComponent<RecordingBalloon>();
    panel->EventBaloon = loose;
    panel->OpenInformations(0, 0, 0);
    ASSERT_EQ(loose->Setups, 1);
    Platform::Object::Destroy(panel->GetGameObject());
    Step();
    loose->OnTimerEnded.Call();
    events.Changed.Call();
    // Still the one set-up from opening: neither the countdown nor the changed event found a way
    // back through the destroyed panel.
    EXPECT_EQ(loose->Setups, 1);
}

// The special objectives anchor to the last top-level condition's row, or to none when that
// condition is hidden; without the events layer the special block is hidden.
TEST_F(LevelDetailBalloonTest, SpecialObjectivesFollowTheLastTopLevelCondition) {
    // Both parts of the special block are wired up first, so that the opening without an installed
    // events layer has something to hide.
    panel->SpecialEventSpace = &Child(panel->GetGameObject(), "SpecialSpace")->GetTransform();
    panel->SpecialObjectivesWidget = Child(panel->GetGameObject(), "SpecialWidget")->AddComponent<Platform::UI::Widget>();
    panel->OpenInformations(0, 0, 0);
    EXPECT_FALSE(panel->SpecialEventSpace->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(panel->SpecialObjectivesWidget->GetGameObject()->ActiveSelf());
    panel->CloseInformations();
    Step();

    RecordingSpecialObjectives objectives;
    // Declared after the recorder so that the slot is put back before the recorder goes out of
    // scope.
    const Corvane::Util::ScopedSlot objectivesSlot(Corvane::GUI::WorldMap::ISpecialEventObjectives::Current, &objectives);
    auto first = Condition(1);
    first->Childs().push_back(Condition(2));
    // Draws three rows in the order 3, 1, 2. The last top-level condition is 1, but its block ends
    // with the row of its child 2, so the anchor is item 2 of the list.
    location.Levels[0].LevelConditions = {Condition(3), first};
    panel->OpenInformations(0, 0, 0);
    ASSERT_EQ(objectives.Calls.size(), 1u);
    EXPECT_EQ(objectives.Calls[0].LevelId, 100);
    // The child's row is the last one the last top-level condition drew.
    ASSERT_EQ(panel->ObjectiveItems().size(), 3u);
    EXPECT_EQ(objectives.Calls[0].LastCondition, panel->ObjectiveItems()[2]->GetGameObject());
    panel->CloseInformations();
    Step();

    location.Levels[0].LevelConditions = {Condition(3), Condition(4, 0, false)};
    panel->OpenInformations(0, 0, 0);
    ASSERT_EQ(objectives.Calls.size(), 2u);
    // With the last condition hidden the anchor is null; it does not move back to the row of
    // condition 3, although that row is drawn.
    EXPECT_EQ(objectives.Calls[1].LastCondition, nullptr);
}

}  // namespace
