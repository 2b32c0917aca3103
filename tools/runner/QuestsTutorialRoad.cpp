/*
 * Appends to the road, in playing order, the stages that take the quests tutorial from its first
 * step to the level its last step starts. Most stages come from one shared step object, which is
 * given a step's index and either an object's name or a function that finds the object. The
 * helpers look the tutorial's script up on each call, because it appears and goes while the stages
 * run. Two stages are handwritten waits around these steps, and the collect stage wraps the
 * ready-made completion test to answer a popup as well. After the last step, the level's two
 * popups are passed and the level is played.
 */
#include "QuestsTutorialRoad.h"

#include <memory>
#include <string>

#include "InterfaceTutorialSteps.h"
#include "LevelsRoad.h"
#include "RoadScripts.h"
#include "level/flow/scene/LevelManager.h"
#include "meta/rewards/DailyRewardSlot.h"
#include "meta/rewards/DailyRewardsPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/TouchDriver.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "screens/map/entry/BossForHirePopup.h"
#include "screens/map/entry/PowerUpPopup.h"
#include "screens/map/worldmap/Node.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/lair/QuestsTutorialScript.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIStateMachine.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/PopupHandler.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using Corvane::GUI::Panels::BossForHirePopup;
using Corvane::GUI::Panels::PowerUpPopup;
using Corvane::LoginRewards::DailyRewardsPanel;
using Corvane::Tutorials::QuestsTutorialScript;

// Has to stay above the step object built from it, since globals of one source file are
// initialised in the order they are written.
const std::string QuestsLabel = "quests";

// Gives null while no such script exists. Callers read that as "not begun" or "already closed",
// depending on the stage.
QuestsTutorialScript* QuestsScript() { return Platform::Object::FindObjectOfType<QuestsTutorialScript>(); }

// Hands the script over as its base type. A pointer to a function returning the derived type does
// not convert to one returning the base, so the upcast needs its own function; null stays null.
Corvane::Tutorials::InterfaceTutorialScript* QuestsScriptAsInterface() { return QuestsScript(); }

// Holds the address of the lookup instead of a script, so it can be built at program start, before
// any tutorial exists.
const InterfaceTutorialSteps QuestsSteps{QuestsLabel, &QuestsScriptAsInterface};

// The finder for step 5. The empty test comes before front(), which must not be called on an empty
// list; a first entry that is unset also gives null.
Platform::GameObject* FirstDaySlot() {
    const DailyRewardsPanel* panel = DailyRewardsPanel::Instance();
    if (panel == nullptr || panel->RewardSlots().empty() || !panel->RewardSlots().front()) return nullptr;
    return panel->RewardSlots().front()->GetGameObject();
}

// The marker of the node the step lifted.
Platform::GameObject* LiftedNodeMarker(int step) {
    // The step is tested for being negative before the cast, which would turn -1 into a huge
    // index. Step 16 therefore needs at least 17 items in the script.
    const QuestsTutorialScript* script = QuestsScript();
    if (script == nullptr || step < 0 || static_cast<std::size_t>(step) >= script->Items.size()) return nullptr;
    for (const auto& item : script->Items[static_cast<std::size_t>(step)].ObjectsToReparent) {
        // A step may lift other objects besides the node, so those without a Node component are
        // passed over. A node without a button does not end the search either.
        if (item.Get() == nullptr || item->GetComponent<Corvane::GUI::WorldMap::Node>() == nullptr) continue;
        if (auto* marker = item->GetComponentInChildren<Corvane::UI::UIButtonEnhanced>(true)) return marker->GetGameObject();
    }
    return nullptr;
}

// True only when the player's flag is set, the manager has stopped running and the script is gone.
// A null player or manager counts as not recorded yet, so the waiting stage goes on waiting.
bool Recorded() {
    const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
    const auto* manager = Corvane::Tutorials::TutorialManager::Current;
    return player != nullptr && player->FinishedQuestsTutorial && manager != nullptr && !manager->Running() && QuestsScript() == nullptr;
}

}  // namespace

