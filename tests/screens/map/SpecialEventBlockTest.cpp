// The special-event block of the end-of-level objectives: shown with one row per line and each
// line's outcome, hidden without lines, untouched without its space or block.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "app/localization/LocalizationUtil.h"
#include "app/localization/LocalizeLabel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Label.h"
#include "platform/ui/Table.h"
#include "platform/ui/Widget.h"
#include "screens/map/ingame/ObjectiveItemGui.h"
#include "screens/map/results/SpecialEventsGUIUtil.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::GUI::ObjectiveItemGui;
using Corvane::GUI::Panels::SpecialEventsGUIUtil;
using Corvane::Level::SpecialObjectiveDescription;
using Platform::GameObject;

// The tests hand objective lines to SetupSpecialObjectives and inspect the rows it copies from an
// inactive prefab into a grid. This first fixture keeps the grid apart from the objectives list
// and checks visibility, outcome icons and titles. A second fixture uses one table as both list
// and grid, gives its rows heights, and checks where the block's top and bottom edges end up after
// a layout and a frame.
class SpecialEventBlockTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        list = GameObject::Create("Objectives");
        space = Child(list, "SpecialSpace");
        // A sibling after the space puts the space at index 0 at first, so finding it at index 1
        // later proves that it moved.
        Child(list, "Footer");
        block = GameObject::Create("SpecialBlock")->AddComponent<Platform::UI::Widget>();
        grid = GameObject::Create("Grid");
        prefab = GameObject::Create("Row");
        prefab->SetActive(false);
        auto* row = prefab->AddComponent<ObjectiveItemGui>();
        // The toggle and both icons are children of the prefab, so each copied row gets its own
        // set and can be switched without touching the others.
        row->Toggle = Child(prefab, "Toggle");
        row->SuccessIcon = Child(prefab, "Success");
        row->FailureIcon = Child(prefab, "Failure");
    }
    static GameObject* Child(GameObject* parent, const char* name) {
        GameObject* child = GameObject::Create(name);
        child->GetTransform().SetParent(&parent->GetTransform(), false);
        return child;
    }
    void Setup(const std::optional<std::vector<SpecialObjectiveDescription>>& lines) {
        SpecialEventsGUIUtil::SetupSpecialObjectives(lines, nullptr, &space->GetTransform(), block, prefab, &grid->GetTransform());
    }
    // Rows are read by child index, so the checks also depend on the rows keeping the order of the
    // lines.
    ObjectiveItemGui* Row(std::size_t i) const {
        return grid->GetTransform().GetChild(i)->GetGameObject()->GetComponent<ObjectiveItemGui>();
    }

    GameObject* list = nullptr;
    GameObject* space = nullptr;
    Platform::UI::Widget* block = nullptr;
    GameObject* grid = nullptr;
    GameObject* prefab = nullptr;
};

TEST_F(SpecialEventBlockTest, LinesShowTheBlockWithOneRowEachAndTheirOutcome) {
    // The flags choose the look of a row. True, true shows the success icon and true, false the
    // failure icon, both with the toggle; false, false, true shows neither icon and no toggle.
    Setup(std::vector<SpecialObjectiveDescription>{{"Win by two", "+10%", true, true, false},
                                                   {"Win by four", "+25%", true, false, false},
                                                   {"Score a goal", "", false, false, true}});
    EXPECT_TRUE(space->ActiveSelf());
    EXPECT_TRUE(block->GetGameObject()->ActiveSelf());
    EXPECT_EQ(list->GetTransform().GetChild(1), &space->GetTransform()) << "the space goes to the end of its parent";
    ASSERT_EQ(grid->GetTransform().ChildCount(), 3u);
    EXPECT_TRUE(Row(0)->SuccessIcon->ActiveSelf());
    EXPECT_FALSE(Row(0)->FailureIcon->ActiveSelf());
    EXPECT_FALSE(Row(1)->SuccessIcon->ActiveSelf());
    EXPECT_TRUE(Row(1)->FailureIcon->ActiveSelf());
    EXPECT_FALSE(Row(2)->SuccessIcon->ActiveSelf());
    EXPECT_FALSE(Row(2)->FailureIcon->ActiveSelf());
    EXPECT_FALSE(Row(2)->Toggle->ActiveSelf());
    EXPECT_TRUE(Row(0)->Toggle->ActiveSelf());
}

