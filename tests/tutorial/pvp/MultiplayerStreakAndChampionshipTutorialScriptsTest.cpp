// The win-streak and championship tutorials on a small mode home. The win streak: its entry by the
// wins to the next chest (the streak, the chest's step with the chest shown locked, or an at-once
// finish), its fight press playing the tutorial quick-play match once and never the mode's own, the
// home's entry after the match moving it to the chest's step, and a script gone while its chest's
// opening is asked never reached. The championship: its entry by the league points, its fight press
// playing the tutorial championship match, no hooks outside the mode's lair, its texts, and the buttons'
// own actions back once it goes. Both: the next tutorial chosen as a recorded one goes.

#include <gtest/gtest.h>

#include "ui/widgets/UISimplePosAnimator.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/TimedChest.h"
#include "net/records/pvp/Tutorial.h"
#include "net/service/PlayerService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/TouchArea.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/match/GameType.h"
#include "pvp/match/MultiplayerInventory.h"
#include "pvp/match/MultiplayerGameplayUtil.h"
#include "pvp/ui/MultiplayerHomePanel.h"
#include "support/ArenaTeams.h"
#include "support/ServicePipelineFixture.h"
#include "tutorial/TutorialScriptFixture.h"
#include "tutorial/pvp/MultiplayerChampionshipTutorialScript.h"
#include "tutorial/pvp/MultiplayerWinStreakTutorialScript.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUISceneState.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateHolder.h"
#include "ui/CVUIStateMachine.h"
#include "ui/CVUIStateTransition.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using Corvane::Multiplayer::GameType;
using Corvane::Multiplayer::MultiplayerGameplayUtil;
using Corvane::Players::PlayerHandler;
using Corvane::Tutorials::MultiplayerChampionshipTutorialScript;
using Corvane::Tutorials::MultiplayerWinStreakTutorialScript;
using Corvane::UI::CVUIPanelType;
using Corvane::UI::UIButtonEnhanced;
using Platform::GameObject;
using POCO::Multiplayer::Tutorial;

// Filled by the plain function below, which has no access to the fixture, and emptied in SetUp
// before each test.
std::vector<GameType> played;
// Returning true tells the caller that the match was started, though only its type has been noted.
bool Play(GameType type) {
    played.push_back(type);
    return true;
}

