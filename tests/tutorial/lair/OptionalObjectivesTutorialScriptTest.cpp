// The optional objectives tutorial over a lair of plain objects: what its creation lifts, the map
// step as the lair's switches tell it, the node found once the map has switched in, any node's
// selection choosing the campaign's eighth level, the objectives drawn over the dim and given their
// depth back, the finish, and a script that goes while its lists or its request still run.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "net/service/PlayerService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Panel.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "screens/lair/NavigationBarButton.h"
#include "screens/lair/items/ILevelSelection.h"
#include "screens/map/worldmap/MapPanel.h"
#include "screens/map/worldmap/Node.h"
#include "support/ServicePipelineFixture.h"
#include "tutorial/RecordingLevelSelection.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/lair/OptionalObjectivesTutorialReferences.h"
#include "tutorial/lair/OptionalObjectivesTutorialScript.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"

namespace {

using Assets::Scripts::Service::PlayerService;
using Corvane::Players::PlayerHandler;
using Corvane::Tutorials::InterfaceTutorialScriptItem;
using Corvane::Tutorials::OptionalObjectivesTutorialReferences;
using Corvane::Tutorials::TutorialManager;
using Corvane::UI::CVUIPanelType;
using Platform::GameObject;
using ObjectivesScript = Corvane::Tutorials::OptionalObjectivesTutorialScript;

// Plays a six-step tutorial on a scene built by hand, with the lair's state, the map and the
// objectives panel standing in for the real screens. A test makes the script, moves it with To,
// and plays the player's part by firing Switch, SwitchedIn or OnNodeSelected itself. The results
// show in the script's step, the callback lists' counts, the panel's depth, the recorded level
// choice and the requests on the transport. The scene's holder must be in place before the script
// is made, while the chapel's node is left out until a test adds it. Several static pointers lead
// to the fixture's own members, so they are set in SetUp and cleared in TearDown.
GameObject* ObjectivesChild(GameObject* parent, const char* name) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform().SetParent(&parent->GetTransform());
    return object;
}

// Keeps raw pointers to components that belong to their game objects. A test that destroys such an
// object must not use its pointer afterwards.
class OptionalObjectivesTutorialScriptTest : public TestSupport::ServicePipelineFixture {
protected:
    void SetUp() override {
        ServicePipelineFixture::SetUp();
        // The manager and the level selection are members of the fixture, so these static pointers
        // hold just as long as the test object does.
        TutorialManager::Current = &manager;
        Corvane::Lair::Items::ILevelSelection::Current = &selection;
        handler = GameObject::Create("PlayerHandler")->AddComponent<PlayerHandler>();
        handler->Player->Id = "me";
        PlayerHandler::SetInstance(handler);
        GameObject* lair = GameObject::Create("Lair");
        state = lair->AddComponent<Corvane::UI::CVUIState>();
        GameObject* mapButton = ObjectivesChild(lair, "WorldMapButton");
        mapButton->AddComponent<Corvane::Lair::NavigationBarButton>()->ParentState = state;
        GameObject* infos = ObjectivesChild(lair, "WorldMapInfosPanel");
        panel = infos->AddComponent<Platform::UI::Panel>();
        panel->Depth = 40;
        // Differs from the depth on purpose of the checks: after the objectives step the queue
        // comes back as 40 and not 3040, which the tests can tell apart.
        panel->StartingRenderQueue = 3040;
        holder = GameObject::Create("OptionalObjectivesTutorialReferences")->AddComponent<OptionalObjectivesTutorialReferences>();
        holder->MapButton = mapButton;
        holder->QuestDescriptionHolder = ObjectivesChild(infos, "DescriptionTable");
        holder->QuestDescriptionPanel = panel;
        holder->PlayButton = ObjectivesChild(lair, "PlayButton");
        // The map panel is there from the start but has no node yet, so a script can reach the
        // node step and still have something to wait for.
        map = GameObject::Create("LairWorldMap")->AddComponent<Corvane::GUI::WorldMap::MapPanel>();
    }
    void TearDown() override {
        // The manager is released while Current still points to it; the pointers into this fixture
        // are cleared next, before the base tears down the rest.
        manager.Release();
        TutorialManager::Current = nullptr;
        Corvane::Lair::Items::ILevelSelection::Current = nullptr;
        PlayerHandler::SetInstance(nullptr);
        ServicePipelineFixture::TearDown();
    }

