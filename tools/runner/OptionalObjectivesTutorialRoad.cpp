/*
 * Builds the stages that play the optional objectives tutorial and then the level it leads to.
 * Unlike a tutorial run from a button, this one starts by itself, so the first stage only waits
 * and taps nothing. The steps are then answered by index from 0 to 5, reading or tapping as each
 * asks, and a further stage waits until the finish is recorded and the power-up popup exists. From
 * there the road goes through the two popups before the level, and the shared helpers add the
 * level's start, its play and its results.
 */
#include "OptionalObjectivesTutorialRoad.h"

#include <string>

#include "InterfaceTutorialSteps.h"
#include "LevelsRoad.h"
#include "RoadScripts.h"
#include "level/flow/Level.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "screens/map/entry/BossForHirePopup.h"
#include "screens/map/entry/PowerUpPopup.h"
#include "screens/map/worldmap/Node.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIStateMachine.h"
#include "ui/UIButtonEnhanced.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/lair/OptionalObjectivesTutorialReferences.h"
#include "tutorial/lair/OptionalObjectivesTutorialScript.h"

namespace {

using Corvane::Tutorials::OptionalObjectivesTutorialScript;

// Looked up on each call, not stored, because the script exists only while the tutorial's template
// is in the scene.
OptionalObjectivesTutorialScript* OptionalObjectivesScript() { return Platform::Object::FindObjectOfType<OptionalObjectivesTutorialScript>(); }

// Gives the script as its base type, the form the shared step helpers work with.
Corvane::Tutorials::InterfaceTutorialScript* OptionalObjectivesScriptAsInterface() { return OptionalObjectivesScript(); }

constexpr const char* OptionalObjectivesLabel = "optional objectives";
// Binds the label and the script's finder once, so the stages below name only their step and its
// control. It holds the finder's address, not a script, and so can be built before any tutorial
// runs.
const InterfaceTutorialSteps OptionalObjectivesSteps{OptionalObjectivesLabel, &OptionalObjectivesScriptAsInterface};

}  // namespace

