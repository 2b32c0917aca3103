// The world-map tutorial's map step, as the lair's state switches tell it: a switch elsewhere leaves
// the step listening, a press inside the step's cooldown is not lost, and a script that goes takes
// its handlers off the lair's state.

#include <gtest/gtest.h>

#include <vector>

#include "net/service/PlayerService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "screens/lair/NavigationBarButton.h"
#include "tutorial/TutorialScriptFixture.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/lair/PlayTutorialReferences.h"
#include "tutorial/lair/PlayTutorialScript.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"

namespace {

using Assets::Scripts::Service::PlayerService;
using Corvane::Tutorials::InterfaceTutorialScriptItem;
using Corvane::Tutorials::PlayTutorialReferences;
using Corvane::Tutorials::PlayTutorialScript;
using Corvane::Tutorials::TutorialManager;
using Corvane::UI::CVUIPanelType;
using Platform::GameObject;

class PlayTutorialScriptTest : public TestSupport::TutorialScriptFixture<> {
protected:
    void SetUp() override {
        TutorialScriptFixture::SetUp();
        GameObject* lair = GameObject::Create("Lair");
        state = lair->AddComponent<Corvane::UI::CVUIState>();
        mapButton = GameObject::Create("WorldMapButton");
        mapButton->GetTransform().SetParent(&lair->GetTransform());
        mapButton->AddComponent<Corvane::Lair::NavigationBarButton>()->ParentState = state;
        GameObject* holder = GameObject::Create("PlayTutorialReferences");
        holder->AddComponent<PlayTutorialReferences>()->MapButton = mapButton;
    }
    void TearDown() override {
        PlayerService::ResetInstance();
        TutorialScriptFixture::TearDown();
    }

    // The greeting, the map step and the node step.
    PlayTutorialScript* MakeScript() {
        return TutorialScriptFixture::MakeScript<PlayTutorialScript>("PlayTutorial", 3, [](PlayTutorialScript& script, GameObject&) {
            script.MapButtonTutorialStepIndex = 1;
            script.HowlingWoodsTutorialStepIndex = 2;
        });
    }
    void Switch(CVUIPanelType to) { state->OnSwitchingOutSubstateStart.Call(CVUIPanelType::LairHub, to); }

    // Past the first step's delay and cooldown, then on to the map step.
    void ToTheMapStep(PlayTutorialScript* script) {
        script->RunTutorial();
        Wait(script->InitialTutorialDelay + 1.0f);
        script->NextStep(0.2f);
    }

    Corvane::UI::CVUIState* state = nullptr;
    GameObject* mapButton = nullptr;
};

TEST_F(PlayTutorialScriptTest, TheMapStepLiftsTheMapButtonAndKeepsListeningThroughASwitchElsewhere) {
    PlayTutorialScript* script = MakeScript();
    ASSERT_NE(script->References(), nullptr);
    ASSERT_EQ(script->Items[1].ObjectsToReparent.size(), 1u);
    EXPECT_EQ(script->Items[1].ObjectsToReparent[0].Get(), mapButton);
    ToTheMapStep(script);
    Wait(1.0f);
    ASSERT_EQ(script->GetCurrentStep(), 1);
    // Another substate (a blocker let a press through): the step stays and still hears the map.
    Switch(CVUIPanelType::LairBoss);
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 1);
    Switch(CVUIPanelType::LairWorldMap);
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 2);
}

// The map step's handlers on the map button's state are the script's own: the press, taken off as it
// completes the step, and the map's switching in, which holds the map still and shows the step's
// next button.
TEST_F(PlayTutorialScriptTest, TheMapStepsOwnHandlersAreOnTheButtonsStateUntilTheMapIsIn) {
    using SwitchHandler = Corvane::Gameplay::Callbacks::Action<CVUIPanelType, CVUIPanelType>;
    PlayTutorialScript* script = MakeScript();
    GameObject* next = GameObject::Create("NextButton");
    next->SetActive(false);
    script->NextButton = next;
    ToTheMapStep(script);
    Wait(1.0f);
    ASSERT_EQ(script->GetCurrentStep(), 1);
    const SwitchHandler pressed(script, &PlayTutorialScript::MapButtonPressed);
    const SwitchHandler mapIn(script, &PlayTutorialScript::MapPanelInitialized);
    EXPECT_TRUE(state->OnSwitchingOutSubstateStart.IsRegisterd(pressed));
    EXPECT_TRUE(state->OnSwitchingInSubstateFinish.IsRegisterd(mapIn));
    Switch(CVUIPanelType::LairWorldMap);
    EXPECT_FALSE(state->OnSwitchingOutSubstateStart.IsRegisterd(pressed));
    state->OnSwitchingInSubstateFinish.Call(CVUIPanelType::LairHub, CVUIPanelType::LairBoss);
    EXPECT_TRUE(state->OnSwitchingInSubstateFinish.IsRegisterd(mapIn)) << "another screen in is not the map";
    EXPECT_FALSE(next->ActiveSelf());
    state->OnSwitchingInSubstateFinish.Call(CVUIPanelType::LairHub, CVUIPanelType::LairWorldMap);
    EXPECT_FALSE(state->OnSwitchingInSubstateFinish.IsRegisterd(mapIn));
    EXPECT_TRUE(next->ActiveSelf());
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 2);
}

TEST_F(PlayTutorialScriptTest, AMapPressInsideTheStepsCooldownIsHeldPastIt) {
    PlayTutorialScript* script = MakeScript();
    ToTheMapStep(script);
    ASSERT_EQ(script->GetCurrentStep(), 1);
    ASSERT_TRUE(script->NextStepCooldownRunning());
    Switch(CVUIPanelType::LairWorldMap);
    EXPECT_EQ(script->GetCurrentStep(), 1);
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 2);
}

TEST_F(PlayTutorialScriptTest, AScriptDestroyedOnItsMapStepLeavesTheLairStatesSwitchesAndTheMock) {
    PlayTutorialScript* script = MakeScript();
    ToTheMapStep(script);
    Wait(1.0f);
    ASSERT_EQ(script->GetCurrentStep(), 1);
    const int out = state->OnSwitchingOutSubstateStart.Count();
    const int in = state->OnSwitchingInSubstateFinish.Count();
    ASSERT_GE(out, 1);
    ASSERT_GE(in, 1);
    Platform::Object::Destroy(script->GetGameObject());
    Step();
    // The switch the player makes next reaches no script that is gone.
    Switch(CVUIPanelType::LairWorldMap);
    state->OnSwitchingInSubstateFinish.Call(CVUIPanelType::LairHub, CVUIPanelType::LairWorldMap);
    EXPECT_EQ(state->OnSwitchingOutSubstateStart.Count(), out - 1);
    EXPECT_EQ(state->OnSwitchingInSubstateFinish.Count(), in - 1);
    if (PlayerService* service = PlayerService::Instance()) {
        EXPECT_FALSE(service->Mock());
    }
}

TEST_F(PlayTutorialScriptTest, WithoutItsReferencesTheScriptLiftsNothing) {
    Platform::Object::Destroy(Platform::Object::FindObjectOfType<PlayTutorialReferences>()->GetGameObject());
    Step();
    PlayTutorialScript* script = MakeScript();
    EXPECT_EQ(script->References(), nullptr);
    EXPECT_TRUE(script->Items[1].ObjectsToReparent.empty());
}

}  // namespace
