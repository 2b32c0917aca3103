#include "PvpTutorialRoad.h"

#include <algorithm>
#include <string>

#include "InterfaceTutorialSteps.h"
#include "RoadScripts.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/Tutorial.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/pvp/MultiplayerIntroductionTutorialScript.h"
#include "ui/CVUIPanelType.h"

namespace {

using Corvane::Tutorials::MultiplayerIntroductionTutorialScript;
using POCO::Multiplayer::Tutorial;

MultiplayerIntroductionTutorialScript* Script() { return Platform::Object::FindObjectOfType<MultiplayerIntroductionTutorialScript>(); }

Corvane::Tutorials::InterfaceTutorialScript* AsScript() { return Script(); }

RoadStage Obey(Road& road, std::string name, int step, std::string widget, InterfaceTutorialSteps::Target target) {
    return InterfaceTutorialSteps::Obey(road, "mode's introduction", &AsScript, std::move(name), step, std::move(widget), std::move(target));
}

Platform::GameObject* NextButton() { return InterfaceTutorialSteps::NextButtonOf(&AsScript)(); }

bool Played(Tutorial tutorial) {
    const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
    if (player == nullptr || !player->MultiplayerData || !player->MultiplayerData->Tutorials) return false;
    const auto& played = *player->MultiplayerData->Tutorials;
    return std::find(played.begin(), played.end(), tutorial) != played.end();
}

}  // namespace

void PvpTutorialRoad::AddIntroduction(Road& road) {
    RoadStage begins;
    begins.Name = "the mode's introduction begins on the lair's entry";
    begins.FrameBudget = 900;
    begins.Done = [logging = &road](std::string& waiting) {
        waiting = "the mode's introduction's template to arrive and its first step to show";
        const auto* manager = Corvane::Tutorials::TutorialManager::Current;
        if (manager == nullptr || manager->MultiplayerCurrentTutorial != Tutorial::Initial || InterfaceTutorialSteps::ReadyAt(&AsScript, 0) == nullptr) return false;
        logging->Log().Line("tutorial", "the tutorial \"" + manager->LoadingAsset() + "\" started on the lair's entry");
        return true;
    };
    road.Add(std::move(begins));
    road.Add(Obey(road, "read the mode's introduction's greeting", 0, "the tutorial's next button", &NextButton));
    road.Add(Obey(road, "read what the arenas give", 1, "the tutorial's next button", &NextButton));
    road.Add(Obey(road, "press the lifted mode button", 2, "MultiplayerButton", [] { return Platform::GameObject::Find("MultiplayerButton"); }));
    RoadStage match;
    match.Name = "the introduction's match is fought to its end";
    match.FrameBudget = 20000;
    match.Done = [logging = &road](std::string& waiting) {
        waiting = "the scripted first match to end and the introduction's next step to take presses";
        const MultiplayerIntroductionTutorialScript* script = Script();
        if (script == nullptr || script->GetCurrentStep() < 4 || InterfaceTutorialSteps::ReadyAt(&AsScript, 4) == nullptr) return false;
        const bool won = Corvane::Multiplayer::MultiplayerGameplayManager::WonMatch;
        logging->Log().Line("tutorial", std::string("the introduction's match ended, ") + (won ? "won" : "lost") + "; the introduction reads on");
        return true;
    };
    road.Add(std::move(match));
    road.Add(Obey(road, "close the mode's introduction", 4, "the tutorial's next button", &NextButton));
    RoadStage recorded;
    recorded.Name = "the mode's introduction is recorded and the mode's lair opens";
    recorded.FrameBudget = 1500;
    recorded.Done = [logging = &road](std::string& waiting) {
        waiting = "\"finish_tutorial\" to be answered and the mode's lair to open";
        // The template goes 0.3 s after the speaker closes.
        if (!Played(Tutorial::Initial) || Script() != nullptr || !RoadScripts::LairStateSettled(Corvane::UI::CVUIPanelType::Multiplayer_LairSceneState)) {
            return false;
        }
        logging->Log().Line("tutorial", "the mode's introduction is recorded (\"finish_tutorial\"); the mode's lair is open");
        return true;
    };
    road.Add(std::move(recorded));
}
