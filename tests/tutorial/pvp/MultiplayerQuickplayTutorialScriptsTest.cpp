// The two quick-play tutorials. The lose tutorial: the home's fight button, lifted, plays the tutorial
// match once and never the mode's own quick play; on the choice screen the arrow bobs over the fight
// button and the back button is held off; the battle's end, won or lost, reads on; its finish records
// `LoseFight`. The skip tutorial: the skip button is inert from its step on and has exactly its own
// action again once the tutorial goes; its finish records `QuickplaySkip`.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/Tutorial.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/ui/TouchArea.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/match/GameType.h"
#include "pvp/match/MultiplayerConditionManager.h"
#include "pvp/match/MultiplayerGameplayUtil.h"
#include "pvp/ui/MultiplayerHomePanel.h"
#include "support/ServicePipelineFixture.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/pvp/MultiplayerFirstFightTutorialReferences.h"
#include "tutorial/pvp/MultiplayerQuickplayLoseTutorialScript.h"
#include "tutorial/pvp/MultiplayerQuickplaySkipTutorialScript.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateHolder.h"
#include "ui/CVUIStateMachine.h"
#include "ui/CVUIStateTransition.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using Corvane::Multiplayer::GameType;
using Corvane::Multiplayer::MultiplayerConditionManager;
using Corvane::Multiplayer::MultiplayerGameplayUtil;
using Corvane::Players::PlayerHandler;
using Corvane::Tutorials::InterfaceTutorialScriptItem;
using Corvane::Tutorials::MultiplayerFirstFightTutorialReferences;
using Corvane::Tutorials::MultiplayerQuickplayLoseTutorialScript;
using Corvane::Tutorials::MultiplayerQuickplaySkipTutorialScript;
using Corvane::Tutorials::TutorialManager;
using Corvane::UI::CVUIPanelType;
using Corvane::UI::UIButtonEnhanced;
using Platform::GameObject;
using POCO::Multiplayer::Tutorial;

// Kept outside the fixture because the hook is a plain function pointer, which can't capture a
// test object; SetUp empties it so that no test sees an earlier one's matches.
std::vector<GameType> quickplayPlays;
// Stands in for the real start of a match: it notes the type asked for and returns true, so
// nothing is launched and a test can count the calls.
bool RecordQuickplayPlay(GameType type) {
    quickplayPlays.push_back(type);
    return true;
}

