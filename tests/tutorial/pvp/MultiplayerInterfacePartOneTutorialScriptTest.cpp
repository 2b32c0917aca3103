// The mode lair's interface tutorial: where it starts by what the player holds, its chest asked for
// once, the equip steps waiting for the equip, the quick-play press playing the tutorial's match and
// never the mode's own, the choice screen and the match's end (won or lost) moving it on, its finish
// recording `Interface`, and a script that goes giving back what it took and leaving every list.

#include <gtest/gtest.h>


#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/pvp/ChestContent.h"
#include "net/records/pvp/Minion.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/Tutorial.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/Widget.h"
#include "player/handler/IMultiplayerRewards.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/match/GameType.h"
#include "pvp/match/MultiplayerConditionManager.h"
#include "pvp/match/MultiplayerGameplayUtil.h"
#include "pvp/match/MultiplayerInventory.h"
#include "pvp/team/inventory/CustomScrollView.h"
#include "support/SceneTimerService.h"
#include "support/ServicePipelineFixture.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/pvp/MultiplayerFirstFightTutorialReferences.h"
#include "tutorial/pvp/MultiplayerInterfacePartOneTutorialReferences.h"
#include "tutorial/pvp/MultiplayerInterfacePartOneTutorialScript.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIStateMachine.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using Corvane::Multiplayer::GameType;
using Corvane::Multiplayer::MultiplayerConditionManager;
using Corvane::Multiplayer::MultiplayerGameplayUtil;
using Corvane::Players::PlayerHandler;
using Corvane::Tutorials::InterfaceTutorialScriptItem;
using Corvane::Tutorials::MultiplayerFirstFightTutorialReferences;
using Corvane::Tutorials::MultiplayerInterfacePartOneTutorialReferences;
using Corvane::Tutorials::MultiplayerInterfacePartOneTutorialScript;
using Corvane::Tutorials::TutorialManager;
using Corvane::UI::CVUIPanelType;
using Corvane::UI::UIButtonEnhanced;
using Platform::GameObject;
using POCO::Multiplayer::Tutorial;
using FirstInterfaceScript = MultiplayerInterfacePartOneTutorialScript;

// Drives the lair's interface tutorial through a hand-built scene and checks which step it shows,
// what it sends and what it leaves behind. The fixture builds bare objects and points the shared
// hooks (match start, rewards, tutorial manager, player, state machine) at fakes or at its own
// objects. A test sets what the player holds, makes a script, starts it, then raises button, state
// and match-end events by hand in place of real screens and battles. Holdings must be set before
// the start to choose the opening step. Step changes need frames to pass, so most checks follow a
// Step or a Wait.
std::vector<GameType> firstInterfacePlays;
// Takes the place of the real match start. The hook is a plain function pointer, which a capturing
// lambda cannot fill, so the calls land in a list outside the fixture. It answers true whatever
// the type.
bool RecordFirstInterfacePlay(GameType type) {
    firstInterfacePlays.push_back(type);
    return true;
}

// The chest's content, as the mode's rewards would take it in.
struct RewardsFake : Corvane::Players::IMultiplayerRewards {
    // Counts calls, not items: a chest with several minions would still add one.
    int Added = 0;
    void AddNewContent(const POCO::Multiplayer::ChestContent&) override { ++Added; }
    void AddNewUpgradeBoxes(const std::vector<std::shared_ptr<POCO::Multiplayer::UpgradeBox>>&) override {}
    // Gives no inventory. A test that needs one gets it from HoldMinions, which sets it on the
    // player directly.
    std::shared_ptr<Corvane::Multiplayer::MultiplayerInventory> GetMultiplayerMinions(const std::shared_ptr<POCO::Multiplayer::MultiplayerData>&) override {
        return nullptr;
    }
};

