// The quests tutorial over the lair's quest screens: each screen button's step leaves the screen as
// its switch starts and moves on once its screen has switched in (a switch elsewhere keeps it), the
// collect animation's step waits for the interface's transitions to be free, the back step moves on
// at whichever state finishes entering, and its finish records the tutorial with the answer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "items/bosses/BossInformation.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "screens/lair/NavigationBarButton.h"
#include "screens/map/worldmap/MapPanel.h"
#include "support/ServicePipelineFixture.h"
#include "tutorial/TutorialScriptFixture.h"
#include "tutorial/lair/PlayTutorialReferences.h"
#include "tutorial/lair/QuestsTutorialReferences.h"
#include "tutorial/lair/QuestsTutorialScript.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using Corvane::Players::PlayerHandler;
using Corvane::Tutorials::QuestsTutorialReferences;
using Corvane::Tutorials::QuestsTutorialScript;
using Corvane::UI::CVUIPanelType;
using Platform::GameObject;

// The fixture builds only what the script looks up: a player with one boss, a state machine, a
// lair state and a quests state below it, and the references to the buttons. No screen really
// switches here. A test moves the script to a step with To, raises a state's or the machine's
// events by hand, and lets time pass with Wait before it reads the step again. The scene has to
// stand before MakeScript runs, because the script takes its references as it is created.
class QuestsTutorialScriptTest : public TestSupport::TutorialScriptFixture<TestSupport::ServicePipelineFixture> {
protected:
    void SetUp() override {
        TutorialScriptFixture::SetUp();
        handler = GameObject::Create("PlayerHandler")->AddComponent<PlayerHandler>();
        handler->Player->Id = "me";
        auto boss = std::make_shared<Corvane::Units::Items::BossInformation>();
        // The same shared boss is put in the player's list and made the current one, so the two
        // agree.
        boss->Id = 42;
        handler->Player->Bosses.push_back(boss);
        handler->Player->SetCurrentBoss(boss);
        PlayerHandler::SetInstance(handler);
        machine = GameObject::Create("StateMachine")->AddComponent<Corvane::UI::CVUIStateMachine>();
        // The machine is set as the instance here, so a test can lock its transitions or raise its
        // state events and the script will notice.
        Corvane::UI::CVUIStateMachine::SetInstance(machine);
        GameObject* lair = GameObject::Create("Lair");
        lairState = lair->AddComponent<Corvane::UI::CVUIState>();
        GameObject* quests = GameObject::Create("LairQuests");
        // The quests' state sits below the lair's but has its own event lists. A switch raised on
        // one is not raised on the other, so each button must be tied to the right state.
        quests->GetTransform().SetParent(&lair->GetTransform());
        questsState = quests->AddComponent<Corvane::UI::CVUIState>();
        references = GameObject::Create("QuestsTutorialReferences")->AddComponent<QuestsTutorialReferences>();
        // These two buttons reach the script through its references. The quests button answers to
        // the lair's state, the daily rewards button to the quests' own.
        references->QuestsButton = Button("QuestsButton", lair, lairState);
        references->DailyRewardsButton = Button("DailyRewardsButton", quests, questsState);
        // The achievements' button is the game's own: looked up by its name.
        Button("AchievementsButton", lair, lairState);
    }
    // Both instances are cleared before the base takes the scene down, so neither is left pointing
    // at an object of a finished test.
    void TearDown() override {
        PlayerHandler::SetInstance(nullptr);
        Corvane::UI::CVUIStateMachine::SetInstance(nullptr);
        TutorialScriptFixture::TearDown();
    }
    // Makes a named button under its screen and ties it to the state whose switches its step
    // should hear. It gets a NavigationBarButton but no UIButtonEnhanced, so a step on such a
    // button can move on only through the state's events, not through a click.
    static GameObject* Button(const char* name, GameObject* parent, Corvane::UI::CVUIState* switches) {
        GameObject* button = GameObject::Create(name);
        button->GetTransform().SetParent(&parent->GetTransform());
        button->AddComponent<Corvane::Lair::NavigationBarButton>()->ParentState = switches;
        return button;
    }
    // The shipped template's indexes.
    QuestsTutorialScript* MakeScript() {
        // Eighteen steps make 17 the last index, which is why NextStep from 17 finishes the script
        // in the tests below. The later steps have no index set here; the tests reach back, map,
        // node and play at 14, 15, 16 and 17.
        return TutorialScriptFixture::MakeScript<QuestsTutorialScript>("QuestsTutorial", 18, [](QuestsTutorialScript& script, GameObject& root) {
            // The arrow starts inactive, so a test that finds it active knows that a step switched
            // it on.
            script.GenericArrowTransform = InactiveChild(root, "GenericArrow");
            script.QuestsButtonTutorialStep = 1;
            script.DailyRewardsButtonTutorialStep = 3;
            script.DailyRewardsSelectTutorialStep = 5;
            script.DailyRewardsCollectButtonTutorialStep = 6;
            script.DailyRewardsCollectAnimationTutorialStep = 7;
            script.AchievementsButtonTutorialStep = 9;
        });
    }