void QuestsTutorialRoad::Add(Road& road) {
    RoadStage begins;
    begins.Name = "the quests tutorial begins on the lair's entry";
    begins.FrameBudget = 900;
    // The road is captured by address because the stage runs after Add has returned; the road must
    // outlive its stages.
    begins.Done = [logging = &road](std::string& waiting) {
        waiting = "the quests tutorial's template to arrive and its first step to show";
        const auto* manager = Corvane::Tutorials::TutorialManager::Current;
        // The tutorial's type alone does not end the wait: step 0 must be ready too, as the next
        // stage reads it.
        if (manager == nullptr || manager->SingleCurrentTutorial != Corvane::Tutorials::TutorialType::Achievements ||
            InterfaceTutorialSteps::ReadyAt(&QuestsScriptAsInterface, 0) == nullptr) {
            return false;
        }
        logging->Log().Line("tutorial", "the tutorial \"" + manager->LoadingAsset() + "\" started on the lair's entry");
        return true;
    };
    road.Add(std::move(begins));
    road.Add(QuestsSteps.Read(road, "read the quests tutorial's greeting", 0));
    road.Add(QuestsSteps.Obey(road, "open the quests from the lifted quests button", 1, "QuestsButton"));
    road.Add(QuestsSteps.Read(road, "read about the daily quests", 2));
    road.Add(QuestsSteps.Obey(road, "open the login rewards from the lifted button", 3, "DailyRewardsButton"));
    road.Add(QuestsSteps.Read(road, "read about the login rewards", 4));
    // The text here describes the target and is no object name; the function passed last finds the
    // slot through the rewards panel.
    road.Add(QuestsSteps.Obey(road, "select the lifted first day", 5, "the first day's slot", &FirstDaySlot));
    // A day of several chests asks which one: the first choice is taken, and the autopilot confirms it.
    RoadStage collect = QuestsSteps.Obey(road, "collect the day's reward from the lifted collect button", 6, "CollectDayButton");
    collect.ExpectedPopups = {"...", "Choose your reward"};
    // The capture copies the ready-made test before the assignment replaces it, so the call to
    // done below reaches the old test and does not recurse.
    collect.Done = [done = collect.Done](std::string& waiting) {
        if (auto* handler = Corvane::UI::PopupHandler::Instance(); handler != nullptr && handler->CurrentPopup() != nullptr) {
            auto* popup = handler->CurrentPopup();
            auto* confirm = popup->ConfirmButtonBehaviour.Get();
            // The first choice is tapped only while the popup is still and its confirm button is
            // inactive. Once the button is active the tapping stops, so later calls leave the
            // choice alone.
            if (!popup->IsAnimating() && confirm != nullptr && !confirm->IsActive()) {
                if (Platform::GameObject* choice = Platform::GameObject::Find("Choice0")) Platform::UI::TouchDriver::Tap(choice);
            }
        }
        // Answering the popup never completes the stage; the step's own test decides alone.
        return done(waiting);
    };
    road.Add(std::move(collect));
    // Step 7 has nothing to read or tap, so this stage only waits, filling the gap between steps 6
    // and 8.
    RoadStage animation;
    animation.Name = "the collect animation releases the interface";
    animation.FrameBudget = 900;
    animation.ExpectedPopups = {"...", "Choose your reward"};
    animation.Done = [logging = &road](std::string& waiting) {
        waiting = "the quests tutorial to move past step 7";
        const QuestsTutorialScript* script = QuestsScript();
        // Step 7 keeps waiting and step 8 passes. A script that is gone also passes, so this stage
        // cannot hang on a closed tutorial.
        if (script != nullptr && script->GetCurrentStep() <= 7) return false;
        const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        logging->Log().Line("tutorial", "quests, step 7: the collect animation is over; the player has collected login day " +
                                            std::to_string(player != nullptr ? player->LastCollectedLoginRewardIndex : -1));
        return true;
    };
    road.Add(std::move(animation));
    road.Add(QuestsSteps.Read(road, "read about coming back tomorrow", 8));
    road.Add(QuestsSteps.Obey(road, "open the achievements from the lifted button", 9, "AchievementsButton"));
    road.Add(QuestsSteps.Read(road, "read about the achievements", 10));
    road.Add(QuestsSteps.Read(road, "read about working on them", 11));
    road.Add(QuestsSteps.Read(road, "read the duties' end", 12));
    road.Add(QuestsSteps.Read(road, "read about the fight", 13));
    road.Add(QuestsSteps.Obey(road, "back to the lair's hub from the lifted hub button", 14, "HubButton"));
    road.Add(QuestsSteps.Obey(road, "open the world map from its lifted button", 15, "WorldMapButton"));
    // The index stands twice, once for the step and once for the finder, and both must change
    // together.
    road.Add(QuestsSteps.Obey(road, "tap the lifted node \"Map-Node-DeadMines\"", 16, "the lifted node's marker", [] { return LiftedNodeMarker(16); }));
    road.Add(QuestsSteps.Obey(road, "play the selected level from the lifted play button", 17, "PlayButton"));
    RoadStage recorded;
    recorded.Name = "the quests tutorial is recorded and its level's popups open";
    recorded.FrameBudget = 900;
    recorded.Done = [logging = &road](std::string& waiting) {
        waiting = "\"finish_quests_tutorial\" to be answered, the tutorial to close and the power-up popup to open";
        const auto* level = Corvane::Level::LevelManager::CurrentLevel.Get();
        // The level is tested as well because the log line reads its id, and the popup because the
        // next stage presses its button.
        if (!Recorded() || RoadScripts::Shown<PowerUpPopup>() == nullptr || level == nullptr) return false;
        logging->Log().Line("tutorial", "the quests tutorial finished and is recorded; the power-up popup opens for level " + std::to_string(level->Id));
        return true;
    };
    road.Add(std::move(recorded));
    // The new player's boss carries fewer potions than the level allows: the popup's warning is
    // answered and the level played all the same.
    RoadStage powerUps = RoadScripts::TapFound(
        "go on from the power-ups without a full stock", "the power-up popup's Next",
        [] {
            auto* popup = RoadScripts::Shown<PowerUpPopup>();
            return popup != nullptr ? RoadScripts::ObjectOf(popup->ButtonNext) : nullptr;
        },
        900, [] { return RoadScripts::Shown<BossForHirePopup>() != nullptr || RoadScripts::InLevelScene(); }, "the boss-for-hire popup to open");
    powerUps.ExpectedPopups = {"No potions", "No lucky charms", "No potions or lucky charms"};
    road.Add(std::move(powerUps));
    // Here only the level scene ends the stage; the popup closing is not enough.
    road.Add(RoadScripts::TapFound(
        "go on to the level with the boss for hire the popup selected", "the boss-for-hire popup's Next",
        [] {
            auto* popup = RoadScripts::Shown<BossForHirePopup>();
            return popup != nullptr ? RoadScripts::ObjectOf(popup->NextButton) : nullptr;
        },
        900, [] { return RoadScripts::InLevelScene(); }, "the level scene to open"));
    // Adds its stages to the road itself, and must follow the stage that reaches the level scene.
    RoadScripts::AddLevelStart(road);
    // The node offers the first location's last open level, the rings.
    road.Add(LevelsRoad::RingsRepeated(road));
}