// Sets up a mode home with its fight, championship and reward buttons, each with a counter for its
// own action. The tests choose a script's entry through the player's data, then raise clicks and
// state entries by hand and compare which action ran: the tutorial's, seen in the played list, or
// the button's own, seen in its counter.
class MultiplayerStreakAndChampionshipTutorialScriptsTest : public TestSupport::TutorialScriptFixture<TestSupport::ServicePipelineFixture> {
protected:
    void SetUp() override {
        TutorialScriptFixture::SetUp();
        played.clear();
        // The hook is shared by the whole program, so its former value is saved for TearDown to
        // put back.
        previousPlay = MultiplayerGameplayUtil::InnerPlayGame;
        MultiplayerGameplayUtil::InnerPlayGame = &Play;
        handler = GameObject::Create("PlayerHandler")->AddComponent<PlayerHandler>();
        handler->Player->Id = "me";
        handler->Player->MultiplayerData = std::make_shared<POCO::Multiplayer::MultiplayerData>();
        PlayerHandler::SetInstance(handler);
        GameObject* machineObject = GameObject::Create("StateMachine");
        machineObject->SetActive(false);
        machine = machineObject->AddComponent<Corvane::UI::CVUIStateMachine>();
        Corvane::UI::CVUIStateMachine::SetInstance(machine);
        // The mode lair's root state, its home the current substate.
        GameObject* lair = GameObject::Create("ModeLair");
        lair->SetActive(false);
        root = lair->AddComponent<Corvane::UI::CVUIState>();
        // The type matters: the championship script hooks its fight button only while the current
        // scene state is the mode's lair, as the test with an arena in its place shows.
        root->Type = CVUIPanelType::Multiplayer_LairSceneState;
        GameObject* homeObject = Child(lair, "Home");
        auto* homeState = homeObject->AddComponent<Corvane::UI::CVUIState>();
        home = homeObject->AddComponent<Corvane::Multiplayer::MultiplayerHomePanel>();
        homeState->Panel = home;
        // EnterState on the next line makes the first entry current, so the home has to be in the
        // list by then.
        root->SubStateList = {Corvane::UI::CVUIStateTransition{homeState}};
        root->EnterState(nullptr);
        // Makes the lair the scene the scripts find themselves in; a test that needs another scene
        // replaces it after SetUp.
        machine->SetCurrentSceneState(root);
        GameObject* screen = GameObject::Create("HomeScreen");
        fightButton = ButtonOn(Child(screen, "QuickplayFightButton"));
        fightButton->onClick.Subscribe([this] { ++ownFights; });
        home->QuickplayFightButton = fightButton;
        // The championship and reward buttons both sit under this container, the area that the
        // championship tutorial shows as a whole on its first step.
        GameObject* championship = Child(screen, "ChampionshipContainer");
        home->ChampionshipContainer = championship;
        championshipButton = ButtonOn(Child(championship, "ChampionshipFightButton"));
        // Each button counts its own presses separately, so a test can tell a press that was taken
        // over from one that went to the wrong button.
        championshipButton->onClick.Subscribe([this] { ++ownChampionships; });
        home->ChampionshipFightButton = championshipButton;
        rewardButton = ButtonOn(Child(championship, "LeagueRewardButton"));
        rewardButton->onClick.Subscribe([this] { ++ownRewards; });
        // The panel holds the reward button as a game object, unlike the two fight buttons, which
        // it holds as button components.
        home->LeagueRewardButton = rewardButton->GetGameObject();
        GameObject::Create("UIStateHolder")->AddComponent<Corvane::UI::CVUIStateHolder>()->InitialSceneState = root;
    }
    // The hook and the two shared instances are cleared before the base fixture takes down the
    // engine objects they refer to.
    void TearDown() override {
        MultiplayerGameplayUtil::InnerPlayGame = previousPlay;
        Corvane::UI::CVUIStateMachine::SetInstance(nullptr);
        PlayerHandler::SetInstance(nullptr);
        TutorialScriptFixture::TearDown();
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
    // Makes a script, gives it an inactive arrow before it runs, and waits out its delay plus a
    // second, so the caller finds it on its entry step or already finished. Tests that must set
    // further fields before the run call MakeScript themselves.
    template <class Script>
    Script* Start(int steps) {
        auto* script = MakeScript<Script>("Tutorial", steps, [](Script& s, GameObject& r) { s.GenericArrow = InactiveChild(r, "GenericArrow"); });
        script->RunTutorial();
        Wait(script->InitialTutorialDelay + 1.0f);
        return script;
    }
    void AnswerOk() { transport->Enqueue(Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{}))); }
    POCO::Multiplayer::MultiplayerData& Data() { return *handler->Player->MultiplayerData; }
    // Leaves the player with exactly one chest, since emplace replaces an earlier list. Its
    // opening is marked as started, so a test that later finds the mark false knows that the
    // tutorial cleared it.
    void GiveChest(std::int32_t slot) {
        auto chest = std::make_shared<POCO::Multiplayer::TimedChest>();
        chest->SlotIndex = slot;
        chest->OpeningStarted = true;
        Data().Chests.emplace().push_back(chest);
    }

    bool (*previousPlay)(GameType) = nullptr;
    PlayerHandler* handler = nullptr;
    Corvane::UI::CVUIStateMachine* machine = nullptr;
    Corvane::UI::CVUIState* root = nullptr;
    Corvane::Multiplayer::MultiplayerHomePanel* home = nullptr;
    UIButtonEnhanced* fightButton = nullptr;
    UIButtonEnhanced* championshipButton = nullptr;
    UIButtonEnhanced* rewardButton = nullptr;
    // These three counters stay at 0 as long as the tutorial holds the buttons, and go up once the
    // buttons have their own actions back.
    int ownFights = 0;
    int ownChampionships = 0;
    int ownRewards = 0;
};

