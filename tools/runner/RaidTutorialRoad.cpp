/*
 * Appends the stages that play the raid tutorial: its reading steps, a raid confirmed on the world
 * map, the rewards and chests it gives, and the press that starts the next level. Shared step
 * objects cover the plain steps, while small finders locate buttons in whichever popup is on top
 * and the nodes the script lifted. The confirmation stage also waits for the rewards data, so the
 * steps after it find the rewards popup filled. Opening the chests needs repeated taps and keeps
 * its own counters. The last stage waits until the tutorial is recorded and closed and the game
 * scene is the current state.
 */
#include "RaidTutorialRoad.h"

#include <memory>
#include <string>

#include "InterfaceTutorialSteps.h"
#include "items/bosses/BossInformation.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/TouchDriver.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "screens/map/entry/RaidConfirmationPopup.h"
#include "screens/map/chests/OpenChestPopup.h"
#include "screens/map/raid/RaidRewardsPopup.h"
#include "screens/map/worldmap/Node.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/lair/RaidTutorialScript.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIStateMachine.h"
#include "ui/PopupHandler.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using Corvane::GUI::Panels::RaidConfirmationPopup;
using Corvane::GUI::Panels::RaidRewardsPopup;
using Corvane::Tutorials::RaidTutorialScript;

const std::string RaidLabel = "raid";

// Looked up anew on each call; null before the tutorial's script arrives and after it has gone.
RaidTutorialScript* RaidScript() { return Platform::Object::FindObjectOfType<RaidTutorialScript>(); }

Corvane::Tutorials::InterfaceTutorialScript* RaidScriptAsInterface() { return RaidScript(); }

// Takes the label declared above it, so the two must keep this order to be initialised correctly.
const InterfaceTutorialSteps RaidSteps{RaidLabel, &RaidScriptAsInterface};

// The popup on top, as that kind, once it has finished opening.
template <class P>
P* RaidOpenPopup() {
    // A popup still animating gives null, and so does one of another kind, through the dynamic
    // cast. Finders built on this therefore find nothing until the right popup has settled.
    const auto* popups = Corvane::UI::PopupHandler::Instance();
    auto* popup = popups != nullptr && !popups->IsAnimating() ? dynamic_cast<P*>(popups->CurrentPopup()) : nullptr;
    return popup != nullptr && popup->GetGameObject()->ActiveInHierarchy() ? popup : nullptr;
}

// A button of the popup on top, wherever the tutorial has lifted it.
Platform::GameObject* RaidShown(Corvane::UI::UIButtonEnhanced* button) {
    // Tests activity through the whole hierarchy, so a button under a hidden parent counts as not
    // shown.
    return button != nullptr && button->GetGameObject()->ActiveInHierarchy() ? button->GetGameObject() : nullptr;
}

Platform::GameObject* RaidOfTheConfirmation() {
    RaidConfirmationPopup* popup = RaidOpenPopup<RaidConfirmationPopup>();
    return popup != nullptr ? RaidShown(popup->RaidButton.Get()) : nullptr;
}

// Serves steps 8 and 10 alike: the same button first leads to the chests and later collects the
// rewards.
Platform::GameObject* CollectOfTheRewards() {
    RaidRewardsPopup* popup = RaidOpenPopup<RaidRewardsPopup>();
    return popup != nullptr ? RaidShown(popup->CollectButtonBehaviour.Get()) : nullptr;
}

// The node the step lifted, tapped by its marker (the node's button).
RoadStage NodeTapped(Road& road, std::string name, int step) {
    // The step is captured by value because the finder runs long after this function has returned.
    // The one argument feeds both the step and the finder, so they cannot disagree.
    return RaidSteps.Obey(road, std::move(name), step, "the lifted node's marker", [step]() -> Platform::GameObject* {
        const RaidTutorialScript* script = RaidScript();
        if (script == nullptr) return nullptr;
        for (const auto& item : script->Items[static_cast<std::size_t>(step)].ObjectsToReparent) {
            // Lifted objects that are empty or no node are skipped; the first node with a button
            // among its children wins.
            if (item.Get() == nullptr || item->GetComponent<Corvane::GUI::WorldMap::Node>() == nullptr) continue;
            if (auto* marker = item->GetComponentInChildren<Corvane::UI::UIButtonEnhanced>(true)) return marker->GetGameObject();
        }
        return nullptr;
    });
}

}  // namespace

