// The world map button's step the lair tutorials share, in its three timings: the switch to the map
// completes the step as it starts, as it starts or ends, or (the step leaving the screen as it
// starts) once the map is in; a switch elsewhere keeps it; the press is heard once; and a script gone
// mid-switch leaves the state's lists.

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "tutorial/TutorialScriptFixture.h"
#include "tutorial/engine/InterfaceTutorialScript.h"
#include "tutorial/engine/WorldMapButtonWatch.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"

namespace {

using Corvane::Tutorials::InterfaceTutorialScript;
using Corvane::Tutorials::WorldMapButtonWatch;
using Corvane::UI::CVUIPanelType;
using MapCompletion = WorldMapButtonWatch::Completion;
using Platform::GameObject;

// A script whose step 1 is the map button's, the button lifted in it.
class MapButtonWatchingScript final : public InterfaceTutorialScript {
public:
    Platform::ObjectRef<Corvane::UI::CVUIState> State;
    Platform::ObjectRef<GameObject> Button;
    MapCompletion Timing = MapCompletion::AtTheSwitch;
    WorldMapButtonWatch Watch;
    int Presses = 0;
    bool MapInAtThePress = false;

    void Pressed() {
        ++Presses;
        MapInAtThePress = Watch.MapIn();
    }

protected:
    void Awake() override {
        InterfaceTutorialScript::Awake();
        Append(1, Button.Get());
    }
    void ShowStep(int index, float cooldown) override {
        InterfaceTutorialScript::ShowStep(index, cooldown);
        if (index != 1) return;
        Watch.Listen(*this, "MapButtonWatchingScript", 1, State.Get(), false, WorldMapButtonWatch::Hook(this, &MapButtonWatchingScript::Pressed), {},
                     Timing);
    }
    void OnDestroy() override {
        Watch.Stop();
        InterfaceTutorialScript::OnDestroy();
    }
    void FinishTutorial() override { StartCoroutine(RunFinishTutorial()); }
};

enum class MapSwitch { OutStarts, OutEnds, InEnds };

class WorldMapButtonWatchTest : public TestSupport::TutorialScriptFixture<> {
protected:
    void SetUp() override {
        TutorialScriptFixture::SetUp();
        GameObject* lair = GameObject::Create("Lair");
        state = lair->AddComponent<Corvane::UI::CVUIState>();
        button = GameObject::Create("WorldMapButton");
        button->GetTransform().SetParent(&lair->GetTransform());
    }
    MapButtonWatchingScript* MakeScript(MapCompletion timing) {
        return TutorialScriptFixture::MakeScript<MapButtonWatchingScript>("MapTutorial", 3, [&](MapButtonWatchingScript& script, GameObject&) {
            script.State = state;
            script.Button = button;
            script.Timing = timing;
        });
    }
    void Send(MapSwitch which, CVUIPanelType next) const {
        switch (which) {
            case MapSwitch::OutStarts: state->OnSwitchingOutSubstateStart.Call(CVUIPanelType::LairHub, next); break;
            case MapSwitch::OutEnds: state->OnSwitchingOutSubstateFinish.Call(CVUIPanelType::LairHub, next); break;
            case MapSwitch::InEnds: state->OnSwitchingInSubstateFinish.Call(CVUIPanelType::LairHub, next); break;
        }
    }
    bool Lifted(const MapButtonWatchingScript* script) const { return button->GetTransform().Parent() == &script->HighlightPanel->GetTransform(); }

