// The mode's introduction in the lair: its button step takes the mode button's press for the
// scripted match, the match's end moves it on whatever the result, its finish records it, and a
// script that goes leaves the button, the state machine and the battle's end event as they were.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/Tutorial.h"
#include "net/service/PlayerService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/math/Mathf.h"
#include "platform/ui/TouchArea.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/match/GameType.h"
#include "pvp/match/MultiplayerConditionManager.h"
#include "pvp/match/MultiplayerGameplayUtil.h"
#include "support/ServicePipelineFixture.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/pvp/MultiplayerIntroductionTutorialReferences.h"
#include "tutorial/pvp/MultiplayerIntroductionTutorialScript.h"
#include "ui/CVUIPanelType.h"
#include "platform/ui/Button.h"
#include "ui/CVUISceneStateButton.h"
#include "ui/CVUIStateMachine.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using Corvane::Multiplayer::GameType;
using Corvane::Multiplayer::MultiplayerConditionManager;
using Corvane::Multiplayer::MultiplayerGameplayUtil;
using Corvane::Players::PlayerHandler;
using Corvane::Tutorials::InterfaceTutorialScriptItem;
using Corvane::Tutorials::MultiplayerIntroductionTutorialReferences;
using Corvane::Tutorials::MultiplayerIntroductionTutorialScript;
using Corvane::Tutorials::TutorialManager;
using Corvane::UI::CVUIPanelType;
using Platform::GameObject;
using POCO::Multiplayer::Tutorial;

// Tests the mode's introduction by walking a five-step script to its button step, pressing the
// mode button and calling the state machine's and the match's end events by hand. The fixture
// supplies a lair with that button and its holder, a player, and a recorder in place of the real
// match start. ToTheButton and IntoTheFight bring a script to the two points that most tests begin
// from. The tests then follow the press, the match's result, the finishing request, or a script
// that goes early. What the script borrows must be given back in each of these endings.
std::vector<GameType> introductionPlays;
// Fills the static match-start pointer, which takes a plain function, so the list it writes to has
// to live outside the fixture. SetUp empties that list, since it outlasts each test.
bool RecordIntroductionPlay(GameType type) {
    introductionPlays.push_back(type);
    return true;
}

// Unlike the interface tutorial's fixture, this one starts no scene timer service, and several
// tests expect a step change inside the very call that causes it.
class MultiplayerIntroductionTutorialScriptTest : public TestSupport::ServicePipelineFixture {
protected:
    void SetUp() override {
        ServicePipelineFixture::SetUp();
        introductionPlays.clear();
        previousPlay = MultiplayerGameplayUtil::InnerPlayGame;
        MultiplayerGameplayUtil::InnerPlayGame = &RecordIntroductionPlay;
        TutorialManager::Current = &manager;
        handler = GameObject::Create("PlayerHandler")->AddComponent<PlayerHandler>();
        handler->Player->Id = "me";
        PlayerHandler::SetInstance(handler);
        // The machine's events only: it is never started.
        GameObject* machineObject = GameObject::Create("StateMachine");
        machineObject->SetActive(false);
        machine = machineObject->AddComponent<Corvane::UI::CVUIStateMachine>();
        Corvane::UI::CVUIStateMachine::SetInstance(machine);
        GameObject* lair = GameObject::Create("Lair");
        holder = GameObject::Create("MultiplayerButtonHolder");
        // The holder stands between the lair and the button. The script is given only the button,
        // yet is expected to lift this parent.
        holder->GetTransform().SetParent(&lair->GetTransform());
        GameObject* modeButton = GameObject::Create("MultiplayerButton");
        modeButton->GetTransform().SetParent(&holder->GetTransform());
        modeButton->AddComponent<Platform::UI::TouchArea>();
        button = modeButton->AddComponent<Corvane::UI::UIButtonEnhanced>();
        modeButton->AddComponent<Platform::UI::Button>();
        opens = modeButton->AddComponent<Corvane::UI::CVUISceneStateButton>();
        // This component is the button's normal way into the mode. The script must disable it for
        // its step, or one press would both open the lair and play the match.
        opens->StateType = CVUIPanelType::Multiplayer_LairSceneState;
        // Left loose in the scene, since the script finds the references by itself. They name the
        // button and not its holder.
        GameObject::Create("MultiplayerIntroductionTutorialReferences")->AddComponent<MultiplayerIntroductionTutorialReferences>()->MultiplayerButton = modeButton;
    }
    // The manager lets go while the player and the machine are still set. The static pointers are
    // then put back or cleared, because the manager they refer to ends with the fixture.
    void TearDown() override {
        manager.Release();
        TutorialManager::Current = nullptr;
        MultiplayerGameplayUtil::InnerPlayGame = previousPlay;
        Corvane::UI::CVUIStateMachine::SetInstance(nullptr);
        PlayerHandler::SetInstance(nullptr);
        ServicePipelineFixture::TearDown();
    }

