/*
 * Queues the stages that play the first boss's tutorial by touch, from the race screen to the
 * lair. The stages poll the live script, panels and state machine, looked up afresh each time, and
 * say what they wait for until their condition holds. AddCreation goes through steps 0 to 5 in
 * order, names the boss in one two-part stage and hands the name on to LairActionsRoad;
 * AddSelection takes up at step 7. The stages keep the road's address, so the road must outlive
 * them, and both calls need the same boss name.
 */
#include "FirstBossTutorialRoad.h"

#include <memory>
#include <string>

#include "InterfaceTutorialSteps.h"
#include "LairActionsRoad.h"
#include "RoadScripts.h"
#include "items/bosses/BossInformation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/TouchDriver.h"
#include "platform/ui/Input.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "screens/lair/CharacterSelectionNameInputPanel.h"
#include "screens/lair/ClassSelectionPanel.h"
#include "screens/lair/RaceSelectionPanel.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/lair/FirstBossTutorialScript.h"
#include "ui/UIButtonEnhanced.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"

namespace {

using Corvane::Tutorials::FirstBossTutorialScript;
using Corvane::UI::CVUIPanelType;

// Searched for on each call, never kept: the script can vanish between two frames, and callers
// take null to mean that no tutorial is on.
FirstBossTutorialScript* FirstBossScript() { return Platform::Object::FindObjectOfType<FirstBossTutorialScript>(); }
// The upcast needs a function of its own: a pointer to a function returning the derived type does
// not convert to one returning the base type.
Corvane::Tutorials::InterfaceTutorialScript* FirstBossScriptAsInterface() { return FirstBossScript(); }

// Holds the finder's address, not a script, so it can be built before any tutorial exists.
const InterfaceTutorialSteps FirstBossSteps{"first boss", &FirstBossScriptAsInterface};

// Boss selection shows that screen, settled.
bool Showing(CVUIPanelType type) {
    // Both the scene's state machine and the current panel state must agree and be still. A
    // missing one counts as not shown yet, so a stage goes on waiting instead of failing.
    const auto* machine = Corvane::UI::CVUIStateMachine::Instance();
    const auto* state = Corvane::UI::CVUIState::CurrentState();
    return machine != nullptr && machine->CurrentState && machine->CurrentState->State == CVUIPanelType::CharSceneState && !machine->IsAnimating() &&
           state != nullptr && state->Type == type && !state->HasRunningTasks();
}

RoadStage ObeyNext(Road& road, std::string name, int step) {
    return FirstBossSteps.Obey(road, std::move(name), step, "the tutorial's next button", InterfaceTutorialSteps::NextButtonOf(&FirstBossScriptAsInterface));
}

// The widget's name is captured by value and looked up when the target is asked for, since the
// widget may not exist yet while the road is being built.
InterfaceTutorialSteps::Target Named(std::string widget) {
    return [widget] { return Platform::GameObject::Find(widget); };
}

Corvane::Players::Player* FirstBossPlayer() { return Corvane::Players::PlayerHandler::CurrentPlayer(); }

}  // namespace

