/*
 * Builds the stages that play the play-again tutorial up to the start of its level. The first
 * stage waits for the tutorial to begin by itself, the next ones answer steps 0 to 4, and the last
 * checks that the end was stored on the device and that the game scene is open. The step on the
 * map's node is the delicate one: its finder withholds the marker for a number of calls, counted
 * in an integer that lives as long as the lambda holding it.
 */
#include "PlayAgainTutorialRoad.h"

#include <memory>
#include <string>

#include "InterfaceTutorialSteps.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/storage/PlayerPrefs.h"
#include "screens/map/worldmap/Node.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/lair/PlayAgainTutorialScript.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIStateMachine.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using Corvane::Tutorials::PlayAgainTutorialScript;
using Corvane::Tutorials::TutorialManager;

// Null before the tutorial's template arrives and after it closes; the last stage relies on the
// second.
PlayAgainTutorialScript* PlayAgainScript() { return Platform::Object::FindObjectOfType<PlayAgainTutorialScript>(); }

Corvane::Tutorials::InterfaceTutorialScript* PlayAgainScriptAsInterface() { return PlayAgainScript(); }

// Keeps the finder's address, not a script, so this can be built before the tutorial exists and
// still reach the current script.
const InterfaceTutorialSteps PlayAgainSteps{"play again", &PlayAgainScriptAsInterface};

// A second at the runner's frame rate: the node's step hears a node only from then on.
constexpr int NodeHeardAfterFrames = 66;

}  // namespace

void PlayAgainTutorialRoad::Add(Road& road) {
    RoadStage begins;
    begins.Name = "the play-again tutorial begins on the lair's entry";
    begins.FrameBudget = 900;
    begins.Done = [logging = &road](std::string& waiting) {
        waiting = "the play-again tutorial's template to arrive and its first step to show";
        const auto* manager = TutorialManager::Current;
        // The current tutorial's type can be set before its template shows, so step 0 must be
        // ready too.
        if (manager == nullptr || manager->SingleCurrentTutorial != Corvane::Tutorials::TutorialType::PlayAgain ||
            InterfaceTutorialSteps::ReadyAt(&PlayAgainScriptAsInterface, 0) == nullptr) {
            return false;
        }
        logging->Log().Line("tutorial", "the tutorial \"" + manager->LoadingAsset() + "\" started on the lair's entry, due on the device since the playthroughs' tutorial");
        return true;
    };
    road.Add(std::move(begins));
    road.Add(PlayAgainSteps.Read(road, "read the play-again tutorial's greeting", 0));
    road.Add(PlayAgainSteps.Obey(road, "open the world map from its lifted button", 1, "WorldMapButton"));
    // Shared, not local, so the count outlasts this function and is carried from one call of the
    // finder to the next.
    auto shown = std::make_shared<int>(0);
    road.Add(PlayAgainSteps.Obey(road, "tap the Wailing Caverns' lifted node", 2, "the lifted node's marker", [shown]() -> Platform::GameObject* {
        const PlayAgainTutorialScript* script = PlayAgainScript();
        // Counts calls made while the script exists; a null script ends the test before the
        // increment. Calls 1 to 65 return null and the 66th is the first to look for the node, so
        // the delay is a second only if the finder is asked once a frame.
        if (script == nullptr || ++*shown < NodeHeardAfterFrames) return nullptr;
        // The step's list may hold other lifted objects, so entries that are empty or carry no
        // Node are passed over. The index comes from the script, which keeps the list in line with
        // the tutorial's own step. The first node with a marker is used.
        for (const auto& item : script->Items[static_cast<std::size_t>(script->WailingCavernsTutorialStepIndex)].ObjectsToReparent) {
            if (item.Get() == nullptr || item->GetComponent<Corvane::GUI::WorldMap::Node>() == nullptr) continue;
            if (auto* marker = item->GetComponentInChildren<Corvane::UI::UIButtonEnhanced>(true)) return marker->GetGameObject();
        }
        return nullptr;
    }));
    road.Add(PlayAgainSteps.Read(road, "read the level's quest", 3));
    road.Add(PlayAgainSteps.Obey(road, "play the level again from the tutorial's play control", 4, "PlayAgainPlayControl"));
    RoadStage played;
    played.Name = "the play-again tutorial's end is stored and its level starts";
    played.FrameBudget = 900;
    played.Done = [logging = &road](std::string& waiting) {
        waiting = "the play-again tutorial to close and the level to start";
        const auto* manager = TutorialManager::Current;
        const auto* machine = Corvane::UI::CVUIStateMachine::Instance();
        const auto* state = machine != nullptr ? machine->CurrentState.Get() : nullptr;
        const auto* level = Corvane::Level::LevelManager::CurrentLevel.Get();
        // The record is judged only after the tutorial has closed and the game scene has a level;
        // a check made earlier could fail merely because the end was not stored yet.
        if (manager == nullptr || manager->Running() || PlayAgainScript() != nullptr || state == nullptr ||
            state->State != Corvane::UI::CVUIPanelType::GameSceneState || level == nullptr) {
            return false;
        }
        // A key that was not written reads as 0. At this point a wrong value is reported as a
        // failure instead of being waited for.
        if (Platform::PlayerPrefs::GetInt(TutorialManager::PlayAgainRecordKey, 0) != TutorialManager::PlayAgainPlayed) {
            logging->Fail("the play-again tutorial ended without storing its end on the device");
            return false;
        }
        logging->Log().Line("tutorial", "the play-again tutorial's end is stored on the device; level " + std::to_string(level->Id) + " starts");
        return true;
    };
    road.Add(std::move(played));
}
