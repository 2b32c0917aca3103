// A scrolled strip as a finger moves it: the drag moves the content along the axes it may move, the
// content coasts on after the finger lets go, ever slower until it rests, raising its momentum event
// on each frame it moves; a new press stops the coast and a spring; the clipped window stays where the
// strip rested. Tables of tables lay their inner tables side by side by the room each took.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SpringPanel.h"
#include "platform/ui/Table.h"
#include "platform/ui/Widget.h"
#include "support/EngineFixture.h"

namespace {

using Platform::GameObject;
using Platform::Vector3;
using Platform::UI::ScrollView;

// The strip rests at x 5 rather than 0, so a position worked out without the rest point comes out
// wrong by 5.
class ScrollViewTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* strip = GameObject::Create("Strip");
        strip->GetTransform().SetLocalPosition(Vector3(5.0f, 0.0f, 0.0f));
        view = strip->AddComponent<ScrollView>();
        view->CanMoveHorizontally = true;
        view->CanMoveVertically = false;
        momentumFrames = 0;
        view->OnMomentumMove.Subscribe([this] { ++momentumFrames; });
    }
    float X() const { return view->GetGameObject()->GetTransform().LocalPosition().x; }
    // Press, one drag and lift with no frame between them, so the momentum that follows comes from
    // this single delta. Callers step the engine themselves to see the coast.
    void Fling(const Vector3& delta) {
        view->SetDragging(true);
        view->Drag(delta);
        view->SetDragging(false);
    }

    ScrollView* view = nullptr;
    int momentumFrames = 0;
};

TEST_F(ScrollViewTest, AFlungStripCoastsOnInTheDragsDirectionEverSlowerUntilItRests) {
    Fling(Vector3(-100.0f, 40.0f, 0.0f));
    EXPECT_FLOAT_EQ(X(), -95.0f) << "the drag moved it along x alone";
    EXPECT_FLOAT_EQ(view->GetGameObject()->GetTransform().LocalPosition().y, 0.0f);
    std::vector<float> steps;
    float last = X();
    // The bound of 600 frames ends the loop even if the strip never rests; the check on IsCoasting
    // below then fails instead of the test hanging.
    for (int frame = 0; frame < 600 && view->IsCoasting(); ++frame) {
        Step();
        // The strip runs towards negative x, so last minus the new x is positive while it moves on
        // in the direction of the drag.
        steps.push_back(last - X());
        last = X();
    }
    ASSERT_GE(steps.size(), 10u) << "it coasted for a while";
    EXPECT_FALSE(view->IsCoasting()) << "and came to rest";
    EXPECT_LT(X(), -95.0f) << "on past where the finger let go";
    // The last step is left out, as it is the frame on which the strip comes to rest. The first
    // one is covered by its comparison with the second.
    for (std::size_t i = 1; i + 1 < steps.size(); ++i) {
        EXPECT_GE(steps[i - 1], steps[i]) << "frame " << i << ": never faster than the frame before";
        EXPECT_GE(steps[i], 0.0f);
    }
    // Frames without movement are not counted, so an event raised on a frame where the strip stood
    // still would break the equality.
    EXPECT_EQ(momentumFrames, static_cast<int>(std::count_if(steps.begin(), steps.end(), [](float s) { return s > 0.0f; })))
        << "one momentum event a frame it moved";
}

TEST_F(ScrollViewTest, APressStopsTheCoastAndASpringWhereTheStripIs) {
    Fling(Vector3(-100.0f, 0.0f, 0.0f));
    Step(3);
    // Makes sure there is still a coast to stop after three frames; without it the checks on the
    // press could pass on a strip already at rest.
    ASSERT_TRUE(view->IsCoasting());
    view->SetDragging(true);
    const float held = X();
    Step(5);
    EXPECT_FLOAT_EQ(X(), held) << "a finger down holds it";
    EXPECT_EQ(view->Momentum().magnitude(), 0.0f);
    view->SetDragging(false);
    Platform::UI::SpringPanel* spring = Platform::UI::SpringPanel::Begin(view->GetGameObject(), Vector3(400.0f, 0.0f, 0.0f), 8.0f);
    Step(2);
    // The spring must still be running here, so that its being disabled below is the work of the
    // press and not of having arrived. No frame passes in between: the press stops it at once.
    ASSERT_TRUE(spring->Enabled());
    view->SetDragging(true);
    EXPECT_FALSE(spring->Enabled()) << "the finger takes the strip from the spring";
    view->SetDragging(false);
}