// The rewards fake and the tutorial manager are members and die with the fixture, so the global
// pointers to them must be taken back in TearDown. Scene objects are created through the engine
// and held here only as plain pointers.
class MultiplayerInterfacePartOneTutorialScriptTest : public TestSupport::ServicePipelineFixture {
protected:
    // Everything a script looks up, from the player to the references, must be in place when this
    // ends, because MakeScript lets the script set itself up at once.
    void SetUp() override {
        ServicePipelineFixture::SetUp();
        TestSupport::SceneTimerService::Start();
        // The list outlives a fixture. Without the clear, a test expecting exactly one play would
        // also count those of earlier tests.
        firstInterfacePlays.clear();
        // Kept so that TearDown can put back whatever the static pointer held before.
        previousPlay = MultiplayerGameplayUtil::InnerPlayGame;
        MultiplayerGameplayUtil::InnerPlayGame = &RecordFirstInterfacePlay;
        previousRewards = Corvane::Players::IMultiplayerRewards::Current;
        Corvane::Players::IMultiplayerRewards::Current = &rewards;
        TutorialManager::Current = &manager;
        handler = GameObject::Create("PlayerHandler")->AddComponent<PlayerHandler>();
        handler->Player->Id = "me";
        // Fresh data, with no minions added, is what makes the welcome at step 0 the starting
        // point of a test that never calls HoldMinions.
        handler->Player->MultiplayerData = std::make_shared<POCO::Multiplayer::MultiplayerData>();
        PlayerHandler::SetInstance(handler);
        // The machine's events only: it is never started.
        GameObject* machineObject = GameObject::Create("StateMachine");
        // Comes before the component is added, so the machine never exists on an active object.
        machineObject->SetActive(false);
        machine = machineObject->AddComponent<Corvane::UI::CVUIStateMachine>();
        Corvane::UI::CVUIStateMachine::SetInstance(machine);

        lair = GameObject::Create("ModeLair");
        // The script is not handed this component; it finds it for itself, as the last test shows
        // by destroying it before making a script.
        references = Child(lair, "References")->AddComponent<MultiplayerInterfacePartOneTutorialReferences>();
        references->TapToEdit = ButtonOn(Child(lair, "TapToEdit"));
        references->BackButton = ButtonOn(Child(lair, "InventoryBack"));
        GameObject* panel = Child(lair, "QuickplayPanel");
        references->QuickplayPanel = panel;
        // The button hangs inside the panel, so when step 8 lifts the panel the button goes with
        // it.
        references->QuickPlayButton = ButtonOn(Child(panel, "QuickplayFightButton"));
        // Plays the part of the mode's own quick-play action. The id is kept because one test
        // later checks that it still removes the action after the script has taken it off and put
        // it back.
        ownQuickPlay = references->QuickPlayButton->onClick.Subscribe([this] { ++quickPlays; });
        references->EquipSlots = Child(lair, "EquipSlots");
        references->Party = Child(lair, "Party");
        // The touch area sits on a cell below the party object, not on the object itself, so the
        // script has to look among the children to turn it off.
        partyTouch = Child(references->Party.Get(), "PartyCell0")->AddComponent<Platform::UI::TouchArea>();
        references->CurrentFormationContainer = Child(lair, "CurrentFormation");
        formationTouch = Child(references->CurrentFormationContainer.Get(), "FormationCard")->AddComponent<Platform::UI::TouchArea>();
        references->SellingContainer = Child(lair, "Sell");
        references->CompareItemContainer = Child(lair, "Compare");
        GameObject* scroll = Child(lair, "Scroll");
        // The object stays inactive for the whole test. The tests read the component's own enabled
        // flag, which the script turns off and on, and that is separate from the object being
        // active.
        scroll->SetActive(false);
        references->InventoryScrollView = scroll->AddComponent<Corvane::Multiplayer::CustomScrollView>();
        // The place the skill hand starts from and is expected to return to.
        hand = Child(lair, "HandParent");
    }
    // The manager lets go first, while the player and the state machine are still set. The base
    // fixture is torn down last, the reverse of SetUp.
    void TearDown() override {
        manager.Release();
        TutorialManager::Current = nullptr;
        Corvane::Players::IMultiplayerRewards::Current = previousRewards;
        MultiplayerGameplayUtil::InnerPlayGame = previousPlay;
        // Cleared, not restored: SetUp saved no earlier machine or player handler.
        Corvane::UI::CVUIStateMachine::SetInstance(nullptr);
        PlayerHandler::SetInstance(nullptr);
        TestSupport::SceneTimerService::Stop();
        ServicePipelineFixture::TearDown();
    }
    static GameObject* Child(GameObject* parent, const char* name) {
        GameObject* child = GameObject::Create(name);
        child->GetTransform().SetParent(&parent->GetTransform());
        return child;
    }
    // Adds the touch area before the button, so the button is never on an object that lacks one.
    static UIButtonEnhanced* ButtonOn(GameObject* object) {
        object->AddComponent<Platform::UI::TouchArea>();
        return object->AddComponent<UIButtonEnhanced>();
    }