    // These pointers are borrowed: the components live and go with their game objects. After a
    // test destroys one of those objects, as the missing references test does, it must not use the
    // pointer again.
    PlayerHandler* handler = nullptr;
    Corvane::UI::CVUIStateMachine* machine = nullptr;
    Corvane::UI::CVUIState* lairState = nullptr;
    Corvane::UI::CVUIState* questsState = nullptr;
    QuestsTutorialReferences* references = nullptr;
};

// One script is carried through all the rows, so they stand in step order: 1 moves on to 2, To
// brings it to 3, and so on up to 9 and 10. Each row raises a switch to a wrong screen first, then
// the two halves of the right one.
TEST_F(QuestsTutorialScriptTest, EachScreenButtonsStepHidesAsItsSwitchStartsAndMovesOnOnceItsScreenIsIn) {
    struct Row {
        int step;
        const char* button;
        Corvane::UI::CVUIState* state;
        CVUIPanelType screen;
    };
    QuestsTutorialScript* script = MakeScript();
    // The daily rewards row uses the quests' state while the other two share the lair's, matching
    // the ParentState given to each button in SetUp.
    const Row rows[] = {{1, "QuestsButton", lairState, CVUIPanelType::LairQuests},
                        {3, "DailyRewardsButton", questsState, CVUIPanelType::LairQuestsDailyRewards},
                        {9, "AchievementsButton", lairState, CVUIPanelType::LairQuestsAchievements}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        To(script, row.step);
        ASSERT_EQ(script->GetCurrentStep(), row.step);
        // While its step shows, the button hangs under the highlight panel instead of its own
        // screen. The parent is therefore the sign of whether the step still holds it.
        EXPECT_EQ(GameObject::Find(row.button)->GetTransform().Parent(), &script->HighlightPanel->GetTransform());
        // Both halves of a switch to the crafting screen are raised. The screen in the second
        // argument is what tells the step whether the switch is its own; the first stays None
        // throughout.
        row.state->OnSwitchingOutSubstateStart.Call(CVUIPanelType::None, CVUIPanelType::LairCraft);
        row.state->OnSwitchingInSubstateFinish.Call(CVUIPanelType::None, CVUIPanelType::LairCraft);
        // A step change takes time, so reading the step at once would prove nothing. After a full
        // second an unwanted move would have shown.
        Wait(1.0f);
        EXPECT_EQ(script->GetCurrentStep(), row.step) << "a switch elsewhere keeps the step";
        // Only the start of the right switch is raised. It gives the button back at once, but the
        // step number has to stay until the finish is raised below.
        row.state->OnSwitchingOutSubstateStart.Call(CVUIPanelType::None, row.screen);
        EXPECT_NE(GameObject::Find(row.button)->GetTransform().Parent(), &script->HighlightPanel->GetTransform()) << "the step leaves at the start";
        Wait(1.0f);
        EXPECT_EQ(script->GetCurrentStep(), row.step) << "the step changes only once the screen is in";
        row.state->OnSwitchingInSubstateFinish.Call(CVUIPanelType::None, row.screen);
        Wait(1.0f);
        EXPECT_EQ(script->GetCurrentStep(), row.step + 1);
    }
}