// Each case sets the wins and the chest, starts a new script and checks where it begins. Two wins
// to the next chest start at step 0; one win with a chest jumps to step 2; no wins and no chest
// finish before any step, leaving the step at -1 and sending the record.
TEST_F(MultiplayerStreakAndChampionshipTutorialScriptsTest, TheWinStreakTutorialStartsByTheWinsToTheNextChest) {
    struct Case {
        const char* name;
        int winsToChest;
        bool chest;
        int step;       // -1: finished before showing a step
        bool recorded;  // "finish_tutorial" sent at once
    };
    const Case cases[] = {
        {"two wins behind: the streak", 2, false, 0, false},
        {"not two, with a chest: the chest's step", 1, true, 2, false},
        {"not two, no chest: an at-once finish", 0, false, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Data().WinsToChest = c.winsToChest;
        // Clears the chest of the case before; without this the last case would find one and start
        // at step 2 instead of finishing.
        Data().Chests.reset();
        if (c.chest) GiveChest(0);
        // The transport counts requests over the whole test, so the new request is looked for at
        // this index and not at 0.
        const std::size_t sentBefore = transport->SentCount();
        auto* script = Start<MultiplayerWinStreakTutorialScript>(5);
        EXPECT_EQ(script->AnalyticsSpecificEventName(), "Mult - Tutorial - WinStreak");
        EXPECT_EQ(script->GetCurrentStep(), c.step);
        EXPECT_EQ(script->Finished(), c.recorded);
        if (c.chest) {
            // GiveChest marked the opening as started, so false here can only be the tutorial's
            // doing.
            EXPECT_FALSE(Data().Chests->front()->OpeningStarted) << "the chest is shown locked";
        }
        if (c.recorded) {
            EXPECT_FALSE(Assets::Scripts::Service::PlayerService::Instance()->Mock()) << "the mock is off";
            Step();
            ASSERT_EQ(transport->SentCount(), sentBefore + 1);
            EXPECT_EQ(transport->SentAt(sentBefore).Data().Url, "http://game.test/api/multiplayer/finish_tutorial");
        }
        // The script is destroyed, a step lets that take effect, and the manager lets go of it, so
        // the next case can start its own.
        Platform::Object::Destroy(script->GetGameObject());
        Step();
        manager.Release();
    }
}

TEST_F(MultiplayerStreakAndChampionshipTutorialScriptsTest, TheWinStreaksFightPlaysTheTutorialMatchOnceAndTheHomesEntryLeadsToTheChest) {
    Data().WinsToChest = 2;
    auto* script = Start<MultiplayerWinStreakTutorialScript>(5);
    // The second step's item has to hold the fight button before that step is shown, because it is
    // the object the step lifts.
    ASSERT_EQ(script->Items[1].ObjectsToReparent.size(), 1u);
    EXPECT_EQ(script->Items[1].ObjectsToReparent[0].Get(), fightButton->GetGameObject());
    To(script, 1);
    ASSERT_EQ(script->GetCurrentStep(), 1);
    fightButton->onClick.Raise();
    // A quick second press must not start a second match, nor reach the mode's own action now that
    // the tutorial has used its one turn.
    fightButton->onClick.Raise();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0], GameType::TUTORIAL_QUICKPLAY);
    EXPECT_EQ(ownFights, 0) << "never the mode's own quick play";
    // The machine isn't running, so the return from the match is played by calling its event with
    // the home's type; the wait then gives the script time to change step.
    machine->OnEnterStateEnd.Call(CVUIPanelType::Multiplayer_HomeState);
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 2) << "back home, the chest's step";
    // The listener must be gone while the script is still alive, or a later visit to the home
    // would move the tutorial on again.
    EXPECT_EQ(machine->OnEnterStateEnd.Count(), 0) << "the home's entry ends its listening";
}

TEST_F(MultiplayerStreakAndChampionshipTutorialScriptsTest, AWinStreakTutorialGoneGivesBackItsButtonAndIsNotReachedByItsChestsAnswer) {
    Data().WinsToChest = 2;
    GiveChest(0);
    auto* script = Start<MultiplayerWinStreakTutorialScript>(5);
    To(script, 1);
    fightButton->onClick.Raise();
    // The open-now press: "start_chest_opening" goes out, the script goes before its answer.
    script->OnFakeCollectChest();
    // Pressed again while the first opening is still unanswered, it must send nothing more, which
    // the count of 1 below checks.
    script->OnFakeCollectChest();
    Step();
    ASSERT_EQ(transport->SentCount(), 1u) << "one opening asked";
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/multiplayer/start_chest_opening");
    // The script goes while its request is open. An answer that still reached it would go on to
    // collect the chest, and a second request would show up in the count.
    Platform::Object::Destroy(script->GetGameObject());
    Step();
    AnswerOk();
    // Six steps leave enough time for a collect request to appear if one were going to be sent.
    for (int i = 0; i < 6; ++i) Step();
    EXPECT_EQ(transport->SentCount(), 1u) << "no collect for a script that has gone";
    EXPECT_EQ(machine->OnEnterStateEnd.Count(), 0);
    // The script was destroyed after the tutorial's match had been started, and the button must
    // still come back to its own action.
    fightButton->onClick.Raise();
    EXPECT_EQ(ownFights, 1) << "the fight button has its own action back";
}