    Corvane::UI::CVUIState* state = nullptr;
    GameObject* button = nullptr;
};

TEST_F(WorldMapButtonWatchTest, EachTimingCompletesTheStepOnceAtItsOwnSwitchToTheMap) {
    struct Beat {
        MapSwitch which;
        // A second after it: the script's step, the presses heard, the button still lifted.
        int step;
        int presses;
        bool lifted;
    };
    struct Row {
        const char* what;
        MapCompletion timing;
        std::vector<Beat> beats;
    };
    const Row rows[] = {
        {"at the switch", MapCompletion::AtTheSwitch,
         {{MapSwitch::OutEnds, 1, 0, true}, {MapSwitch::InEnds, 1, 0, true}, {MapSwitch::OutStarts, 2, 1, false}, {MapSwitch::OutStarts, 2, 1, false}}},
        {"at the switch or its end", MapCompletion::AtTheSwitchOrItsEnd,
         {{MapSwitch::InEnds, 1, 0, true}, {MapSwitch::OutEnds, 2, 1, false}, {MapSwitch::OutStarts, 2, 1, false}, {MapSwitch::OutEnds, 2, 1, false}}},
        {"once the map is in", MapCompletion::OnceTheMapIsIn,
         {{MapSwitch::OutEnds, 1, 0, true}, {MapSwitch::OutStarts, 1, 0, false}, {MapSwitch::InEnds, 2, 1, false}, {MapSwitch::InEnds, 2, 1, false}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        MapButtonWatchingScript* script = MakeScript(row.timing);
        To(script, 1);
        ASSERT_EQ(script->GetCurrentStep(), 1);
        ASSERT_TRUE(Lifted(script));
        for (MapSwitch elsewhere : {MapSwitch::OutStarts, MapSwitch::OutEnds, MapSwitch::InEnds}) Send(elsewhere, CVUIPanelType::LairCraft);
        Wait(1.0f);
        EXPECT_EQ(script->GetCurrentStep(), 1) << "a switch elsewhere keeps the step";
        EXPECT_TRUE(Lifted(script)) << "a switch elsewhere keeps the step on the screen";
        for (std::size_t i = 0; i < row.beats.size(); ++i) {
            const Beat& beat = row.beats[i];
            Send(beat.which, CVUIPanelType::LairWorldMap);
            Wait(1.0f);
            EXPECT_EQ(script->GetCurrentStep(), beat.step) << "beat " << i;
            EXPECT_EQ(Lifted(script), beat.lifted) << "beat " << i;
            EXPECT_EQ(script->Presses, beat.presses) << "beat " << i;
        }
        Platform::Object::Destroy(script->GetGameObject());
        Step();
    }
}

// Where the step waits for the map, the map counts as in when the step completes, so the next step
// (the map's node) finds it in.
TEST_F(WorldMapButtonWatchTest, WaitingForTheMapTheStepCompletesWithTheMapAlreadyIn) {
    MapButtonWatchingScript* script = MakeScript(MapCompletion::OnceTheMapIsIn);
    To(script, 1);
    Send(MapSwitch::OutStarts, CVUIPanelType::LairWorldMap);
    EXPECT_FALSE(script->Watch.MapIn());
    Send(MapSwitch::InEnds, CVUIPanelType::LairWorldMap);
    EXPECT_EQ(script->Presses, 1);
    EXPECT_TRUE(script->MapInAtThePress);
}

// A script gone while the switch to the map is under way (the step already off the screen where it
// waits for the map) has left every list of the state: the rest of the switch reaches nothing.
TEST_F(WorldMapButtonWatchTest, AScriptGoneMidSwitchLeavesTheStatesLists) {
    const int outStarts = state->OnSwitchingOutSubstateStart.Count();
    const int outEnds = state->OnSwitchingOutSubstateFinish.Count();
    const int inEnds = state->OnSwitchingInSubstateFinish.Count();
    for (MapCompletion timing : {MapCompletion::AtTheSwitch, MapCompletion::AtTheSwitchOrItsEnd, MapCompletion::OnceTheMapIsIn}) {
        SCOPED_TRACE(static_cast<int>(timing));
        MapButtonWatchingScript* script = MakeScript(timing);
        To(script, 1);
        ASSERT_GT(state->OnSwitchingOutSubstateStart.Count(), outStarts);
        if (timing == MapCompletion::OnceTheMapIsIn) Send(MapSwitch::OutStarts, CVUIPanelType::LairWorldMap);
        Platform::Object::Destroy(script->GetGameObject());
        Step();
        EXPECT_EQ(state->OnSwitchingOutSubstateStart.Count(), outStarts);
        EXPECT_EQ(state->OnSwitchingOutSubstateFinish.Count(), outEnds);
        EXPECT_EQ(state->OnSwitchingInSubstateFinish.Count(), inEnds);
        for (MapSwitch rest : {MapSwitch::OutStarts, MapSwitch::OutEnds, MapSwitch::InEnds}) Send(rest, CVUIPanelType::LairWorldMap);
        Step();
    }
}

// The state gone while the step listens: the script's going afterwards touches no list.
TEST_F(WorldMapButtonWatchTest, AStateGoneBeforeTheScriptLeavesTheScriptNothingToLeave) {
    MapButtonWatchingScript* script = MakeScript(MapCompletion::AtTheSwitchOrItsEnd);
    To(script, 1);
    Platform::Object::Destroy(state->GetGameObject());
    Step();
    Platform::Object::Destroy(script->GetGameObject());
    Step();
    EXPECT_EQ(Platform::Object::FindObjectOfType<MapButtonWatchingScript>(), nullptr);
}

}  // namespace