TEST_F(ScrollViewTest, TheClippedWindowStaysWhereTheStripRestedWhileItsContentScrolls) {
    auto* panel = view->GetGameObject()->AddComponent<Platform::UI::Panel>();
    panel->ClipWidth = 200.0f;
    panel->ClipHeight = 100.0f;
    // The drag takes the strip from 5 to -295 and the coast carries it further. A window that
    // moved along would have its left edge at -395 or beyond, not at -95.
    Fling(Vector3(-300.0f, 0.0f, 0.0f));
    Step(30);
    const auto corners = panel->WorldCorners();
    EXPECT_FLOAT_EQ(corners[0].x, -95.0f) << "the window's left edge, 100 left of where the strip rested";
    EXPECT_FLOAT_EQ(corners[2].x, 105.0f);
    EXPECT_FLOAT_EQ(corners[0].y, -50.0f);
    EXPECT_FLOAT_EQ(corners[2].y, 50.0f);
}

TEST_F(ScrollViewTest, ATableOfTablesStandsItsInnerTablesSideBySideByTheRoomEachTook) {
    GameObject* all = GameObject::Create("All");
    auto* outer = all->AddComponent<Platform::UI::Table>();
    outer->Columns = 3;
    outer->Padding = 10.0f;
    // Two items of 100 then one of 50, each section a row with 5 between its items; the middle one
    // empty.
    std::vector<Platform::UI::Table*> sections;
    // The inner list is the widths of one section's items. Both column counts, 3 outside and 8
    // inside, leave room for everything in a single row, so only x positions differ.
    const std::vector<std::vector<int>> widths = {{100, 100}, {}, {50}};
    for (std::size_t s = 0; s < widths.size(); ++s) {
        GameObject* section = GameObject::Create("Section" + std::to_string(s));
        section->GetTransform().SetParent(&all->GetTransform(), false);
        auto* table = section->AddComponent<Platform::UI::Table>();
        table->Columns = 8;
        table->Padding = 5.0f;
        for (std::size_t i = 0; i < widths[s].size(); ++i) {
            GameObject* item = GameObject::Create("Item" + std::to_string(i));
            item->GetTransform().SetParent(&section->GetTransform(), false);
            auto* widget = item->AddComponent<Platform::UI::Widget>();
            widget->SetWidth(widths[s][i]);
            widget->SetHeight(40);
        }
        // The inner tables are laid out before the outer one, which places them by the width each
        // has taken.
        table->Reposition();
        sections.push_back(table);
    }
    outer->Reposition();
    // Two items of 100 and the 5 between them make 205. The outer row then runs 0, 205 + 10 = 215,
    // 215 + 0 + 10 = 225, and ends at 225 + 50 = 275, with no padding after the last section.
    EXPECT_FLOAT_EQ(sections[0]->LaidWidth(), 205.0f);
    EXPECT_FLOAT_EQ(sections[0]->GetTransform()->LocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(sections[1]->GetTransform()->LocalPosition().x, 215.0f) << "after the first section's 205 and the padding";
    EXPECT_FLOAT_EQ(sections[2]->GetTransform()->LocalPosition().x, 225.0f) << "the empty section takes only the padding";
    EXPECT_FLOAT_EQ(sections[0]->GetTransform()->GetChild(1)->LocalPosition().x, 105.0f);
    EXPECT_FLOAT_EQ(outer->LaidWidth(), 275.0f);
    EXPECT_FLOAT_EQ(outer->LaidHeight(), 40.0f);
}

}  // namespace