// Each screen button's step hears the switches of its state through the script's own pair of
// handlers, registered as the step shows and gone once its screen is in.
TEST_F(QuestsTutorialScriptTest, EachScreenButtonsStepPutsItsOwnPairOfHandlersOnItsStateUntilItsScreenIsIn) {
    using SwitchHandler = Corvane::Gameplay::Callbacks::Action<CVUIPanelType, CVUIPanelType>;
    using Handler = void (QuestsTutorialScript::*)(CVUIPanelType, CVUIPanelType);
    // The handler in pressed is expected on the list for a switch's start, the one in opened on
    // the list for its finish. Both are member pointers, so a row can name the exact method its
    // step should register.
    struct Row {
        int step;
        Corvane::UI::CVUIState* state;
        CVUIPanelType screen;
        Handler pressed;
        Handler opened;
    };
    QuestsTutorialScript* script = MakeScript();
    const Row rows[] = {
        {1, lairState, CVUIPanelType::LairQuests, &QuestsTutorialScript::QuestsButtonPressed, &QuestsTutorialScript::QuestsInterfaceOpened},
        {3, questsState, CVUIPanelType::LairQuestsDailyRewards, &QuestsTutorialScript::DailyRewardsButtonPressed,
         &QuestsTutorialScript::DailyRewardsInterfaceOpened},
        {9, lairState, CVUIPanelType::LairQuestsAchievements, &QuestsTutorialScript::AchievementsButtonPressed,
         &QuestsTutorialScript::AchievementsInterfaceOpened},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.step);
        To(script, row.step);
        ASSERT_EQ(script->GetCurrentStep(), row.step);
        // The action is built anew for the question, so the match rests on the same script and the
        // same method, not on the same action object. Another step's method on the list would not
        // pass.
        EXPECT_TRUE(row.state->OnSwitchingOutSubstateStart.IsRegisterd(SwitchHandler(script, row.pressed)));
        EXPECT_TRUE(row.state->OnSwitchingInSubstateFinish.IsRegisterd(SwitchHandler(script, row.opened)));
        // Steps 1 and 9 share the lair's state. If step 1 left its handler behind, the count at
        // step 9 would be 2 instead of 1.
        EXPECT_EQ(row.state->OnSwitchingOutSubstateStart.Count(), 1) << "no other step's handler is heard";
        // The two handlers go one after the other: the start removes the pressed one and leaves
        // the opened one, which is still needed to hear that the screen is in.
        row.state->OnSwitchingOutSubstateStart.Call(CVUIPanelType::None, row.screen);
        EXPECT_FALSE(row.state->OnSwitchingOutSubstateStart.IsRegisterd(SwitchHandler(script, row.pressed))) << "the press takes itself off";
        EXPECT_TRUE(row.state->OnSwitchingInSubstateFinish.IsRegisterd(SwitchHandler(script, row.opened)));
        row.state->OnSwitchingInSubstateFinish.Call(CVUIPanelType::None, row.screen);
        EXPECT_FALSE(row.state->OnSwitchingInSubstateFinish.IsRegisterd(SwitchHandler(script, row.opened)));
        Wait(1.0f);
        EXPECT_EQ(script->GetCurrentStep(), row.step + 1);
    }
}

// The lair's world map button switches by its own action and holds no inner button to click: the
// map's switch moves the step on, and the step says nothing of a button it cannot hear.
TEST_F(QuestsTutorialScriptTest, TheWorldMapButtonsStepMovesOnAtTheMapsSwitchWithoutAnInnerButton) {
    // The references and the map button are made before the script, which looks for them as it is
    // created or as its steps show.
    auto* play = GameObject::Create("PlayTutorialReferences")->AddComponent<Corvane::Tutorials::PlayTutorialReferences>();
    play->MapButton = Button("WorldMapButton", GameObject::Find("Lair"), lairState);
    QuestsTutorialScript* script = MakeScript();
    To(script, 15);
    ASSERT_EQ(script->GetCurrentStep(), 15);
    EXPECT_FALSE(Platform::LogSink::Contains(Platform::LogLevel::Error, "has no button to hear"));
    // These two calls stand for the whole press: the map's switch leaves the lair's current
    // screen, then the map is in. Nothing is clicked.
    lairState->OnSwitchingOutSubstateStart.Call(CVUIPanelType::None, CVUIPanelType::LairWorldMap);
    lairState->OnSwitchingInSubstateFinish.Call(CVUIPanelType::None, CVUIPanelType::LairWorldMap);
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 16);
}

