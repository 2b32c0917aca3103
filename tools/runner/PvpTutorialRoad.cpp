/*
 * Appends to a road the stages that play the pvp mode's introduction, its interface tutorial and
 * quick play's lose tutorial the way a player would, by taps, drags and holds. Building only
 * queues closures: when a stage runs, its Done looks up the live tutorial script, acts or waits,
 * and returns true once the game itself shows the result. What a stage must remember between calls
 * sits in shared flags inside its closure, and the closures keep the road's address for logging,
 * so the road has to outlive them. The parts depend on order, since a tutorial's first stage waits
 * for the tutorial manager to have started that very tutorial.
 */
#include "PvpTutorialRoad.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "InterfaceTutorialSteps.h"
#include "PvpRoad.h"
#include "RoadScripts.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/Opponent.h"
#include "net/records/pvp/Tutorial.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "platform/ui/TouchDriver.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "pvp/match/MultiplayerConditionManager.h"
#include "pvp/match/MultiplayerInventory.h"
#include "pvp/match/MinionUtils.h"
#include "pvp/config/ArchetypeInfo.h"
#include "pvp/ui/MultiplayerEndGamePanel.h"
#include "game/ArenaMatchEntry.h"
#include "pvp/team/inventory/ItemRenderer.h"
#include "tutorial/pvp/MultiplayerInterfacePartOneTutorialScript.h"
#include "ui/PopupHandler.h"
#include "ui/UIButtonEnhanced.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/pvp/MultiplayerIntroductionTutorialScript.h"
#include "tutorial/pvp/MultiplayerQuickplayLoseTutorialScript.h"
#include "pvp/ui/MultiplayerHomePanel.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUISceneState.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"