    // Two greetings, the button step, the step over the match and the one after it.
    MultiplayerIntroductionTutorialScript* MakeScript() {
        GameObject* root = GameObject::Create("MultiplayerIntroductionTutorial");
        GameObject* highlight = GameObject::Create("Highlight");
        highlight->GetTransform().SetParent(&root->GetTransform());
        // Inactive until the items and the highlight are set, so that the script sets itself up
        // with them and can add the holder to item 2.
        root->SetActive(false);
        auto* script = root->AddComponent<MultiplayerIntroductionTutorialScript>();
        // Indexes 0 and 1 greet, 2 is the button, 3 runs under the match and 4 follows it.
        script->Items = std::vector<InterfaceTutorialScriptItem>(5);
        script->HighlightPanel = highlight;
        root->SetActive(true);
        return script;
    }
    static void Wait(float seconds) { TestSupport::EngineFixture::Step(Platform::Mathf::CeilToInt(seconds / DefaultDt)); }
    // Starts the script and moves it on until the button step shows. From step 0 that takes two
    // passes, 0 to 1 and 1 to 2, each followed by a second of frames so that the change is done
    // before the number is read again.
    static void ToTheButton(MultiplayerIntroductionTutorialScript* script) {
        script->RunTutorial();
        Wait(script->InitialTutorialDelay + 1.0f);
        while (script->GetCurrentStep() < script->TutorialButton) {
            script->NextStep(0.2f);
            Wait(1.0f);
        }
    }
    // The press, the battle's state entered: the script hears the match's end from there.
    void IntoTheFight(MultiplayerIntroductionTutorialScript* script) {
        ToTheButton(script);
        // The press comes first: it moves the script to step 3, and the script must be listening
        // to the state machine before the two states are entered.
        button->onClick.Raise();
        machine->OnEnterStateEnd.Call(CVUIPanelType::Multiplayer_GameplaySceneState);
        machine->OnEnterStateEnd.Call(CVUIPanelType::Multiplayer_GameplayState);
    }
    // Absent data and an absent list both count as not recorded, which matters here because SetUp
    // gives the player no multiplayer data of its own.
    bool Recorded(Tutorial tutorial) const {
        const auto& data = handler->Player->MultiplayerData;
        if (!data || !data->Tutorials) return false;
        return std::find(data->Tutorials->begin(), data->Tutorials->end(), tutorial) != data->Tutorials->end();
    }
    // Has to be called before the finish that sends the request, so that the answer is waiting in
    // the queue.
    void AnswerOk() { transport->Enqueue(Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{}))); }

    bool (*previousPlay)(GameType) = nullptr;
    TutorialManager manager;
    PlayerHandler* handler = nullptr;
    Corvane::UI::CVUIStateMachine* machine = nullptr;
    GameObject* holder = nullptr;
    Corvane::UI::UIButtonEnhanced* button = nullptr;
    // Its enabled flag shows who has the button: off while the tutorial holds the press, on once
    // it is given back.
    Corvane::UI::CVUISceneStateButton* opens = nullptr;
};

TEST_F(MultiplayerIntroductionTutorialScriptTest, TheButtonStepLiftsTheButtonsHolderAndItsPressPlaysTheTutorialMatchOnce) {
    MultiplayerIntroductionTutorialScript* script = MakeScript();
    ASSERT_NE(script->References(), nullptr);
    ASSERT_EQ(script->Items[2].ObjectsToReparent.size(), 1u);
    EXPECT_EQ(script->Items[2].ObjectsToReparent[0].Get(), holder);
    EXPECT_EQ(script->AnalyticsSpecificEventName(), "Mult - Tutorial - Introduction");
    ToTheButton(script);
    ASSERT_EQ(script->GetCurrentStep(), 2);
    // The mode's own opening waits: the press is the introduction's.
    EXPECT_FALSE(opens->Enabled());
    // No frame passes between this press and the checks below, so the match, the next step and the
    // handed-back button must all come from the press itself.
    button->onClick.Raise();
    ASSERT_EQ(introductionPlays.size(), 1u);
    EXPECT_EQ(introductionPlays[0], GameType::TUTORIAL_INITIAL);
    EXPECT_EQ(script->GetCurrentStep(), 3) << "the next step starts at once, whatever the cooldown";
    EXPECT_TRUE(opens->Enabled()) << "the mode button is given back as it was";
    // With the button given back, the script's hook must be gone, so the recorder still holds one
    // play.
    button->onClick.Raise();
    EXPECT_EQ(introductionPlays.size(), 1u) << "a second press plays no second match";
}

TEST_F(MultiplayerIntroductionTutorialScriptTest, AWonAndALostMatchBothMoveTheIntroductionOn) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        MultiplayerIntroductionTutorialScript* script = MakeScript();
        IntoTheFight(script);
        ASSERT_EQ(script->GetCurrentStep(), 3);
        // The move from step 3 to step 4 is expected inside this call, for either result.
        MultiplayerConditionManager::OnEndGame().Call(won);
        EXPECT_EQ(script->GetCurrentStep(), 4);
        // A lost match's end card goes back to the mode's lair: the introduction reads on there.
        Platform::ObjectRef<MultiplayerIntroductionTutorialScript> ref(script);
        // After the match, entering the lair must not end the tutorial. The same state entered
        // before the fight does end it, as a later test checks.
        machine->OnEnterStateEnd.Call(CVUIPanelType::Multiplayer_LairSceneState);
        Step();
        ASSERT_EQ(ref.Get(), script);
        EXPECT_EQ(script->GetCurrentStep(), 4);
        // Removed before the next round, so that only one script listens to the shared events and
        // holds the button.
        Platform::Object::Destroy(script->GetGameObject());
        Step();
    }
}

