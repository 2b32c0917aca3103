/*
 * Builds the stages that play the playthroughs' tutorial and then bring the lair back to where the
 * road goes on. After a wait for the tutorial to begin, steps 0 to 4 are answered, with step 3
 * switching the map to another playthrough. Once the finish is recorded, two plain taps undo that
 * change of place: the strip's campaign button, then the way back to the hub. The strip's buttons
 * are found through the tutorial's references object, which the campaign tap still needs after the
 * tutorial has ended.
 */
#include "PlaythroughTutorialRoad.h"

#include <string>

#include "InterfaceTutorialSteps.h"
#include "RoadScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/PlaythroughClientUtil.h"
#include "player/model/Player.h"
#include "screens/map/worldmap/MapPanel.h"
#include "screens/map/worldmap/PlaythroughButton.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/lair/PlaythroughTutorialReferences.h"
#include "tutorial/lair/PlaythroughTutorialScript.h"
#include "ui/CVUIPanelType.h"

namespace {

using Corvane::Tutorials::PlaythroughTutorialReferences;
using Corvane::Tutorials::PlaythroughTutorialScript;
using Corvane::UI::CVUIPanelType;

// The derived script is returned as its base type, the form the shared step helpers work with, and
// is null while the tutorial is not in the scene.
Corvane::Tutorials::InterfaceTutorialScript* Script() { return Platform::Object::FindObjectOfType<PlaythroughTutorialScript>(); }

const InterfaceTutorialSteps PlaythroughSteps{"playthroughs", &Script};

// Only NormalButtonIndex is told apart; any other index gives the playthrough's button. Null means
// the references are not in the scene.
Platform::GameObject* StripButton(int index) {
    auto* references = Platform::Object::FindObjectOfType<PlaythroughTutorialReferences>();
    if (references == nullptr) return nullptr;
    return index == PlaythroughTutorialReferences::NormalButtonIndex ? references->NormalButton() : references->PlaythroughButton();
}

// Gives the playthrough's name key for the log, or "?" when the map, the button or its playthrough
// is missing, so that a log line does not depend on the map being ready.
std::string PlaythroughName(int index) {
    const auto* map = Corvane::GUI::WorldMap::MapPanel::Instance();
    const auto* button = map != nullptr ? map->PlaythroughButtonOf(index) : nullptr;
    return button != nullptr && button->Playthrough() ? button->Playthrough()->NameKey : std::string("?");
}

}  // namespace

void PlaythroughTutorialRoad::Add(Road& road) {
    RoadStage begins;
    begins.Name = "the playthroughs' tutorial begins on the lair's entry";
    begins.FrameBudget = 600;
    begins.Done = [logging = &road](std::string& waiting) {
        waiting = "the playthroughs' tutorial's template to arrive and its first step to show";
        const auto* manager = Corvane::Tutorials::TutorialManager::Current;
        // The type says which tutorial is current, and ReadyAt that its first step can be
        // answered. The next stage needs both.
        if (manager == nullptr || manager->SingleCurrentTutorial != Corvane::Tutorials::TutorialType::Playthrough ||
            InterfaceTutorialSteps::ReadyAt(&Script, 0) == nullptr) {
            return false;
        }
        logging->Log().Line("tutorial", "the tutorial \"" + manager->LoadingAsset() + "\" started on the lair's entry");
        return true;
    };
    road.Add(std::move(begins));
    road.Add(PlaythroughSteps.Read(road, "read the playthroughs' tutorial's greeting", 0));
    road.Add(PlaythroughSteps.Obey(road, "open the world map from its lifted button", 1, "WorldMapButton"));
    road.Add(PlaythroughSteps.Read(road, "read of the other playthroughs", 2));
    // The button is looked up when the step asks for it, not while the road is built, since the
    // map is opened only by an earlier stage.
    road.Add(PlaythroughSteps.Obey(road, "switch to the lifted playthrough", 3, "the strip's fourth button",
                                   [] { return StripButton(PlaythroughTutorialReferences::PlaythroughButtonIndex); }));
    road.Add(PlaythroughSteps.Read(road, "read where the playthroughs are switched", 4));
    RoadStage recorded;
    recorded.Name = "the playthroughs' tutorial is recorded";
    recorded.FrameBudget = 900;
    recorded.Done = [logging = &road](std::string& waiting) {
        waiting = "\"finish_playthrough_tutorial\" to be answered and the tutorial to end";
        const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        const auto* manager = Corvane::Tutorials::TutorialManager::Current;
        // The player's flag shows that the finish was recorded, and the idle manager that the
        // tutorial is over. Without the second, the taps below could begin while the tutorial
        // still ran.
        if (player == nullptr || !player->FinishedPlaythroughTutorial || manager == nullptr || manager->Running()) return false;
        // Read for the log alone: a map left on playthrough 1, say, is written as "playthrough 1"
        // with its name key, and no index is refused here.
        const int shown = Corvane::Players::PlaythroughClientUtil::GetCurrentPlaythroughIndex();
        logging->Log().Line("tutorial", "the playthroughs' tutorial is recorded; the world map shows playthrough " + std::to_string(shown) + " \"" +
                                            PlaythroughName(shown) + "\"");
        return true;
    };
    road.Add(std::move(recorded));
    // Step 3 left the map on another playthrough, so this tap comes before the return to the hub,
    // while the strip is still on screen.
    road.Add(RoadScripts::TapFound(
        "back to the campaign from the strip", "the strip's third button", [] { return StripButton(PlaythroughTutorialReferences::NormalButtonIndex); }, 300,
        [logging = &road] {
            const auto* map = Corvane::GUI::WorldMap::MapPanel::Instance();
            // The campaign is playthrough 0. The map's own index is tested, so the tap alone does
            // not end the stage; the switch must have taken place.
            if (map == nullptr || map->CurrentPlaythroughIndex != 0) return false;
            logging->Log().Line("tutorial", "the strip switched the world map back to playthrough 0 \"" + PlaythroughName(0) + "\"");
            return true;
        },
        "the world map to show the campaign"));
    // Leaves the road in the settled hub, not merely on its way there, so the stages added after
    // this one start from a known place.
    road.Add(RoadScripts::Tap("back to the hub from the world map", "HubButton", 300, [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairHub); },
                              "the lair's hub"));
}