void FirstBossTutorialRoad::AddCreation(Road& road, const std::string& name) {
    RoadStage begins;
    begins.Name = "the first boss's tutorial begins as boss creation opens";
    begins.FrameBudget = 600;
    begins.Done = [logging = &road](std::string& waiting) {
        waiting = "the race screen and the first boss's tutorial's first step";
        const auto* manager = Corvane::Tutorials::TutorialManager::Current;
        // The manager naming this tutorial is not enough: the race screen must have settled and
        // step 0 be ready as well, or the greeting's tap could come too early.
        if (manager == nullptr || manager->SingleCurrentTutorial != Corvane::Tutorials::TutorialType::BossCreation || !Showing(CVUIPanelType::CharCreationRaceSelection) ||
            InterfaceTutorialSteps::ReadyAt(&FirstBossScriptAsInterface, 0) == nullptr) {
            return false;
        }
        logging->Log().Line("tutorial", "the tutorial \"" + manager->LoadingAsset() + "\" started as boss creation opened at the race screen");
        return true;
    };
    road.Add(std::move(begins));
    road.Add(ObeyNext(road, "read the first boss's greeting", 0));
    // The carousel may stand at either end: the finger turns it the way it can go.
    road.Add(FirstBossSteps.Obey(road, "turn the race carousel by its lifted arrow", 1, "a race arrow", [] {
        // With the right arrow disabled the target is RaceLeftButton; with it enabled, or with no
        // panel found, it is RaceRightButton.
        const auto* races = Corvane::Lair::RaceSelectionPanel::Instance();
        return Platform::GameObject::Find(races != nullptr && !races->RightArrowEnabled ? "RaceLeftButton" : "RaceRightButton");
    }));
    road.Add(ObeyNext(road, "read about the races", 2));
    RoadStage race = FirstBossSteps.Obey(road, "choose the race shown", 3, "RaceSelectButton", Named("RaceSelectButton"));
    // The stage's own check is copied out before Done is replaced; the wrapper calls the copy
    // first, and so logs only once the tap has done its work.
    auto raced = race.Done;
    race.Done = [raced, logging = &road](std::string& waiting) {
        if (!raced(waiting)) return false;
        const auto* races = Corvane::Lair::RaceSelectionPanel::Instance();
        logging->Log().Line("tutorial", "race " + (races != nullptr ? races->RaceNameKey : std::string("?")) + " chosen; the tutorial goes on at step " +
                                            std::to_string(FirstBossScript() != nullptr ? FirstBossScript()->GetCurrentStep() : -1));
        return true;
    };
    road.Add(std::move(race));
    road.Add(ObeyNext(road, "read about the classes", 4));
    road.Add(FirstBossSteps.Obey(road, "choose the mage by its lifted button", 5, "ClassMageButton", Named("ClassMageButton")));
    // One stage with two halves told apart by Confirmed: first wait for the popup, type and
    // confirm, then wait for the boss to exist. Both halves share the budget of 900 frames.
    RoadStage naming;
    naming.Name = "name the first boss while the tutorial holds the popup's cancel";
    naming.FrameBudget = 900;
    struct Typed {
        bool Confirmed = false;
    };
    // Begin and Done are separate closures, so the flag lives behind a shared pointer; a copy in
    // each would never show Done's change to the other.
    auto typed = std::make_shared<Typed>();
    naming.Begin = [typed] {
        *typed = Typed{};
        return std::string();
    };
    naming.Done = [typed, name, logging = &road](std::string& waiting) {
        FirstBossTutorialScript* script = FirstBossScript();
        if (!typed->Confirmed) {
            waiting = "\"finish_boss_creation_tutorial\" to be answered and the name popup to open";
            auto* names = Corvane::Lair::CharacterSelectionNameInputPanel::Instance();
            const auto* player = FirstBossPlayer();
            // The step's blocker is over the popup until its cooldown ends.
            if (script == nullptr || script->HeldCancelButton() == nullptr || player == nullptr || !player->FinishedBossCreationTutorial || names == nullptr ||
                !names->IsOpen || names->IsAnimating() || InterfaceTutorialSteps::ReadyAt(&FirstBossScriptAsInterface, script->NameCreationTutorialIndex) == nullptr) {
                return false;
            }
            // An active cancel button logs "no", an inactive one "yes": the line tells whether
            // cancel is held off, not whether it works.
            logging->Log().Line("tutorial", "the first boss's tutorial is recorded as the naming begins; the popup's cancel is held off: " +
                                                std::string(script->HeldCancelButton()->IsActive() ? "no" : "yes"));
            // Typed into the popup's field, character by character, as a player types it.
            if (Platform::UI::Input* field = names->Input.Get()) {
                // Emptied first, because Type adds to what the field holds. Without a field the
                // name goes straight to the popup's change handler.
                field->SetValue({});
                field->Type(name);
            } else {
                names->OnChange(name);
            }
            if (!Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("BossNameConfirmButton")).Reached) {
                logging->Fail("the tap on 'BossNameConfirmButton' did not reach it");
                return false;
            }
            // Set only after the tap has reached the button. Returning false here lets the next
            // poll start on the second half; without the flag the name would be typed and
            // confirmed again.
            typed->Confirmed = true;
            return false;
        }
        waiting = "\"add_boss\" to be answered and the boss selection to show the new boss";
        const auto* classes = Corvane::Lair::ClassSelectionPanel::Instance();
        auto* player = FirstBossPlayer();
        const auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
        // The current boss must carry the new name, so another boss already selected does not
        // pass. A script that is gone is accepted; one still there must have moved past its naming
        // step.
        if (!Showing(CVUIPanelType::CharSelection) || classes == nullptr || classes->RequestInFlight() || boss == nullptr || boss->Name != name ||
            (script != nullptr && script->GetCurrentStep() <= script->NameCreationTutorialIndex)) {
            return false;
        }
        logging->Log().Line("tutorial", "boss " + std::to_string(boss->Id) + " \"" + boss->Name + "\" created; the popup's cancel is given back: " +
                                            (script != nullptr && script->HeldCancelButton() == nullptr ? "yes" : "no"));
        return true;
    };
    road.Add(std::move(naming));
    // Queued after the naming stage, as the boss has to exist under this name before it can be
    // looked for.
    LairActionsRoad::AddNewBossHeld(road, name, 0);
}

void FirstBossTutorialRoad::AddSelection(Road& road, const std::string& name) {
    // Step 7 becomes ready only after the naming step, so AddCreation's stages must come before
    // this one on the road.
    road.Add(FirstBossSteps.Obey(road, "select the new boss by its lifted button", 7, "SelectButton", Named("SelectButton")));
    RoadStage lair;
    lair.Name = "the first boss's tutorial ends and the lair opens with the new boss";
    lair.FrameBudget = 900;
    lair.Done = [name, logging = &road](std::string& waiting) {
        waiting = "the lair to open with the new boss";
        auto* player = FirstBossPlayer();
        const auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
        // The lair may open on its hub or on the news board; either one passes, and the flag also
        // picks the ending of the log line. The script must be gone too, which shows that the
        // tutorial is over.
        const bool news = RoadScripts::LairStateSettled(CVUIPanelType::LairNews);
        if ((!RoadScripts::LairStateSettled(CVUIPanelType::LairHub) && !news) || boss == nullptr || boss->Name != name || FirstBossScript() != nullptr) return false;
        logging->Log().Line("tutorial", "the first boss's tutorial is over; the lair opened with boss \"" + boss->Name + "\"" + (news ? " on the news board" : ""));
        return true;
    };
    road.Add(std::move(lair));
}