// Builds the smallest world both scripts need: a player, a state machine, a mode lair with its
// home, and the arena's buttons. The tests then raise clicks, state entries and the battle's end
// by hand and look at the step, the buttons and the requests sent through the fake transport.
class MultiplayerQuickplayTutorialScriptsTest : public TestSupport::ServicePipelineFixture {
protected:
    void SetUp() override {
        ServicePipelineFixture::SetUp();
        quickplayPlays.clear();
        // The hook is static and outlives the test, so the old pointer is kept here and put back
        // in TearDown.
        previousPlay = MultiplayerGameplayUtil::InnerPlayGame;
        MultiplayerGameplayUtil::InnerPlayGame = &RecordQuickplayPlay;
        TutorialManager::Current = &manager;
        handler = GameObject::Create("PlayerHandler")->AddComponent<PlayerHandler>();
        handler->Player->Id = "me";
        handler->Player->MultiplayerData = std::make_shared<POCO::Multiplayer::MultiplayerData>();
        PlayerHandler::SetInstance(handler);
        GameObject* machineObject = GameObject::Create("StateMachine");
        // The machine's object stays inactive throughout; the tests use the machine as the shared
        // instance whose OnEnterStateEnd they call themselves.
        machineObject->SetActive(false);
        machine = machineObject->AddComponent<Corvane::UI::CVUIStateMachine>();
        Corvane::UI::CVUIStateMachine::SetInstance(machine);
        // The mode lair's root state, its home the current substate.
        GameObject* lair = GameObject::Create("ModeLair");
        lair->SetActive(false);
        auto* root = lair->AddComponent<Corvane::UI::CVUIState>();
        GameObject* homeObject = Child(lair, "Home");
        auto* homeState = homeObject->AddComponent<Corvane::UI::CVUIState>();
        auto* home = homeObject->AddComponent<Corvane::Multiplayer::MultiplayerHomePanel>();
        homeState->Panel = home;
        // The list has to be filled before EnterState below, which takes the current substate from
        // it.
        root->SubStateList = {Corvane::UI::CVUIStateTransition{homeState}};
        // Entered, the root state has its first substate, the home, current.
        root->EnterState(nullptr);
        // The anchor is kept in a field so that a test can check that the fight button returns to
        // this very parent after the tutorial has moved it.
        quickplayAnchor = Child(GameObject::Create("HomeScreen"), "Quickplay-Anchor");
        fightButton = ButtonOn(Child(quickplayAnchor, "QuickplayFightButton"));
        // This subscriber stands for the mode's own quick play. If ownFights stays 0 after a
        // press, the tutorial has kept the press away from it.
        ownFight = fightButton->onClick.Subscribe([this] { ++ownFights; });
        home->QuickplayFightButton = fightButton;
        GameObject::Create("UIStateHolder")->AddComponent<Corvane::UI::CVUIStateHolder>()->InitialSceneState = root;
        // The match scene's references.
        GameObject* arena = GameObject::Create("Arena");
        fight = Child(arena, "FirstFight")->AddComponent<MultiplayerFirstFightTutorialReferences>();
        fight->BackButton = ButtonOn(Child(arena, "ArenaBack"));
        fight->EndBattleButton = ButtonOn(Child(arena, "EndBattle"));
        fight->ChooseFightButton = ButtonOn(Child(arena, "ChooseFight"));
        fight->ChooseSkipButton = ButtonOn(Child(arena, "ChooseSkip"));
        // The give-up button starts disabled, so a later test that finds it active knows that the
        // change came during the tutorial.
        fight->EndBattleButton->DisableBehaviour(false, {});
        // The token is kept because a test later unsubscribes with it, to show that the
        // subscription survived the tutorial.
        ownSkip = fight->ChooseSkipButton->onClick.Subscribe([this] { ++ownSkips; });
    }
    // The manager is released first, while the player handler and state machine are still set. The
    // static pointers are then cleared, since the manager is a member of this fixture and would
    // otherwise be pointed at after it has gone.
    void TearDown() override {
        manager.Release();
        TutorialManager::Current = nullptr;
        MultiplayerGameplayUtil::InnerPlayGame = previousPlay;
        Corvane::UI::CVUIStateMachine::SetInstance(nullptr);
        PlayerHandler::SetInstance(nullptr);
        ServicePipelineFixture::TearDown();
    }
    static GameObject* Child(GameObject* parent, const char* name) {
        GameObject* child = GameObject::Create(name);
        child->GetTransform().SetParent(&parent->GetTransform());
        return child;
    }
    static UIButtonEnhanced* ButtonOn(GameObject* object) {
        object->AddComponent<Platform::UI::TouchArea>();
        return object->AddComponent<UIButtonEnhanced>();
    }
    // Makes a script with the given number of steps, starts it and waits until its first step
    // shows. The count matters to the tests: with 3 steps the indexes are 0 to 2, so a NextStep
    // from index 2 finishes the tutorial, while with 4 it would only move on to index 3.
    template <class T>
    T* MakeScript(std::size_t steps) {
        GameObject* root = GameObject::Create("QuickplayTutorial");
        // The root is inactive while the component is added and its items, highlight and arrow are
        // set, and is activated only when they are all in place, so the script never runs half
        // filled.
        root->SetActive(false);
        auto* script = root->AddComponent<T>();
        // The items are made empty, so an object a test finds in ObjectsToReparent was put there
        // by the script itself.
        script->Items = std::vector<InterfaceTutorialScriptItem>(steps);
        script->HighlightPanel = Child(root, "Highlight");
        script->GenericArrow = Child(root, "GenericArrow");
        root->SetActive(true);
        script->RunTutorial();
        // The wait follows the script's own delay with a second to spare, so a changed delay needs
        // no change here.
        Wait(script->InitialTutorialDelay + 1.0f);
        return script;
    }
    // Turns seconds into whole engine steps, rounding up so that the wait is never too short: with
    // a step of 0.3, one second would be 4 steps, not 3.
    static void Wait(float seconds) { TestSupport::EngineFixture::Step(Platform::Mathf::CeilToInt(seconds / DefaultDt)); }
    static void Next(Corvane::Tutorials::InterfaceTutorialScript* script) {
        script->NextStep(0.2f);
        Wait(1.0f);
    }
    // A player with no multiplayer data, or with no tutorial list yet, counts as not having
    // recorded the tutorial.
    bool Recorded(Tutorial tutorial) const {
        const auto& data = handler->Player->MultiplayerData;
        return data && data->Tutorials && std::find(data->Tutorials->begin(), data->Tutorials->end(), tutorial) != data->Tutorials->end();
    }
    // The lose tutorial's match: its fight pressed, the battle entered and lost, and the second after.
    void LoseTheTutorialsMatch(Corvane::Tutorials::InterfaceTutorialScript* script) {
        // The press counts only from step 1, the step that takes over the fight button, so the
        // script is moved on from step 0 first.
        Next(script);
        fightButton->onClick.Raise();
        machine->OnEnterStateEnd.Call(CVUIPanelType::Multiplayer_GameplayState);
        // False means the battle was lost. It is raised after the gameplay state's entry, the
        // order in which a real match would run.
        MultiplayerConditionManager::OnEndGame().Call(false);
        Wait(1.0f);
    }
    // Queues an ordinary answer with an empty return package, in the same wire format as the
    // server's, so that the service reads it through its usual path.
    void AnswerOk() { transport->Enqueue(Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{}))); }

    bool (*previousPlay)(GameType) = nullptr;
    TutorialManager manager;
    PlayerHandler* handler = nullptr;
    Corvane::UI::CVUIStateMachine* machine = nullptr;
    GameObject* quickplayAnchor = nullptr;
    UIButtonEnhanced* fightButton = nullptr;
    int ownFight = 0;
    int ownFights = 0;
    MultiplayerFirstFightTutorialReferences* fight = nullptr;
    int ownSkip = 0;
    int ownSkips = 0;
};