    // The shipped template's order: greeting, map, node, objectives, a second reading step, play.
    ObjectivesScript* MakeScript() {
        GameObject* root = GameObject::Create("OptionalObjectivesTutorial");
        GameObject* highlight = ObjectivesChild(root, "Highlight");
        // The object stays inactive while the script gets its items and highlight, so that they
        // are in place when activation starts it. Activating earlier would leave the script no
        // items to attach the lifted objects to.
        root->SetActive(false);
        auto* script = root->AddComponent<ObjectivesScript>();
        // Six items give steps 0 to 5, so the play step's index below is the last one.
        script->Items = std::vector<InterfaceTutorialScriptItem>(6);
        script->HighlightPanel = highlight;
        script->PlayButtonTutorialStepIndex = 5;
        root->SetActive(true);
        return script;
    }
    // Turns seconds into whole frames, rounded up so that the time asked for has passed. At 60
    // frames a second, 0.51 s is 30.6 frames and runs 31.
    static void Wait(float seconds) { TestSupport::EngineFixture::Step(Platform::Mathf::CeilToInt(seconds / DefaultDt)); }
    // Starts the tutorial if it has not begun, then advances a step at a time. From the start,
    // To(script, 3) runs it to step 0 and calls NextStep three times. It does not go back, and the
    // loop ends only if the steps really advance, so the target must be one the script can reach.
    static void To(ObjectivesScript* script, int step) {
        if (script->GetCurrentStep() < 0) {
            script->RunTutorial();
            Wait(script->InitialTutorialDelay + 1.0f);
        }
        while (script->GetCurrentStep() < step) {
            script->NextStep(0.2f);
            Wait(1.0f);
        }
    }
    // Announces that the hub is being left for the given panel. The map step completes on this
    // event, not on the arrival that SwitchedIn announces.
    void Switch(CVUIPanelType to) { state->OnSwitchingOutSubstateStart.Call(CVUIPanelType::LairHub, to); }
    void SwitchedIn(CVUIPanelType to) { state->OnSwitchingInSubstateFinish.Call(CVUIPanelType::LairHub, to); }
    // The node the map makes as it opens.
    Corvane::GUI::WorldMap::Node* MakeTheNode() {
        // Its name is all that sets this node apart from the other one a test makes, so the name
        // has to stay as it is.
        return GameObject::Create("Map-Node-CursedChapel")->AddComponent<Corvane::GUI::WorldMap::Node>();
    }
    // The map step passed by the world map's switch, and the map switched in.
    void OnToTheNodeStep(ObjectivesScript* script) {
        To(script, 1);
        Wait(0.5f);
        // Both events come in the order of a real switch, leaving first and arrival second. The
        // wait after them lets the node step begin.
        Switch(CVUIPanelType::LairWorldMap);
        SwitchedIn(CVUIPanelType::LairWorldMap);
        Wait(1.0f);
    }

    TutorialManager manager;
    TestSupport::RecordingLevelSelection selection;
    PlayerHandler* handler = nullptr;
    Corvane::UI::CVUIState* state = nullptr;
    Platform::UI::Panel* panel = nullptr;
    OptionalObjectivesTutorialReferences* holder = nullptr;
    Corvane::GUI::WorldMap::MapPanel* map = nullptr;
};

TEST_F(OptionalObjectivesTutorialScriptTest, TheCreationLiftsTheMapButtonTheObjectivesAndPlay) {
    ObjectivesScript* script = MakeScript();
    ASSERT_EQ(script->References(), holder);
    const struct {
        int step;
        const char* lifted;
    } cases[] = {{1, "WorldMapButton"}, {3, "DescriptionTable"}, {5, "PlayButton"}};
    for (const auto& c : cases) {
        // Items are indexed by step, so a lifted object found here also proves which step it was
        // attached to.
        const auto& lifted = script->Items[static_cast<std::size_t>(c.step)].ObjectsToReparent;
        ASSERT_EQ(lifted.size(), 1u) << "step " << c.step;
        EXPECT_EQ(lifted[0]->Name(), c.lifted) << "step " << c.step;
    }
    EXPECT_TRUE(script->Items[2].ObjectsToReparent.empty()) << "the node comes with the map";
}

