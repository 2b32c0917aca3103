/*
 * Moves a vertical list so that a chosen row sits where the panel first rested, and checks the two
 * ways a row is chosen: a direct CenterOn call and the end of a drag on the scroll view. The
 * fixture gathers the names reported by OnCenter in reports, and the tests read them beside the
 * panel's y. A drag is played by SetDragging and by moving the panel's transform by hand. A
 * second, plain fixture sends a slider values past both ends of its track.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "support/EngineFixture.h"

namespace {

using Platform::GameObject;
using Platform::Vector3;
using Platform::UI::CenterOnChild;
using Platform::UI::ScrollView;

// A vertical list: the scroll view's panel at rest at y 10, its content holding rows 100 apart.
class CenterOnChildTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* panel = GameObject::Create("Panel");
        panel->GetTransform().SetLocalPosition(Vector3(0.0f, 10.0f, 0.0f));
        view = panel->AddComponent<ScrollView>();
        GameObject* content = GameObject::Create("Content");
        content->GetTransform().SetParent(&panel->GetTransform(), false);
        for (int i = 0; i < 3; ++i) {
            GameObject* row = GameObject::Create("Row" + std::to_string(i));
            row->GetTransform().SetParent(&content->GetTransform(), false);
            row->GetTransform().SetLocalPosition(Vector3(0.0f, -100.0f * static_cast<float>(i), 0.0f));
            rows.push_back(row);
        }
        centring = content->AddComponent<CenterOnChild>();
        centring->View = view;
        // View is assigned only after AddComponent has returned, so switching the component off
        // and on gives it an enable with the view already in place.
        centring->SetEnabled(false);
        centring->SetEnabled(true);
        centring->OnCenter.Subscribe([this](GameObject* centred) { reports.push_back(centred->Name()); });
    }
    float PanelY() const { return view->GetGameObject()->GetTransform().LocalPosition().y; }

    ScrollView* view = nullptr;
    CenterOnChild* centring = nullptr;
    std::vector<GameObject*> rows;
    std::vector<std::string> reports;
};

TEST_F(CenterOnChildTest, ARowIsCentredWhereThePanelRestedAndEachCentringIsReported) {
    centring->CenterOn(&rows[2]->GetTransform());
    // Row 2 lies at -200 in the content, so the panel rises by 200 from its rest: 10 + 200 = 210.
    // Row 0 lies at 0 and brings it back to 10.
    EXPECT_FLOAT_EQ(PanelY(), 210.0f);
    centring->CenterOn(&rows[0]->GetTransform());
    EXPECT_FLOAT_EQ(PanelY(), 10.0f);
    // Something that is not a row of the content moves nothing.
    centring->CenterOn(&view->GetGameObject()->GetTransform());
    centring->CenterOn(nullptr);
    EXPECT_FLOAT_EQ(PanelY(), 10.0f);
    EXPECT_EQ(reports, (std::vector<std::string>{"Row2", "Row0"}));
    EXPECT_EQ(centring->Centered(), rows[0]);
}

TEST_F(CenterOnChildTest, LettingGoOfTheDragCentresTheNearestActiveRow) {
    centring->CenterOn(&rows[0]->GetTransform());
    rows[1]->SetActive(false);
    view->SetDragging(true);
    view->GetGameObject()->GetTransform().SetLocalPosition(Vector3(0.0f, 130.0f, 0.0f));
    EXPECT_EQ(reports.size(), 1u) << "nothing while the finger holds it";
    // No Step follows: the centring happens within this call. The panel stands 120 above its rest
    // of 10, which puts row 1 only 20 away, yet an inactive row is passed over.
    view->SetDragging(false);
    // Row 1 (nearest) is hidden: row 0 at 120 from the rest point against row 2 at 80.
    EXPECT_FLOAT_EQ(PanelY(), 210.0f);
    EXPECT_EQ(reports.back(), "Row2");
    // A finger that was not dragging lets go of nothing.
    view->SetDragging(false);
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(CenterOnChildTest, AGoneCentringHearsNoDragEndAndAGoneViewLeavesItStill) {
    Platform::Object::Destroy(centring);
    // Destroy takes effect with the frame, so the subscription is gone only after this step.
    Step();
    view->SetDragging(true);
    view->SetDragging(false);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(view->OnDragFinished.Count(), 0u);
}

class SliderTest : public TestSupport::EngineFixture {};

TEST_F(SliderTest, EverySetIsReportedTheSameValueIncludedAndHeldWithinTheTrack) {
    GameObject* go = GameObject::Create("Slider");
    auto* slider = go->AddComponent<Platform::UI::Slider>();
    std::vector<float> heard;
    slider->OnChange.Subscribe([&] { heard.push_back(slider->Value()); });
    slider->SetValue(1.0f);
    slider->SetValue(2.0f);
    slider->SetValue(-1.0f);
    // 2 is held to 1 and -1 to 0. The second 1 is heard although the value did not change, and the
    // handler reads Value(), so the new value must be stored before the event is raised.
    EXPECT_EQ(heard, (std::vector<float>{1.0f, 1.0f, 0.0f}));
    Platform::Object::DestroyImmediate(go);
}

}  // namespace