namespace {

using Corvane::Tutorials::MultiplayerInterfacePartOneTutorialScript;
using Corvane::Tutorials::MultiplayerIntroductionTutorialScript;
using POCO::Multiplayer::Tutorial;

// Looked up afresh on each call, since the script comes and goes with its template: null before
// the template arrives and null again once it has gone, which the introduction's last stage takes
// as a sign of its end.
MultiplayerIntroductionTutorialScript* PvpScript() { return Platform::Object::FindObjectOfType<MultiplayerIntroductionTutorialScript>(); }

// Gives the script as its base type, the form in which the shared step helpers are handed a
// tutorial; a null script stays null through the conversion.
Corvane::Tutorials::InterfaceTutorialScript* PvpScriptAsInterface() { return PvpScript(); }

// Holds the finder and not a script, because this constant is built at program start, long before
// a template exists.
const InterfaceTutorialSteps PvpSteps{"mode's introduction", &PvpScriptAsInterface};

// NextButtonOf returns a lookup and the trailing parentheses run it at once, so the button belongs
// to the script alive at this call. That also lets the function be passed on as a step's target.
Platform::GameObject* PvpNextButton() { return InterfaceTutorialSteps::NextButtonOf(&PvpScriptAsInterface)(); }

MultiplayerInterfacePartOneTutorialScript* InterfaceScript() { return Platform::Object::FindObjectOfType<MultiplayerInterfacePartOneTutorialScript>(); }

Corvane::Tutorials::InterfaceTutorialScript* AsInterfaceScript() { return InterfaceScript(); }

// Fills in the interface tutorial's label and finder for one step. It only returns the stage, so
// the caller has to add it to the road in the right place; the step number is the script's own
// count, starting at 0.
RoadStage ObeyInterface(Road& road, std::string name, int step, std::string widget, InterfaceTutorialSteps::Target target) {
    return InterfaceTutorialSteps::Obey(road, "mode's interface", &AsInterfaceScript, std::move(name), step, std::move(widget), std::move(target));
}

// The interface tutorial's next button, once it takes a press again: a press within its click
// cooldown of the one before is swallowed, as a finger's would be.
Platform::GameObject* InterfaceNextButton() {
    Platform::GameObject* next = InterfaceTutorialSteps::NextButtonOf(&AsInterfaceScript)();
    const auto* button = next != nullptr ? next->GetComponent<Corvane::UI::UIButtonEnhanced>() : nullptr;
    // During the cooldown the button is reported as missing, so a stage using this as its target
    // finds nothing to press and looks again later. A next button without the UIButtonEnhanced
    // component has no cooldown to ask about and is returned as it is.
    return button != nullptr && button->OnCooldown() ? nullptr : next;
}

// Makes a stage that waits on a condition. The goal writes what it is waiting for into its string
// argument before testing anything, so the text is there whenever it returns false, and it logs
// just before returning true.
RoadStage PvpTutorialWatch(std::string name, int budget, std::function<bool(std::string&)> goal) {
    RoadStage stage;
    stage.Name = std::move(name);
    stage.FrameBudget = budget;
    stage.Done = std::move(goal);
    return stage;
}

// The team editor's listed card of the player's first entry of that kind (never a drag's clone).
Corvane::Multiplayer::ItemRenderer* ListedCard(POCO::Multiplayer::ClassType type) {
    for (auto* card : Platform::Object::FindObjectsOfType<Corvane::Multiplayer::ItemRenderer>()) {
        // The team editor also uses ItemRenderer for the cells of the party, so those are left out
        // along with clones and hidden cards; otherwise a tap meant for the list could land on the
        // board.
        if (card->GetGameObject()->Name() == "The Clone" || !card->GetGameObject()->ActiveInHierarchy() || card->IsAtParty) continue;
        // HasItem comes first because a card may be empty. Index 0 is the first entry of the kind:
        // with minions 0, 1 and 2 listed, only the card of minion 0 is returned, wherever it is
        // found.
        if (card->HasItem() && card->Item().Type == type && card->Item().Index == 0) return card;
    }
    return nullptr;
}

// The scene state the state machine has settled in.
bool SceneSettled(Corvane::UI::CVUIPanelType type) {
    const auto* machine = Corvane::UI::CVUIStateMachine::Instance();
    // The state alone is not enough: while the machine is still animating the answer stays false,
    // so stages do not go on in the middle of a transition. A missing machine or state also counts
    // as not settled.
    return machine != nullptr && machine->CurrentState && machine->CurrentState->State == type && !machine->IsAnimating();
}

Corvane::Tutorials::MultiplayerQuickplayLoseTutorialScript* LoseScript() {
    return Platform::Object::FindObjectOfType<Corvane::Tutorials::MultiplayerQuickplayLoseTutorialScript>();
}

Corvane::Tutorials::InterfaceTutorialScript* AsLoseScript() { return LoseScript(); }

const InterfaceTutorialSteps LoseSteps{"quick play's lose tutorial", &AsLoseScript};

// Tells whether the player's own data lists the tutorial as played. Missing player, mode data or
// list all read as not played, so a stage waiting on this simply keeps waiting. With a list of
// only Initial, Played(Initial) is true and Played(Interface) is false.
bool Played(Tutorial tutorial) {
    const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
    if (player == nullptr || !player->MultiplayerData || !player->MultiplayerData->Tutorials) return false;
    const auto& played = *player->MultiplayerData->Tutorials;
    return std::find(played.begin(), played.end(), tutorial) != played.end();
}

// The arena's choice screen's fight, pressed once `ready` holds (the line logged at the first
// press); done when the battle has started.
RoadStage ChoiceScreenFight(Road& road, std::string name, std::string line, std::string waiting, std::function<bool()> ready) {
    // The finder's logged flag is a shared pointer because the lambda is not mutable and may be
    // copied when stored: the copies share one flag, and the line is written once.
    return RoadScripts::TapFound(
        std::move(name), Corvane::Game::ArenaMatchEntry::PlayButtonName,
        [logging = &road, line = std::move(line), ready = std::move(ready), logged = std::make_shared<bool>(false)]() -> Platform::GameObject* {
            // Asked before the button is looked up, so a fight button that already exists is still
            // withheld until the tutorial reaches the step that wants it.
            if (!ready()) return nullptr;
            Platform::GameObject* fight = Platform::GameObject::Find(Corvane::Game::ArenaMatchEntry::PlayButtonName);
            if (fight != nullptr && !*logged) {
                *logged = true;
                logging->Log().Line("tutorial", line);
            }
            return fight;
        },
        900,
        [] {
            // The end of the stage is read from the match and not from the tap: a press that
            // started nothing leaves IsWatching false and the stage open. No manager yet means no
            // battle yet.
            const auto* conditions = Corvane::Multiplayer::MultiplayerConditionManager::Instance();
            return conditions != nullptr && conditions->IsWatching();
        },
        std::move(waiting));
}

// The tutorial match's end-of-match card's OK, back to the mode's lair, which starts the mode's next
// tutorial after the one just played.
void AddBackToTheModesLair(Road& road, Tutorial played) {
    // Two stages: the first leaves the arena and ends when the mode's lair has settled, the second
    // waits there for the manager to move on to another tutorial. The played argument is the
    // tutorial just finished, which the second stage must tell apart from the new one.
    road.Add(RoadScripts::TapFound(
        "OK on the tutorial match's end-of-match card, back to the mode's lair", "OkButton",
        []() -> Platform::GameObject* {
            const auto* card = Platform::Object::FindObjectOfType<Corvane::Multiplayer::GUI::Panels::MultiplayerEndGamePanel>();
            // The card can be found before it has finished, so the button is handed over only
            // after Finished; until then the finder returns null and nothing is tapped.
            return card != nullptr && card->Finished() ? Platform::GameObject::Find("OkButton") : nullptr;
        },
        900, [] { return SceneSettled(Corvane::UI::CVUIPanelType::Multiplayer_LairSceneState); }, "the mode's lair to open again"));
    road.Add(PvpTutorialWatch("the mode's next tutorial follows on the mode's lair", 300, [logging = &road, played](std::string& waiting) {
        waiting = "the tutorial manager to start the mode's next tutorial";
        const auto* manager = Corvane::Tutorials::TutorialManager::Current;
        // The field still names the tutorial just played until a new one starts, so that value and
        // None both mean keep waiting. After Interface, for example, Interface gives false and
        // LoseFight gives true, which is also the value the lose tutorial's first stage looks for.
        if (manager == nullptr || manager->LastMultiplayerTutorial == played || manager->LastMultiplayerTutorial == Tutorial::None) return false;
        logging->Log().Line("tutorial", "the mode's lair, opened again, starts its next tutorial \"" +
                                            manager->MultiplayerAsset(manager->LastMultiplayerTutorial) + "\"");
        return true;
    }));
}

}  // namespace