TEST_F(OptionalObjectivesTutorialScriptTest, WithoutItsHolderTheTutorialEndsAtItsFirstStepUnrecorded) {
    Platform::Object::Destroy(holder->GetGameObject());
    // Lets the destruction take effect before the script is made; otherwise it could still find
    // the holder.
    Step();
    ObjectivesScript* script = MakeScript();
    EXPECT_EQ(script->References(), nullptr);
    // The script is expected to destroy itself, so a plain pointer would dangle. This reference
    // reads as null once its object is gone.
    Platform::ObjectRef<ObjectivesScript> kept(script);
    script->RunTutorial();
    Wait(script->InitialTutorialDelay + 1.0f);
    EXPECT_EQ(kept.Get(), nullptr);
    EXPECT_FALSE(handler->Player->FinishedOptionalObjectivesTutorial);
    // No finish request was sent, so the player's record stays untouched on the service side as
    // well as in the flag above.
    EXPECT_TRUE(transport->Sent().empty());
}

TEST_F(OptionalObjectivesTutorialScriptTest, OnlyTheWorldMapsSwitchPassesTheMapStep) {
    ObjectivesScript* script = MakeScript();
    To(script, 1);
    Wait(0.5f);
    // Another destination must neither advance the step nor take the handler off the list, since
    // the map switch below has to be heard by it.
    Switch(CVUIPanelType::LairBoss);
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 1) << "a switch elsewhere keeps the step listening";
    Switch(CVUIPanelType::LairWorldMap);
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 2);
}

TEST_F(OptionalObjectivesTutorialScriptTest, TheNodeIsFoundOnceTheMapMakesItAndAnyNodeChoosesTheEighthLevel) {
    ObjectivesScript* script = MakeScript();
    OnToTheNodeStep(script);
    ASSERT_EQ(script->GetCurrentStep(), 2);
    EXPECT_EQ(script->CursedChapel(), nullptr) << "looked for every frame until the map makes it";
    // The selection is listened to once the node has been found, not from the start of the step.
    EXPECT_EQ(map->OnNodeSelected.Count(), 0);
    Corvane::GUI::WorldMap::Node* node = MakeTheNode();
    // A few frames are enough, because the search runs again on each frame.
    Wait(0.1f);
    EXPECT_EQ(script->CursedChapel(), node);
    ASSERT_EQ(map->OnNodeSelected.Count(), 1);
    auto* another = GameObject::Create("Map-Node-HowlingWoods")->AddComponent<Corvane::GUI::WorldMap::Node>();
    // Passes a different node from the one the script found, to show that the handler does not
    // compare them.
    map->OnNodeSelected.Call(another);
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 3);
    EXPECT_EQ(selection.Chosen, std::optional<int>(1108)) << "the campaign's eighth level, whichever node";
    // The handler leaves the list as it is called, so a second selection cannot advance the
    // tutorial again or choose a level twice.
    EXPECT_EQ(map->OnNodeSelected.Count(), 0);
}

// The state and the map hear the script's own handlers: the map step's pair, then, once the node is
// found, the node's selection.
TEST_F(OptionalObjectivesTutorialScriptTest, TheMapAndNodeStepsPutTheScriptsOwnHandlersOnTheStateAndTheMap) {
    using SwitchHandler = Corvane::Gameplay::Callbacks::Action<CVUIPanelType, CVUIPanelType>;
    using Selection = Corvane::Gameplay::Callbacks::Action<Corvane::GUI::WorldMap::Node*>;
    ObjectivesScript* script = MakeScript();
    To(script, 1);
    // A handler built afresh from the same object and method counts as equal to the registered
    // one, which lets IsRegisterd look for it without access to the script's own copy.
    const SwitchHandler pressed(script, &ObjectivesScript::MapButtonPressed);
    const SwitchHandler mapIn(script, &ObjectivesScript::MapPanelInitialized);
    EXPECT_TRUE(state->OnSwitchingOutSubstateStart.IsRegisterd(pressed));
    EXPECT_TRUE(state->OnSwitchingInSubstateFinish.IsRegisterd(mapIn));
    Switch(CVUIPanelType::LairWorldMap);
    SwitchedIn(CVUIPanelType::LairWorldMap);
    // Each of the pair has left its list right after its event, with no frame run in between.
    EXPECT_FALSE(state->OnSwitchingOutSubstateStart.IsRegisterd(pressed));
    EXPECT_FALSE(state->OnSwitchingInSubstateFinish.IsRegisterd(mapIn));
    MakeTheNode();
    Wait(1.0f);
    ASSERT_EQ(script->GetCurrentStep(), 2);
    const Selection selected(script, &ObjectivesScript::CursedChapelSelected);
    EXPECT_TRUE(map->OnNodeSelected.IsRegisterd(selected));
    // A null node is accepted: the step moves on and the level is chosen without the node being
    // read.
    map->OnNodeSelected.Call(nullptr);
    EXPECT_FALSE(map->OnNodeSelected.IsRegisterd(selected));
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 3);
    EXPECT_EQ(selection.Chosen, std::optional<int>(1108));
}

