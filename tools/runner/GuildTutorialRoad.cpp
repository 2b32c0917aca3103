/*
 * Queues the stages that play the guild tutorial by touch, from its start to its record on the
 * player. The first stage waits until the tutorial manager names this tutorial and its script
 * takes presses on step 0. Steps 0 to 4 then go through one shared InterfaceTutorialSteps in
 * script order, and the last stage looks at the player, the manager and the scene together. The
 * script is searched for again on every poll, since it appears and goes while the road runs.
 */
#include "GuildTutorialRoad.h"

#include <string>

#include "InterfaceTutorialSteps.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/lair/GuildTutorialScript.h"

namespace {

using Corvane::Tutorials::GuildTutorialScript;

GuildTutorialScript* GuildScript() { return Platform::Object::FindObjectOfType<GuildTutorialScript>(); }

// InterfaceTutorialSteps takes a function that returns the base type; the pointer converts here,
// and a null stays null.
Corvane::Tutorials::InterfaceTutorialScript* GuildScriptAsInterface() { return GuildScript(); }

constexpr const char* GuildLabel = "guild";
const InterfaceTutorialSteps GuildSteps{GuildLabel, &GuildScriptAsInterface};

}  // namespace

void GuildTutorialRoad::Add(Road& road) {
    RoadStage begins;
    begins.Name = "the guild tutorial begins on the lair's entry";
    begins.FrameBudget = 900;
    begins.Done = [logging = &road](std::string& waiting) {
        waiting = "the guild tutorial's template to arrive and its first step to show";
        const auto* manager = Corvane::Tutorials::TutorialManager::Current;
        // The manager can name the tutorial before its script takes presses, so step 0 has to be
        // ready as well.
        if (manager == nullptr || manager->SingleCurrentTutorial != Corvane::Tutorials::TutorialType::Guild ||
            InterfaceTutorialSteps::ReadyAt(&GuildScriptAsInterface, 0) == nullptr) {
            return false;
        }
        logging->Log().Line("tutorial", "the tutorial \"" + manager->LoadingAsset() + "\" started on the lair's entry");
        return true;
    };
    road.Add(std::move(begins));
    road.Add(GuildSteps.Read(road, "read the guild tutorial's greeting", 0));
    road.Add(GuildSteps.Obey(road, "open the guilds from the lifted social entry", 1, "SocialButton"));
    road.Add(GuildSteps.Read(road, "read about the guilds", 2));
    road.Add(GuildSteps.Read(road, "read about joining or founding one", 3));
    road.Add(GuildSteps.Obey(road, "back to the lair's hub from the lifted back button", 4, "HubButton"));
    RoadStage recorded;
    recorded.Name = "the guild tutorial is recorded";
    recorded.FrameBudget = 900;
    recorded.Done = [logging = &road](std::string& waiting) {
        waiting = "\"finish_guild_tutorial\" to be answered and the tutorial to close";
        const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        const auto* manager = Corvane::Tutorials::TutorialManager::Current;
        // The finished flag alone does not end the stage: the manager must have stopped and the
        // script must be gone, so that nothing follows under a tutorial still closing.
        if (player == nullptr || !player->FinishedGuildTutorial || manager == nullptr || manager->Running() || GuildScript() != nullptr) return false;
        logging->Log().Line("tutorial", "the guild tutorial is recorded; the player is in no guild, so the guild raid tutorial waits");
        return true;
    };
    road.Add(std::move(recorded));
}
