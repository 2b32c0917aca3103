// The special-event block of the end-of-level objectives: shown with one row per line and each
// line's outcome, hidden without lines, untouched without its space or block.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "app/localization/LocalizationUtil.h"
#include "app/localization/LocalizeLabel.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "screens/map/ingame/ObjectiveItemGui.h"
#include "screens/map/results/SpecialEventsGUIUtil.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::GUI::ObjectiveItemGui;
using Corvane::GUI::Panels::SpecialEventsGUIUtil;
using Corvane::Level::SpecialObjectiveDescription;
using Platform::GameObject;

class SpecialEventBlockTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        list = GameObject::Create("Objectives");
        space = Child(list, "SpecialSpace");
        Child(list, "Footer");
        block = GameObject::Create("SpecialBlock")->AddComponent<Platform::UI::Widget>();
        grid = GameObject::Create("Grid");
        prefab = GameObject::Create("Row");
        prefab->SetActive(false);
        auto* row = prefab->AddComponent<ObjectiveItemGui>();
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
    for (const auto& lines : {std::optional<std::vector<SpecialObjectiveDescription>>{},
                              std::optional<std::vector<SpecialObjectiveDescription>>{std::vector<SpecialObjectiveDescription>{}}}) {
        space->SetActive(true);
        block->GetGameObject()->SetActive(true);
        Setup(lines);
        EXPECT_FALSE(space->ActiveSelf());
        EXPECT_FALSE(block->GetGameObject()->ActiveSelf());
        EXPECT_EQ(grid->GetTransform().ChildCount(), 0u);
    }
}

TEST_F(SpecialEventBlockTest, WithoutItsSpaceNothingChanges) {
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
    prefab->GetComponent<ObjectiveItemGui>()->LabelLocalize = localize;
    SpecialObjectiveDescription finished{"Win by 2 goals", "+20% loot", false, false, false};
    finished.TitleIsText = true;
    Setup(std::vector<SpecialObjectiveDescription>{finished, {"SpecialEventKeyA", "", false, false, true}});
    ASSERT_EQ(grid->GetTransform().ChildCount(), 2u);
    auto titleOf = [&](std::size_t i) { return Row(i)->LabelLocalize.Get()->Label.Get()->Text(); };
    EXPECT_EQ(titleOf(0), "- Win by 2 goals");
    EXPECT_EQ(titleOf(1), "- Keep the gate");
    Corvane::Localization::LocalizationUtil::Main.reset();
}

}  // namespace
