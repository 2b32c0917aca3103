// The in-level objective list and the objective rows of the other screens: rows per condition and
// their names, hidden and optional conditions, the frame's height, the timed displays, failure and
// warning looks, repeated set-up events, and a list gone while its timed display is under way.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/util/LocalizedText.h"
#include "level/flow/conditions/LevelCondition.h"
#include "level/flow/conditions/LevelConditionManager.h"
#include "level/flow/conditions/TimeCondition.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/math/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Table.h"
#include "screens/map/ingame/LevelConditionGui.h"
#include "screens/map/ingame/LevelConditionProgressPanel.h"
#include "screens/map/ingame/LevelConditionTimeGui.h"
#include "screens/map/ingame/ObjectiveItemGui.h"
#include "support/AllocationCounter.h"
#include "support/MapScreenFixture.h"

namespace {

using Corvane::GUI::LevelConditionProgressPanel;
using Corvane::GUI::ObjectiveItemGui;
using Corvane::GUI::Objective::LevelConditionGui;
using Corvane::GUI::Objective::LevelConditionTimeGui;
using Corvane::Gameplay::Level::LevelCondition;
using Corvane::Gameplay::Level::LevelConditionManager;
using Corvane::Gameplay::Level::LevelConditionResult;

std::string Text(std::string_view key) { return "<" + std::string(key) + ">"; }

class ObjectiveTrackerTest : public TestSupport::MapScreenFixture {
protected:
    void SetUp() override {
        MapScreenFixture::SetUp();
        Corvane::Util::LocalizedText::Install(&Text);
    }
    void TearDown() override {
        if (LevelConditionManager::HasInstance()) LevelConditionManager::Instance()->AllLevelConditions.clear();
        Corvane::Util::LocalizedText::Install(nullptr);
        MapScreenFixture::TearDown();
        Platform::Tweening::Tweens::Release();
    }

    std::shared_ptr<LevelCondition> Condition(int id, bool shown = true) {
        auto condition = std::make_shared<LevelCondition>();
        condition->Id = id;
        condition->IsRootObjective = true;
        condition->ShortText = "Goal" + std::to_string(id);
        condition->Text = "Goal" + std::to_string(id);
        condition->Result = LevelConditionResult::OnGoing;
        condition->SetShowInObjectivesSilently(shown);
        return condition;
    }

    // A row template of a given height and the list around it, not yet started.
    template <class Row = LevelConditionGui>
    LevelConditionProgressPanel* MakePanel(int rowHeight = 30) {
        auto* rowTemplate = Platform::GameObject::Create("Row");
        rowTemplate->SetActive(false);
        auto* rowLabel = rowTemplate->AddComponent<Platform::UI::Label>();
        rowLabel->SetHeight(rowHeight);
        auto* row = rowTemplate->AddComponent<Row>();
        row->Label = Platform::ObjectRef<Platform::UI::Label>(rowLabel);
        rowTemplate->SetActive(true);
        Platform::GameObject* templates = Platform::GameObject::Create("Templates");
        templates->SetActive(false);
        rowTemplate->GetTransform().SetParent(&templates->GetTransform());

        auto* frameObject = Platform::GameObject::Create("Frame");
        frame = frameObject->AddComponent<Platform::UI::Widget>();
        frame->SetWidth(300);
        collider = frameObject->AddComponent<Platform::BoxCollider>();
        container = Platform::GameObject::Create("Table");
        container->AddComponent<Platform::UI::Table>();
        auto* object = Platform::GameObject::Create("Objectives");
        object->SetActive(false);
        auto* panel = object->AddComponent<LevelConditionProgressPanel>();
        panel->ObjectivesFrame = Platform::ObjectRef<Platform::UI::Widget>(frame);
        panel->ObjectivesTableContainer = Platform::ObjectRef<Platform::GameObject>(container);
        panel->LevelConditionGuiPrefab = Platform::ObjectRef<Platform::GameObject>(rowTemplate);
        panel->ExpandedWarningTime = 2.0f;
        panel->ExpandAnimationDuration = 0.1f;
        panel->CollapseAnimationDuration = 0.1f;
        object->SetActive(true);
        return panel;
    }
    static LevelConditionManager& Manager() { return *LevelConditionManager::Instance(); }
    void SetUpConditions(std::vector<Corvane::Gameplay::Level::LevelConditionPtr> conditions) {
        Manager().AllLevelConditions = std::move(conditions);
        Manager().OnLevelConditionSetup.Call();
    }
    // A root with one child template, whose copy the root makes ahead of its spawn (as it does at
    // its registration); the copy is returned, the root kept by the test.
    std::shared_ptr<LevelCondition> ChildToCome(const std::shared_ptr<LevelCondition>& root, int childId) {
        auto later = Condition(childId);
        later->IsRootObjective = false;
        root->Childs() = {later};
        root->MakeSpareChilds();
        if (root->SpareChilds().size() != 1u) return nullptr;
        return std::dynamic_pointer_cast<LevelCondition>(root->SpareChilds().front());
    }
    static std::string LabelOf(LevelConditionGui* row) { return row->Label->Text(); }
    static void Seconds(float seconds) { Step(Platform::Mathf::FloatToInt(seconds * 60.0f + 0.5f)); }