TEST_F(MultiplayerQuickplayTutorialScriptsTest, TheLoseTutorialsFightPressPlaysTheTutorialMatchOnceAndNeverTheModesOwn) {
    auto* script = MakeScript<MultiplayerQuickplayLoseTutorialScript>(4);
    EXPECT_EQ(script->AnalyticsSpecificEventName(), "Mult - Tutorial - QuickplayLose");
    ASSERT_EQ(script->Items[1].ObjectsToReparent.size(), 1u);
    EXPECT_EQ(script->Items[1].ObjectsToReparent[0].Get(), fightButton->GetGameObject());
    Next(script);
    ASSERT_EQ(script->GetCurrentStep(), 1);
    fightButton->onClick.Raise();
    // The second press checks that the tutorial's action works once: it must neither start another
    // match nor fall through to the mode's own quick play.
    fightButton->onClick.Raise();
    ASSERT_EQ(quickplayPlays.size(), 1u);
    EXPECT_EQ(quickplayPlays[0], GameType::TUTORIAL_QUICKPLAY);
    EXPECT_EQ(ownFights, 0);
    EXPECT_EQ(fightButton->GetGameObject()->GetTransform().Parent(), &quickplayAnchor->GetTransform()) << "the button is back on the home";
    EXPECT_EQ(script->GetCurrentStep(), 1) << "hidden, it waits for the battle's end";
}

TEST_F(MultiplayerQuickplayTutorialScriptsTest, TheLoseTutorialPointsAtTheChoiceAndReadsOnAfterAWonOrALostBattle) {
    // Both results run through the same steps in one test, so each pass has to leave the shared
    // buttons as it found them.
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        auto* script = MakeScript<MultiplayerQuickplayLoseTutorialScript>(4);
        Next(script);
        fightButton->onClick.Raise();
        // The default state's entry is what brings up the choice: the arrow moves under the fight
        // button, 200 above its origin, and the back button is disabled.
        machine->OnEnterStateEnd.Call(CVUIPanelType::Multiplayer_DefaultState);
        GameObject* arrow = script->GenericArrow.Get();
        EXPECT_EQ(arrow->GetTransform().Parent(), &fight->ChooseFightButton->GetGameObject()->GetTransform());
        EXPECT_FLOAT_EQ(arrow->GetTransform().LocalPosition().y, 200.0f);
        EXPECT_FALSE(fight->BackButton->IsActive());
        machine->OnEnterStateEnd.Call(CVUIPanelType::Multiplayer_GameplayState);
        MultiplayerConditionManager::OnEndGame().Call(won);
        // There is no wait between the battle's end and this check, so the step must change within
        // the OnEndGame call itself.
        EXPECT_EQ(script->GetCurrentStep(), 2);
        EXPECT_TRUE(fight->EndBattleButton->IsActive()) << "the give-up button is usable from then on";
        // Destroy takes effect with the following step. The two buttons and the list of plays are
        // then put back by hand, or the lost pass could succeed on what the won pass left behind.
        Platform::Object::Destroy(script->GetGameObject());
        Step();
        fight->BackButton->ActivateBehaviour(false);
        fight->EndBattleButton->DisableBehaviour(false, {});
        quickplayPlays.clear();
    }
}

TEST_F(MultiplayerQuickplayTutorialScriptsTest, TheLoseTutorialsFinishRecordsLoseFight) {
    // With 3 steps the lost match leaves the script on index 2, its last, so the one NextStep
    // below finishes it.
    auto* script = MakeScript<MultiplayerQuickplayLoseTutorialScript>(3);
    LoseTheTutorialsMatch(script);
    AnswerOk();
    script->NextStep(0.2f);
    EXPECT_TRUE(script->Finished());
    // A few steps let the request go out and its answer come back through the service before the
    // record is checked.
    for (int i = 0; i < 6; ++i) Step();
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/multiplayer/finish_tutorial");
    EXPECT_TRUE(Recorded(Tutorial::LoseFight));
}