TEST_F(OptionalObjectivesTutorialScriptTest, TheObjectivesDrawOverTheDimUntilThePlayStepAndGetTheirDepthBack) {
    ObjectivesScript* script = MakeScript();
    To(script, 3);
    // Depth and render queue are raised together, so the panel's drawing order matches in both.
    EXPECT_EQ(panel->Depth, 9200);
    EXPECT_EQ(panel->StartingRenderQueue, 9200);
    // Passes through the second reading step on the way, so this checks the state at the play step
    // and not the exact moment of the change.
    To(script, 5);
    EXPECT_EQ(panel->Depth, 40);
    EXPECT_EQ(panel->StartingRenderQueue, 40) << "both take the depth the panel had";
}

TEST_F(OptionalObjectivesTutorialScriptTest, AScriptGoneWhileTheObjectivesAreLiftedGivesTheirDepthBack) {
    ObjectivesScript* script = MakeScript();
    To(script, 3);
    ASSERT_EQ(panel->Depth, 9200);
    // The script goes without leaving its step, so the depth has to be given back by its
    // destruction and not by the next step.
    Platform::Object::Destroy(script->GetGameObject());
    Step();
    EXPECT_EQ(panel->Depth, 40);
}

TEST_F(OptionalObjectivesTutorialScriptTest, TheFinishRecordsTheTutorialBeforeItPlays) {
    ObjectivesScript* script = MakeScript();
    To(script, 5);
    Wait(1.0f);
    // The answer is queued before the button is pressed, so the request finds it waiting.
    transport->Enqueue(Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{}), 30));
    script->PlayButtonPressed();
    Step();
    // Exactly one request in the whole run also shows that the steps before the finish sent
    // nothing.
    ASSERT_EQ(transport->Sent().size(), 1u);
    EXPECT_NE(transport->Sent()[0]->Data().Url.find("api/player/finish_optional_objectives_tutorial"), std::string::npos);
    // The request is out but unanswered after one frame. The flag follows the service's answer, so
    // a press alone does not mark the tutorial as finished.
    EXPECT_FALSE(handler->Player->FinishedOptionalObjectivesTutorial) << "not before the answer";
    Wait(1.0f);
    EXPECT_TRUE(handler->Player->FinishedOptionalObjectivesTutorial);
}

TEST_F(OptionalObjectivesTutorialScriptTest, AScriptGoneLeavesTheListsItWasOn) {
    ObjectivesScript* script = MakeScript();
    OnToTheNodeStep(script);
    MakeTheNode();
    Wait(0.1f);
    // Confirms that the script is on the list first; without this the zero counts below would
    // prove nothing.
    ASSERT_EQ(map->OnNodeSelected.Count(), 1);
    Platform::Object::Destroy(script->GetGameObject());
    Step();
    EXPECT_EQ(map->OnNodeSelected.Count(), 0);
    // The map step's pair had already left during the switch, so these two counts show that
    // nothing was put back. The node's handler is the one removed by the destruction.
    EXPECT_EQ(state->OnSwitchingOutSubstateStart.Count(), 0);
    EXPECT_EQ(state->OnSwitchingInSubstateFinish.Count(), 0);
    // Fires the lists once more, so a handler that had stayed would run on the destroyed script.
    map->OnNodeSelected.Call(nullptr);
    Switch(CVUIPanelType::LairWorldMap);
}

TEST_F(OptionalObjectivesTutorialScriptTest, AScriptGoneWhileItLooksForTheNodeLeavesNoTask) {
    ObjectivesScript* script = MakeScript();
    OnToTheNodeStep(script);
    // Destroyed while the node is still missing, which is the moment the search is running.
    Platform::Object::Destroy(script->GetGameObject());
    Step();
    // The node appears after the script is gone. A search that outlived it would find the node
    // within the next half second and join the map's list.
    MakeTheNode();
    Wait(0.5f);
    EXPECT_EQ(map->OnNodeSelected.Count(), 0);
}

}  // namespace