    // Steps 0 to `steps` - 1, each with a supporting widget; the hand of the skill step under its parent.
    FirstInterfaceScript* MakeScript(std::size_t steps = 13) {
        GameObject* root = GameObject::Create("MultiplayerInterfaceTutorial");
        // Kept inactive while the items, the highlight and the hand are filled in. Activating it
        // at the end lets the script set itself up with all of them, which is why lifted objects
        // can be read straight after this call.
        root->SetActive(false);
        auto* script = root->AddComponent<FirstInterfaceScript>();
        // Thirteen items give the indexes 0 to 12, and 12 is the step shown once the match is
        // over.
        script->Items = std::vector<InterfaceTutorialScriptItem>(steps);
        // One widget for each step lets a test see that a step's display is hidden while the step
        // number still stands, as happens after the minion is equipped.
        for (std::size_t i = 0; i < steps; ++i) script->Items[i].SupportingWidgets.emplace_back(Child(root, "Support")->AddComponent<Platform::UI::Widget>());
        script->HighlightPanel = Child(root, "Highlight");
        // Hung under the lair's hand parent before the script becomes active, not under the
        // script's own root. The edit button test expects the hand back at this parent.
        GameObject* skillHand = Child(hand, "HandHoldSkill");
        script->HandHoldSkill = skillHand;
        root->SetActive(true);
        return script;
    }
    // Turns seconds into whole frames, rounding up so that the wait is not cut short. With a frame
    // of 0.02 s, for example, 0.05 s is 2.5 frames and becomes 3.
    static void Wait(float seconds) { TestSupport::EngineFixture::Step(Platform::Mathf::CeilToInt(seconds / DefaultDt)); }
    // Returns with the opening step on show: the wait covers the script's own initial delay and
    // half a second more.
    static void Start(FirstInterfaceScript* script) {
        script->RunTutorial();
        Wait(script->InitialTutorialDelay + 0.5f);
    }
    // Minions held, and one of them in the equipped formation when `equipped`.
    void HoldMinions(bool equipped) {
        auto& data = *handler->Player->MultiplayerData;
        // Replaces the list instead of adding to it, so a second call in the same test still
        // leaves one minion.
        data.Minions.emplace().push_back(std::make_shared<POCO::Multiplayer::Minion>());
        // Each call builds a new inventory and swaps it in below, so a reference into the old one
        // must not be used after calling this again.
        auto inventory = std::make_shared<Corvane::Multiplayer::MultiplayerInventory>(handler->Player->MultiplayerData);
        if (equipped) {
            // The formation and its minion are separate things to the tutorial. A test can empty
            // the minion list and leave the formation equipped, and the minion's step then waits.
            Corvane::Multiplayer::ItemFormation formation;
            formation.Formation.Type = POCO::Multiplayer::ClassType::FORMATION;
            formation.Minions.push_back(Corvane::Multiplayer::InventoryItem{1, 0, POCO::Multiplayer::ClassType::MINION});
            // Skipped for an unequipped player, whose tutorial then starts at step 2 instead of
            // step 8.
            inventory->Equipped[0] = formation;
        }
        handler->Player->MultiplayerInventory = inventory;
    }
    // The press at step 8, the choice screen, the fight pressed and the battle begun.
    MultiplayerFirstFightTutorialReferences* IntoTheFight(FirstInterfaceScript* script) {
        // Expects a started script standing at step 8. The arena and its references are made only
        // now, as in a game where the match's scene arrives after the press, so the script cannot
        // have picked them up earlier.
        GameObject* arena = GameObject::Create("Arena");
        auto* fight = Child(arena, "FirstFight")->AddComponent<MultiplayerFirstFightTutorialReferences>();
        fight->BackButton = ButtonOn(Child(arena, "ArenaBack"));
        fight->EndBattleButton = ButtonOn(Child(arena, "EndBattle"));
        fight->ChooseFightButton = ButtonOn(Child(arena, "ChooseFight"));
        references->QuickPlayButton->onClick.Raise();
        // The states are entered in the order scene, default, choose team. After the last one the
        // script is expected to have gone from the hidden step 8 to step 9.
        machine->OnEnterStateEnd.Call(CVUIPanelType::Multiplayer_GameplaySceneState);
        machine->OnEnterStateEnd.Call(CVUIPanelType::Multiplayer_DefaultState);
        machine->OnEnterStateEnd.Call(CVUIPanelType::Multiplayer_ChooseTeamState);
        Step();
        EXPECT_EQ(script->GetCurrentStep(), 9) << "the choice screen's entry shows step 9";
        // Two moves take it from 9 through 10 to 11. Each needs its own frame, because a change
        // only shows at the timer service's next walk.
        script->CheckNextStep();
        Step();
        script->CheckNextStep();
        Step();
        EXPECT_EQ(script->GetCurrentStep(), FirstInterfaceScript::ChoosePlayButton);
        // The press comes before the battle state is entered. The match's end is left to the
        // caller, who raises it as won or lost.
        fight->ChooseFightButton->onClick.Raise();
        machine->OnEnterStateEnd.Call(CVUIPanelType::Multiplayer_GameplayState);
        // Handed back so the caller can check the held buttons and find the arena, which is its
        // parent, when clearing up.
        return fight;
    }
    // Missing player data or a missing list counts as not recorded, so it can be asked at any
    // point without a check first.
    bool Recorded(Tutorial tutorial) const {
        const auto& data = handler->Player->MultiplayerData;
        return data && data->Tutorials && std::find(data->Tutorials->begin(), data->Tutorials->end(), tutorial) != data->Tutorials->end();
    }
    // Queues one successful answer. Call it before the action that sends the request, so that the
    // answer is already waiting.
    void AnswerOk() { transport->Enqueue(Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{}))); }

    bool (*previousPlay)(GameType) = nullptr;
    Corvane::Players::IMultiplayerRewards* previousRewards = nullptr;
    RewardsFake rewards;
    TutorialManager manager;
    PlayerHandler* handler = nullptr;
    Corvane::UI::CVUIStateMachine* machine = nullptr;
    GameObject* lair = nullptr;
    GameObject* hand = nullptr;
    MultiplayerInterfacePartOneTutorialReferences* references = nullptr;
    Platform::UI::TouchArea* partyTouch = nullptr;
    Platform::UI::TouchArea* formationTouch = nullptr;
    // A subscription id, not a count, unlike the field below it.
    int ownQuickPlay = 0;
    // How often the button's own action ran. It must stay at 0 while the tutorial holds the press.
    int quickPlays = 0;
};

