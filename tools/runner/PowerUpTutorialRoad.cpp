#include "PowerUpTutorialRoad.h"

#include <memory>
#include <string>

#include "InterfaceTutorialSteps.h"
#include "RoadScripts.h"
#include "level/flow/Level.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/TouchDriver.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "screens/map/entry/BossForHirePopup.h"
#include "screens/map/entry/PowerUpPopup.h"
#include "screens/map/worldmap/LevelButtonGui.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/lair/PowerUpBossForHireTutorialScript.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIStateMachine.h"

namespace {

using Corvane::Tutorials::PowerUpBossForHireTutorialScript;

PowerUpBossForHireTutorialScript* PowerUpScript() { return Platform::Object::FindObjectOfType<PowerUpBossForHireTutorialScript>(); }

Corvane::Tutorials::InterfaceTutorialScript* PowerUpScriptAsInterface() { return PowerUpScript(); }

constexpr const char* PowerUpLabel = "power-up";
const InterfaceTutorialSteps PowerUpSteps{PowerUpLabel, &PowerUpScriptAsInterface};

// The level the tutorial plays: the first location's first whose power-ups are all worth buying (its
// loot is the first to come with a loot table), which the tutorial waits for.
constexpr int TutorialLevel = 1105;

Platform::GameObject* PowerUpShownButtonOf(int levelId) {
    for (int group = 0; group < 64; ++group) {
        for (int index = 0; index < 16; ++index) {
            Platform::GameObject* button = Platform::GameObject::Find("LevelGroup" + std::to_string(group) + "Button" + std::to_string(index));
            if (button == nullptr || !button->ActiveInHierarchy()) continue;
            const auto* gui = button->GetComponent<Corvane::GUI::WorldMap::LevelButtonGui>();
            const Corvane::Level::Level* bound = gui != nullptr ? gui->BoundLevel() : nullptr;
            if (bound != nullptr && bound->Id == levelId) return button;
        }
    }
    return nullptr;
}

bool InState(Corvane::UI::CVUIPanelType type) {
    const auto* machine = Corvane::UI::CVUIStateMachine::Instance();
    return machine != nullptr && machine->CurrentState && machine->CurrentState->State == type;
}

}  // namespace