// Leads from the lair's entry through steps 0, 1 and 2, the scripted match, and step 4, to the
// mode's lair. No stage presses anything for step 3: the match stage just waits until the script
// stands at step 4.
void PvpTutorialRoad::AddIntroduction(Road& road) {
    RoadStage begins;
    begins.Name = "the mode's introduction begins on the lair's entry";
    begins.FrameBudget = 900;
    begins.Done = [logging = &road](std::string& waiting) {
        waiting = "the mode's introduction's template to arrive and its first step to show";
        const auto* manager = Corvane::Tutorials::TutorialManager::Current;
        // Both halves are needed: the manager names the tutorial it is running, while ReadyAt
        // tells whether the script is there with its first step ready. The manager alone would let
        // the next stage begin before the template has arrived.
        if (manager == nullptr || manager->MultiplayerCurrentTutorial != Tutorial::Initial || InterfaceTutorialSteps::ReadyAt(&PvpScriptAsInterface, 0) == nullptr) return false;
        logging->Log().Line("tutorial", "the tutorial \"" + manager->LoadingAsset() + "\" started on the lair's entry");
        return true;
    };
    road.Add(std::move(begins));
    road.Add(PvpSteps.Obey(road, "read the mode's introduction's greeting", 0, "the tutorial's next button", &PvpNextButton));
    road.Add(PvpSteps.Obey(road, "read what the arenas give", 1, "the tutorial's next button", &PvpNextButton));
    road.Add(PvpSteps.Obey(road, "press the lifted mode button", 2, "MultiplayerButton", [] { return Platform::GameObject::Find("MultiplayerButton"); }));
    RoadStage match;
    match.Name = "the introduction's match is fought to its end";
    // The budget covers a whole battle, hence 20000 frames against the 900 given to the waits for
    // a tutorial to begin.
    match.FrameBudget = 20000;
    match.Done = [logging = &road](std::string& waiting) {
        waiting = "the scripted first match to end and the introduction's next step to take presses";
        const MultiplayerIntroductionTutorialScript* script = PvpScript();
        if (script == nullptr || script->GetCurrentStep() < 4 || InterfaceTutorialSteps::ReadyAt(&PvpScriptAsInterface, 4) == nullptr) return false;
        // Read only after step 4 is ready, when the match is over. The result is just logged: won
        // or lost, the road goes on the same way.
        const bool won = Corvane::Multiplayer::MultiplayerGameplayManager::WonMatch;
        logging->Log().Line("tutorial", std::string("the introduction's match ended, ") + (won ? "won" : "lost") + "; the introduction reads on");
        return true;
    };
    road.Add(std::move(match));
    road.Add(PvpSteps.Obey(road, "close the mode's introduction", 4, "the tutorial's next button", &PvpNextButton));
    RoadStage recorded;
    recorded.Name = "the mode's introduction is recorded and the mode's lair opens";
    recorded.FrameBudget = 1500;
    // Three conditions must hold in the same call: the player's data lists the introduction, its
    // script is gone from the scene, and the mode's lair has settled. The interface tutorial's
    // stages start from that lair.
    recorded.Done = [logging = &road](std::string& waiting) {
        waiting = "\"finish_tutorial\" to be answered and the mode's lair to open";
        // The template goes 0.3 s after the speaker closes.
        if (!Played(Tutorial::Initial) || PvpScript() != nullptr || !SceneSettled(Corvane::UI::CVUIPanelType::Multiplayer_LairSceneState)) {
            return false;
        }
        logging->Log().Line("tutorial", "the mode's introduction is recorded (\"finish_tutorial\"); the mode's lair is open");
        return true;
    };
    road.Add(std::move(recorded));
}

