// The steps the lair's tutorials close with, on the world map: the node step waits for the map to be
// in with its node, points the arrow at it, holds the map still if asked, and completes at any node's
// selection; a map in without the node is looked at for the script's seconds and then passed with a
// warning, or waited on for good; the play step completes at the play button's press; and a script
// gone while its node or its play step waits leaves the map, the state and the button alone.

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "screens/lair/NavigationBarButton.h"
#include "screens/map/worldmap/MapController.h"
#include "screens/map/worldmap/MapPanel.h"
#include "tutorial/TutorialScriptFixture.h"
#include "tutorial/engine/InterfaceTutorialScript.h"
#include "tutorial/lair/LairClosingSteps.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using Corvane::GUI::WorldMap::MapController;
using Corvane::GUI::WorldMap::MapPanel;
using Corvane::Tutorials::InterfaceTutorialScript;
using Corvane::Tutorials::LairClosingSteps;
using Corvane::UI::CVUIPanelType;
using Platform::GameObject;

// A script whose step 1 is the map button's, step 2 the node's and step 3 the play button's.
class ClosingStepsScript final : public InterfaceTutorialScript {
public:
    static constexpr const char* NodeName = "Map-Node-Probe";

    LairClosingSteps Closing{"ClosingStepsScript"};
    Platform::ObjectRef<GameObject> MapButton;
    Platform::ObjectRef<Corvane::UI::UIButtonEnhanced> PlayButton;
    Platform::ObjectRef<GameObject> Arrow;
    bool HoldStill = true;
    float GiveUpSeconds = LairClosingSteps::WaitsForTheNode;

protected:
    void ShowStep(int index, float cooldown) override {
        InterfaceTutorialScript::ShowStep(index, cooldown);
        if (Finished()) return;
        if (index == 1) Closing.MapButtonStep(*this, MapButton.Get(), Arrow, false);
        if (index == 2) StartCoroutine(Closing.NodeStep(*this, index, NodeName, Arrow, {{0, 0, 1.5f}, {0, 0, 1.75f}}, HoldStill, GiveUpSeconds));
        if (index == 3) Closing.ListenForPlay(*this, PlayButton.Get(), Arrow);
    }
    void OnDestroy() override {
        Closing.Stop();
        InterfaceTutorialScript::OnDestroy();
    }
    void FinishTutorial() override { StartCoroutine(RunFinishTutorial()); }
};

class LairClosingStepsTest : public TestSupport::TutorialScriptFixture<> {
protected:
    void SetUp() override {
        TutorialScriptFixture::SetUp();
        GameObject* lair = GameObject::Create("Lair");
        state = lair->AddComponent<Corvane::UI::CVUIState>();
        button = GameObject::Create("WorldMapButton");
        button->GetTransform().SetParent(&lair->GetTransform());
        button->AddComponent<Corvane::Lair::NavigationBarButton>()->ParentState = state;
        map = GameObject::Create("LairWorldMap")->AddComponent<MapPanel>();
        controller = GameObject::Create("MapController")->AddComponent<MapController>();
        map->CurrentMapController = controller;
        play = GameObject::Create("PlayButton")->AddComponent<Corvane::UI::UIButtonEnhanced>();
    }
    ClosingStepsScript* MakeScript(bool holdStill, float giveUpSeconds) {
        return TutorialScriptFixture::MakeScript<ClosingStepsScript>("ClosingTutorial", 4, [&](ClosingStepsScript& script, GameObject& root) {
            script.MapButton = button;
            script.PlayButton = play;
            script.Arrow = InactiveChild(root, "GenericArrow");
            script.HoldStill = holdStill;
            script.GiveUpSeconds = giveUpSeconds;
        });
    }
    // On the node step, the map not yet in.
    ClosingStepsScript* ToTheNodeStep(bool holdStill, float giveUpSeconds) {
        ClosingStepsScript* script = MakeScript(holdStill, giveUpSeconds);
        To(script, 1);
        state->OnSwitchingOutSubstateStart.Call(CVUIPanelType::LairHub, CVUIPanelType::LairWorldMap);
        Wait(1.0f);
        return script;
    }
    void MapIn() const { state->OnSwitchingInSubstateFinish.Call(CVUIPanelType::LairHub, CVUIPanelType::LairWorldMap); }

    Corvane::UI::CVUIState* state = nullptr;
    GameObject* button = nullptr;
    MapPanel* map = nullptr;
    MapController* controller = nullptr;
    Corvane::UI::UIButtonEnhanced* play = nullptr;
};