void PowerUpTutorialRoad::Add(Road& road) {
    road.Add(RoadScripts::TapFound("choose the first location's level " + std::to_string(TutorialLevel), "its level list's button",
                                   [] { return PowerUpShownButtonOf(TutorialLevel); }, 600,
                                   [] {
                                       const auto* level = Corvane::Level::LevelManager::CurrentLevel.Get();
                                       return level != nullptr && level->Id == TutorialLevel;
                                   },
                                   "the level list to make level " + std::to_string(TutorialLevel) + " current"));
    road.Add(RoadScripts::Tap("press Play on the tutorial's level", "PlayButton", 600,
                              [] { return Corvane::GUI::Panels::PowerUpPopup::Instance.Get() != nullptr; }, "the power-up popup to open"));
    RoadStage begins;
    begins.Name = "the power-up tutorial begins as the power-up popup opens";
    begins.FrameBudget = 900;
    begins.Done = [logging = &road](std::string& waiting) {
        waiting = "the power-up tutorial's template to arrive and its first step to show";
        const auto* manager = Corvane::Tutorials::TutorialManager::Current;
        if (manager == nullptr || manager->SingleCurrentTutorial != Corvane::Tutorials::TutorialType::BossForHire ||
            InterfaceTutorialSteps::ReadyAt(&PowerUpScriptAsInterface, 0) == nullptr) {
            return false;
        }
        logging->Log().Line("tutorial", "the tutorial \"" + manager->LoadingAsset() + "\" started as the power-up popup opened");
        return true;
    };
    road.Add(std::move(begins));
    road.Add(PowerUpSteps.Read(road, "read the power-up tutorial's greeting", 0));

    // Every power-up of the level, each bought from its lifted item once.
    RoadStage buy;
    buy.Name = "buy every power-up from the lifted items";
    buy.FrameBudget = 900;
    auto bought = std::make_shared<int>(0);
    auto gold = std::make_shared<int>(0);
    buy.Begin = [bought] {
        *bought = 0;
        return std::string();
    };
    buy.Done = [bought, gold, logging = &road](std::string& waiting) {
        waiting = "the power-up tutorial to move past step 1 once every power-up is bought";
        const PowerUpBossForHireTutorialScript* script = PowerUpScript();
        if (script == nullptr) {
            logging->Fail("the power-up tutorial went before its purchases");
            return false;
        }
        if (script->GetCurrentStep() > 1) {
            logging->Log().Line("tutorial", "power-up, step 1: " + std::to_string(*bought) + " power-ups bought with the " +
                                                std::to_string(script->Granted().Soft) + " gold and " + std::to_string(script->Granted().Hard) +
                                                " rubies the tutorial gave; the gold is now " + std::to_string(*gold));
            return true;
        }
        if (InterfaceTutorialSteps::ReadyAt(&PowerUpScriptAsInterface, 1) == nullptr) return false;
        static constexpr const char* Buttons[] = {"HealthBuy", "AttackBuy", "LootBuy", "XpBuy"};
        if (*bought >= static_cast<int>(std::size(Buttons))) return false;
        Platform::GameObject* button = Platform::GameObject::Find(Buttons[*bought]);
        if (button == nullptr || !button->ActiveInHierarchy()) return false;
        if (Platform::UI::TouchDriver::Tap(button).Reached) {
            logging->Log().Line("tutorial", std::string("power-up, step 1: '") + Buttons[*bought] + "' is tapped");
            ++*bought;
            const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
            *gold = player != nullptr ? player->SoftCurrency() : 0;
        }
        return false;
    };
    road.Add(std::move(buy));
    RoadStage bonus = PowerUpSteps.Read(road, "read the power-ups' bonuses", 2);
    bonus.Done = [done = bonus.Done, logging = &road](std::string& waiting) {
        if (!done(waiting)) return false;
        const PowerUpBossForHireTutorialScript* script = PowerUpScript();
        if (script != nullptr && script->Items.size() > 2) logging->Log().Line("tutorial", "power-up, the bonus step read \"" + script->Items[2].Text + "\"");
        return true;
    };
    road.Add(std::move(bonus));
    road.Add(PowerUpSteps.Read(road, "read about the potion slot", 3));
    road.Add(PowerUpSteps.Read(road, "read about the lucky charms", 4));
    road.Add(InterfaceTutorialSteps::Obey(road, PowerUpLabel, &PowerUpScriptAsInterface, "go on from the power-ups with the tutorial's next control", 5, "PowerUpNextControl",
                                          [] { return Platform::GameObject::Find("PowerUpNextControl"); }));
    RoadStage list = PowerUpSteps.Read(road, "read the boss-for-hire popup's list", 6);
    list.Done = [done = list.Done, logging = &road](std::string& waiting) {
        if (!done(waiting)) return false;
        const auto* popup = Corvane::GUI::Panels::BossForHirePopup::Instance.Get();
        logging->Log().Line("tutorial", "power-up, the boss-for-hire popup lists " + std::to_string(popup != nullptr ? popup->RowCount() : 0) + " rows");
        return true;
    };
    road.Add(std::move(list));
    road.Add(PowerUpSteps.Read(road, "go on to the level from the tutorial's last step", 7));
    RoadStage recorded;
    recorded.Name = "the power-up tutorial is recorded and its level starts";
    recorded.FrameBudget = 1200;
    recorded.Done = [logging = &road](std::string& waiting) {
        waiting = "\"finish_boss_for_hire_tutorial\" to be answered, the popup confirmed and the level to start";
        const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        const auto* manager = Corvane::Tutorials::TutorialManager::Current;
        const auto* level = Corvane::Level::LevelManager::CurrentLevel.Get();
        if (player == nullptr || !player->FinishedBossForHireTutorial || manager == nullptr || manager->Running() || PowerUpScript() != nullptr ||
            !InState(Corvane::UI::CVUIPanelType::GameSceneState) || level == nullptr) {
            return false;
        }
        const auto* handler = Corvane::Players::PlayerHandler::Instance();
        const bool hired = handler != nullptr && handler->HiredBoss != nullptr;
        logging->Log().Line("tutorial", "the power-up tutorial is recorded; level " + std::to_string(level->Id) + " starts" +
                                            (hired ? " with a hired boss" : " without a hired boss"));
        return true;
    };
    road.Add(std::move(recorded));
    RoadScripts::AddLevelResults(road);
}