// A map that never makes its node would hold the player on the node step for good: the node is
// looked for a second once the map is in, then the step passes with a warning naming it.
TEST_F(QuestsTutorialScriptTest, ANodeTheMapLacksIsLookedForASecondThenItsStepIsPassedWithAWarning) {
    auto* play = GameObject::Create("PlayTutorialReferences")->AddComponent<Corvane::Tutorials::PlayTutorialReferences>();
    play->MapButton = Button("WorldMapButton", GameObject::Find("Lair"), lairState);
    // The map itself exists but no object named Map-Node-DeadMines does, so the node is the one
    // thing the step cannot find.
    GameObject::Create("LairWorldMap")->AddComponent<Corvane::GUI::WorldMap::MapPanel>();
    QuestsTutorialScript* script = MakeScript();
    To(script, 15);
    lairState->OnSwitchingOutSubstateStart.Call(CVUIPanelType::None, CVUIPanelType::LairWorldMap);
    lairState->OnSwitchingInSubstateFinish.Call(CVUIPanelType::None, CVUIPanelType::LairWorldMap);
    // The times add up around the one second search: at 0.5 s step 16 is showing, at 0.9 s it is
    // still looking, and at 1.9 s it has given up and moved to 17. Changing one wait shifts the
    // checks after it.
    Wait(0.5f);
    ASSERT_EQ(script->GetCurrentStep(), 16);
    Wait(0.4f);
    EXPECT_EQ(script->GetCurrentStep(), 16) << "looked for a while first";
    // The warning belongs to giving up, so it must not be there while the search is still running.
    EXPECT_FALSE(Platform::LogSink::Contains(Platform::LogLevel::Warning, "Map-Node-DeadMines"));
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 17);
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Warning, "Map-Node-DeadMines"));
}

TEST_F(QuestsTutorialScriptTest, TheCollectAnimationsStepWaitsForTheTransitionsToBeFree) {
    QuestsTutorialScript* script = MakeScript();
    To(script, 6);
    // The lock is set while step 6 still shows, so step 7 begins under it. Set any later, the step
    // could already have found the transitions free.
    machine->LockTransitions = true;
    To(script, 7);
    ASSERT_EQ(script->GetCurrentStep(), 7);
    // Twice as long as the second that is enough once the lock is off, so a step that ignored the
    // lock would have moved on by now.
    Wait(2.0f);
    EXPECT_EQ(script->GetCurrentStep(), 7) << "held while the transitions are locked";
    machine->LockTransitions = false;
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 8);
}

// The back step hears the next state's entry, and the map step the map's switching in, through the
// script's own handlers, each gone at its event.
TEST_F(QuestsTutorialScriptTest, TheBackAndMapStepsHearTheScriptsOwnHandlersUntilTheirEvents) {
    using StateHandler = Corvane::Gameplay::Callbacks::Action<CVUIPanelType>;
    using SwitchHandler = Corvane::Gameplay::Callbacks::Action<CVUIPanelType, CVUIPanelType>;
    auto* play = GameObject::Create("PlayTutorialReferences")->AddComponent<Corvane::Tutorials::PlayTutorialReferences>();
    play->MapButton = Button("WorldMapButton", GameObject::Find("Lair"), lairState);
    QuestsTutorialScript* script = MakeScript();
    To(script, 14);
    // The machine's event carries one state, so this handler takes one argument, unlike the two of
    // the switch handlers. The same action serves for the check before the event and the one after
    // it.
    const StateHandler back(script, &QuestsTutorialScript::BackButtonpButtonPressed);
    EXPECT_TRUE(machine->OnEnterStateEnd.IsRegisterd(back));
    // The handler has to be off the list as soon as the call returns. That is checked before the
    // wait, so it does not depend on the step change that follows.
    machine->OnEnterStateEnd.Call(CVUIPanelType::LairHub);
    EXPECT_FALSE(machine->OnEnterStateEnd.IsRegisterd(back));
    Wait(1.0f);
    ASSERT_EQ(script->GetCurrentStep(), 15);
    // It can be looked for only now: the map step registers it as it shows, after the back step
    // has moved on to 15.
    const SwitchHandler mapIn(script, &QuestsTutorialScript::MapPanelInitialized);
    EXPECT_TRUE(lairState->OnSwitchingInSubstateFinish.IsRegisterd(mapIn));
    // The start is raised before the finish, in the order of a real switch, though the handler
    // under test listens to the finish alone.
    lairState->OnSwitchingOutSubstateStart.Call(CVUIPanelType::None, CVUIPanelType::LairWorldMap);
    lairState->OnSwitchingInSubstateFinish.Call(CVUIPanelType::None, CVUIPanelType::LairWorldMap);
    EXPECT_FALSE(lairState->OnSwitchingInSubstateFinish.IsRegisterd(mapIn));
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 16);
}