TEST_F(SpecialEventBlockTest, WithoutLinesTheBlockIsHidden) {
    // No list at all and a list without entries are two different values, and both must hide the
    // block.
    for (const auto& lines : {std::optional<std::vector<SpecialObjectiveDescription>>{},
                              std::optional<std::vector<SpecialObjectiveDescription>>{std::vector<SpecialObjectiveDescription>{}}}) {
        // Both objects are switched on again in each pass, so that the second pass cannot succeed
        // on what the first one hid.
        space->SetActive(true);
        block->GetGameObject()->SetActive(true);
        Setup(lines);
        EXPECT_FALSE(space->ActiveSelf());
        EXPECT_FALSE(block->GetGameObject()->ActiveSelf());
        EXPECT_EQ(grid->GetTransform().ChildCount(), 0u);
    }
}

TEST_F(SpecialEventBlockTest, WithoutItsSpaceNothingChanges) {
    // There is a line to show here, so the empty grid comes from the missing space and not from a
    // lack of lines.
    SpecialEventsGUIUtil::SetupSpecialObjectives(std::vector<SpecialObjectiveDescription>{{"Win", "", false, false, false}}, nullptr,
                                                 nullptr, block, prefab, &grid->GetTransform());
    EXPECT_EQ(grid->GetTransform().ChildCount(), 0u);
    EXPECT_TRUE(block->GetGameObject()->ActiveSelf());
}

}  // namespace

namespace {

// A finished text (the soccer event's titles) shows as it is; a descriptive event's key shows its text.
TEST_F(SpecialEventBlockTest, AFinishedTitleShowsAsItIsAndAKeyTitleShowsItsText) {
    auto texts = std::make_shared<Corvane::Localization::LocalizationManager>();
    texts->Data["SpecialEventKeyA"] = "Keep the gate";
    Corvane::Localization::LocalizationUtil::Main = texts;
    auto* title = Child(prefab, "Title");
    auto* label = title->AddComponent<Platform::UI::Label>();
    auto* localize = title->AddComponent<Corvane::Localization::LocalizeLabel>();
    localize->Label = label;
    // The title is added to the prefab before Setup runs, because rows are copies of the prefab
    // and would otherwise have no label to read.
    prefab->GetComponent<ObjectiveItemGui>()->LabelLocalize = localize;
    SpecialObjectiveDescription finished{"Win by 2 goals", "+20% loot", false, false, false};
    // With this flag the title is used as the text itself; the second line leaves it unset, so its
    // title is looked up as a key.
    finished.TitleIsText = true;
    Setup(std::vector<SpecialObjectiveDescription>{finished, {"SpecialEventKeyA", "", false, false, true}});
    ASSERT_EQ(grid->GetTransform().ChildCount(), 2u);
    auto titleOf = [&](std::size_t i) { return Row(i)->LabelLocalize.Get()->Label.Get()->Text(); };
    // The leading dash is added in both cases and belongs neither to the title nor to the stored
    // text.
    EXPECT_EQ(titleOf(0), "- Win by 2 goals");
    EXPECT_EQ(titleOf(1), "- Keep the gate");
    // The text source is global, so it is cleared for the tests that follow.
    Corvane::Localization::LocalizationUtil::Main.reset();
}

}  // namespace

namespace {

// The block's edges follow the rows as their table lays them out: its top 135 below the last ordinary
// objective row, its bottom 68 below the last special row, each from that row's bottom edge.
class SpecialEventBlockAnchorsTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        table = GameObject::Create("Objectives")->AddComponent<Platform::UI::Table>();
        // The order of creation is the order in the table: condition at index 0, space at index 1,
        // special rows from index 2 on.
        condition = Row("LastCondition", 40);
        space = Row("SpecialSpace", 100);
        block = GameObject::Create("SpecialBlock")->AddComponent<Platform::UI::Widget>();
        prefab = GameObject::Create("Row");
        prefab->SetActive(false);
        prefab->AddComponent<Platform::UI::Widget>()->SetHeight(50);
        auto* row = prefab->AddComponent<ObjectiveItemGui>();
        row->SuccessIcon = GameObject::Create("Success");
        row->FailureIcon = GameObject::Create("Failure");
    }
    GameObject* Row(const char* name, int height) {
        GameObject* row = GameObject::Create(name);
        row->AddComponent<Platform::UI::Widget>()->SetHeight(height);
        row->GetTransform().SetParent(table->GetTransform(), false);
        return row;
    }
    void Setup(GameObject* lastCondition, std::size_t lines) {
        std::vector<SpecialObjectiveDescription> shown(lines, SpecialObjectiveDescription{"Win by two", "+10%", false, false, false});
        // The table itself is passed as the grid, so the special rows are laid out below the space
        // in the same column.
        SpecialEventsGUIUtil::SetupSpecialObjectives(shown, lastCondition, &space->GetTransform(), block, prefab, table->GetTransform());
    }
    float BlockTop() const { return block->GetTransform()->Position().y; }
    // The block's position is its top edge and y falls downwards. A top of -175 and a height of
    // 133 give a bottom of -308.
    float BlockBottom() const { return BlockTop() - static_cast<float>(block->Height()); }

    Platform::UI::Table* table = nullptr;
    GameObject* condition = nullptr;
    GameObject* space = nullptr;
    Platform::UI::Widget* block = nullptr;
    GameObject* prefab = nullptr;
};