TEST_F(MultiplayerIntroductionTutorialScriptTest, ItsFinishRecordsTheIntroductionOnTheServerAndThePlayer) {
    MultiplayerIntroductionTutorialScript* script = MakeScript();
    IntoTheFight(script);
    MultiplayerConditionManager::OnEndGame().Call(true);
    Wait(1.0f);
    AnswerOk();
    // Step 4 is the last item, so the script is finished at once. The recording follows a few
    // frames later, when the request has been answered.
    script->NextStep(0.2f);
    EXPECT_TRUE(script->Finished());
    for (int i = 0; i < 6; ++i) Step();
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/multiplayer/finish_tutorial");
    EXPECT_TRUE(Recorded(Tutorial::Initial));
    EXPECT_EQ(machine->OnEnterStateEnd.Count(), 0) << "the finish leaves the state machine";
}

TEST_F(MultiplayerIntroductionTutorialScriptTest, AScriptGoneDuringTheMatchLeavesTheBattlesEndAndTheStateMachine) {
    MultiplayerIntroductionTutorialScript* script = MakeScript();
    IntoTheFight(script);
    // Exactly one listener now, which gives the zero after the destruction its meaning.
    ASSERT_EQ(machine->OnEnterStateEnd.Count(), 1);
    Platform::Object::Destroy(script->GetGameObject());
    Step();
    EXPECT_EQ(machine->OnEnterStateEnd.Count(), 0);
    // The match's end reaches no script that is gone.
    MultiplayerConditionManager::OnEndGame().Call(false);
    // Both events that could still move the tutorial are raised after it has gone, and neither may
    // lead to a request.
    machine->OnEnterStateEnd.Call(CVUIPanelType::Multiplayer_LairSceneState);
    EXPECT_EQ(transport->SentCount(), 0u);
}

TEST_F(MultiplayerIntroductionTutorialScriptTest, AScriptGoneOnItsButtonStepGivesTheModeButtonBack) {
    MultiplayerIntroductionTutorialScript* script = MakeScript();
    ToTheButton(script);
    ASSERT_FALSE(opens->Enabled());
    // Taken while the script's hook is on the button, so the count must be lower by exactly one
    // afterwards, with the other handlers left in place.
    const std::size_t handlers = button->onClick.Count();
    // Ended by the manager, which gives the lair its lifted button before the template goes.
    manager.FinishTutorial(script);
    Step();
    EXPECT_TRUE(opens->Enabled());
    EXPECT_EQ(button->onClick.Count(), handlers - 1);
    button->onClick.Raise();
    EXPECT_TRUE(introductionPlays.empty());
}

TEST_F(MultiplayerIntroductionTutorialScriptTest, BackInTheLairBeforeTheFightTheIntroductionEndsUnrecorded) {
    MultiplayerIntroductionTutorialScript* script = MakeScript();
    Platform::ObjectRef<MultiplayerIntroductionTutorialScript> ref(script);
    ToTheButton(script);
    // Leads to step 3 but no further: the battle state is never entered, so the script cannot take
    // the return to the lair for one after a match.
    button->onClick.Raise();
    // The match's scene refused it and the game went back to the mode's lair.
    machine->OnEnterStateEnd.Call(CVUIPanelType::Multiplayer_LairSceneState);
    Step();
    EXPECT_EQ(ref.Get(), nullptr);
    // The manager must let go as well; a tutorial still marked as running would outlive its
    // destroyed script.
    EXPECT_FALSE(manager.Running());
    EXPECT_FALSE(Recorded(Tutorial::Initial));
    EXPECT_EQ(transport->SentCount(), 0u);
}

TEST_F(MultiplayerIntroductionTutorialScriptTest, WithoutItsReferencesTheScriptLiftsNothing) {
    // Removed before the script is made, and given a frame to go, so the search at set-up finds
    // none.
    Platform::Object::Destroy(Platform::Object::FindObjectOfType<MultiplayerIntroductionTutorialReferences>()->GetGameObject());
    Step();
    MultiplayerIntroductionTutorialScript* script = MakeScript();
    EXPECT_EQ(script->References(), nullptr);
    EXPECT_TRUE(script->Items[2].ObjectsToReparent.empty());
    ToTheButton(script);
    // Without its references this tutorial still walks its steps, where the interface tutorial
    // ends itself.
    EXPECT_EQ(script->GetCurrentStep(), 2);
    // With no button known to it, the script takes nothing over and the mode's own opening stays
    // on.
    EXPECT_TRUE(opens->Enabled());
}

}  // namespace