void OptionalObjectivesTutorialRoad::Add(Road& road) {
    RoadStage begins;
    begins.Name = "the optional objectives tutorial begins on the lair's entry";
    begins.FrameBudget = 900;
    // Both halves are needed: the manager names the current tutorial, while ReadyAt tells that
    // step 0 can be answered. Until then the stage stays on its waiting text.
    begins.Done = [logging = &road](std::string& waiting) {
        waiting = "the optional objectives tutorial's template to arrive and its first step to show";
        const auto* manager = Corvane::Tutorials::TutorialManager::Current;
        if (manager == nullptr || manager->SingleCurrentTutorial != Corvane::Tutorials::TutorialType::OptionalObjectives ||
            InterfaceTutorialSteps::ReadyAt(&OptionalObjectivesScriptAsInterface, 0) == nullptr) {
            return false;
        }
        logging->Log().Line("tutorial", "the tutorial \"" + manager->LoadingAsset() + "\" started on the lair's entry");
        return true;
    };
    road.Add(std::move(begins));
    road.Add(OptionalObjectivesSteps.Read(road, "read the optional objectives tutorial's greeting", 0));
    road.Add(OptionalObjectivesSteps.Obey(road, "open the world map from its lifted button", 1, "WorldMapButton"));
    // The node the tutorial centred the map on, tapped by its marker once the tutorial has found it.
    RoadStage node = OptionalObjectivesSteps.Obey(road, "tap the Cursed Chapel's node the map is centred on", 2, "Node3Marker", []() -> Platform::GameObject* {
        // Each link may still be missing while the map settles: the script, the node it looks for,
        // and the button below that node. Null is returned for any of them, and the lookup starts
        // from the script again on the next call.
        const OptionalObjectivesTutorialScript* script = OptionalObjectivesScript();
        const Corvane::GUI::WorldMap::Node* chapel = script != nullptr ? script->CursedChapel() : nullptr;
        if (chapel == nullptr) return nullptr;
        // The button's own object is returned, not the node's, because the touch is meant for the
        // marker.
        auto* marker = chapel->GetGameObject()->GetComponentInChildren<Corvane::UI::UIButtonEnhanced>();
        return marker != nullptr ? marker->GetGameObject() : nullptr;
    });
    // Keeps the step's own Done and adds a log line once it succeeds, naming the level the
    // location opened on. The level is only reported here: 0 is written when there is none, and
    // the stage passes all the same.
    node.Done = [done = node.Done, logging = &road](std::string& waiting) {
        if (!done(waiting)) return false;
        const auto* level = Corvane::Level::LevelManager::CurrentLevel.Get();
        logging->Log().Line("tutorial", "optional objectives, the node \"" + std::string(Corvane::Tutorials::OptionalObjectivesTutorialReferences::CursedChapelNodeName) +
                                            "\" opens its location on level " + std::to_string(level != nullptr ? level->Id : 0));
        return true;
    };
    road.Add(std::move(node));
    // Steps 3 and 4 are only read; the level is started by the control of step 5.
    road.Add(OptionalObjectivesSteps.Read(road, "read the level's objectives above the dim", 3));
    road.Add(OptionalObjectivesSteps.Read(road, "read about the optional objectives", 4));
    road.Add(OptionalObjectivesSteps.Obey(road, "play from the tutorial's play control", 5, "ObjectivesPlayControl"));
    RoadStage recorded;
    recorded.Name = "the optional objectives tutorial is recorded and its level's popups open";
    recorded.FrameBudget = 900;
    recorded.Done = [logging = &road](std::string& waiting) {
        waiting = "\"finish_optional_objectives_tutorial\" to be answered and the power-up popup to open";
        const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        const auto* manager = Corvane::Tutorials::TutorialManager::Current;
        const auto* level = Corvane::Level::LevelManager::CurrentLevel.Get();
        // The answered finish, the closed tutorial and the opened popup are all required, in
        // whatever order they come about. The popup matters because the next stage presses its
        // Next button, and the level because the log line reads its id.
        if (player == nullptr || !player->FinishedOptionalObjectivesTutorial || manager == nullptr || manager->Running() || OptionalObjectivesScript() != nullptr ||
            Corvane::GUI::Panels::PowerUpPopup::Instance.Get() == nullptr || level == nullptr) {
            return false;
        }
        logging->Log().Line("tutorial", "the optional objectives tutorial is recorded; the power-up popup opens for level " + std::to_string(level->Id));
        return true;
    };
    road.Add(std::move(recorded));
    // The new player's boss carries fewer potions than the level allows: the popup's warning is
    // answered and the level played all the same.
    RoadStage powerUps = RoadScripts::TapFound(
        "go on from the power-ups without a full stock", "the power-up popup's Next",
        [] {
            // Null until the popup is shown, so the button is looked for only on a popup that is
            // there.
            auto* popup = RoadScripts::Shown<Corvane::GUI::Panels::PowerUpPopup>();
            return popup != nullptr ? RoadScripts::ObjectOf(popup->ButtonNext) : nullptr;
        },
        900, [] { return RoadScripts::Shown<Corvane::GUI::Panels::BossForHirePopup>() != nullptr || RoadScripts::InLevelScene(); },
        "the boss-for-hire popup to open");
    // Three titles, one for potions missing, one for lucky charms missing and one for both, since
    // the stock at this point decides which warning appears.
    powerUps.ExpectedPopups = {"No potions", "No lucky charms", "No potions or lucky charms"};
    road.Add(std::move(powerUps));
    road.Add(RoadScripts::TapFound(
        "go on to the level with the boss for hire the popup selected", "the boss-for-hire popup's Next",
        [] {
            auto* popup = RoadScripts::Shown<Corvane::GUI::Panels::BossForHirePopup>();
            return popup != nullptr ? RoadScripts::ObjectOf(popup->NextButton) : nullptr;
        },
        900, [] { return RoadScripts::InLevelScene(); }, "the level scene to open"));
    // The order of these three matters, as each adds its stages to the end of the road: the start,
    // the barrels level itself, then the results.
    RoadScripts::AddLevelStart(road);
    road.Add(LevelsRoad::BarrelsPlayed(road));
    RoadScripts::AddLevelResults(road);
}