// The first half enters the crafting screen instead of the hub, to show that the back step does
// not choose among states. The second half goes to the last step and follows the finish from
// request to answer.
TEST_F(QuestsTutorialScriptTest, TheBackStepMovesOnAtWhicheverStateFinishesEnteringAndTheFinishRecordsWithTheAnswer) {
    QuestsTutorialScript* script = MakeScript();
    To(script, 14);
    ASSERT_EQ(script->GetCurrentStep(), 14);
    machine->OnEnterStateEnd.Call(CVUIPanelType::LairCraft);
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 15);
    To(script, 17);
    // Step 17 is the last of eighteen, so the next step is the finish itself.
    script->NextStep(0.2f);
    ASSERT_TRUE(script->Finished());
    // A count of exactly one also shows that the steps on the way here sent nothing through this
    // transport.
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/player/finish_quests_tutorial");
    EXPECT_FALSE(handler->Player->FinishedQuestsTutorial) << "only with the answer";
    // A default ReturnPackage, serialized as the server would send it, is enough to count as
    // success. The wait after it lets the answer reach the player.
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
    Wait(0.2f);
    EXPECT_TRUE(handler->Player->FinishedQuestsTutorial);
}

TEST_F(QuestsTutorialScriptTest, WithoutItsReferencesTheScriptLogsAndLiftsNothing) {
    // The object has to be gone before the script is made, so it is destroyed at once. A plain
    // Destroy takes effect only as the engine steps on.
    Platform::Object::DestroyImmediate(references->GetGameObject());
    QuestsTutorialScript* script = MakeScript();
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error,
                                            "Quests Tutorial References were not found! They should already be on the scene!"));
    // The achievements button is still in the scene and could be found by its name, yet it is not
    // lifted either: without the references no item gets anything to reparent.
    for (const auto& item : script->Items) EXPECT_TRUE(item.ObjectsToReparent.empty());
}

// The node step's task finds the map's node and hears the map's selections through the script's own
// handler, gone at the selection; the play step's press reaches the script's own handler, which takes
// the arrow away and completes the last step.
TEST_F(QuestsTutorialScriptTest, TheNodeAndPlayStepsHearTheScriptsOwnHandlersUntilTheirEvents) {
    using NodeHandler = Corvane::Gameplay::Callbacks::Action<Corvane::GUI::WorldMap::Node*>;
    // Everything the last three steps need is set up here: a map button for step 15, a map with
    // its node for step 16 and a play button that can be clicked for step 17.
    auto* play = GameObject::Create("PlayTutorialReferences")->AddComponent<Corvane::Tutorials::PlayTutorialReferences>();
    play->MapButton = Button("WorldMapButton", GameObject::Find("Lair"), lairState);
    play->PlayButton = GameObject::Create("PlayButton");
    auto* pressed = play->PlayButton->AddComponent<Corvane::UI::UIButtonEnhanced>();
    auto* map = GameObject::Create("LairWorldMap")->AddComponent<Corvane::GUI::WorldMap::MapPanel>();
    // A plain object with the right name is enough, since the node is looked up by name and the
    // test raises the selection itself.
    GameObject::Create("Map-Node-DeadMines");
    QuestsTutorialScript* script = MakeScript();
    To(script, 15);
    lairState->OnSwitchingOutSubstateStart.Call(CVUIPanelType::None, CVUIPanelType::LairWorldMap);
    lairState->OnSwitchingInSubstateFinish.Call(CVUIPanelType::None, CVUIPanelType::LairWorldMap);
    // This wait covers both the move to step 16 and the search for the node, so the handler is
    // expected on the map right after it.
    Wait(1.0f);
    ASSERT_EQ(script->GetCurrentStep(), 16);
    const NodeHandler selected(script, &QuestsTutorialScript::LevelSelected);
    EXPECT_TRUE(map->OnNodeSelected.IsRegisterd(selected)) << "FindLevelButton found the node and listens";
    EXPECT_TRUE(script->GenericArrowTransform->ActiveSelf()) << "the arrow points at the node";
    // The step takes the map's word that something was selected and moves on even for a null node.
    map->OnNodeSelected.Call(nullptr);
    EXPECT_FALSE(map->OnNodeSelected.IsRegisterd(selected));
    Wait(1.0f);
    ASSERT_EQ(script->GetCurrentStep(), 17);
    EXPECT_TRUE(script->GenericArrowTransform->ActiveSelf()) << "the arrow points at the play button";
    // The click reaches the script's handler directly, so the arrow is gone as soon as Raise
    // returns. The finish comes with the wait after it.
    pressed->onClick.Raise();
    EXPECT_FALSE(script->GenericArrowTransform->ActiveSelf());
    Wait(1.0f);
    EXPECT_TRUE(script->Finished()) << "the press completes the last step";
}

