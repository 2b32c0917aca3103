/*
 * Checks that press and click actions find their action by name and run it on the right object.
 * The fixture registers two named actions that write the target's name into `calls`, so one
 * comparison shows what ran, on what and in which order. The actions are registered before a test
 * and released after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/TouchDriver.h"
#include "ui/UIButtonEnhanced.h"
#include "ui/UIClickAction.h"
#include "ui/UIPressAction.h"

namespace {

using Corvane::UI::UIClickAction;
using Corvane::UI::UIPressAction;
using Platform::GameObject;
using Platform::UI::TouchDriver;

class UIPressActionTest : public UiTest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        UIClickAction::RegisterAction("Test.Show", [this](GameObject& target) { calls.push_back("show " + target.Name()); });
        UIClickAction::RegisterAction("Test.Hide", [this](GameObject& target) { calls.push_back("hide " + target.Name()); });
    }
    void TearDown() override {
        // The registered actions capture this fixture, while the registry is static and outlives
        // it. Left in place, they would point at a destroyed fixture when the next test starts.
        UIClickAction::ReleaseActions();
        UiFixture::TearDown();
    }
    UIPressAction* Hold(GameObject* target) {
        GameObject* go = GameObject::Create("Counter");
        go->AddComponent<Platform::UI::TouchArea>();
        auto* hold = go->AddComponent<UIPressAction>();
        // Set after the component is added: the target and both names are read when a press comes,
        // which is also why a test can swap the target between two holds.
        hold->Target = target;
        hold->PressMethod = "Test.Show";
        hold->ReleaseMethod = "Test.Hide";
        return hold;
    }
    std::vector<std::string> calls;
};

TEST_F(UIPressActionTest, AHoldRunsThePressActionAndItsLiftTheReleaseActionOnTheTarget) {
    GameObject* bar = GameObject::Create("Bar");
    UIPressAction* hold = Hold(bar);
    TouchDriver::Press(hold->GetGameObject());
    EXPECT_EQ(calls, std::vector<std::string>{"show Bar"});
    EXPECT_TRUE(hold->Pressed());
    TouchDriver::Release();
    EXPECT_EQ(calls, (std::vector<std::string>{"show Bar", "hide Bar"}));
    EXPECT_FALSE(hold->Pressed());

    // No target: the object itself.
    hold->Target = nullptr;
    TouchDriver::Tap(hold->GetGameObject());
    EXPECT_EQ(calls, (std::vector<std::string>{"show Bar", "hide Bar", "show Counter", "hide Counter"}));
}

TEST_F(UIPressActionTest, ATargetGoneDuringTheHoldHearsNothingMoreAndNothingElseDoes) {
    GameObject* bar = GameObject::Create("Bar");
    UIPressAction* hold = Hold(bar);
    TouchDriver::Press(hold->GetGameObject());
    // A target that was set and then destroyed differs from one that is null: null means the
    // object itself, a destroyed one means that nothing runs.
    Platform::Object::Destroy(bar);
    Step();
    TouchDriver::Release();
    EXPECT_EQ(calls, std::vector<std::string>{"show Bar"}) << "the lift neither reaches the gone bar nor falls back on the counter";
}

// A click action marked for the double click runs on the button's double click alone, not on its
// single clicks, and a target gone before the double click is not reached.
TEST_F(UIPressActionTest, ADoubleClickActionRunsOnTheDoubleClickAloneAndNeverOnAGoneTarget) {
    GameObject* panel = GameObject::Create("Panel");
    // Laid out before it wakes, as a template's copy is.
    GameObject* go = GameObject::Create("Skip");
    go->SetActive(false);
    go->AddComponent<Platform::UI::TouchArea>();
    auto* button = go->AddComponent<Corvane::UI::UIButtonEnhanced>();
    button->LongPress = false;
    button->SupportDoubleClick = true;
    button->MinDelayBetweenClicks = 0.0f;
    auto* action = go->AddComponent<UIClickAction>();
    action->Target = panel;
    action->Method = "Test.Show";
    action->DoubleClick = true;
    // Waking comes last, so the action finds its method, target and double-click mark in place
    // whatever it reads at that moment.
    go->SetActive(true);
    Step();
    button->OnClick();
    EXPECT_TRUE(calls.empty()) << "a single click runs nothing";
    Step(6);
    button->OnClick();
    EXPECT_EQ(calls, std::vector<std::string>{"show Panel"});
    // Well apart, two clicks are two single clicks.
    Step(60);
    // Sixty frames are a full second, longer than the double-click window, so each of these clicks
    // opens a new pair.
    button->OnClick();
    Step(60);
    button->OnClick();
    EXPECT_EQ(calls, std::vector<std::string>{"show Panel"});

    Step(60);
    button->OnClick();
    // The panel goes between the two clicks of one pair, so the second click is a true double
    // click with no target left.
    Platform::Object::Destroy(panel);
    Step();
    button->OnClick();  // under AddressSanitizer: the gone panel is not reached
    EXPECT_EQ(calls, std::vector<std::string>{"show Panel"});
    Platform::Object::Destroy(go);
    Step();
}

}  // namespace

