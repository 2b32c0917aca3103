/*
 * Builds small trees of UI states by hand, without a scene machine, and checks how a state enters,
 * switches its substates, opens popups and goes back. A parent keeps its substates in an ordered
 * list, and the position there is what CurrentSubstateIndex reports. Opening, closing and
 * switching take frames, so a test makes a request, steps, and then looks at what is shown.
 * Several hooks and lists on the states and the back button are static, so a test that changes
 * them affects what they hold for later code.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/engine/Transform.h"
#include "ui/BasePanel.h"
#include "ui/CVUIPopup.h"
#include "ui/CVUIStateHolder.h"
#include "ui/CVUIStateMachine.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/TouchDriver.h"
#include "ui/PendencyManager.h"

namespace {

using Corvane::UI::BasePanel;
using Corvane::UI::CVUIPanelType;
using Corvane::UI::CVUIPopup;
using Corvane::UI::CVUIState;
using Corvane::UI::CVUIStateMachine;
using Platform::GameObject;

// Writes the state events it hears into a journal.
struct Journal {
    std::vector<std::string> lines;
    // Each listener has its own heap allocation because the registered actions keep its address.
    // Growing the vector moves the pointers but not the listeners.
    void Hear(CVUIState* s) {
        listeners.push_back(std::make_unique<Listener>(this, s));
    }
    // Ties one state to the journal. The events carry no sender, so the listener remembers the
    // state and puts its type in front of each line.
    struct Listener {
        Journal* j;
        CVUIState* s;
        Listener(Journal* journal, CVUIState* state) : j(journal), s(state) {
            s->OnEnterStateStart.Register(Callback<>::ActionType(this, &Listener::EnterStart));
            s->OnEnterStateFinish.Register(Callback<>::ActionType(this, &Listener::EnterFinish));
            s->OnExitStateStart.Register(Callback<>::ActionType(this, &Listener::ExitStart));
            s->OnExitStateFinish.Register(Callback<>::ActionType(this, &Listener::ExitFinish));
            // The switching events are raised by the parent whose substates change, not by the
            // substates themselves.
            s->OnSwitchingInSubstateStart.Register(
                Callback<CVUIPanelType, CVUIPanelType>::ActionType(this, &Listener::InStart));
            s->OnSwitchingInSubstateFinish.Register(
                Callback<CVUIPanelType, CVUIPanelType>::ActionType(this, &Listener::InFinish));
        }
        // Gives lines such as "LairHub:entered", or "Lair:in LairHub>LairBoss" for a switch.
        void Note(const std::string& what) { j->lines.push_back(Corvane::UI::ToString(s->Type) + ":" + what); }
        void EnterStart() { Note("enter"); }
        void EnterFinish() { Note("entered"); }
        void ExitStart() { Note("exit"); }
        void ExitFinish() { Note("exited"); }
        void InStart(CVUIPanelType from, CVUIPanelType to) {
            Note("in " + Corvane::UI::ToString(from) + ">" + Corvane::UI::ToString(to));
        }
        void InFinish(CVUIPanelType, CVUIPanelType) { Note("in done"); }
    };
    std::vector<std::unique_ptr<Listener>> listeners;
};

class CVUIStateTest : public UiTest::UiFixture {
protected:
    // Makes a state with its panel on one object, under the parent's object if there is one. The
    // object is left inactive, so a later check that it is active shows that the state was
    // entered.
    CVUIState* State(CVUIPanelType type, CVUIState* parent = nullptr) {
        GameObject* go = GameObject::Create(Corvane::UI::ToString(type));
        if (parent != nullptr) go->GetTransform().SetParent(&parent->GetGameObject()->GetTransform());
        auto* state = go->AddComponent<CVUIState>();
        state->Type = type;
        state->Panel = go->AddComponent<BasePanel>();
        go->SetActive(false);
        return state;
    }
    // The order of these calls matters: the first substate added gets index 0 and is the one
    // opened on entry unless another is forced.
    static void AddSub(CVUIState* parent, CVUIState* sub, float delay = 0.0f) {
        parent->SubStateList.push_back(Corvane::UI::CVUIStateTransition{sub, delay, false});
    }
    // The lair with its hub (initial) and boss substates; the boss one after `delay`.
    struct Lair {
        CVUIState* lair;
        CVUIState* hub;
        CVUIState* boss;
    };
    // The hub is added first and so has index 0, and the boss has index 1; the tests below rely on
    // these numbers.
    Lair LairTree(float delay = 0.0f) {
        Lair t{State(CVUIPanelType::Lair), nullptr, nullptr};
        t.hub = State(CVUIPanelType::LairHub, t.lair);
        t.boss = State(CVUIPanelType::LairBoss, t.lair);
        AddSub(t.lair, t.hub);
        AddSub(t.lair, t.boss, delay);
        return t;
    }

    Journal journal;
};

TEST_F(CVUIStateTest, EnteringATreeOpensTheInitialSubstateAndMakesItCurrent) {
    auto [lair, hub, boss] = LairTree();
    journal.Hear(lair);
    journal.Hear(hub);
    lair->EnterState(nullptr);
    // The hub is current at once, while its panel is still opening. Being current therefore does
    // not mean being finished, which HasRunningTasks tells.
    EXPECT_EQ(CVUIState::CurrentState(), hub);
    EXPECT_TRUE(lair->HasRunningTasks());
    Step(2);
    EXPECT_FALSE(lair->HasRunningTasks());
    // Event lists call their latest subscriber first: the parent's own handler on the substate's finish
    // runs before the journal's, so the parent reports first.
    const std::vector<std::string> expected{"Lair:enter", "LairHub:enter", "Lair:entered", "LairHub:entered"};
    EXPECT_EQ(journal.lines, expected);
    EXPECT_EQ(hub->ParentState(), lair);
    EXPECT_FALSE(boss->GetGameObject()->ActiveSelf());
}

TEST_F(CVUIStateTest, SwitchingSubstatesExitsTheOldOneWaitsAndEntersTheNew) {
    // Half a second is 30 frames at 60 frames a second. After 2 frames the old substate is gone
    // and the new one still waits; 40 more cover the delay and the opening.
    auto [lair, hub, boss] = LairTree(0.5f);
    lair->EnterState(nullptr);
    Step(2);
    // The journal joins only after the tree has entered, so it holds the switch alone.
    journal.Hear(lair);
    journal.Hear(boss);
    EXPECT_TRUE(lair->OpenSubstate(CVUIPanelType::LairBoss));
    // OpenSubstate reports a refusal through its return value. The first call has already begun a
    // switch, so this one is turned away rather than queued.
    EXPECT_FALSE(lair->OpenSubstate(CVUIPanelType::LairHub)) << "a switch is running";
    Step(2);
    EXPECT_FALSE(hub->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(boss->GetGameObject()->ActiveSelf()) << "the new substate waits its delay";
    Step(40);
    EXPECT_EQ(lair->CurrentSubstateIndex(), 1);
    EXPECT_EQ(CVUIState::CurrentState(), boss);
    EXPECT_FALSE(lair->HasRunningTasks());
    // The switching-in start comes after the new substate's own enter start.
    const std::vector<std::string> expected{"LairBoss:enter", "Lair:in LairHub>LairBoss", "Lair:in done",
                                            "LairBoss:entered"};
    EXPECT_EQ(journal.lines, expected);
    EXPECT_FALSE(lair->OpenSubstate(CVUIPanelType::LairBoss)) << "already open";
}

TEST_F(CVUIStateTest, AForcedChildIsOpenedFirstAndConsumedOnce) {
    CVUIState* lair = State(CVUIPanelType::Lair);
    CVUIState* hub = State(CVUIPanelType::LairHub, lair);
    CVUIState* social = State(CVUIPanelType::LairSocial, lair);
    AddSub(lair, hub);
    AddSub(lair, social);
    // The list is static and shared by all states. LairNews is not a substate of this lair, so it
    // is passed over and left in the list; LairSocial matches and is opened in place of the hub at
    // index 0, then taken out.
    CVUIState::ForcedChildsToOpen = {CVUIPanelType::LairNews, CVUIPanelType::LairSocial};
    lair->EnterState(nullptr);
    EXPECT_EQ(lair->CurrentSubstateIndex(), 1);
    EXPECT_EQ(CVUIState::ForcedChildsToOpen, std::vector<CVUIPanelType>{CVUIPanelType::LairNews});
}

TEST_F(CVUIStateTest, AStateWhoseFirstEntryIsItselfOpensNoSubstate) {
    CVUIState* home = State(CVUIPanelType::Home);
    CVUIState* shop = State(CVUIPanelType::Shop, home);
    // An entry that points back at the state itself stands for the state's own panel, shown with
    // no substate open.
    AddSub(home, home);
    AddSub(home, shop);
    home->EnterState(nullptr);
    Step(2);
    EXPECT_EQ(CVUIState::CurrentState(), home);
    EXPECT_FALSE(shop->GetGameObject()->ActiveSelf());
    home->ExitState();
    Step(2);
    EXPECT_FALSE(home->GetGameObject()->ActiveSelf());
}

TEST_F(CVUIStateTest, SwitchingBackToItsOwnPanelMakesTheStateTheCurrentOneAgain) {
    CVUIState* home = State(CVUIPanelType::CharSelection);
    CVUIState* race = State(CVUIPanelType::CharCreationRaceSelection, home);
    AddSub(home, home);
    AddSub(home, race);
    home->EnterState(nullptr);
    Step(2);
    ASSERT_TRUE(home->OpenSubstate(CVUIPanelType::CharCreationRaceSelection));
    Step(4);
    ASSERT_EQ(CVUIState::CurrentState(), race);
    // Choosing the state's own type closes the substate and returns to index 0. The current state
    // must then be the parent again, and not the substate that has just been hidden.
    ASSERT_TRUE(home->OpenSubstate(CVUIPanelType::CharSelection));
    Step(4);
    EXPECT_EQ(home->CurrentSubstateIndex(), 0);
    EXPECT_FALSE(race->GetGameObject()->ActiveSelf());
    EXPECT_EQ(CVUIState::CurrentState(), home) << "the substate left is no longer the one shown";
    EXPECT_FALSE(home->HasRunningTasks());
}

// Back deals with one layer for each call: first the popup, with the substate index still 1, and
// only on the next call the substate, from 1 to 0.
TEST_F(CVUIStateTest, BackClosesAnOpenPopupBeforeGoingBackFromASubstate) {
    auto [lair, hub, boss] = LairTree();
    GameObject* popupObject = GameObject::Create("RewardChoice");
    auto* popup = popupObject->AddComponent<CVUIPopup>();
    popup->Type = CVUIPanelType::RewardChoicePopup;
    popup->Panel = popupObject->AddComponent<BasePanel>();
    popupObject->SetActive(false);
    lair->PopupList.emplace_back(popup);

    lair->EnterState(nullptr);
    Step(2);
    lair->OpenSubstate(CVUIPanelType::LairBoss);
    Step(4);
    ASSERT_EQ(lair->CurrentSubstateIndex(), 1);
    lair->OpenPopup(CVUIPanelType::RewardChoicePopup);
    Step(2);
    EXPECT_EQ(lair->OpenPopupCount(), 1u);
    lair->Back();
    // The popup leaves the count as soon as it is told to close, while its object stays active
    // until the closing has run its frames.
    EXPECT_EQ(lair->OpenPopupCount(), 0u);
    Step(2);
    EXPECT_FALSE(popupObject->ActiveSelf());
    EXPECT_EQ(lair->CurrentSubstateIndex(), 1);
    lair->Back();
    Step(4);
    EXPECT_EQ(lair->CurrentSubstateIndex(), 0);
}

TEST_F(CVUIStateTest, ClosingAPopupStateThatStillOpensWaitsForItInsteadOfLosingIt) {
    CVUIState* lair = State(CVUIPanelType::Lair);
    GameObject* popupObject = GameObject::Create("Popup");
    auto* popup = popupObject->AddComponent<CVUIPopup>();
    popup->Type = CVUIPanelType::RewardChoicePopup;
    popup->Panel = popupObject->AddComponent<BasePanel>();
    popupObject->SetActive(false);
    lair->PopupList.emplace_back(popup);
    lair->EnterState(nullptr);
    Step(2);
    lair->OpenPopup(CVUIPanelType::RewardChoicePopup);
    // The close comes in the same frame as the opening. The popup stays counted until it has
    // opened, and then closes without a second call; dropping it at once would leave it on screen
    // with no one to close it.
    lair->ClosePopup();
    EXPECT_EQ(lair->OpenPopupCount(), 1u);
    Step(4);
    EXPECT_EQ(lair->OpenPopupCount(), 0u);
    EXPECT_FALSE(popupObject->ActiveSelf());
    EXPECT_FALSE(lair->HasRunningTasks());
}

TEST_F(CVUIStateTest, APendingActionHoldsTheSwitchUntilThePlayerAnswers) {
    auto [lair, hub, boss] = LairTree();
    Corvane::UI::PopupHandler* handler = Handler();
    auto* pendency = GameObject::Create("Pendency")->AddComponent<Corvane::UI::PendencyManager>();
    lair->EnterState(nullptr);
    Step(2);
    pendency->RegisterPendency("Leave?", "", "", "");
    // The call returns true although the switch has not begun: the request is accepted, and the
    // state counts as busy while the question is on screen.
    EXPECT_TRUE(lair->OpenSubstate(CVUIPanelType::LairBoss));
    EXPECT_TRUE(lair->HasRunningTasks());
    Step(2);
    ASSERT_NE(handler->CurrentPopup(), nullptr);
    EXPECT_EQ(handler->CurrentPopup()->PopupTitle->Text(), "Leave?");
    // Cancelling gives up the switch and frees the state, but keeps the pending action, so the
    // next attempt asks again. Confirming, further down, clears the action and lets the switch
    // run.
    handler->CurrentPopup()->Cancel();
    EXPECT_FALSE(lair->HasRunningTasks());
    EXPECT_TRUE(pendency->HasPendency());
    Step(3);
    EXPECT_TRUE(lair->OpenSubstate(CVUIPanelType::LairBoss));
    Step(2);
    handler->CurrentPopup()->Confirm();
    EXPECT_FALSE(pendency->HasPendency());
    Step(6);
    EXPECT_EQ(lair->CurrentSubstateIndex(), 1);
}

TEST_F(CVUIStateTest, AStateDestroyedWhileItsPanelOpensIsNeverCalledBack) {
    CVUIState* lair = State(CVUIPanelType::Lair);
    // The panel sits on an object of its own, so it outlives the state and still finishes its
    // opening, with a finish to report to a state that is gone.
    GameObject* panelObject = GameObject::Create("SharedPanel");
    auto* panel = panelObject->AddComponent<BasePanel>();
    lair->Panel = panel;
    lair->EnterState(nullptr);
    Platform::Object::Destroy(lair->GetGameObject());
    Step(3);
    EXPECT_FALSE(panel->IsAnimating());
}

}  // namespace

#include "ui/CVUIBackButton.h"
#include "ui/CVUISceneStateButton.h"
#include "ui/CVUISubStateButton.h"

namespace {

using Corvane::UI::CVUIBackButton;

TEST_F(CVUIStateTest, TheBackButtonRunsItsTopCustomActionBeforeAnythingElse) {
    auto [lair, hub, boss] = LairTree();
    lair->EnterState(nullptr);
    Step(2);
    lair->OpenSubstate(CVUIPanelType::LairBoss);
    Step(4);
    int custom = 0;
    CVUIBackButton::AddCustomAction(1, [&custom] { ++custom; });
    // Both calls use the id 1, and that id decides what counts as the same action, not the
    // function. The first one stays: the click makes the count 1, where the second would have
    // added 10.
    CVUIBackButton::AddCustomAction(1, [&custom] { custom += 10; });
    EXPECT_EQ(CVUIBackButton::CustomActionCount(), 1u) << "the same action is not pushed twice";
    CVUIBackButton::CallButtonClick();
    EXPECT_EQ(custom, 1);
    EXPECT_EQ(lair->CurrentSubstateIndex(), 1) << "the custom action did not also go back";
    // The first click used up the custom action, so this one finds none and goes back from the
    // boss to the hub.
    CVUIBackButton::CallButtonClick();
    Step(4);
    EXPECT_EQ(lair->CurrentSubstateIndex(), 0);
    // The actions are static and capture a local variable by reference, so none may stay behind
    // when the test ends.
    CVUIBackButton::ClearAllCustomActions();
}

TEST_F(CVUIStateTest, ASubstateButtonOpensItsParentsSubstate) {
    auto [lair, hub, boss] = LairTree();
    lair->EnterState(nullptr);
    Step(2);
    GameObject* go = GameObject::Create("ToBoss");
    go->AddComponent<Platform::UI::TouchArea>();
    auto* button = go->AddComponent<Corvane::UI::CVUISubStateButton>();
    button->StateType = CVUIPanelType::LairBoss;
    // The button asks the parent it is given to open the substate, so the tap takes the same path
    // as a direct OpenSubstate call.
    button->ParentState = lair;
    Platform::UI::TouchDriver::Tap(go);
    Step(4);
    EXPECT_EQ(lair->CurrentSubstateIndex(), 1);
}

}  // namespace

namespace {

// While currency flights play no substate opens and the back button does nothing; once they have
// landed both work again.
TEST_F(CVUIStateTest, CurrencyFlightsHoldTheSubstatesAndTheBackButton) {
    // The hook is a plain function pointer, and only a lambda without captures converts to one, so
    // the flag has to be static. A static keeps its value between runs, hence the assignment that
    // follows.
    static bool flying = false;
    flying = false;
    // The hook is shared by all states, so the function found here is put back at the end.
    auto* const installed = CVUIState::CurrencyFlightsPlaying;
    CVUIState::CurrencyFlightsPlaying = [] { return flying; };
    auto [lair, hub, boss] = LairTree();
    lair->EnterState(nullptr);
    Step(2);
    flying = true;
    EXPECT_FALSE(lair->OpenSubstate(CVUIPanelType::LairBoss));
    flying = false;
    ASSERT_TRUE(lair->OpenSubstate(CVUIPanelType::LairBoss));
    Step(4);
    ASSERT_EQ(lair->CurrentSubstateIndex(), 1);
    flying = true;
    // The click is dropped and not kept for later: the index is still 1 after the frames pass, and
    // it takes a new click once the flights have landed.
    CVUIBackButton::CallButtonClick();
    Step(4);
    EXPECT_EQ(lair->CurrentSubstateIndex(), 1) << "the back button went back under the flights";
    flying = false;
    CVUIBackButton::CallButtonClick();
    Step(4);
    EXPECT_EQ(lair->CurrentSubstateIndex(), 0);
    CVUIState::CurrencyFlightsPlaying = installed;
}

// A won level's pause substate stays shut; its other substates still open.
TEST_F(CVUIStateTest, AWonLevelsPauseSubstateStaysShut) {
    static bool won = false;
    won = true;
    auto* const installed = CVUIState::LevelWon;
    // The hook is asked again at each request, so changing the flag later in the test is enough to
    // let the pause substate open.
    CVUIState::LevelWon = [] { return won; };
    CVUIState* game = State(CVUIPanelType::Gameplay);
    CVUIState* play = State(CVUIPanelType::GameplayDefaultState, game);
    CVUIState* pause = State(CVUIPanelType::GameplayPauseState, game);
    CVUIState* victory = State(CVUIPanelType::GameplayVictoryState, game);
    AddSub(game, play);
    AddSub(game, pause);
    AddSub(game, victory);
    game->EnterState(nullptr);
    Step(2);
    // The pause comes first, while no switch is running, so the refusal can only come from the won
    // level. The victory substate then opens under the same flag.
    EXPECT_FALSE(game->OpenSubstate(CVUIPanelType::GameplayPauseState));
    EXPECT_TRUE(game->OpenSubstate(CVUIPanelType::GameplayVictoryState));
    Step(4);
    EXPECT_EQ(CVUIState::CurrentState(), victory);
    won = false;
    EXPECT_TRUE(game->OpenSubstate(CVUIPanelType::GameplayPauseState)) << "a level not won pauses";
    Step(4);
    EXPECT_EQ(CVUIState::CurrentState(), pause);
    CVUIState::LevelWon = installed;
}

}  // namespace