// Collects the types raised on the machine's entry event. It stands outside the fixture because
// the handler is registered, and later removed, as a plain function pointer.
std::vector<CVUIPanelType> enteredAgain;
void EnteredAgain(CVUIPanelType type) { enteredAgain.push_back(type); }

// With `PlayAnotherTutorial` set (the shipped win-streak and championship templates), a script that
// ended recorded raises the current scene state's entry as it goes, so that the manager chooses the
// next tutorial without a change of screen; a script gone before its end, or one without the flag,
// raises nothing. The scene state is the mode's lair, as the game stands it, whose root interface
// state is the mode lair's top bar, which chooses no tutorial.
TEST_F(MultiplayerStreakAndChampionshipTutorialScriptsTest, ARecordedTutorialWithItsFlagLetsTheSceneChooseAgainAsItGoesAndNoOtherDoes) {
    auto* scene = GameObject::Create("ModeLairScene")->AddComponent<Corvane::UI::CVUISceneState>();
    scene->State = CVUIPanelType::Multiplayer_LairSceneState;
    machine->CurrentState = Platform::ObjectRef<Corvane::UI::CVUISceneState>(scene);
    // The root's type is made different from the scene's, so the lair scene type expected below
    // can only have been read from the scene state and not from the root.
    root->Type = CVUIPanelType::Multiplayer_LairState;
    machine->OnEnterStateStart.Register(&EnteredAgain);
    struct Case {
        const char* name;
        bool flag;
        bool recorded;
        // True only when both the flag and the record are there; the other two cases each take one
        // of them away.
        bool choosesAgain;
    };
    const Case cases[] = {
        {"recorded, with the flag", true, true, true},
        {"gone at its first step, with the flag", true, false, false},
        {"recorded, without the flag", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enteredAgain.clear();
        // The list of finished tutorials is emptied for each case, because the check below wants
        // WinStreak in it exactly once.
        Data().Tutorials.reset();
        Data().Chests.reset();
        // No streak and no chest: the tutorial ends at once and is recorded; two wins behind it waits
        // on the streak's step.
        Data().WinsToChest = c.recorded ? 0 : 2;
        // Only a case that ends recorded sends a request, so only that one queues an answer; an
        // extra one would be left over for the next case.
        if (c.recorded) AnswerOk();
        // The flag is set while the script is being built, before RunTutorial, because a case with
        // no streak and no chest ends as soon as it runs.
        auto* script = MakeScript<MultiplayerWinStreakTutorialScript>("Tutorial", 5, [&c](MultiplayerWinStreakTutorialScript& s, GameObject& r) {
            s.GenericArrow = InactiveChild(r, "GenericArrow");
            s.PlayAnotherTutorial = c.flag;
        });
        // In the recorded cases the manager destroys the script. The reference then reads as null,
        // where the plain pointer could no longer be used.
        const Platform::ObjectRef<MultiplayerWinStreakTutorialScript> ref(script);
        script->RunTutorial();
        Wait(script->InitialTutorialDelay + 1.0f);
        if (c.recorded) {
            // Beyond the start delay, this leaves time for the request, its answer and the closing
            // of the tutorial.
            Wait(2.0f);
            ASSERT_TRUE(Data().Tutorials && std::count(Data().Tutorials->begin(), Data().Tutorials->end(), Tutorial::WinStreak) == 1);
            EXPECT_EQ(ref.Get(), nullptr) << "the manager closes a recorded tutorial";
        } else {
            ASSERT_EQ(script->GetCurrentStep(), 0);
            // Here the test itself removes the script at step 0, before its end, which must not
            // make the scene choose again even with the flag set.
            Platform::Object::Destroy(script->GetGameObject());
            Step();
        }
        if (c.choosesAgain) {
            // Comparing the whole list checks two things at once: the entry was raised a single
            // time, and with the scene's type.
            EXPECT_EQ(enteredAgain, std::vector<CVUIPanelType>{CVUIPanelType::Multiplayer_LairSceneState});
        } else {
            EXPECT_TRUE(enteredAgain.empty());
        }
        manager.Release();
    }
    machine->OnEnterStateStart.Unregister(&EnteredAgain);
}

TEST_F(MultiplayerStreakAndChampionshipTutorialScriptsTest, TheChampionshipStartsAtTheAreaOrWithLeaguePointsAtTheBar) {
    struct Case {
        int experience;
        int step;
    };
    // Without league points the tutorial starts at step 0, the championship area; with 40 it skips
    // the fight and starts at step 3, the league bar.
    for (const Case& c : {Case{0, 0}, Case{40, 3}}) {
        SCOPED_TRACE(c.experience);
        Data().Experience = c.experience;
        auto* script = Start<MultiplayerChampionshipTutorialScript>(5);
        EXPECT_EQ(script->AnalyticsSpecificEventName(), "Mult - Tutorial - Championship");
        EXPECT_EQ(script->GetCurrentStep(), c.step);
        Platform::Object::Destroy(script->GetGameObject());
        Step();
        manager.Release();
    }
}

// On a notched screen the championship's two arrows run at x 680 (the league reward's) and 465 (the
// fight button's), both ends of each run, y and z as authored; on a plain screen they run as authored.
TEST_F(MultiplayerStreakAndChampionshipTutorialScriptsTest, OnANotchedScreenTheChampionshipsArrowsRunNearerTheMiddle) {
    for (const bool notched : {false, true}) {
        SCOPED_TRACE(notched ? "notched" : "plain");
        handler->IsPlayingOnIphoneX = notched;
        // Filled from inside the setup function, which captures the array by reference, so that
        // the test can read the same animators after the script has run.
        Corvane::UI::UISimplePosAnimator* arrows[2] = {};
        auto* script = MakeScript<MultiplayerChampionshipTutorialScript>("Tutorial", 5, [&arrows](MultiplayerChampionshipTutorialScript& s, GameObject& r) {
            s.GenericArrow = InactiveChild(r, "GenericArrow");
            for (int i = 0; i < 2; ++i) {
                arrows[i] = Child(&r, i == 0 ? "RewardArrow" : "FightArrow")->AddComponent<Corvane::UI::UISimplePosAnimator>();
                // The two arrows start at different heights, 10 and 11, so a script that mixed
                // them up or changed y would be noticed.
                arrows[i]->iniPos = Platform::Vector3(900.0f, 10.0f + static_cast<float>(i), 1.0f);
                arrows[i]->endPos = Platform::Vector3(950.0f, 30.0f, 2.0f);
            }
            s.RewardArrow = arrows[0];
            s.FightArrowAnimator = arrows[1];
        });
        script->RunTutorial();
        Wait(script->InitialTutorialDelay + 1.0f);
        for (int i = 0; i < 2; ++i) {
            // On a notched screen the reward arrow has x 680 at both ends of its run and the fight
            // arrow 465; on a plain one both keep 900 at the start and 950 at the end.
            const float x = notched ? (i == 0 ? 680.0f : 465.0f) : 900.0f;
            EXPECT_EQ(arrows[i]->iniPos, Platform::Vector3(x, 10.0f + static_cast<float>(i), 1.0f)) << i;
            EXPECT_EQ(arrows[i]->endPos, Platform::Vector3(notched ? x : 950.0f, 30.0f, 2.0f)) << i;
        }
        Platform::Object::Destroy(script->GetGameObject());
        Step();
        manager.Release();
    }
}

TEST_F(MultiplayerStreakAndChampionshipTutorialScriptsTest, TheChampionshipsFightPlaysTheTutorialChampionshipAndTheHomeReadsOnToTheBar) {
    // A championship is played with a minion in the party.
    handler->Player->MultiplayerData = TestSupport::ArenaTeam({{1, 101}}, {0}, 1);
    // The inventory is built again from the team just set, so that the minions the game looks up
    // agree with the player's data.
    handler->Player->MultiplayerInventory = Corvane::Multiplayer::MultiplayerInventory::GetMultiplayerMinions(handler->Player->MultiplayerData, 3, 9);
    auto* script = Start<MultiplayerChampionshipTutorialScript>(5);
    ASSERT_EQ(script->GetCurrentStep(), 0);
    // Holding off the buttons during step 0 keeps the player from starting a match or taking a
    // reward while the area is only being explained.
    EXPECT_FALSE(championshipButton->IsActive()) << "the area is shown, its buttons held off";
    EXPECT_FALSE(rewardButton->IsActive());
    To(script, 2);
    ASSERT_EQ(script->GetCurrentStep(), 2);
    // The fight button becomes usable only at its own step; until then a press could have started
    // the championship too early.
    EXPECT_TRUE(championshipButton->IsActive());
    championshipButton->onClick.Raise();
    championshipButton->onClick.Raise();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0], GameType::TUTORIAL_TOURNAMENT);
    EXPECT_EQ(ownChampionships, 0);
    // The script listens for the home's entry to learn that the match is over, and moves from step
    // 2 to step 3, the same step at which a player with league points begins.
    machine->OnEnterStateEnd.Call(CVUIPanelType::Multiplayer_HomeState);
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 3) << "back home, the league bar";
    // Destroying the script on step 3 checks its cleanup: the listener is gone, the reward button
    // is active again, and one press of each button reaches its own action exactly once.
    Platform::Object::Destroy(script->GetGameObject());
    Step();
    EXPECT_EQ(machine->OnEnterStateEnd.Count(), 0);
    EXPECT_TRUE(rewardButton->IsActive()) << "the reward button is usable again";
    rewardButton->onClick.Raise();
    championshipButton->onClick.Raise();
    EXPECT_EQ(ownRewards, 1);
    EXPECT_EQ(ownChampionships, 1);
}

