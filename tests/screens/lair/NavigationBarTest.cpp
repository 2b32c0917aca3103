/*
 * Drives a navigation bar with two entries through the substate events of their parent state.
 * Nothing presses a button here: the events are called directly, and the buttons and the bar's
 * current index must follow them. An index of -1 stands for no selection.
 */
#include "screens/lair/NavigationBarHandler.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"

namespace LairTests {
namespace {

using namespace Corvane;
using Lair::NavigationBarButton;
using Lair::NavigationBarHandler;
using UI::CVUIPanelType;

class NavigationBarTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        parent = Platform::GameObject::Create("Lair")->AddComponent<UI::CVUIState>();
        auto* barObject = Platform::GameObject::Create("Bar");
        // The order of this list fixes the indices the tests use: craft is button 0 and VIP is
        // button 1.
        for (CVUIPanelType type : {CVUIPanelType::LairCraft, CVUIPanelType::LairVIP}) {
            auto* child = Platform::GameObject::Create("Entry");
            child->GetTransform().SetParent(&barObject->GetTransform());
            // Fields are set before the entry is enabled, as a scene's are.
            child->SetActive(false);
            auto* button = child->AddComponent<NavigationBarButton>();
            button->StateType = type;
            button->ParentState = parent;
            child->SetActive(true);
            buttons.push_back(button);
        }
        // The bar is added after its children, so the entries are already below it when it
        // collects its buttons.
        bar = barObject->AddComponent<NavigationBarHandler>();
        Step();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // The state class keeps statics that outlive the scene, so they are cleared once the
        // engine's objects are gone.
        UI::CVUIState::ResetStatics();
    }

    UI::CVUIState* parent = nullptr;
    NavigationBarHandler* bar = nullptr;
    std::vector<NavigationBarButton*> buttons;
};

TEST_F(NavigationBarTest, SubstateEventsSelectTheirButtonWhoeverSwitched) {
    ASSERT_EQ(bar->Buttons().size(), 2u);
    EXPECT_EQ(buttons[1]->ButtonIndex, 1);
    parent->OnSwitchingInSubstateStart.Call(CVUIPanelType::None, CVUIPanelType::LairVIP);
    EXPECT_TRUE(buttons[1]->Selected);
    EXPECT_EQ(bar->CurrentButton(), 1);
    // A switch is two events with the same pair of types, first out and then in. News has no
    // entry, so the VIP button is released and no other takes its place.
    parent->OnSwitchingOutSubstateStart.Call(CVUIPanelType::LairVIP, CVUIPanelType::LairNews);
    parent->OnSwitchingInSubstateStart.Call(CVUIPanelType::LairVIP, CVUIPanelType::LairNews);
    EXPECT_FALSE(buttons[1]->Selected) << "a substate without a button leaves none selected";
    EXPECT_EQ(bar->CurrentButton(), -1);
    // With two buttons, 5 and -1 both lie outside the range 0 to 1; such a request leaves the
    // index as it was.
    bar->SelectButton(5, true);
    bar->SelectButton(-1, true);
    EXPECT_EQ(bar->CurrentButton(), -1);
}

TEST_F(NavigationBarTest, ADisabledButtonNoLongerFollowsAndADestroyedOneIsNeverReached) {
    buttons[0]->SetEnabled(false);
    parent->OnSwitchingInSubstateStart.Call(CVUIPanelType::None, CVUIPanelType::LairCraft);
    EXPECT_FALSE(buttons[0]->Selected);
    // The VIP button is destroyed while the parent state lives on, so the next event would call
    // into it if it were still registered.
    Platform::Object::Destroy(buttons[1]->GetGameObject());
    Step();
    parent->OnSwitchingInSubstateStart.Call(CVUIPanelType::None, CVUIPanelType::LairVIP);
    EXPECT_EQ(bar->CurrentButton(), -1);
}

}  // namespace
}  // namespace LairTests