// The other tests walk the steps by these names, so their numbers are pinned once here as the
// template's steps are authored.
TEST(MultiplayerInterfacePartOneTutorialScriptSteps, EachNamedStepIsTheTemplatesStepOfThatNumber) {
    struct Case {
        const char* Name;
        int Constant;
        int Step;
    };
    // Steps 9 and 12 are not in this list; the tests below write them as plain numbers.
    for (const Case& c : {Case{"OpeningChestPopup", FirstInterfaceScript::OpeningChestPopup, 1}, Case{"OpenInventory", FirstInterfaceScript::OpenInventory, 2},
                          Case{"EquipFormation", FirstInterfaceScript::EquipFormation, 3}, Case{"TapMinion", FirstInterfaceScript::TapMinion, 4},
                          Case{"HoldOnSkill", FirstInterfaceScript::HoldOnSkill, 5}, Case{"EquipMinion", FirstInterfaceScript::EquipMinion, 6},
                          Case{"BackButton", FirstInterfaceScript::BackButton, 7}, Case{"QuickPlayButton", FirstInterfaceScript::QuickPlayButton, 8},
                          Case{"ChoosePlayButton", FirstInterfaceScript::ChoosePlayButton, 11}}) {
        EXPECT_EQ(c.Constant, c.Step) << c.Name;
    }
}

// The rows build on each other. HoldMinions never takes minions away, so the new player must come
// first; placed later, that row would find the minion of an earlier one and not start at 0.
TEST_F(MultiplayerInterfacePartOneTutorialScriptTest, ItStartsWhereWhatThePlayerHoldsLeavesIt) {
    struct Case {
        const char* Name;
        bool Minions;
        bool Equipped;
        int Step;
    };
    for (const Case& c : {Case{"a new player: the welcome", false, false, 0}, Case{"minions, none equipped: the edit button", true, false, 2},
                          Case{"a minion equipped: quick play", true, true, 8}}) {
        SCOPED_TRACE(c.Name);
        if (c.Minions) HoldMinions(c.Equipped);
        FirstInterfaceScript* script = MakeScript();
        Start(script);
        EXPECT_EQ(script->GetCurrentStep(), c.Step);
        // The script and its root must be gone before the next row makes its own, and the
        // destruction needs a frame to take effect.
        Platform::Object::Destroy(script->GetGameObject());
        Step();
    }
}

// On a notched screen the quick-play step moves its right-anchored widget in to -365; a plain screen
// moves nothing.
TEST_F(MultiplayerInterfacePartOneTutorialScriptTest, OnANotchedScreenTheQuickPlayStepMovesItsRightAnchorIn) {
    for (const bool notched : {false, true}) {
        SCOPED_TRACE(notched ? "notched" : "plain");
        // Set before the script is made and started, so the step already finds it when it shows.
        handler->IsPlayingOnIphoneX = notched;
        HoldMinions(true);
        FirstInterfaceScript* script = MakeScript();
        // A new anchor in each round starts at 0, so a value moved in one round cannot be mistaken
        // for the next round's.
        auto* anchor = Child(script->GetGameObject(), "RightCenterAnchor")->AddComponent<Platform::UI::Widget>();
        script->RightCenterAnchor = anchor;
        Start(script);
        ASSERT_EQ(script->GetCurrentStep(), FirstInterfaceScript::QuickPlayButton);
        EXPECT_EQ(anchor->RightAnchor.Absolute, notched ? -365 : 0);
        Platform::Object::Destroy(script->GetGameObject());
        Step();
    }
}