// Runs from the mode's lair through the cage, the team editor and a quick play match, and back to
// the lair. Stages follow the script's step order, so moving one would leave it waiting for a step
// that is already past or cannot come yet.
void PvpTutorialRoad::AddInterface(Road& road) {
    using Script = MultiplayerInterfacePartOneTutorialScript;
    road.Add(PvpTutorialWatch("the mode's interface tutorial begins as the mode's lair opens", 900, [logging = &road](std::string& waiting) {
        waiting = "the interface tutorial's template to arrive and its first step to show";
        const auto* manager = Corvane::Tutorials::TutorialManager::Current;
        if (manager == nullptr || manager->MultiplayerCurrentTutorial != Tutorial::Interface || InterfaceTutorialSteps::ReadyAt(&AsInterfaceScript, 0) == nullptr) {
            return false;
        }
        logging->Log().Line("tutorial", "the tutorial \"" + manager->LoadingAsset() + "\" started as the mode's lair opened");
        return true;
    }));
    road.Add(ObeyInterface(road, "read the interface tutorial's greeting", 0, "the tutorial's next button", &InterfaceNextButton));
    RoadStage cage = RoadScripts::TapFound(
        "open the interface tutorial's cage", "ChestButton",
        []() -> Platform::GameObject* {
            Script* script = InterfaceScript();
            // The script is used below without a null check of its own: ReadyAt asks the same
            // finder, so a result other than null means the script is in the scene.
            if (InterfaceTutorialSteps::ReadyAt(&AsInterfaceScript, Script::OpeningChestPopup) == nullptr) return nullptr;
            Corvane::UI::UIButtonEnhanced* chest = script->ChestButton.Get();
            return chest != nullptr ? chest->GetGameObject() : nullptr;
        },
        900,
        [] {
            // Success is a popup showing, not the tutorial's step moving on. The chest stages
            // added next work on that popup, and the tutorial's own progress is checked only after
            // the rewards are collected.
            const auto* popups = Corvane::UI::PopupHandler::Instance();
            return popups != nullptr && popups->CurrentPopup() != nullptr;
        },
        "\"get_tutorial_chest\" to be answered and the chest's opening to show");
    road.Add(std::move(cage));
    PvpRoad::AddChestOpeningAndRewards(road, "the interface tutorial's cage");
    road.Add(PvpTutorialWatch("the collected cage moves the interface tutorial on", 600, [logging = &road](std::string& waiting) {
        waiting = "the interface tutorial's edit step";
        const Script* script = InterfaceScript();
        if (script == nullptr || script->GetCurrentStep() < Script::OpenInventory) return false;
        const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        const auto* data = player != nullptr ? player->MultiplayerData.get() : nullptr;
        // Counts what the player holds in total at this moment, with 0 for a missing list. The
        // numbers only go into the log; the stage's end depends on the step alone.
        const std::size_t minions = data != nullptr && data->Minions ? data->Minions->size() : 0;
        const std::size_t formations = data != nullptr && data->Formations ? data->Formations->size() : 0;
        logging->Log().Line("tutorial", "the cage gave " + std::to_string(minions) + " minions and " + std::to_string(formations) +
                                            " formations; the interface tutorial asks for the edit button");
        return true;
    }));
    road.Add(ObeyInterface(road, "open the team editor from the lifted edit button", Script::OpenInventory, "HomeInventoryButton",
                           [] { return Platform::GameObject::Find("HomeInventoryButton"); }));
    RoadStage formation;
    formation.Name = "drag the lifted formation onto the team editor's board";
    formation.FrameBudget = 600;
    // Done runs many times but must drag once. The dragged flag keeps that between calls, and the
    // stage ends only when the script's step has passed EquipFormation, so a drag the game did not
    // accept never counts as success.
    formation.Done = [logging = &road, dragged = std::make_shared<bool>(false)](std::string& waiting) {
        waiting = "the lifted formation card and the board's drop spot";
        const Script* script = InterfaceScript();
        if (script == nullptr) return false;
        if (script->GetCurrentStep() > Script::EquipFormation) {
            logging->Log().Line("tutorial", "the formation is equipped; the interface tutorial asks for the minion's card");
            return true;
        }
        // After a drag that reached the board nothing more is done but wait for the step to
        // change. If Drag did not reach, the flag stays false and the next call tries again.
        if (*dragged || InterfaceTutorialSteps::ReadyAt(&AsInterfaceScript, Script::EquipFormation) == nullptr) return false;
        Corvane::Multiplayer::ItemRenderer* card = script->FormationItem();
        Platform::GameObject* board = Platform::GameObject::Find("MultInvEmptyFormation");
        if (card == nullptr || board == nullptr) return false;
        *dragged = Platform::UI::TouchDriver::Drag(card->GetGameObject(), board).Reached;
        if (*dragged) logging->Log().Line("tutorial", "mode's interface, step 3: the formation is dragged onto the board");
        return false;
    };
    road.Add(std::move(formation));
    road.Add(ObeyInterface(road, "tap the lifted minion's card", Script::TapMinion, "the minion's card", [] {
        Corvane::Multiplayer::ItemRenderer* card = ListedCard(POCO::Multiplayer::ClassType::MINION);
        return card != nullptr ? card->GetGameObject() : nullptr;
    }));
    // The minion's panel draws its first active skill under "ActiveSkillsGrid": held a moment, then let go.
    RoadStage skill;
    skill.Name = "hold the minion panel's first skill";
    skill.FrameBudget = 600;
    // The counter has three meanings: -1 is not pressed yet, a positive value is the calls left to
    // hold, and 0 is let go. The press sets 30, the following calls count 29, 28 and so on, and
    // the thirtieth reaches 0 and releases.
    skill.Done = [logging = &road, held = std::make_shared<int>(-1)](std::string& waiting) {
        waiting = "the minion panel's first skill under \"ActiveSkillsGrid\"";
        Script* script = InterfaceScript();
        if (script == nullptr) return false;
        if (script->GetCurrentStep() > Script::HoldOnSkill) {
            logging->Log().Line("tutorial", "the skill is let go; the interface tutorial asks for the minion on the party");
            return true;
        }
        if (*held > 0) {
            if (--*held == 0) Platform::UI::TouchDriver::Release();
            return false;
        }
        // Zero stops a second press while the script has yet to move on from the hold.
        if (*held == 0 || InterfaceTutorialSteps::ReadyAt(&AsInterfaceScript, Script::HoldOnSkill) == nullptr) return false;
        Corvane::UI::UIButtonEnhanced* button = script->SkillButton();
        // A press that does not reach the button leaves the counter at -1, so the next call starts
        // over instead of counting down a hold that never began.
        if (button == nullptr || !Platform::UI::TouchDriver::Press(button->GetGameObject()).Reached) return false;
        logging->Log().Line("tutorial", "mode's interface, step 5: the minion panel's first skill is held");
        *held = 30;
        return false;
    };
    road.Add(std::move(skill));
    RoadStage minion;
    minion.Name = "drag the lifted minion onto the party";
    minion.FrameBudget = 600;
    // A party cell takes only a minion of its own archetype: the card goes to the empty cell asking for it.
    minion.Done = [logging = &road, dragged = std::make_shared<bool>(false)](std::string& waiting) {
        waiting = "the lifted minion card and a party cell of its archetype";
        Script* script = InterfaceScript();
        if (script == nullptr) return false;
        if (script->GetCurrentStep() > Script::EquipMinion) {
            logging->Log().Line("tutorial", "the minion is on the party; the interface tutorial asks for the team editor's back button");
            return true;
        }
        if (*dragged || InterfaceTutorialSteps::ReadyAt(&AsInterfaceScript, Script::EquipMinion) == nullptr) return false;
        Corvane::UI::UIButtonEnhanced* button = script->MinionItem();
        // The script gives the card as a button, so its ItemRenderer is fetched from the same
        // object, then the minion, then the archetype's info. A null at any link leaves info null
        // and the whole lookup is repeated on the next call.
        auto* card = button != nullptr ? button->GetGameObject()->GetComponent<Corvane::Multiplayer::ItemRenderer>() : nullptr;
        const auto held = card != nullptr ? card->GetMinion() : nullptr;
        const auto* info = held != nullptr ? Corvane::Multiplayer::MinionUtils::GetArchetypeInfoByArchetypeId(held->ArchetypeId) : nullptr;
        if (info == nullptr) return false;
        for (auto* cell : Platform::Object::FindObjectsOfType<Corvane::Multiplayer::ItemRenderer>()) {
            // An empty party cell points at an archetype instead of an item, and its PointerIndex
            // is that archetype's enum value. For a minion whose MinionArchetype is 2, only an
            // active party cell with PointerType ARCHETYPE and PointerIndex 2 is taken.
            if (!cell->IsAtParty || cell->PointerType != POCO::Multiplayer::ClassType::ARCHETYPE || !cell->GetGameObject()->ActiveInHierarchy() ||
                cell->PointerIndex != static_cast<int>(info->MinionArchetype)) {
                continue;
            }
            *dragged = Platform::UI::TouchDriver::Drag(card->GetGameObject(), cell->GetGameObject()).Reached;
            if (*dragged) logging->Log().Line("tutorial", "mode's interface, step 6: the minion is dragged onto the party cell of its archetype");
            // Stops at the first fitting cell whether or not the drag reached it, so one call
            // makes at most one drag; a failed one is tried again on the next call.
            return false;
        }
        return false;
    };
    road.Add(std::move(minion));
    road.Add(ObeyInterface(road, "leave the team editor by its lifted back button", Script::BackButton, "MultInvBackButton",
                           [] { return Platform::GameObject::Find("MultInvBackButton"); }));
    road.Add(ObeyInterface(road, "press the lifted quick play on the mode's home", Script::QuickPlayButton, "QuickplayFightButton",
                           [] { return SceneSettled(Corvane::UI::CVUIPanelType::Multiplayer_LairSceneState) ? Platform::GameObject::Find("QuickplayFightButton") : nullptr; }));
    // Ties the arena to the tutorial: the wait ends on the script being ready at step 9, which
    // shows that the script is still there after the change of scene.
    road.Add(PvpTutorialWatch("the tutorial's match opens on its choice screen", 1500, [logging = &road](std::string& waiting) {
        waiting = "the arena's choice screen and the interface tutorial's step 9";
        if (InterfaceTutorialSteps::ReadyAt(&AsInterfaceScript, 9) == nullptr) return false;
        // The opponent can be null and its name can be absent; either is logged as nobody, so the
        // log line cannot fail the stage.
        const auto& opponent = Corvane::Multiplayer::MultiplayerGameplayManager::CurrentOpponent;
        logging->Log().Line("tutorial", "the tutorial's quick play opened the arena's choice screen against " +
                                            (opponent != nullptr ? opponent->Name.value_or("nobody") : std::string("nobody")));
        return true;
    }));
    road.Add(ObeyInterface(road, "read the choice screen's opponents", 9, "the tutorial's next button", &InterfaceNextButton));
    road.Add(ObeyInterface(road, "read the advice before the fight", 10, "the tutorial's next button", &InterfaceNextButton));
    // The fight button's own press starts the battle; the tutorial stays on its step, hidden, until the end.
    road.Add(ChoiceScreenFight(road, "press the choice screen's lifted fight", "mode's interface, step 11: the choice screen's fight is pressed",
                               "the tutorial's battle to start",
                               [] { return InterfaceTutorialSteps::ReadyAt(&AsInterfaceScript, Script::ChoosePlayButton) != nullptr; }));
    // During the battle the script stays at ChoosePlayButton, so only a later step marks the end.
    // ReadyAt is then asked for whatever step the script is at, and the next stage closes the step
    // right after ChoosePlayButton.
    road.Add(PvpTutorialWatch("the interface tutorial's match is fought to its end", 20000, [logging = &road](std::string& waiting) {
        waiting = "the tutorial match to end and the interface tutorial's last step to take presses";
        const Script* script = InterfaceScript();
        if (script == nullptr || script->GetCurrentStep() <= Script::ChoosePlayButton || InterfaceTutorialSteps::ReadyAt(&AsInterfaceScript, script->GetCurrentStep()) == nullptr) {
            return false;
        }
        const bool won = Corvane::Multiplayer::MultiplayerGameplayManager::WonMatch;
        logging->Log().Line("tutorial", std::string("the interface tutorial's match ended, ") + (won ? "won" : "lost") + "; the interface tutorial reads on");
        return true;
    }));
    road.Add(ObeyInterface(road, "close the interface tutorial", Script::ChoosePlayButton + 1, "the tutorial's next button",
                           &InterfaceNextButton));
    road.Add(PvpTutorialWatch("the interface tutorial is recorded", 900, [logging = &road](std::string& waiting) {
        waiting = "\"finish_tutorial\" to be answered and the interface tutorial's template to go";
        // The record in the player's data and the script's leaving are separate events, so both
        // are awaited before the end-of-match card is pressed.
        if (!Played(Tutorial::Interface) || InterfaceScript() != nullptr) return false;
        logging->Log().Line("tutorial", "the interface tutorial is recorded (\"finish_tutorial\")");
        return true;
    }));
    AddBackToTheModesLair(road, Tutorial::Interface);
}