void RaidTutorialRoad::Add(Road& road) {
    RoadStage begins;
    begins.Name = "the raid tutorial begins on the lair's entry";
    begins.FrameBudget = 900;
    begins.Done = [logging = &road](std::string& waiting) {
        waiting = "the raid tutorial's template to arrive and its first step to show";
        const auto* manager = Corvane::Tutorials::TutorialManager::Current;
        if (manager == nullptr || manager->SingleCurrentTutorial != Corvane::Tutorials::TutorialType::Raid ||
            InterfaceTutorialSteps::ReadyAt(&RaidScriptAsInterface, 0) == nullptr) {
            return false;
        }
        auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        const auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
        // The charms are logged here and again once the raid is confirmed, so the two lines show
        // what the raid cost. Without a boss the log says 0.
        logging->Log().Line("tutorial", "the tutorial \"" + manager->LoadingAsset() + "\" started on the lair's entry; the boss holds " +
                                            std::to_string(boss != nullptr ? boss->LuckyCharm() : 0) + " lucky charms");
        return true;
    };
    road.Add(std::move(begins));
    road.Add(RaidSteps.Read(road, "read the raid tutorial's greeting", 0));
    road.Add(RaidSteps.Obey(road, "open the world map from its lifted button", 1, "WorldMapButton"));
    road.Add(RaidSteps.Read(road, "read about the raids", 2));
    road.Add(RaidSteps.Read(road, "read about the lucky charms", 3));
    road.Add(RaidSteps.Read(road, "read about the level to raid", 4));
    road.Add(NodeTapped(road, "tap the lifted node of the level to raid", 5));
    road.Add(RaidSteps.Obey(road, "press the lifted raid button", 6, "RaidButton"));
    RoadStage raid = RaidSteps.Obey(road, "confirm the raid from the popup's lifted Raid button", 7, "the confirmation's Raid button", &RaidOfTheConfirmation);
    // Keeps the step's ready-made test in the capture and adds a second condition: the rewards
    // must have arrived.
    raid.Done = [done = raid.Done, logging = &road](std::string& waiting) {
        // The step's own test goes first, and while it fails its waiting text stands.
        if (!done(waiting)) return false;
        auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        const auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
        // The mock's answer is the tutorial rewards' raid reward: the rewards popup shows what it gave.
        const RaidRewardsPopup* rewards = Platform::Object::FindObjectOfType<RaidRewardsPopup>();
        // The conditional yields a temporary, whose life the const reference extends to the end of
        // the call.
        const auto& given = rewards != nullptr ? rewards->Rewards() : nullptr;
        // Null covers both no popup yet and a popup without its rewards, so the log below can read
        // them freely.
        if (given == nullptr) {
            waiting = "the raid's rewards popup to show the mock's answer";
            return false;
        }
        // A reward without a chest list counts as 0, logged as "0 chests"; only exactly 1 gives "1
        // chest".
        const std::size_t chests = given->BoosterReward ? given->BoosterReward->size() : 0;
        logging->Log().Line("tutorial", "the raid is confirmed; the boss holds " + std::to_string(boss != nullptr ? boss->LuckyCharm() : 0) +
                                            " lucky charms; the tutorial raid reward gives " + std::to_string(given->SoftCurrency) + " gold and " +
                                            std::to_string(chests) + (chests == 1 ? " chest" : " chests"));
        return true;
    };
    road.Add(std::move(raid));
    road.Add(RaidSteps.Obey(road, "open the raid's chests from the rewards' lifted collect button", 8, "the rewards' collect button", &CollectOfTheRewards));
    // The chests hand out one reward a tap of their next button.
    RoadStage chests;
    chests.Name = "open the raid's chests";
    chests.FrameBudget = 1800;
    // Both counters are shared because Begin and Done are separate functions that outlive this
    // call and must see the same values.
    auto taps = std::make_shared<int>(0);
    auto wait = std::make_shared<int>(0);
    // Zeroes the counters as the stage begins, so no count from before carries over.
    chests.Begin = [taps, wait] {
        *taps = *wait = 0;
        return std::string();
    };
    chests.Done = [taps, wait, logging = &road](std::string& waiting) {
        waiting = "the raid tutorial to move past step 9 as the chests finish opening (" + std::to_string(*taps) + " taps)";
        const RaidTutorialScript* script = RaidScript();
        // Leaving step 9 is what ends the stage, whether by a later step or by the script being
        // gone; the number of taps does not matter.
        if (script == nullptr || script->GetCurrentStep() > 9) {
            logging->Log().Line("tutorial", "raid, step 9: the chests are open after " + std::to_string(*taps) + " taps");
            return true;
        }
        const auto* popups = Corvane::UI::PopupHandler::Instance();
        // The count goes up on every call that gets here, even while a popup animates, because it
        // stands first in the condition. Calls 1 to 14 return false and the 15th may tap, so two
        // taps are at least 15 calls apart.
        if (++*wait < 15 || popups == nullptr || popups->IsAnimating()) return false;
        auto* open = dynamic_cast<Corvane::GUI::Panels::OpenChestPopup*>(popups->CurrentPopup());
        Platform::GameObject* next = open != nullptr && open->NextButtonBehaviour.Get() != nullptr ? open->NextButtonBehaviour->GetGameObject() : nullptr;
        // Only a tap that reached the button resets the wait and is counted. After a miss the
        // count stays at 15 or more, so the next call tries again at once.
        if (next != nullptr && !open->IsAnimating() && Platform::UI::TouchDriver::Tap(next).Reached) {
            *wait = 0;
            ++*taps;
        }
        return false;
    };
    road.Add(std::move(chests));
    // Comes after the chests because the script has to be past step 9 before step 10 can be
    // obeyed.
    road.Add(RaidSteps.Obey(road, "collect the raid's rewards from the lifted collect button", 10, "the rewards' collect button", &CollectOfTheRewards));
    road.Add(RaidSteps.Read(road, "read about raiding again", 11));
    road.Add(RaidSteps.Read(road, "read about the lands ahead", 12));
    road.Add(RaidSteps.Obey(road, "back from the raided level's details by the map's lifted back button", 13, "Map-Node-Back-Button"));
    // The same helper as for step 5, now reading the objects that step 14 lifts.
    road.Add(NodeTapped(road, "tap the lifted node of the next level", 14));
    road.Add(RaidSteps.Obey(road, "play the selected level from the lifted play button", 15, "PlayButton"));
    RoadStage recorded;
    recorded.Name = "the raid tutorial ends and its level starts";
    recorded.FrameBudget = 900;
    recorded.Done = [logging = &road](std::string& waiting) {
        waiting = "the raid tutorial to close and the level to start";
        const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        const auto* manager = Corvane::Tutorials::TutorialManager::Current;
        const auto* machine = Corvane::UI::CVUIStateMachine::Instance();
        // With no state machine the state is null, which the test below treats as not there yet.
        const auto* state = machine != nullptr ? machine->CurrentState.Get() : nullptr;
        const auto* level = Corvane::Level::LevelManager::CurrentLevel.Get();
        // The recorded flag alone is not enough: the manager must have stopped, the script be
        // gone, and the game scene be current with a level set. The null tests stand before the
        // reads they guard.
        if (player == nullptr || !player->FinishedRaidTutorial || manager == nullptr || manager->Running() || RaidScript() != nullptr ||
            state == nullptr || state->State != Corvane::UI::CVUIPanelType::GameSceneState || level == nullptr) {
            return false;
        }
        logging->Log().Line("tutorial", "the raid tutorial finished and is recorded; level " + std::to_string(level->Id) + " starts");
        return true;
    };
    // The road built here stops at the level's start; no stage that plays the level is added.
    road.Add(std::move(recorded));
}