// A change of step waits on the game's timer service: a 0 s change shows at the service's next walk,
// never inside the press that asked for it nor while the frame loop stands still (engine frames alone
// move nothing); the change to the back button's step comes on the frame a second of game time later.
TEST_F(MultiplayerInterfacePartOneTutorialScriptTest, ItsStepChangesShowAtTheTimerServicesNextWalkAndTheBackStepASecondLater) {
    using Corvane::Gameplay::GameLoop::GameLoopManager;
    using Corvane::Gameplay::Tasks::WaitForSecondsManager;
    HoldMinions(false);
    FirstInterfaceScript* script = MakeScript();
    Start(script);
    ASSERT_EQ(script->GetCurrentStep(), FirstInterfaceScript::OpenInventory);
    // Compared as a difference, because other waits may already be queued: whatever the count is
    // now, one change adds one.
    const int32_t pending = WaitForSecondsManager::PendingCount();
    script->CheckNextStep();
    EXPECT_EQ(script->GetCurrentStep(), FirstInterfaceScript::OpenInventory) << "not inside the call";
    EXPECT_EQ(WaitForSecondsManager::PendingCount(), pending + 1) << "the change waits on the timer service";
    // Stops the game loop while engine frames still pass, which separates time in the engine from
    // a walk of the timer service. The check that follows is an EXPECT, so even when it fails the
    // loop is switched on again.
    GameLoopManager::ShouldUpdate = false;
    Step(5);
    EXPECT_EQ(script->GetCurrentStep(), FirstInterfaceScript::OpenInventory) << "no walk of the service, no change";
    GameLoopManager::ShouldUpdate = true;
    Step();
    EXPECT_EQ(script->GetCurrentStep(), FirstInterfaceScript::EquipFormation) << "at the service's next walk";
    script->CustomShowStep(FirstInterfaceScript::BackButton);
    // 59 frames of 1/60 s make about 0.983 s, just short of the second. The single frame after
    // them completes it.
    Step(59, 1.0f / 60.0f);
    EXPECT_EQ(script->GetCurrentStep(), FirstInterfaceScript::EquipFormation) << "the back button's step waits a second";
    Step(1, 1.0f / 60.0f);
    EXPECT_EQ(script->GetCurrentStep(), FirstInterfaceScript::BackButton) << "on the frame a second later";
}

// Never starts the tutorial: the lifted parts and the stilled scroll view belong to the script's
// set-up, not to its first step.
TEST_F(MultiplayerInterfacePartOneTutorialScriptTest, CreatedItLiftsItsScreensPartsAndHoldsTheScrollViewStill) {
    FirstInterfaceScript* script = MakeScript();
    EXPECT_EQ(script->AnalyticsSpecificEventName(), "Mult - Tutorial - Interface");
    EXPECT_FALSE(references->InventoryScrollView->Enabled());
    ASSERT_EQ(script->Items[2].ObjectsToReparent.size(), 1u);
    EXPECT_EQ(script->Items[2].ObjectsToReparent[0].Get(), references->TapToEdit->GetGameObject());
    ASSERT_EQ(script->Items[7].ObjectsToReparent.size(), 1u);
    EXPECT_EQ(script->Items[7].ObjectsToReparent[0].Get(), references->BackButton->GetGameObject());
    // Step 8 lifts the whole panel, where steps 2 and 7 lift only their button's object.
    ASSERT_EQ(script->Items[8].ObjectsToReparent.size(), 1u);
    EXPECT_EQ(script->Items[8].ObjectsToReparent[0].Get(), references->QuickplayPanel.Get());
}