// The record's answer holds the script weakly: a script gone while "finish_tutorial" is pending is not
// reached by the answer, which still counts the tutorial played.
TEST_F(MultiplayerQuickplayTutorialScriptsTest, ALoseTutorialGoneWhileItsRecordIsPendingIsNotReachedByTheAnswer) {
    auto* script = MakeScript<MultiplayerQuickplayLoseTutorialScript>(3);
    LoseTheTutorialsMatch(script);
    // No answer is queued here, so the request that this finish sends stays open until the test
    // answers it by hand.
    script->NextStep(0.2f);
    // Stops as soon as the request is out, and after six steps at most, so a request that never
    // comes fails the next line instead of looping for ever.
    for (int i = 0; i < 6 && transport->SentCount() == 0; ++i) Step();
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/multiplayer/finish_tutorial");
    Platform::Object::Destroy(script->GetGameObject());
    Step();
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
    for (int i = 0; i < 6; ++i) Step();
    EXPECT_EQ(transport->PendingCount(), 0u);
    // The record is kept in the player's data and not in the script, which is why it can still be
    // made after the script has been destroyed.
    EXPECT_TRUE(Recorded(Tutorial::LoseFight));
}

TEST_F(MultiplayerQuickplayTutorialScriptsTest, ALoseTutorialGoneGivesTheFightButtonItsOwnActionAndLeavesEveryList) {
    auto* script = MakeScript<MultiplayerQuickplayLoseTutorialScript>(4);
    Next(script);
    fightButton->onClick.Raise();
    // The battle is entered but not ended, so the script is destroyed in the middle of its match,
    // when it has the most to give back.
    machine->OnEnterStateEnd.Call(CVUIPanelType::Multiplayer_GameplayState);
    Platform::Object::Destroy(script->GetGameObject());
    Step();
    EXPECT_EQ(machine->OnEnterStateEnd.Count(), 0);
    // One subscriber left means that the mode's own action is back and the tutorial's is gone; the
    // press below then confirms which of the two remained.
    EXPECT_EQ(fightButton->onClick.Count(), 1u);
    fightButton->onClick.Raise();
    EXPECT_EQ(ownFights, 1);
    // Ending a battle after the script has gone must reach nobody: no step is read on and no
    // request is sent.
    MultiplayerConditionManager::OnEndGame().Call(true);
    EXPECT_EQ(transport->SentCount(), 0u);
}

TEST_F(MultiplayerQuickplayTutorialScriptsTest, TheSkipButtonIsInertFromItsStepAndHasExactlyItsOwnActionAfterward) {
    auto* script = MakeScript<MultiplayerQuickplaySkipTutorialScript>(2);
    EXPECT_EQ(script->AnalyticsSpecificEventName(), "Mult - Tutorial - QuickplaySkip");
    ASSERT_EQ(script->GetCurrentStep(), 0);
    ASSERT_EQ(script->Items[0].ObjectsToReparent.size(), 1u);
    EXPECT_EQ(script->Items[0].ObjectsToReparent[0].Get(), fight->ChooseSkipButton->GetGameObject());
    // The script is still on step 0, where the skip button is already highlighted, and the press
    // must not reach the button's own subscriber.
    fight->ChooseSkipButton->onClick.Raise();
    EXPECT_EQ(ownSkips, 0);
    Platform::Object::Destroy(script->GetGameObject());
    Step();
    EXPECT_EQ(fight->ChooseSkipButton->onClick.Count(), 1u);
    fight->ChooseSkipButton->onClick.Raise();
    EXPECT_EQ(ownSkips, 1);
    // Unsubscribing with the token from SetUp only brings the count to 0 if the script gave back
    // the original subscription and not a new one in its place.
    fight->ChooseSkipButton->onClick.Unsubscribe(ownSkip);
    EXPECT_EQ(fight->ChooseSkipButton->onClick.Count(), 0u) << "its subscriber still takes it off";
}

TEST_F(MultiplayerQuickplayTutorialScriptsTest, TheSkipTutorialsFinishRecordsQuickplaySkip) {
    auto* script = MakeScript<MultiplayerQuickplaySkipTutorialScript>(2);
    // Of the 2 steps this reaches index 1, the last, so the next NextStep finishes the tutorial.
    Next(script);
    AnswerOk();
    script->NextStep(0.2f);
    EXPECT_TRUE(script->Finished());
    for (int i = 0; i < 6; ++i) Step();
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/multiplayer/finish_tutorial");
    EXPECT_TRUE(Recorded(Tutorial::QuickplaySkip));
    // The test doesn't destroy the script here: a second after the record, the skip button must be
    // back to its single subscriber without that help.
    Wait(1.0f);
    EXPECT_EQ(fight->ChooseSkipButton->onClick.Count(), 1u);
}

}  // namespace
