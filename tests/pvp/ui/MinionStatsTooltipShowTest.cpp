// The minion-stats tooltip trigger: a press on its node shows the stats tooltip at its offset and
// the release removes it; a press during a card's drag shows none and turns the node's touch area off
// until the first frame without a drag.

#include <gtest/gtest.h>

#include "level/presentation/followers/tooltip/MultiplayerStatsTooltipFollower.h"
#include "level/presentation/followers/tooltip/TooltipHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/DragDropItem.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/TouchDriver.h"
#include "platform/ui/Widget.h"
#include "pvp/ui/MinionStatsTooltipShow.h"
#include "support/EngineFixture.h"
#include "ui/UIDragDropUtils.h"

namespace {

using namespace Corvane;
using Multiplayer::GUI::MinionStatsTooltipShow;
using Platform::GameObject;
using Platform::UI::TouchDriver;

// Puts a tooltip handler, the drag bookkeeping and one node with touch area, widget and trigger
// into the engine. Tests press through the touch driver or call the trigger directly, then judge
// by what Shown() points to and by how many followers the handler still lists as live.
class MinionStatsTooltipShowTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        handler = GameObject::Create("Tooltips")->AddComponent<Followers::Tooltip::TooltipHandler>();
        GameObject* templ = GameObject::Create("StatsTooltip");
        templ->AddComponent<Followers::Tooltip::MultiplayerStatsTooltipFollower>();
        templ->SetActive(false);
        handler->MultiplayerStatsTooltipTemplate = templ;
        drags = GameObject::Create("DragDropUtils")->AddComponent<UI::UIDragDropUtils>();
        GameObject* node = GameObject::Create("Stats");
        area = node->AddComponent<Platform::UI::TouchArea>();
        widget = node->AddComponent<Platform::UI::Widget>();
        trigger = node->AddComponent<MinionStatsTooltipShow>();
        trigger->Offset = {25.0f, -5.0f, 0.0f};
        trigger->Widget = widget;
        // Enabled again, now that it knows its widget.
        trigger->SetEnabled(false);
        // The depth test expects 1 from its very first check, so the widget has to be assigned
        // before this enabling.
        trigger->SetEnabled(true);
    }
    // An entry counts while its reference still resolves, so a follower already destroyed but
    // still listed adds nothing.
    std::size_t Live() const {
        std::size_t live = 0;
        for (const auto& follower : handler->LiveFollowers()) live += follower.Get() != nullptr ? 1 : 0;
        return live;
    }
    // A drag is running for as long as DraggedClone refers to an object. StopDragging clears that
    // reference and leaves the clone itself in the scene.
    void StartDragging() { drags->DraggedClone = GameObject::Create("The Clone")->AddComponent<Platform::UI::DragDropItem>(); }
    void StopDragging() { drags->DraggedClone = Platform::ObjectRef<Platform::UI::DragDropItem>(); }

    Followers::Tooltip::TooltipHandler* handler = nullptr;
    UI::UIDragDropUtils* drags = nullptr;
    Platform::UI::TouchArea* area = nullptr;
    Platform::UI::Widget* widget = nullptr;
    MinionStatsTooltipShow* trigger = nullptr;
};

TEST_F(MinionStatsTooltipShowTest, APressShowsTheTooltipAtTheOffsetAndTheReleaseRemovesIt) {
    EXPECT_TRUE(TouchDriver::Press(trigger->GetGameObject()).Reached);
    ASSERT_NE(trigger->Shown(), nullptr);
    EXPECT_EQ(trigger->Shown()->TargetOffset, Platform::Vector3(25.0f, -5.0f, 0.0f));
    EXPECT_EQ(Live(), 1u);
    TouchDriver::Release();
    // The trigger lets go of the follower at the release itself, while the follower's object is
    // given 30 frames to disappear before Live() is checked.
    EXPECT_EQ(trigger->Shown(), nullptr);
    Step(30);
    EXPECT_EQ(Live(), 0u);
    trigger->DeactiveToolTip();  // without a tooltip: nothing
    EXPECT_EQ(Live(), 0u);
}

TEST_F(MinionStatsTooltipShowTest, APressDuringADragShowsNothingAndTheNodeTakesPressesInTheFirstFrameWithoutOne) {
    StartDragging();
    // Called directly rather than through the driver, so the refusal comes from the trigger and
    // not from a touch area that failed to pass the press on.
    trigger->ActiveTooltip();
    EXPECT_EQ(trigger->Shown(), nullptr);
    EXPECT_EQ(Live(), 0u);
    EXPECT_FALSE(area->Enabled()) << "a finger dragging over it opens nothing";
    Step(3);
    EXPECT_FALSE(trigger->TakesPresses()) << "still dragging";
    StopDragging();
    // A single frame has to be enough: the wait ends in the first frame that finds no dragged
    // clone.
    Step();
    EXPECT_TRUE(trigger->TakesPresses());
    trigger->ActiveTooltip();
    EXPECT_NE(trigger->Shown(), nullptr);
}

TEST_F(MinionStatsTooltipShowTest, APressWhileItsTooltipShowsAddsNoSecondOne) {
    trigger->ActiveTooltip();
    // Held as an object reference because a raw pointer could equal a new follower created at the
    // address of a destroyed one.
    const Platform::ObjectRef<Followers::Tooltip::MultiplayerStatsTooltipFollower> first(trigger->Shown());
    trigger->ActiveTooltip();
    EXPECT_EQ(trigger->Shown(), first.Get()) << "the touch area goes off instead";
    EXPECT_TRUE(area->Enabled()) << "and on again at once, as no drag runs";
    EXPECT_EQ(Live(), 1u);
    // Without a touch area in the way (turned off by the press above, or none at all), the shown one
    // goes before the next, so the single release leaves none behind.
    area->SetEnabled(false);
    trigger->ActiveTooltip();
    EXPECT_NE(trigger->Shown(), nullptr);
    Step(30);
    EXPECT_EQ(Live(), 1u);
    trigger->DeactiveToolTip();
    Step(30);
    EXPECT_EQ(Live(), 0u);
}

TEST_F(MinionStatsTooltipShowTest, TheWidgetIsDrawnAboveWhileEnabledAndBelowWhileNot) {
    EXPECT_EQ(widget->Depth, 1);
    trigger->SetEnabled(false);
    EXPECT_EQ(widget->Depth, -1);
    trigger->SetEnabled(true);
    EXPECT_EQ(widget->Depth, 1);
}

TEST_F(MinionStatsTooltipShowTest, ATriggerGoneWhileWaitingForTheDragToEndLeavesNothingRunning) {
    StartDragging();
    trigger->ActiveTooltip();
    Platform::Object::Destroy(trigger->GetGameObject());
    Step(2);
    // The drag ends only after the trigger's object is gone, so a wait that outlived it would
    // resume in the next two frames.
    StopDragging();
    Step(2);
    EXPECT_EQ(Live(), 0u);
}

TEST_F(MinionStatsTooltipShowTest, ATriggerGoneWhileItsTooltipShowsLeavesNoTooltipFollowingIt) {
    trigger->ActiveTooltip();
    ASSERT_EQ(Live(), 1u);
    // No release comes here, so the trigger's own destruction has to take the follower away.
    Platform::Object::Destroy(trigger->GetGameObject());
    Step(30);
    EXPECT_EQ(Live(), 0u);
}

}  // namespace