TEST_F(MultiplayerInterfacePartOneTutorialScriptTest, TheChestIsAskedForOnceAndItsRewardsMoveTheTutorialOn) {
    FirstInterfaceScript* script = MakeScript();
    Start(script);
    script->CheckNextStep();
    Step();
    ASSERT_EQ(script->GetCurrentStep(), FirstInterfaceScript::OpeningChestPopup);
    POCO::Multiplayer::ChestContent content;
    content.Minions.emplace().push_back(std::make_shared<POCO::Multiplayer::Minion>());
    // One answer is queued for two taps. The body is a chest, not the plain return package that
    // finishing a tutorial gets.
    transport->Enqueue(Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(content)));
    script->OnCollectChest();
    // Comes with no frame in between, so the first request cannot have been answered yet and the
    // script itself has to remember that it asked.
    script->OnCollectChest();
    // Gives the request and its answer a few frames to pass through the service before anything is
    // counted.
    for (int i = 0; i < 6; ++i) Step();
    ASSERT_EQ(transport->SentCount(), 1u) << "a second tap asks for no second chest";
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/multiplayer/get_tutorial_chest");
    EXPECT_EQ(rewards.Added, 1);
    // No popups to show it in: the rewards are over at once.
    EXPECT_EQ(script->GetCurrentStep(), FirstInterfaceScript::OpenInventory);
}

TEST_F(MultiplayerInterfacePartOneTutorialScriptTest, TheEditButtonsFirstPressMovesOnAndPutsTheSkillHandBack) {
    HoldMinions(false);
    FirstInterfaceScript* script = MakeScript();
    Start(script);
    ASSERT_EQ(script->GetCurrentStep(), FirstInterfaceScript::OpenInventory);
    GameObject* skillHand = script->HandHoldSkill.Get();
    // Puts the hand where it does not belong and shows it, so that the checks for its old parent
    // and its hidden state have something to prove.
    skillHand->GetTransform().SetParent(&lair->GetTransform());
    skillHand->SetActive(true);
    references->TapToEdit->onClick.Raise();
    Step();
    EXPECT_EQ(script->GetCurrentStep(), FirstInterfaceScript::EquipFormation);
    EXPECT_EQ(skillHand->GetTransform().Parent(), &hand->GetTransform());
    EXPECT_FALSE(skillHand->ActiveSelf());
    // Were the script still listening, this press would ask for another move. The step staying at
    // 3 shows that the hook went with the first press.
    references->TapToEdit->onClick.Raise();
    Step();
    EXPECT_EQ(script->GetCurrentStep(), FirstInterfaceScript::EquipFormation) << "the press is heard once";
}

TEST_F(MultiplayerInterfacePartOneTutorialScriptTest, TheEquipStepsWaitForTheEquipAndTheBackStepComesASecondLater) {
    HoldMinions(false);
    FirstInterfaceScript* script = MakeScript();
    Start(script);
    script->CustomShowStep(FirstInterfaceScript::EquipFormation);
    Wait(0.5f);
    EXPECT_EQ(script->GetCurrentStep(), FirstInterfaceScript::EquipFormation) << "nothing equipped: the step waits";
    // Swaps in a whole new inventory object. The script moves on only if it reads the player's
    // current inventory and not one it kept from the start.
    HoldMinions(true);
    Step(2);
    EXPECT_EQ(script->GetCurrentStep(), FirstInterfaceScript::TapMinion);
    EXPECT_FALSE(formationTouch->Enabled()) << "the equipped formation takes no more touches";
    // The formation stays on the board; its minion comes off for the minion's own step.
    auto& cells = handler->Player->MultiplayerInventory->Equipped[0].Minions;
    // A copy, not a reference, so it survives the clear on the next line and can be put back
    // later.
    const auto minion = cells;
    cells.clear();
    script->CustomShowStep(FirstInterfaceScript::EquipMinion);
    Wait(0.5f);
    EXPECT_EQ(script->GetCurrentStep(), FirstInterfaceScript::EquipMinion) << "nothing equipped: the step waits";
    // Makes sure the widget is showing now; otherwise finding it hidden after the equip would
    // prove nothing.
    ASSERT_TRUE(script->Items[6].SupportingWidgets[0]->GetGameObject()->ActiveSelf());
    // Puts the minion back through the reference, so this time the script sees the same inventory
    // change in place.
    cells = minion;
    Step(2);
    EXPECT_FALSE(partyTouch->Enabled());
    EXPECT_EQ(script->GetCurrentStep(), FirstInterfaceScript::EquipMinion) << "the back step waits a second";
    EXPECT_FALSE(script->Items[6].SupportingWidgets[0]->GetGameObject()->ActiveSelf()) << "the equip step's widget goes at once";
    // Slightly more than the one second that the change to the back button's step takes.
    Wait(1.1f);
    EXPECT_EQ(script->GetCurrentStep(), FirstInterfaceScript::BackButton);
    references->BackButton->onClick.Raise();
    Step();
    EXPECT_EQ(script->GetCurrentStep(), FirstInterfaceScript::QuickPlayButton);
    // The equip slots are hidden when the back step is left. A later test reads this flag to tell
    // whether that step ran its exit.
    EXPECT_FALSE(references->EquipSlots->ActiveSelf());
}

