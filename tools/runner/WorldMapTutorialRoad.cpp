/*
 * Walks the world-map tutorial from its first step to the start of the level it leads into. One
 * stage waits for the tutorial to appear, six obey its steps 0 to 5 in order, and a last one waits
 * until the tutorial is recorded and the game scene is entered. The script is searched for anew at
 * each call, because it may not exist yet when the road is put together.
 */
#include "WorldMapTutorialRoad.h"

#include <memory>
#include <string>

#include "InterfaceTutorialSteps.h"
#include "RoadScripts.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/engine/TutorialTexture.h"
#include "tutorial/lair/PlayTutorialReferences.h"
#include "tutorial/lair/PlayTutorialScript.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIStateMachine.h"

namespace {

using Corvane::Tutorials::PlayTutorialScript;

PlayTutorialScript* WorldMapScript() { return Platform::Object::FindObjectOfType<PlayTutorialScript>(); }

// Widens the script to its base type. A pointer to WorldMapScript itself wouldn't convert, as
// function pointers with different return types don't, even when the types are related.
Corvane::Tutorials::InterfaceTutorialScript* WorldMapScriptAsInterface() { return WorldMapScript(); }

const InterfaceTutorialSteps WorldMapSteps{"world map", &WorldMapScriptAsInterface};

// The downcast holds because the script comes from WorldMapScriptAsInterface, which finds nothing
// but a PlayTutorialScript; a null result stays null.
PlayTutorialScript* ReadyAt(int step) { return static_cast<PlayTutorialScript*>(InterfaceTutorialSteps::ReadyAt(&WorldMapScriptAsInterface, step)); }

// NextButtonOf returns a finder, which is called at once, so this plain function can be handed to
// the steps below.
Platform::GameObject* WorldMapNextButton() { return InterfaceTutorialSteps::NextButtonOf(&WorldMapScriptAsInterface)(); }

}  // namespace

void WorldMapTutorialRoad::Add(Road& road) {
    RoadStage begins;
    begins.Name = "the world-map tutorial begins as the new boss enters the lair";
    begins.FrameBudget = 600;
    begins.Done = [logging = &road](std::string& waiting) {
        // Set before the tests, so the reason is there whichever of them fails.
        waiting = "the world-map tutorial's template to arrive and its first step to show";
        const auto* manager = Corvane::Tutorials::TutorialManager::Current;
        // The tutorial's type is tested as well as step 0, and the manager's null test must come
        // first.
        if (manager == nullptr || manager->SingleCurrentTutorial != Corvane::Tutorials::TutorialType::WorldMap || ReadyAt(0) == nullptr) return false;
        // Stays empty when no tutorial texture or widget is found; the picture is only logged and
        // doesn't hold the stage back.
        std::string picture;
        if (const auto* texture = Platform::Object::FindObjectOfType<Corvane::Tutorials::TutorialTexture>()) {
            if (const auto* widget = texture->UITexture.Get()) picture = widget->TextureName;
        }
        logging->Log().Line("tutorial", "the tutorial \"" + manager->LoadingAsset() + "\" started on the lair's entry; its speaker shows \"" + picture + "\"");
        return true;
    };
    road.Add(std::move(begins));
    road.Add(WorldMapSteps.Obey(road, "read the world-map tutorial's greeting", 0, "the tutorial's next button", &WorldMapNextButton));
    // Steps 1 and 2 are given a game object looked up by name, the others the tutorial's next
    // button. The numbers must follow the script's own step order.
    road.Add(WorldMapSteps.Obey(road, "open the world map from its lifted button", 1, "WorldMapButton", [] { return Platform::GameObject::Find("WorldMapButton"); }));
    road.Add(WorldMapSteps.Obey(road, "tap the first location's lifted node", 2, "Node0Marker", [] { return Platform::GameObject::Find("Node0Marker"); }));
    road.Add(WorldMapSteps.Obey(road, "read the level's quests", 3, "the tutorial's next button", &WorldMapNextButton));
    road.Add(WorldMapSteps.Obey(road, "read the level's loot", 4, "the tutorial's next button", &WorldMapNextButton));
    road.Add(WorldMapSteps.Obey(road, "play the level from the tutorial's last step", 5, "the tutorial's next button", &WorldMapNextButton));
    RoadStage recorded;
    recorded.Name = "the world-map tutorial is recorded and its level starts";
    recorded.FrameBudget = 900;
    recorded.Done = [logging = &road](std::string& waiting) {
        waiting = "\"finish_world_map_tutorial\" to be answered and the level to start";
        const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        const auto* manager = Corvane::Tutorials::TutorialManager::Current;
        const auto* machine = Corvane::UI::CVUIStateMachine::Instance();
        const auto* state = machine != nullptr ? machine->CurrentState.Get() : nullptr;
        const auto* level = Corvane::Level::LevelManager::CurrentLevel.Get();
        // All of these must hold in the same check: the player's finished flag, a manager that is
        // no longer running, the game scene as current state and a current level. The flag alone
        // would end the stage before the level starts, and the null tests guard the reads beside
        // them and the level's Id in the log.
        if (player == nullptr || !player->FinishedWorldMapTutorial || manager == nullptr || manager->Running() || state == nullptr ||
            state->State != Corvane::UI::CVUIPanelType::GameSceneState || level == nullptr) {
            return false;
        }
        logging->Log().Line("tutorial", "the world-map tutorial is recorded; level " + std::to_string(level->Id) + " starts");
        return true;
    };
    road.Add(std::move(recorded));
}