TEST_F(LairClosingStepsTest, TheNodeStepWaitsForTheMapThenPointsAtItsNodeAndAnyNodesSelectionCompletesIt) {
    for (const bool holdStill : {true, false}) {
        SCOPED_TRACE(holdStill ? "held still" : "left to pan");
        controller->IsActive = true;
        GameObject* node = GameObject::Create(ClosingStepsScript::NodeName);
        ClosingStepsScript* script = ToTheNodeStep(holdStill, 1.0f);
        ASSERT_EQ(script->GetCurrentStep(), 2);
        Wait(2.0f);
        EXPECT_NE(node->GetTransform().Parent(), &script->HighlightPanel->GetTransform()) << "the node waits for the map to be in";
        EXPECT_EQ(script->GetCurrentStep(), 2) << "a map not in is not given up on";
        MapIn();
        Wait(0.5f);
        EXPECT_EQ(node->GetTransform().Parent(), &script->HighlightPanel->GetTransform());
        EXPECT_TRUE(script->Arrow->ActiveSelf());
        EXPECT_EQ(controller->IsActive, !holdStill);
        map->OnNodeSelected.Call(nullptr);
        Wait(1.0f);
        EXPECT_EQ(script->GetCurrentStep(), 3);
        EXPECT_FALSE(script->Arrow->ActiveSelf());
        map->OnNodeSelected.Call(nullptr);
        Wait(1.0f);
        EXPECT_EQ(script->GetCurrentStep(), 3) << "the selection is heard once";
        Platform::Object::Destroy(script->GetGameObject());
        Platform::Object::Destroy(node);
        Step();
    }
}

TEST_F(LairClosingStepsTest, AMapInWithoutTheNodeIsLookedAtForTheScriptsSecondsThenPassedOrWaitedOnForGood) {
    const std::string warning = "ClosingStepsScript: the world map has no node \"Map-Node-Probe\"; the node step is skipped";
    struct Row {
        float giveUpSeconds;
        int stepAfterThreeSeconds;
        bool warned;
    };
    const Row rows[] = {{1.0f, 3, true}, {LairClosingSteps::WaitsForTheNode, 2, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.giveUpSeconds);
        Platform::LogSink::Clear();
        ClosingStepsScript* script = ToTheNodeStep(true, row.giveUpSeconds);
        MapIn();
        Wait(0.5f);
        EXPECT_EQ(script->GetCurrentStep(), 2) << "looked for a while first";
        Wait(2.5f);
        EXPECT_EQ(script->GetCurrentStep(), row.stepAfterThreeSeconds);
        EXPECT_EQ(Platform::LogSink::Contains(Platform::LogLevel::Warning, warning), row.warned);
        Platform::Object::Destroy(script->GetGameObject());
        Step();
    }
}

// The node step's task and its lists go with the script: the map's switching in, its node and the
// selection the player makes next reach nothing.
TEST_F(LairClosingStepsTest, AScriptGoneWhileItsNodeStepWaitsLeavesTheMapAndTheStateAlone) {
    const int nodes = map->OnNodeSelected.Count();
    const int outStarts = state->OnSwitchingOutSubstateStart.Count();
    const int inEnds = state->OnSwitchingInSubstateFinish.Count();
    ClosingStepsScript* script = ToTheNodeStep(true, LairClosingSteps::WaitsForTheNode);
    ASSERT_EQ(script->GetCurrentStep(), 2);
    Platform::Object::Destroy(script->GetGameObject());
    Step();
    GameObject* node = GameObject::Create(ClosingStepsScript::NodeName);
    MapIn();
    Wait(1.0f);
    map->OnNodeSelected.Call(nullptr);
    EXPECT_EQ(map->OnNodeSelected.Count(), nodes);
    EXPECT_EQ(state->OnSwitchingOutSubstateStart.Count(), outStarts);
    EXPECT_EQ(state->OnSwitchingInSubstateFinish.Count(), inEnds);
    EXPECT_EQ(node->GetTransform().Parent(), nullptr) << "nothing lifted the node";
    EXPECT_TRUE(controller->IsActive) << "nothing held the map";
}

// The play step hears the play button's press once and completes with it; a script gone while the
// step waits takes its subscription off the button, and a later press reaches nothing.
TEST_F(LairClosingStepsTest, ThePlayStepCompletesAtThePressAndAScriptGoneWhileItWaitsLeavesTheButtonAlone) {
    for (const bool gone : {false, true}) {
        SCOPED_TRACE(gone ? "the script gone" : "the script there");
        const std::size_t subscriptions = play->onClick.Count();
        ClosingStepsScript* script = MakeScript(true, LairClosingSteps::WaitsForTheNode);
        Platform::ObjectRef<ClosingStepsScript> kept(script);
        To(script, 3);
        ASSERT_EQ(script->GetCurrentStep(), 3);
        EXPECT_EQ(play->onClick.Count(), subscriptions + 1) << "the step listens to the button";
        if (gone) {
            Platform::Object::Destroy(script->GetGameObject());
            Step();
            ASSERT_EQ(kept.Get(), nullptr);
            EXPECT_EQ(play->onClick.Count(), subscriptions) << "the script took its subscription with it";
            play->onClick.Raise();
            Wait(1.0f);
            continue;
        }
        play->onClick.Raise();
        EXPECT_EQ(play->onClick.Count(), subscriptions) << "heard once";
        // The step's cooldown is 0.2 s; the finished script closes 0.3 s later.
        Wait(0.25f);
        ASSERT_NE(kept.Get(), nullptr);
        EXPECT_TRUE(script->Finished()) << "the press completes the last step";
        Platform::Object::Destroy(script->GetGameObject());
        Step();
    }
}

}  // namespace