// A script gone while a step waits on a state's switches or the machine's next state takes its
// handlers off with it: the events that come later reach nothing.
TEST_F(QuestsTutorialScriptTest, AScriptGoneWhileAStepWaitsLeavesTheStatesAndTheMachineWithoutItsHandlers) {
    // The handlers on each list that can hear the script: the lair's and the quests' switches, the
    // machine's entries.
    const auto listeners = [&] {
        // The order of the five counts is what Row::added refers to: lair start, lair finish,
        // quests start, quests finish, machine entry. Changing it here means changing each row.
        return std::vector<int>{lairState->OnSwitchingOutSubstateStart.Count(), lairState->OnSwitchingInSubstateFinish.Count(),
                                questsState->OnSwitchingOutSubstateStart.Count(), questsState->OnSwitchingInSubstateFinish.Count(),
                                machine->OnEnterStateEnd.Count()};
    };
    struct Row {
        int step;
        std::vector<int> added;  // what the step adds to each list it waits on
        CVUIPanelType screen;
    };
    // Step 1 waits on the lair's two lists, step 3 on the quests' two and step 14 on the machine's
    // single one, so the ones move from left to right along the five places.
    const Row rows[] = {{1, {1, 1, 0, 0, 0}, CVUIPanelType::LairQuests},
                        {3, {0, 0, 1, 1, 0}, CVUIPanelType::LairQuestsDailyRewards},
                        {14, {0, 0, 0, 0, 1}, CVUIPanelType::LairHub}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.step);
        // Counted before the script exists, so that whatever others have registered cancels out
        // and only the script's share is measured.
        const std::vector<int> before = listeners();
        QuestsTutorialScript* script = MakeScript();
        // The reference turns null once its object is gone, which the bare pointer could not show.
        Platform::ObjectRef<QuestsTutorialScript> kept(script);
        To(script, row.step);
        ASSERT_EQ(script->GetCurrentStep(), row.step);
        const std::vector<int> waiting = listeners();
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            // Only the lists the step waits on are compared here. The check after the script has
            // gone covers all five, so a handler left on any other list would still be caught.
            if (row.added[i] > 0) {
                EXPECT_EQ(waiting[i], before[i] + row.added[i]) << "the step listens where it waits, list " << i;
            }
        }
        // Destroy only marks the object. The Step after it carries the destruction out, and the
        // script's own clean-up with it.
        Platform::Object::Destroy(script->GetGameObject());
        Step();
        ASSERT_EQ(kept.Get(), nullptr);
        EXPECT_EQ(listeners(), before) << "the script took its handlers with it";
        // The events are raised on both states, not just the one the step waited on. No
        // expectation follows: the calls must simply pass without touching the script that is
        // gone.
        for (Corvane::UI::CVUIState* state : {lairState, questsState}) {
            state->OnSwitchingOutSubstateStart.Call(CVUIPanelType::None, row.screen);
            state->OnSwitchingInSubstateFinish.Call(CVUIPanelType::None, row.screen);
        }
        machine->OnEnterStateEnd.Call(row.screen);
        Wait(1.0f);
    }
}

}  // namespace