// Starts where the interface tutorial's last stage stops, on the mode's lair with this tutorial
// just started by the manager. It plays the opening line, one quick play match and the closing
// lines, then returns to the lair.
void PvpTutorialRoad::AddLoseTutorial(Road& road) {
    using Corvane::Tutorials::MultiplayerQuickplayLoseTutorialScript;
    road.Add(PvpTutorialWatch("quick play's lose tutorial begins on the mode's lair", 900, [logging = &road](std::string& waiting) {
        waiting = "the lose tutorial's first step to take presses";
        const auto* manager = Corvane::Tutorials::TutorialManager::Current;
        // Tests LastMultiplayerTutorial, the same field the previous stage waited on, so the two
        // agree on which tutorial has started.
        if (manager == nullptr || manager->LastMultiplayerTutorial != Tutorial::LoseFight || InterfaceTutorialSteps::ReadyAt(&AsLoseScript, 0) == nullptr) return false;
        logging->Log().Line("tutorial", "the tutorial \"" + manager->MultiplayerAsset(Tutorial::LoseFight) + "\" started on the mode's lair");
        return true;
    }));
    road.Add(LoseSteps.Read(road, "read the lose tutorial's opening", 0));
    // The lifted fight button takes the tutorial's match into the arena; the step reads on once the
    // match has ended.
    road.Add(RoadScripts::TapFound(
        "press the lifted quick play fight button", "QuickplayFightButton",
        [logging = &road, logged = std::make_shared<bool>(false)]() -> Platform::GameObject* {
            // A temporary script is built only to read its ClickFightButtonStep, so the step
            // number is at hand even when no live script exists.
            const auto* script = InterfaceTutorialSteps::ReadyAt(&AsLoseScript, MultiplayerQuickplayLoseTutorialScript{}.ClickFightButtonStep);
            // ReadyAt answers whether the step can be pressed; the home panel is asked of the
            // concrete script, which is therefore looked up again. Each link down to the button
            // may be null, and then nothing is tapped in this call.
            const auto* lose = script != nullptr ? LoseScript() : nullptr;
            const auto* home = lose != nullptr ? lose->HomePanel() : nullptr;
            const auto* fight = home != nullptr ? home->QuickplayFightButton.Get() : nullptr;
            if (fight == nullptr) return nullptr;
            if (!*logged) {
                *logged = true;
                logging->Log().Line("tutorial", "quick play's lose tutorial, step " + std::to_string(lose->GetCurrentStep()) +
                                                    ": the lifted quick play fight button is pressed");
            }
            return fight->GetGameObject();
        },
        900,
        [] {
            const auto* current = Corvane::UI::CVUIState::CurrentState();
            // Both the settled scene and the current UI state are checked, because the gameplay
            // scene by itself does not tell that the team choice is the screen being shown.
            return SceneSettled(Corvane::UI::CVUIPanelType::Multiplayer_GameplaySceneState) && current != nullptr &&
                   current->Type == Corvane::UI::CVUIPanelType::Multiplayer_ChooseTeamState;
        },
        "the tutorial match's choice screen to open"));
    // The ready test is constantly true: the stage before ends only with the choice screen open,
    // and no tutorial step has to be awaited here.
    road.Add(ChoiceScreenFight(road, "press fight on the lose tutorial's choice screen", "quick play's lose tutorial: the choice screen's fight is pressed",
                               "the lose tutorial's battle to start", [] { return true; }));
    road.Add(PvpTutorialWatch("the lose tutorial's match is fought to its end", 20000, [logging = &road](std::string& waiting) {
        waiting = "the lose tutorial's match to end and its next step to take presses";
        const MultiplayerQuickplayLoseTutorialScript* script = LoseScript();
        // The script stays on the fight button's step for the whole match, so the step after it
        // becoming ready is what shows that the match has ended.
        if (script == nullptr || InterfaceTutorialSteps::ReadyAt(&AsLoseScript, script->ClickFightButtonStep + 1) == nullptr) return false;
        const bool won = Corvane::Multiplayer::MultiplayerGameplayManager::WonMatch;
        logging->Log().Line("tutorial", std::string("the lose tutorial's match ended, ") + (won ? "won" : "lost") + "; the lose tutorial reads on");
        return true;
    }));
    // Its closing lines, each read and moved on by its next button, to the finish.
    RoadStage closing;
    closing.Name = "read the lose tutorial to its finish";
    closing.FrameBudget = 1800;
    closing.Done = [logging = &road](std::string& waiting) {
        waiting = "the lose tutorial's last step to be read";
        MultiplayerQuickplayLoseTutorialScript* script = LoseScript();
        // A missing script counts as finished, because the template may already be gone when this
        // is asked again after the last press.
        if (script == nullptr || script->Finished()) return true;
        // Taken before the tap, which may move the script on, so the log names the step that was
        // read and not the one that follows.
        const int step = script->GetCurrentStep();
        if (InterfaceTutorialSteps::ReadyAt(&AsLoseScript, step) == nullptr) return false;
        Platform::GameObject* next = InterfaceTutorialSteps::NextButtonOf(&AsLoseScript)();
        const auto* button = next != nullptr ? next->GetComponent<Corvane::UI::UIButtonEnhanced>() : nullptr;
        // Holds the tap back while the button is cooling down, as InterfaceNextButton does for the
        // other tutorial.
        if (next == nullptr || (button != nullptr && button->OnCooldown())) return false;
        if (Platform::UI::TouchDriver::Tap(next).Reached) {
            logging->Log().Line("tutorial", "quick play's lose tutorial, step " + std::to_string(step) + ": the tutorial's next button is pressed");
        }
        // A tap never ends the stage. Later calls press on through the steps that remain, however
        // many there are, until the script says it has finished or is gone.
        return false;
    };
    road.Add(std::move(closing));
    road.Add(PvpTutorialWatch("the lose tutorial is recorded", 900, [logging = &road](std::string& waiting) {
        waiting = "\"finish_tutorial\" to be answered and the lose tutorial's template to go";
        if (!Played(Tutorial::LoseFight) || LoseScript() != nullptr) return false;
        logging->Log().Line("tutorial", "quick play's lose tutorial is recorded (\"finish_tutorial\")");
        return true;
    }));
    // The road ends its part only when the manager has started a tutorial other than LoseFight, so
    // the mode must have a further one to offer this player.
    AddBackToTheModesLair(road, Tutorial::LoseFight);
}
