#include "WorldMapTutorialRoad.h"

#include <memory>
#include <string>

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

PlayTutorialScript* Script() { return Platform::Object::FindObjectOfType<PlayTutorialScript>(); }

// The step is shown and takes presses: its cooldown and its blocker are over.
PlayTutorialScript* ReadyAt(int step) {
    PlayTutorialScript* script = Script();
    if (script == nullptr || script->GetCurrentStep() != step || script->NextStepCooldownRunning()) return nullptr;
    const Platform::GameObject* blocker = script->TransitionBlocker.Get();
    if (blocker != nullptr && blocker->ActiveSelf()) return nullptr;
    return script;
}

Platform::GameObject* Active(Platform::GameObject* object) { return object != nullptr && object->ActiveInHierarchy() ? object : nullptr; }

std::string StepText(int step) {
    const PlayTutorialScript* script = Script();
    if (script == nullptr || step < 0 || static_cast<std::size_t>(step) >= script->Items.size()) return {};
    return script->Items[static_cast<std::size_t>(step)].Text;
}

bool PastStep(int step) {
    const PlayTutorialScript* script = Script();
    return script == nullptr || script->GetCurrentStep() > step;
}

// Taps what the step lifts, or its next button, once the step takes presses; done when the script
// has moved past it.
RoadStage Obey(Road& road, std::string name, int step, std::string widget, std::function<Platform::GameObject*()> target) {
    RoadStage stage = RoadScripts::TapFound(
        std::move(name), widget,
        [step, target, widget, logging = &road, logged = std::make_shared<bool>(false)]() -> Platform::GameObject* {
            if (ReadyAt(step) == nullptr) return nullptr;
            Platform::GameObject* found = Active(target());
            if (found == nullptr || *logged) return found;
            *logged = true;
            logging->Log().Line("tutorial", "world map, step " + std::to_string(step) + " \"" + StepText(step) + "\": '" + widget + "' is tapped");
            return found;
        },
        900, [step] { return PastStep(step); }, "the world-map tutorial to move past step " + std::to_string(step));
    return stage;
}

Platform::GameObject* NextButton() {
    PlayTutorialScript* script = Script();
    return script != nullptr ? script->NextButton.Get() : nullptr;
}

}  // namespace

void WorldMapTutorialRoad::Add(Road& road) {
    RoadStage begins;
    begins.Name = "the world-map tutorial begins as the new boss enters the lair";
    begins.FrameBudget = 600;
    begins.Done = [logging = &road](std::string& waiting) {
        waiting = "the world-map tutorial's template to arrive and its first step to show";
        const auto* manager = Corvane::Tutorials::TutorialManager::Current;
        if (manager == nullptr || manager->SingleCurrentTutorial != Corvane::Tutorials::TutorialType::WorldMap || ReadyAt(0) == nullptr) return false;
        std::string picture;
        if (const auto* texture = Platform::Object::FindObjectOfType<Corvane::Tutorials::TutorialTexture>()) {
            if (const auto* widget = texture->UITexture.Get()) picture = widget->TextureName;
        }
        logging->Log().Line("tutorial", "the tutorial \"" + manager->LoadingAsset() + "\" started on the lair's entry; its speaker shows \"" + picture + "\"");
        return true;
    };
    road.Add(std::move(begins));
    road.Add(Obey(road, "read the world-map tutorial's greeting", 0, "the tutorial's next button", &NextButton));
    road.Add(Obey(road, "open the world map from its lifted button", 1, "WorldMapButton", [] { return Platform::GameObject::Find("WorldMapButton"); }));
    road.Add(Obey(road, "tap the first location's lifted node", 2, "Node0Marker", [] { return Platform::GameObject::Find("Node0Marker"); }));
    road.Add(Obey(road, "read the level's quests", 3, "the tutorial's next button", &NextButton));
    road.Add(Obey(road, "read the level's loot", 4, "the tutorial's next button", &NextButton));
    road.Add(Obey(road, "play the level from the tutorial's last step", 5, "the tutorial's next button", &NextButton));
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
        if (player == nullptr || !player->FinishedWorldMapTutorial || manager == nullptr || manager->Running() || state == nullptr ||
            state->State != Corvane::UI::CVUIPanelType::GameSceneState || level == nullptr) {
            return false;
        }
        logging->Log().Line("tutorial", "the world-map tutorial is recorded; level " + std::to_string(level->Id) + " starts");
        return true;
    };
    road.Add(std::move(recorded));
}