TEST_F(SpecialEventBlockAnchorsTest, TheBlockRunsFromBelowTheLastConditionToBelowTheLastSpecialRow) {
    Setup(condition, 2);
    table->Reposition();
    Step();
    // The condition row spans 0 to -40, the space -40 to -140, the special rows -140 to -190 and -190 to -240.
    EXPECT_FLOAT_EQ(BlockTop(), -40.0f - 135.0f);
    // The last special row ends at 40 + 100 + 2 * 50 = 240 below the table's top, and the block
    // reaches 68 further, to -308.
    EXPECT_FLOAT_EQ(BlockBottom(), -240.0f - 68.0f);
}

TEST_F(SpecialEventBlockAnchorsTest, TheBlockFollowsTheRowsWhenTheyAreLaidOutAgain) {
    Setup(condition, 1);
    table->Reposition();
    Step();
    // Setup is not called again. A condition row 40 taller pushes everything below it down by 40,
    // and both edges must follow from the layout alone: top from -175 to -215, bottom from -258 to
    // -298.
    condition->GetComponent<Platform::UI::Widget>()->SetHeight(80);
    table->Reposition();
    Step();
    EXPECT_FLOAT_EQ(BlockTop(), -80.0f - 135.0f);
    EXPECT_FLOAT_EQ(BlockBottom(), -80.0f - 100.0f - 50.0f - 68.0f);
}

TEST_F(SpecialEventBlockAnchorsTest, WithoutAConditionRowTheTopStaysWhereTheLayoutPutIt) {
    block->GetTransform()->SetPosition(Platform::Vector3(0.0f, -30.0f, 0.0f));
    // The condition row still takes its 40 in the table; it is just not given as an anchor. The
    // bottom therefore stays tied to the special row while the top keeps the -30 set above.
    Setup(nullptr, 1);
    table->Reposition();
    Step();
    EXPECT_FLOAT_EQ(BlockTop(), -30.0f);
    EXPECT_FLOAT_EQ(BlockBottom(), -190.0f - 68.0f);
}

TEST_F(SpecialEventBlockAnchorsTest, ADrawingAgainAnchorsTheBottomToItsOwnLastRow) {
    Setup(condition, 2);
    table->Reposition();
    Step();
    // The level details clear their rows before they draw another level's.
    while (table->GetTransform()->ChildCount() > 2) {
        // Immediate destruction lowers the child count within the loop, which would not end if
        // removal waited for the end of the frame. Taking index 2 each time spares the condition
        // and the space.
        Platform::Object::DestroyImmediate(table->GetTransform()->GetChild(2)->GetGameObject());
    }
    Setup(condition, 1);
    table->Reposition();
    Step();
    // With one row the bottom is -258. An edge still tied to the earlier second row would not land
    // there, since that row ended at -240.
    EXPECT_FLOAT_EQ(BlockBottom(), -190.0f - 68.0f);
}

TEST_F(SpecialEventBlockAnchorsTest, ARowDestroyedUnderTheBlockLeavesItsEdgeWhereItWas) {
    Setup(condition, 1);
    table->Reposition();
    Step();
    const float bottom = BlockBottom();
    Platform::Object::DestroyImmediate(condition);
    // With the condition gone the indices have shifted: the space is now at 0 and the special row
    // at 1.
    Platform::Object::DestroyImmediate(table->GetTransform()->GetChild(1)->GetGameObject());
    // The frames run without a new layout, giving the block a chance to update its edges while
    // both of its anchor rows are gone.
    Step(2);
    EXPECT_FLOAT_EQ(BlockTop(), -40.0f - 135.0f);
    EXPECT_FLOAT_EQ(BlockBottom(), bottom);
}

}  // namespace