TEST_F(MultiplayerInterfacePartOneTutorialScriptTest, TheQuickPlayPressPlaysTheTutorialMatchOnceAndNeverTheModesOwn) {
    HoldMinions(true);
    FirstInterfaceScript* script = MakeScript();
    Start(script);
    ASSERT_EQ(script->GetCurrentStep(), FirstInterfaceScript::QuickPlayButton);
    references->QuickPlayButton->onClick.Raise();
    // Raised again before any frame passes, so a hook that waited for the next frame to come off
    // would play a second match.
    references->QuickPlayButton->onClick.Raise();
    ASSERT_EQ(firstInterfacePlays.size(), 1u);
    EXPECT_EQ(firstInterfacePlays[0], GameType::TUTORIAL_QUICKPLAY);
    // The button's own action must not run beside the tutorial's: the script takes it off for the
    // step instead of merely adding its hook.
    EXPECT_EQ(quickPlays, 0);
    EXPECT_EQ(script->GetCurrentStep(), FirstInterfaceScript::QuickPlayButton) << "hidden, it waits for the choice screen";
    EXPECT_EQ(references->QuickplayPanel->GetTransform().Parent(), &lair->GetTransform()) << "the quick-play area is back on its screen";
}

// Both results run through one fixture, so whatever the first round leaves behind has to be
// cleared or measured around before the second.
TEST_F(MultiplayerInterfacePartOneTutorialScriptTest, AWonAndALostMatchBothReadOnAndTheFinishRecordsInterface) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        HoldMinions(true);
        FirstInterfaceScript* script = MakeScript();
        Start(script);
        MultiplayerFirstFightTutorialReferences* fight = IntoTheFight(script);
        EXPECT_FALSE(fight->BackButton->IsActive()) << "the arena's back button is held off";
        EXPECT_FALSE(fight->EndBattleButton->IsActive()) << "and the give-up button";
        EXPECT_EQ(script->GetCurrentStep(), FirstInterfaceScript::ChoosePlayButton) << "the match runs under the hidden step";
        // The battle's end is a static event raised by hand. Its argument is the result, and both
        // values must lead from step 11 to step 12.
        MultiplayerConditionManager::OnEndGame().Call(won);
        Step();
        EXPECT_EQ(script->GetCurrentStep(), 12);
        // Requests add up over the two rounds, so the finish is looked for at this index and not
        // at 0.
        const std::size_t sent = transport->SentCount();
        AnswerOk();
        // Step 12 is the last of the thirteen items, so moving on from it ends the tutorial.
        script->CheckNextStep();
        Step();
        EXPECT_TRUE(script->Finished());
        for (int i = 0; i < 6; ++i) Step();
        ASSERT_EQ(transport->SentCount(), sent + 1);
        EXPECT_EQ(transport->SentAt(sent).Data().Url, "http://game.test/api/multiplayer/finish_tutorial");
        EXPECT_TRUE(Recorded(Tutorial::Interface));
        EXPECT_TRUE(fight->EndBattleButton->IsActive()) << "the give-up button is given back";
        EXPECT_EQ(machine->OnEnterStateEnd.Count(), 0);
        Wait(1.0f);
        // Without this, the second round would find the first round's record and pass even if its
        // own finish recorded nothing.
        handler->Player->MultiplayerData->Tutorials.reset();
        // Climbs from the references to the arena that holds them and removes it all, so the next
        // round's script can find only its own arena.
        Platform::Object::Destroy(fight->GetGameObject()->GetTransform().Parent()->GetGameObject());
        Step();
    }
}

TEST_F(MultiplayerInterfacePartOneTutorialScriptTest, AScriptGoneMidwayGivesBackWhatItTookAndLeavesEveryList) {
    HoldMinions(true);
    FirstInterfaceScript* script = MakeScript();
    Start(script);
    // Confirms that the view was taken, so that finding it enabled at the end means it was given
    // back.
    ASSERT_FALSE(references->InventoryScrollView->Enabled());
    references->QuickPlayButton->onClick.Raise();
    machine->OnEnterStateEnd.Call(CVUIPanelType::Multiplayer_GameplaySceneState);
    ASSERT_GT(machine->OnEnterStateEnd.Count(), 0);
    // Destroyed directly, not ended through the manager, so giving things back has to happen in
    // the script's own destruction.
    Platform::Object::Destroy(script->GetGameObject());
    Step();
    EXPECT_EQ(machine->OnEnterStateEnd.Count(), 0);
    EXPECT_TRUE(references->InventoryScrollView->Enabled());
    // Its own action is the quick-play button's again, once.
    EXPECT_EQ(references->QuickPlayButton->onClick.Count(), 1u);
    references->QuickPlayButton->onClick.Raise();
    EXPECT_EQ(quickPlays, 1);
    // Still the one play from before the script went: the later press reached only the button's
    // own action.
    EXPECT_EQ(firstInterfacePlays.size(), 1u);
    // And its subscriber still takes it off.
    references->QuickPlayButton->onClick.Unsubscribe(ownQuickPlay);
    EXPECT_EQ(references->QuickPlayButton->onClick.Count(), 0u);
    // Raised with no script left. One still listening could carry on towards its finish, which
    // would show up as a request.
    MultiplayerConditionManager::OnEndGame().Call(true);
    EXPECT_EQ(transport->SentCount(), 0u);
}

