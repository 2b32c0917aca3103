#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/TouchDriver.h"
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
        TouchDriver::Reset();
        UIClickAction::ReleaseActions();
        UiFixture::TearDown();
    }
    UIPressAction* Hold(GameObject* target) {
        GameObject* go = GameObject::Create("Counter");
        go->AddComponent<Platform::UI::TouchArea>();
        auto* hold = go->AddComponent<UIPressAction>();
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
    Platform::Object::Destroy(bar);
    Step();
    TouchDriver::Release();
    EXPECT_EQ(calls, std::vector<std::string>{"show Bar"}) << "the lift neither reaches the gone bar nor falls back on the counter";
}

}  // namespace