    Platform::UI::Widget* frame = nullptr;
    Platform::BoxCollider* collider = nullptr;
    Platform::GameObject* container = nullptr;
};

TEST_F(ObjectiveTrackerTest, RowsAppearAtTheSetUpEventOnePerConditionNamedByTheirKeys) {
    LevelConditionProgressPanel* panel = MakePanel();
    Step();
    auto first = Condition(5);
    auto hidden = Condition(12, false);
    SetUpConditions({first, hidden});
    ASSERT_NE(panel->RowOf(5), nullptr);
    ASSERT_NE(panel->RowOf(12), nullptr);
    EXPECT_EQ(panel->RowOf(5)->GetGameObject()->Name(), "500 - Row(Clone)");
    EXPECT_EQ(panel->RowOf(12)->GetGameObject()->Name(), "120 - Row(Clone)");
    EXPECT_TRUE(panel->RowOf(5)->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(panel->RowOf(12)->GetGameObject()->ActiveSelf());
    EXPECT_EQ(LabelOf(panel->RowOf(5)), "- <Goal5>");

    // A condition added later (a spawned child) gets its row as it comes.
    auto child = Condition(7);
    child->IsRootObjective = false;
    child->Father = first.get();
    Manager().AllLevelConditions.push_back(child);
    Manager().OnLevelConditionAdded.Call(child.get());
    ASSERT_NE(panel->RowOf(7), nullptr);
    EXPECT_EQ(panel->RowOf(7)->GetGameObject()->Name(), "500700 - Row(Clone)");
}

// A condition still to come (the copy its father made ahead of its spawn) has its row made, named and
// put away at the set-up; when it comes while the level plays, it takes that row, which stands after
// the rows before it as a row made then would, and nothing asks the heap.
TEST_F(ObjectiveTrackerTest, AChildToComeTakesTheRowMadeAtTheSetUpWithoutAllocating) {
    LevelConditionProgressPanel* panel = MakePanel();
    Step();
    auto root = Condition(5);
    const auto child = ChildToCome(root, 7);
    ASSERT_NE(child, nullptr);
    SetUpConditions({root, Condition(6)});
    Seconds(8.0f);  // the first display has shown the list and hidden it again
    panel->ExpandToWarn();
    Seconds(3.0f);  // a display in play has run once
    const std::size_t objects = container->GetTransform().ChildCount();
    EXPECT_EQ(objects, 3u) << "the two rows and the one made ahead";
    EXPECT_EQ(panel->RowOf(7), nullptr) << "no row until its condition comes";
    EXPECT_EQ(panel->CalculatePanelHeight(), 120 + 2 * (30 + 20)) << "the row made ahead is not shown";
    Manager().AllLevelConditions.reserve(3);
    Manager().AllLevelConditions.push_back(child);

    std::size_t made = 0;
    {
        const TestSupport::AllocationCounter counter;
        Manager().OnLevelConditionAdded.Call(child.get());
        made = counter.Count();
    }
    LevelConditionGui* row = panel->RowOf(7);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(container->GetTransform().ChildCount(), objects) << "no row made in play";
    EXPECT_EQ(row->GetGameObject()->Name(), "500700 - Row(Clone)");
    EXPECT_TRUE(row->GetGameObject()->ActiveSelf());
    EXPECT_EQ(container->GetTransform().GetChild(objects - 1), &row->GetGameObject()->GetTransform()) << "after the rows before it";
    EXPECT_EQ(LabelOf(row), "- <Goal7>");
    EXPECT_EQ(panel->CalculatePanelHeight(), 120 + 3 * (30 + 20));
    if (TestSupport::AllocationCounter::Available()) {
        EXPECT_EQ(made, 0u);
    }
    // The row is kept up to date as one made in play is.
    child->Result = LevelConditionResult::Failed;
    child->CallOnComplete();
    EXPECT_EQ(LabelOf(row), "[s]- <Goal7>[/s]");
}

// A row made ahead that is gone before its condition comes is passed over: the condition gets a row
// made as it comes. A second set-up event makes no second row ahead.
TEST_F(ObjectiveTrackerTest, ARowMadeAheadThatIsGoneIsPassedOverAndASecondSetUpMakesNoOther) {
    LevelConditionProgressPanel* panel = MakePanel();
    Step();
    auto root = Condition(5);
    const auto child = ChildToCome(root, 7);
    ASSERT_NE(child, nullptr);
    SetUpConditions({root});
    Manager().OnLevelConditionSetup.Call();
    ASSERT_EQ(container->GetTransform().ChildCount(), 2u) << "the root's row and one made ahead";
    Platform::GameObject* madeAhead = container->GetTransform().GetChild(1)->GetGameObject();
    Platform::Object::DestroyImmediate(madeAhead);
    ASSERT_EQ(container->GetTransform().ChildCount(), 1u);

    Manager().AllLevelConditions.push_back(child);
    Manager().OnLevelConditionAdded.Call(child.get());
    LevelConditionGui* row = panel->RowOf(7);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetGameObject()->Name(), "500700 - Row(Clone)");
    EXPECT_TRUE(row->GetGameObject()->ActiveSelf());
    EXPECT_EQ(container->GetTransform().ChildCount(), 2u);
}

TEST_F(ObjectiveTrackerTest, AnOptionalObjectiveCompletedBeforeGetsNoRow) {
    handler->Player->OptionalConditionsCompleted = {9};
    LevelConditionProgressPanel* panel = MakePanel();
    Step();
    auto optional = Condition(9);
    optional->IsOptional = true;
    auto other = Condition(10);
    other->IsOptional = true;
    SetUpConditions({optional, other});
    EXPECT_EQ(panel->RowOf(9), nullptr);
    EXPECT_NE(panel->RowOf(10), nullptr);
    // Its events change nothing.
    optional->CallOnStateChange(true);
    optional->CallOnComplete();
}

TEST_F(ObjectiveTrackerTest, TheFrameFollowsTheVisibleRows) {
    LevelConditionProgressPanel* panel = MakePanel(30);
    Step();
    auto a = Condition(1), b = Condition(2), c = Condition(3);
    SetUpConditions({a, b, c});
    EXPECT_EQ(frame->Height(), 120 + 3 * (30 + 20));
    EXPECT_EQ(panel->CalculatePanelHeight(), 270);
    EXPECT_FLOAT_EQ(collider->size.y, 270.0f);
    EXPECT_FLOAT_EQ(collider->center.x, 150.0f);
    EXPECT_FLOAT_EQ(collider->center.y, -270.0f * 0.5f);
    c->SetShowInObjectivesSilently(false);
    c->CallOnStateChange(false);
    EXPECT_EQ(frame->Height(), 120 + 2 * 50);
}

TEST_F(ObjectiveTrackerTest, TheListShowsItselfAfterTheFirstDelayAndHidesAgain) {
    LevelConditionProgressPanel* panel = MakePanel();
    Step();
    SetUpConditions({Condition(1), Condition(2)});
    // The second row's display (delay 0) shows the list at once; it hides after the display time.
    Step(2);
    EXPECT_TRUE(panel->Expanded());
    EXPECT_TRUE(frame->GetGameObject()->ActiveSelf());
    Seconds(6.2f);
    EXPECT_FALSE(panel->Expanded());
    Seconds(0.5f);
    EXPECT_FALSE(frame->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(collider->Enabled());
}

// The first row's display (delay 1, time 6) is replaced by the second row's (delay 0) without being
// stopped: a tap stops only the newest, so once the list is hidden the first shows it again after its
// delay and hides it its display time later.
TEST_F(ObjectiveTrackerTest, AnOlderTimedDisplayRunsOnBesideTheNewest) {
    LevelConditionProgressPanel* panel = MakePanel();
    Step();
    SetUpConditions({Condition(1), Condition(2)});
    Step(2);
    ASSERT_TRUE(panel->Expanded());
    panel->OnButtonClick();
    ASSERT_FALSE(panel->Expanded());
    Seconds(1.2f);
    EXPECT_TRUE(panel->Expanded()) << "the first row's display shows the hidden list after its delay";
    Seconds(5.0f);
    EXPECT_TRUE(panel->Expanded());
    Seconds(1.0f);
    EXPECT_FALSE(panel->Expanded()) << "and hides it six seconds after its delay";
}

TEST_F(ObjectiveTrackerTest, ATapStopsTheTimedDisplayAndToggles) {
    LevelConditionProgressPanel* panel = MakePanel();
    Step();
    SetUpConditions({Condition(1)});
    Seconds(1.2f);
    ASSERT_TRUE(panel->Expanded());
    panel->OnButtonClick();
    EXPECT_FALSE(panel->Expanded());
    panel->OnButtonClick();
    EXPECT_TRUE(panel->Expanded());
    Seconds(8.0f);  // the stopped display never collapses the list
    EXPECT_TRUE(panel->Expanded());
}

TEST_F(ObjectiveTrackerTest, AFailedRowIsStruckThroughOnce) {
    LevelConditionProgressPanel* panel = MakePanel();
    Step();
    auto condition = Condition(4);
    SetUpConditions({condition});
    condition->Result = LevelConditionResult::Failed;
    condition->CallOnComplete();
    LevelConditionGui* row = panel->RowOf(4);
    EXPECT_EQ(LabelOf(row), "[s]- <Goal4>[/s]");
    EXPECT_EQ(row->Label->GetColor(), LevelConditionGui::FailureColor());
    // A second failure event for the same id: the panel no longer listens.
    condition->CallOnComplete();
    condition->CallOnStateChange(false);
    EXPECT_EQ(LabelOf(row), "[s]- <Goal4>[/s]");
}

// The list expands and a row fails while the level plays: the table is laid out on the frame after
// each expansion, once however often it was asked within a frame, and neither asks the heap.
TEST_F(ObjectiveTrackerTest, AnExpansionLaysTheTableOutOnTheNextFrameAndAFailedRowAllocatesNothing) {
    if (!TestSupport::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in sanitized builds";
    LevelConditionProgressPanel* panel = MakePanel();
    Step();
    auto failing = Condition(4);
    SetUpConditions({Condition(1), failing});
    Seconds(8.0f);  // the first display has shown the list and hidden it again
    ASSERT_FALSE(panel->Expanded());
    auto* table = container->GetComponent<Platform::UI::Table>();
    int before = table->Repositions();
    panel->OnButtonClick();
    EXPECT_TRUE(panel->Expanded());
    EXPECT_EQ(table->Repositions(), before) << "laid out on the next frame, not in the call";
    Step();
    EXPECT_EQ(table->Repositions(), before + 1);
    Seconds(1.0f);  // the fade in has ended
    before = table->Repositions();
    std::size_t made = 0;
    {
        TestSupport::AllocationCounter counter;
        panel->RepositionTable();
        panel->RepositionTable();
        Step();
        EXPECT_EQ(table->Repositions(), before + 1) << "one layout for the frame's asks";
        Step(3);
        EXPECT_EQ(table->Repositions(), before + 1);
        failing->Result = LevelConditionResult::Failed;
        failing->CallOnComplete();
        made = counter.Count();
    }
    EXPECT_EQ(LabelOf(panel->RowOf(4)), "[s]- <Goal4>[/s]");
    EXPECT_EQ(made, 0u);
}

// Each warning while the level plays shows the list for the warning's time from its own start, a
// later one restarting the first's, and neither starts work that asks the heap.
TEST_F(ObjectiveTrackerTest, AWarningShowsTheListForItsTimeFromTheLatestAndAllocatesNothing) {
    if (!TestSupport::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in sanitized builds";
    LevelConditionProgressPanel* panel = MakePanel();
    Step();
    SetUpConditions({Condition(1)});
    Seconds(8.0f);  // the first display has shown the list and hidden it again
    ASSERT_FALSE(panel->Expanded());
    panel->ExpandToWarn();
    Seconds(1.0f);
    std::size_t made = 0;
    {
        TestSupport::AllocationCounter counter;
        panel->ExpandToWarn();  // the warning's 2 s count from here
        EXPECT_TRUE(panel->Expanded());
        Seconds(1.5f);
        EXPECT_TRUE(panel->Expanded()) << "the first warning's time does not hide the second's list";
        Seconds(1.0f);
        EXPECT_FALSE(panel->Expanded());
        made = counter.Count();
    }
    EXPECT_EQ(made, 0u);
}

TEST_F(ObjectiveTrackerTest, ASecondSetUpEventRefreshesTheRowsInsteadOfDoublingThem) {
    LevelConditionProgressPanel* panel = MakePanel();
    Step();
    auto condition = Condition(3);
    SetUpConditions({condition});
    LevelConditionGui* row = panel->RowOf(3);
    Manager().OnLevelConditionSetup.Call();
    EXPECT_EQ(panel->RowOf(3), row);
    EXPECT_EQ(container->GetTransform().ChildCount(), 1u);
    condition->CallOnComplete();
    condition->CallOnComplete();  // the second call drops the entry the first one let go of
    EXPECT_EQ(condition->OnComplete().Count(), 0);
}

TEST_F(ObjectiveTrackerTest, ATimeRowWarnsFromItsWarningTimeAndAsksForTheListOnce) {
    LevelConditionProgressPanel* panel = MakePanel<LevelConditionTimeGui>();
    Step();
    auto time = std::make_shared<Corvane::Gameplay::Level::TimeCondition>();
    time->Id = 8;
    time->IsRootObjective = true;
    time->ShortText = "{0}";
    time->Result = LevelConditionResult::OnGoing;
    time->WarningTime = 10;
    time->TimeRemaining = 75;
    time->SetShowInObjectivesSilently(true);
    SetUpConditions({time});
    Seconds(8.0f);
    ASSERT_FALSE(panel->Expanded());
    LevelConditionGui* row = panel->RowOf(8);
    EXPECT_EQ(LabelOf(row), "<01:15>");
    EXPECT_EQ(row->Label->GetColor(), LevelConditionGui::RegularColor());
    time->TimeRemaining = 10;
    time->CallOnStateChange(false);
    EXPECT_EQ(LabelOf(row), "<00:10>");
    EXPECT_EQ(row->Label->GetColor(), LevelConditionGui::WarningColor());
    EXPECT_TRUE(row->HasWarned());
    Step(2);
    EXPECT_TRUE(panel->Expanded());
    Seconds(2.5f);
    EXPECT_FALSE(panel->Expanded());
    time->TimeRemaining = 9;
    time->CallOnStateChange(false);
    Step(2);
    EXPECT_FALSE(panel->Expanded());  // the row warns once
}

TEST_F(ObjectiveTrackerTest, TimeTexts) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{75, "01:15"}, {0, "00:00"}, {3599, "59:59"}, {3661, "01:01"}, {-3, "00:00"}};
    for (const auto& c : cases) EXPECT_EQ(LevelConditionTimeGui::TimeText(c.seconds), c.text) << c.seconds;
}

TEST_F(ObjectiveTrackerTest, AListGoneWhileItsDisplayRunsIsNeverReached) {
    LevelConditionProgressPanel* panel = MakePanel();
    Step();
    auto hidden = Condition(2, false);
    auto shown = Condition(1);
    SetUpConditions({shown, hidden});
    // Its layout asked for and not yet done when it goes.
    panel->RepositionTable();
    Platform::Object::Destroy(panel->GetGameObject());
    Step();
    // Every registration went with it, hidden conditions' too.
    shown->CallOnStateChange(true);
    hidden->CallOnStateChange(true);
    shown->CallOnComplete();
    hidden->CallOnComplete();
    EXPECT_EQ(shown->OnComplete().Count(), 0);
    EXPECT_EQ(hidden->OnComplete().Count(), 0);
    Manager().OnLevelConditionSetup.Call();
    Manager().OnLevelConditionAdded.Call(shown.get());
    Seconds(8.0f);  // the timed displays and waits find the panel gone
}

class ObjectiveItemTest : public ObjectiveTrackerTest {
protected:
    ObjectiveItemGui* MakeItem() {
        auto* object = Platform::GameObject::Create("Objective");
        auto* item = object->AddComponent<ObjectiveItemGui>();
        item->Label = Platform::ObjectRef<Platform::UI::Label>(object->AddComponent<Platform::UI::Label>());
        for (auto* slot : {&item->SuccessIcon, &item->FailureIcon, &item->RewardsHolder, &item->GoldHolder,
                           &item->RubyHolder, &item->EvilnessHolder}) {
            *slot = Platform::ObjectRef<Platform::GameObject>(Platform::GameObject::Create("Part"));
        }
        item->GoldLabel = Platform::ObjectRef<Platform::UI::Label>(
            Platform::GameObject::Create("Gold")->AddComponent<Platform::UI::Label>());
        return item;
    }
};

TEST_F(ObjectiveItemTest, LiveResultsShowTheirLooks) {
    texts->Data["Goal1"] = "Kill them";
    const struct {
        LevelConditionResult result;
        const char* text;
        bool success;
        bool failure;
    } cases[] = {{LevelConditionResult::Completed, "[s]- Kill them", true, false},
                 {LevelConditionResult::Failed, "- Kill them", false, true},
                 {LevelConditionResult::OnGoing, "- Kill them", false, false}};
    for (const auto& c : cases) {
        ObjectiveItemGui* item = MakeItem();
        auto condition = Condition(1);
        condition->Result = c.result;
        item->Setup(*condition, false);
        item->UpdateLevelConditionResult();
        EXPECT_EQ(item->Label->Text(), c.text) << c.text;
        EXPECT_EQ(item->SuccessIcon->ActiveSelf(), c.success) << c.text;
        EXPECT_EQ(item->FailureIcon->ActiveSelf(), c.failure) << c.text;
    }
}

TEST_F(ObjectiveItemTest, RewardsShowOnlyWhenThereAreAny) {
    ObjectiveItemGui* item = MakeItem();
    auto condition = Condition(1);
    condition->Rewards.HardCurrency = 3;
    item->Setup(*condition, true);
    EXPECT_TRUE(item->RubyHolder->ActiveSelf());
    EXPECT_FALSE(item->GoldHolder->ActiveSelf());
    EXPECT_FALSE(item->EvilnessHolder->ActiveSelf());
    EXPECT_TRUE(item->RewardsHolder->ActiveSelf());
    EXPECT_TRUE(item->SuccessIcon->ActiveSelf());
    EXPECT_EQ(item->Label->GetColor(), LevelConditionGui::SuccessColor());

    ObjectiveItemGui* bare = MakeItem();
    auto none = Condition(2);
    bare->Setup(*none, false);
    EXPECT_FALSE(bare->RewardsHolder->ActiveSelf());
    EXPECT_FALSE(bare->SuccessIcon->ActiveSelf());
}

}  // namespace