// The back step's two stored callbacks: the second's wait before the step shows, and the hook on the
// team editor's back button once it shows. A script gone while either is in flight is reached by
// neither, and the back button keeps only its own action.
TEST_F(MultiplayerInterfacePartOneTutorialScriptTest, AScriptGoneAroundTheBackStepIsReachedByNeitherItsWaitNorTheBackButton) {
    int ownBacks = 0;
    // Subscribed once, ahead of the loop, so in both rounds the button has exactly one action of
    // its own.
    references->BackButton->onClick.Subscribe([&ownBacks] { ++ownBacks; });
    for (const bool hooked : {false, true}) {
        SCOPED_TRACE(hooked ? "gone with the back button hooked" : "gone during the wait");
        HoldMinions(true);
        FirstInterfaceScript* script = MakeScript();
        Start(script);
        // Reads as null once the script is destroyed, which the plain pointer cannot show.
        const Platform::ObjectRef<FirstInterfaceScript> ref(script);
        ASSERT_EQ(script->GetCurrentStep(), FirstInterfaceScript::QuickPlayButton);
        script->CustomShowStep(FirstInterfaceScript::BackButton);
        EXPECT_NE(script->GetCurrentStep(), FirstInterfaceScript::BackButton) << "the back step waits its second";
        if (hooked) {
            Wait(1.1f);
            ASSERT_EQ(script->GetCurrentStep(), FirstInterfaceScript::BackButton);
            EXPECT_EQ(references->BackButton->onClick.Count(), 2u) << "its hook beside the button's own action";
        }
        Platform::Object::Destroy(script->GetGameObject());
        Step();
        ASSERT_EQ(ref.Get(), nullptr);
        // Longer than the one-second wait, so a callback still stored from the round that ends
        // during the wait would have come due by now.
        Wait(1.5f);
        EXPECT_EQ(references->BackButton->onClick.Count(), 1u) << "only the button's own action is left";
        EXPECT_TRUE(references->EquipSlots->ActiveSelf()) << "the back step never ran its exit";
        // The counter runs over both rounds, so the press is measured against its value just
        // before.
        const int before = ownBacks;
        references->BackButton->onClick.Raise();
        EXPECT_EQ(ownBacks, before + 1);
    }
}

TEST_F(MultiplayerInterfacePartOneTutorialScriptTest, AScriptGoneDuringTheMatchIsNotReachedByItsEnd) {
    HoldMinions(true);
    FirstInterfaceScript* script = MakeScript();
    Start(script);
    // The returned references are not needed, since this test looks only at what the match's end
    // does.
    IntoTheFight(script);
    Platform::Object::Destroy(script->GetGameObject());
    Step();
    MultiplayerConditionManager::OnEndGame().Call(false);
    EXPECT_EQ(transport->SentCount(), 0u);
    EXPECT_FALSE(Recorded(Tutorial::Interface));
}

TEST_F(MultiplayerInterfacePartOneTutorialScriptTest, WithoutItsReferencesTheTutorialEndsUnrecordedAtItsFirstStep) {
    Platform::Object::Destroy(references->GetGameObject());
    // The frame lets the destruction finish before a script is made, so its search finds nothing.
    Step();
    FirstInterfaceScript* script = MakeScript();
    Platform::ObjectRef<FirstInterfaceScript> ref(script);
    EXPECT_EQ(script->References(), nullptr);
    Start(script);
    Wait(1.0f);
    // The script is destroyed, not just stopped, and the wait after Start leaves time for that.
    EXPECT_EQ(ref.Get(), nullptr) << "the tutorial is gone";
    EXPECT_EQ(transport->SentCount(), 0u) << "nothing recorded";
    EXPECT_FALSE(Recorded(Tutorial::Interface));
    EXPECT_EQ(machine->OnEnterStateEnd.Count(), 0);
}

}  // namespace