TEST_F(MultiplayerStreakAndChampionshipTutorialScriptsTest, AChampionshipStepShownOutsideTheModesLairHooksNothing) {
    Corvane::UI::CVUIState* arena = GameObject::Create("Arena")->AddComponent<Corvane::UI::CVUIState>();
    arena->Type = CVUIPanelType::Multiplayer_GameplaySceneState;
    // Replaces the lair from SetUp with an arena before the script starts, while the home and its
    // buttons stay as they were.
    machine->SetCurrentSceneState(arena);
    auto* script = Start<MultiplayerChampionshipTutorialScript>(5);
    To(script, 2);
    ASSERT_EQ(script->GetCurrentStep(), 2);
    // The script is on the fight's step, yet the press goes straight to the button's own action
    // and no tutorial match is played.
    championshipButton->onClick.Raise();
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(ownChampionships, 1) << "the button keeps its own action";
}

// The texts come from static functions, so they can be checked without making a script or waiting
// for a step.
TEST_F(MultiplayerStreakAndChampionshipTutorialScriptsTest, TheChampionshipsTextsFillTheirFormatsOrShowThemAsTheyAre) {
    struct Case {
        const char* format;
        int win;
        int loss;
        const char* shown;
    };
    const Case cases[] = {
        {"A win gives you {0} league points; a loss takes {1}.", 25, 15, "A win gives you 25 league points; a loss takes 15."},
        {"{1} lost, {0} won", 30, 10, "10 lost, 30 won"},
        {"A broken {2} format", 25, 15, "A broken {2} format"},
    };
    for (const Case& c : cases) {
        // The win fills {0} and the loss {1}, wherever they stand: 30 and 10 turn "{1} lost, {0}
        // won" into "10 lost, 30 won". With only two values, {2} has nothing to fill it, and the
        // text comes back unchanged instead of failing.
        EXPECT_EQ(MultiplayerChampionshipTutorialScript::LeaguePointsText(c.format, c.win, c.loss), c.shown) << c.format;
    }
    // The reward text takes a single value, so {0} is the only place it can fill; {1} is already
    // out of range and the text is shown as it is.
    EXPECT_EQ(MultiplayerChampionshipTutorialScript::RewardText("A broken {1} format", 1), "A broken {1} format");
}

}  // namespace
