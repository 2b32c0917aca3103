#include "RoadScripts.h"

#include <memory>

#include "LairRoad.h"
#include "game/LevelPlayReport.h"
#include "level/flow/Level.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/TouchDriver.h"
#include "player/handler/PlayerHandler.h"
#include "screens/lair/CharacterSelectionPanel.h"
#include "screens/map/chests/OpenChestItem.h"
#include "screens/map/chests/OpenChestPopup.h"
#include "screens/map/results/EndGamePanelSuccess.h"
#include "screens/map/worldmap/MapNodeOpenPanel.h"
#include "screens/map/worldmap/MapPanel.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUISceneState.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"
#include "ui/PopupHandler.h"

using Corvane::UI::CVUIPanelType;
using Corvane::UI::CVUIStateMachine;

namespace {

// The state machine has entered the scene state and finished its transition.
bool Settled(CVUIPanelType type) {
    const CVUIStateMachine* machine = CVUIStateMachine::Instance();
    return machine != nullptr && machine->CurrentState && machine->CurrentState->State == type &&
           !machine->IsAnimating();
}

// The scene's interface has entered the state and finished entering it.
bool UiStateSettled(CVUIPanelType type) {
    const Corvane::UI::CVUIState* state = Corvane::UI::CVUIState::CurrentState();
    return state != nullptr && state->Type == type && !state->HasRunningTasks() && Settled(CVUIPanelType::LairSceneState);
}

RoadStage BootTo(CVUIPanelType target) {
    RoadStage stage;
    stage.Name = "boot to " + Corvane::UI::ToString(target);
    stage.FrameBudget = 600;
    // The download-profile question of the first start.
    stage.ExpectedPopups = {"Downloads"};
    stage.Done = [target](std::string& waiting) {
        waiting = Corvane::UI::ToString(target);
        return Settled(target);
    };
    return stage;
}

// A stage that taps the named widget as a finger would, once it can be reached (a fade or a loading
// overlay over it holds the finger back), and is done when `goal` holds.
RoadStage TapThen(std::string name, std::string widget, std::function<Platform::GameObject*()> find, int budget,
                  std::function<bool()> goal, std::string goalText) {
    RoadStage stage;
    stage.Name = std::move(name);
    stage.FrameBudget = budget;
    auto tapped = std::make_shared<bool>(false);
    stage.Begin = [tapped] {
        *tapped = false;
        return std::string();
    };
    stage.Done = [tapped, widget = std::move(widget), find = std::move(find), goal = std::move(goal),
                  goalText = std::move(goalText)](std::string& waiting) {
        if (!*tapped) {
            Platform::GameObject* target = find();
            if (target == nullptr) {
                waiting = "'" + widget + "' to be on screen";
                return false;
            }
            const Platform::UI::TouchResult result = Platform::UI::TouchDriver::Tap(target);
            if (!result.Reached) {
                const Platform::GameObject* hit = result.Hit.Get();
                waiting = "a tap on '" + widget + "' to reach it" +
                          (hit != nullptr ? " (it lands on '" + hit->Name() + "')" : std::string());
                return false;
            }
            *tapped = true;
        }
        waiting = goalText;
        return goal();
    };
    return stage;
}

RoadStage TapThen(std::string name, std::string widget, int budget, std::function<bool()> goal, std::string goalText) {
    auto find = [widget] { return Platform::GameObject::Find(widget); };
    return TapThen(std::move(name), std::move(widget), std::move(find), budget, std::move(goal), std::move(goalText));
}

// The first level button of the level list's group on screen: the list shows one group, that of the
// selected location's last open level.
Platform::GameObject* ShownFirstLevelButton() {
    for (int group = 0; group < 64; ++group) {
        const std::string name = "LevelGroup" + std::to_string(group) + "Button0";
        Platform::GameObject* button = Platform::GameObject::Find(name);
        if (button != nullptr && button->ActiveInHierarchy()) return button;
    }
    return nullptr;
}

// The chest popup's kinds of reward by name, for the log.
const char* KindName(Corvane::GUI::Panels::OpenChestItem::OpenChestItemType type) {
    using T = Corvane::GUI::Panels::OpenChestItem::OpenChestItemType;
    switch (type) {
    case T::Mineral: return "Mineral";
    case T::MineralFragment: return "MineralFragment";
    case T::Item: return "Item";
    case T::Fragment: return "Fragment";
    case T::Potion: return "Potion";
    case T::SoftCurrency: return "SoftCurrency";
    case T::HardCurrency: return "HardCurrency";
    case T::Experience: return "Experience";
    case T::Minion: return "Minion";
    case T::Formation: return "Formation";
    case T::Upgrade: return "Upgrade";
    }
    return "unknown";
}

// A chest's model name, without the marks its copies carry.
std::string ModelName(const Platform::GameObject& chest) {
    const std::string& name = chest.Name();
    return name.substr(0, name.find('('));
}

// What the success panel's reward grid shows, widget by widget in its order, with the quantity
// each counts; empty when no success panel is on screen.
std::string SuccessGrid() {
    const Corvane::UI::CVUIState* state = Corvane::UI::CVUIState::CurrentState();
    const auto* panel = state != nullptr ? dynamic_cast<const Corvane::GUI::Panels::EndGamePanelSuccess*>(state->Panel.Get())
                                         : nullptr;
    if (panel == nullptr) return {};
    std::string shown;
    for (const auto& widget : panel->IconCreator.RewardObjects) {
        const Platform::GameObject* object = widget.Get();
        if (object == nullptr) continue;
        if (!shown.empty()) shown += ", ";
        shown += object->Name() + " " + std::to_string(panel->IconCreator.CountOf(object));
    }
    return shown;
}

// The player's gold when the double loot was pressed.
int& DoubledFrom() {
    static int gold = 0;
    return gold;
}

}  // namespace

void RoadScripts::AddLevelStart(Road& road) {
    RoadStage start;
    start.Name = "the level starts";
    start.FrameBudget = 1200;
    start.Done = [](std::string& waiting) {
        waiting = "the level scene to open and its level to start";
        return Settled(CVUIPanelType::GameSceneState) && Corvane::Game::LevelPlayReport::Current().Started;
    };
    road.Add(std::move(start));
}

void RoadScripts::AddLevelResults(Road& road) {
    RoadStage fight;
    fight.Name = "the boss wins the level under the auto-fight";
    // Ten minutes of game time at 60 frames a second.
    fight.FrameBudget = 36000;
    Road* failing = &road;
    // The text is made anew only when the counts change: the level's steady frames are counted for
    // heap allocations, and the road's own work should add none.
    struct Counts {
        int Killed = -1;
        int Spawned = -1;
        std::string Text;
        int FramesSinceLoss = 0;
    };
    // Five seconds at 60 frames a second for the defeat panel to open and report the loss.
    constexpr int DefeatPanelFrames = 300;
    auto counts = std::make_shared<Counts>();
    fight.Begin = [counts] {
        *counts = Counts{};
        return std::string();
    };
    fight.Done = [failing, counts](std::string& waiting) {
        const Corvane::Game::LevelPlaySnapshot level = Corvane::Game::LevelPlayReport::Current();
        if (level.UnitsKilled != counts->Killed || level.UnitsSpawned != counts->Spawned) {
            counts->Killed = level.UnitsKilled;
            counts->Spawned = level.UnitsSpawned;
            counts->Text = "the level to end (" + std::to_string(level.UnitsKilled) + " of " +
                           std::to_string(level.UnitsSpawned) + " enemies down)";
        }
        waiting.assign(counts->Text);
        if (level.Ended && !level.Victory) {
            // A lost level ends the road once its defeat panel has reported it, or a few seconds
            // after the end when no defeat panel opens.
            waiting = "the defeat panel of the lost level";
            const Corvane::UI::CVUIState* state = Corvane::UI::CVUIState::CurrentState();
            const bool reported =
                state != nullptr && state->Type == CVUIPanelType::GameplayFailureState && !state->HasRunningTasks();
            if (reported || ++counts->FramesSinceLoss >= DefeatPanelFrames) {
                failing->Fail("the level " + std::to_string(level.LevelId) + " was lost");
            }
            return false;
        }
        return level.Ended && level.Victory;
    };
    road.Add(std::move(fight));

    // The chests of the answer open in their popup between the victory and the success panel: a
    // player taps the popup's next button, each chest opening and showing its rewards one per tap.
    RoadStage results;
    results.Name = "the victory reports the level, its chests open and the success panel opens";
    results.FrameBudget = 3600;
    struct Chests {
        bool Seen = false;
        int Taps = 0;
        int FramesSinceTap = 0;
        // The chest on screen, by object, and how many of its rewards are still queued.
        int ChestId = 0;
        std::size_t Queued = 0;
        int ChestCount = 0;
        int Revealed = 0;
    };
    auto chests = std::make_shared<Chests>();
    results.Begin = [chests] {
        *chests = Chests{};
        return std::string();
    };
    results.Done = [chests, logging = &road](std::string& waiting) {
        const Corvane::UI::PopupHandler* popups = Corvane::UI::PopupHandler::Instance();
        auto* chestPopup = popups != nullptr ? dynamic_cast<Corvane::GUI::Panels::OpenChestPopup*>(popups->CurrentPopup())
                                             : nullptr;
        if (chestPopup != nullptr) {
            if (!chests->Seen) logging->Log().Line("chest", "the chest popup opened");
            chests->Seen = true;
            waiting = "the chest popup to hand out every reward (" + std::to_string(chests->Taps) + " taps so far)";
            if (const Corvane::GUI::Panels::OpenChestItem* chest = chestPopup->CurrentChest()) {
                const Platform::GameObject* object = chest->GetGameObject();
                if (object->GetInstanceID() != chests->ChestId) {
                    chests->ChestId = object->GetInstanceID();
                    chests->Queued = chest->RewardsQueue().size();
                    ++chests->ChestCount;
                    logging->Log().Line("chest", "chest " + std::to_string(chests->ChestCount) + " is a '" + ModelName(*object) +
                                                     "' holding " + std::to_string(chests->Queued) + " rewards");
                }
                if (chest->RewardsQueue().size() < chests->Queued && chest->CurrentReward() != nullptr) {
                    chests->Queued = chest->RewardsQueue().size();
                    ++chests->Revealed;
                    logging->Log().Line("chest", std::string("revealed a ") + KindName(chest->CurrentReward()->Type) + " from '" +
                                                     ModelName(*object) + "'");
                }
            }
            // A finger taps a few times a second, once the popup is still and nothing covers the button.
            Platform::GameObject* next =
                chestPopup->NextButtonBehaviour.Get() != nullptr ? chestPopup->NextButtonBehaviour.Get()->GetGameObject() : nullptr;
            if (++chests->FramesSinceTap >= 15 && next != nullptr && !chestPopup->IsAnimating() &&
                Platform::UI::TouchDriver::Tap(next).Reached) {
                chests->FramesSinceTap = 0;
                ++chests->Taps;
            }
            return false;
        }
        waiting = "the success panel (after \"level_complete\" is answered and applied)";
        const Corvane::UI::CVUIState* state = Corvane::UI::CVUIState::CurrentState();
        const bool done = state != nullptr && state->Type == CVUIPanelType::GameplaySuccessState && !state->HasRunningTasks();
        if (done && chests->Seen) {
            logging->Log().Line("chest", "the chests were opened with " + std::to_string(chests->Taps) + " taps: " +
                                             std::to_string(chests->ChestCount) + " chests, " +
                                             std::to_string(chests->Revealed) + " rewards revealed");
        }
        return done;
    };
    road.Add(std::move(results));

    RoadStage grid;
    grid.Name = "the success panel shows the rewards";
    grid.FrameBudget = 120;
    grid.Done = [logging = &road](std::string& waiting) {
        waiting = "the success panel's reward grid to fill";
        const std::string shown = SuccessGrid();
        if (shown.empty()) return false;
        logging->Log().Line("success", "the reward grid shows " + shown);
        return true;
    };
    road.Add(std::move(grid));
}

void RoadScripts::AddLostLevelReplay(Road& road) {
    RoadStage loss;
    loss.Name = "the boss loses the level and the defeat panel reports it";
    // Ten minutes of game time at 60 frames a second.
    loss.FrameBudget = 36000;
    loss.Done = [](std::string& waiting) {
        const Corvane::Game::LevelPlaySnapshot level = Corvane::Game::LevelPlayReport::Current();
        waiting = level.Ended ? "the defeat panel of the lost level" : "the level to end in a loss";
        if (level.Ended && level.Victory) {
            waiting = "a loss, but the level was won";
            return false;
        }
        const Corvane::UI::CVUIState* state = Corvane::UI::CVUIState::CurrentState();
        return level.Ended && state != nullptr && state->Type == CVUIPanelType::GameplayFailureState &&
               !state->HasRunningTasks();
    };
    road.Add(std::move(loss));
    // The replay asks for the lucky charms to take along first; a player confirms the amount offered.
    RoadStage replay = TapThen("replay the lost level", "RetryButton", 1200,
                               [] {
                                   const Corvane::Game::LevelPlaySnapshot level = Corvane::Game::LevelPlayReport::Current();
                                   return level.Started && !level.Ended && Settled(CVUIPanelType::GameSceneState);
                               },
                               "\"replay_level\" to be answered and the level to start again");
    replay.ExpectedPopups = {"LuckyCharms"};
    road.Add(std::move(replay));
}

bool RoadScripts::Known(const std::string& script) {
    return script == "returning" || script == "level" || script == "new" || script == "replay" || script == "lair";
}

void RoadScripts::AddLairArrival(Road& road) {
    road.Add(BootTo(CVUIPanelType::CharSceneState));

    RoadStage focus;
    focus.Name = "boss selection shows the first boss";
    focus.FrameBudget = 120;
    focus.Done = [](std::string& waiting) {
        waiting = "the selection box to show a boss";
        const auto* panel = Corvane::Lair::CharacterSelectionPanel::Instance();
        return panel != nullptr && panel->SelectedBoss != nullptr && !panel->Infos.Name.empty();
    };
    road.Add(std::move(focus));
    road.Add(TapThen("select the boss", "SelectButton", 600, [] { return Settled(CVUIPanelType::LairSceneState); },
                     "LairSceneState"));
}

RoadStage RoadScripts::Tap(std::string name, std::string widget, int budget, std::function<bool()> goal, std::string goalText) {
    return TapThen(std::move(name), std::move(widget), budget, std::move(goal), std::move(goalText));
}

bool RoadScripts::LairStateSettled(CVUIPanelType type) { return UiStateSettled(type); }

std::string RoadScripts::CurrentState() {
    const CVUIStateMachine* machine = CVUIStateMachine::Instance();
    if (machine == nullptr) return "no state machine";
    if (!machine->CurrentState) return "no state yet";
    std::string where = "state " + Corvane::UI::ToString(machine->CurrentState->State);
    if (const auto* ui = Corvane::UI::CVUIState::CurrentState()) where += " / " + Corvane::UI::ToString(ui->Type);
    return where + (machine->IsAnimating() ? ", changing" : "");
}

void RoadScripts::Build(const std::string& script, Road& road) {
    road.Where = &RoadScripts::CurrentState;
    if (script == "lair") {
        LairRoad::Build(road);
        return;
    }
    if (script == "new") {
        road.Add(BootTo(CVUIPanelType::InitialTutorialSceneState));
        road.EndsWith("the initial tutorial would begin here; the tutorials are not built yet");
        return;
    }
    AddLairArrival(road);
    road.Add(TapThen("open the world map", "WorldMapButton", 600,
                     [] { return UiStateSettled(CVUIPanelType::LairWorldMap); }, "the world map to open"));
    road.Add(TapThen("tap the first location", "Node0Marker", 120,
                     [] {
                         const auto* map = Corvane::GUI::WorldMap::MapPanel::Instance();
                         return map != nullptr && map->HasSelectedNode();
                     },
                     "the world map to select the location"));
    road.Add(TapThen("choose the location's first level", "the shown group's first level button", &ShownFirstLevelButton, 300,
                     [] {
                         const auto* location = Corvane::Level::LevelManager::CurrentLocation;
                         const auto* level = Corvane::Level::LevelManager::CurrentLevel;
                         return Corvane::GUI::WorldMap::MapNodeOpenPanel::Instance() != nullptr && location != nullptr &&
                                !location->Levels.empty() && level == &location->Levels.front();
                     },
                     "the level list to make the location's first level current"));
    road.Add(TapThen("press Play", "PlayButton", 600,
                     [] {
                         const CVUIStateMachine* machine = CVUIStateMachine::Instance();
                         return machine != nullptr && machine->CurrentState &&
                                machine->CurrentState->State == CVUIPanelType::GameSceneState;
                     },
                     "\"open_level\" to be answered and the level scene state to be entered"));
    AddLevelStart(road);
    if (script == "replay") {
        AddLostLevelReplay(road);
        road.EndsWith("the lost level was replayed: \"level_failed\" reported it, \"replay_level\" was answered and the "
                      "level started again");
        return;
    }
    AddLevelResults(road);
    // The double loot: its answer's rewards join the player, so the gold grows once more.
    RoadStage doubling = TapThen("double the loot", "DoubleLootButton", 600,
                                 [] {
                                     const auto* handler = Corvane::Players::PlayerHandler::Instance();
                                     return handler != nullptr && handler->Player &&
                                            handler->Player->SoftCurrency() > DoubledFrom();
                                 },
                                 "\"double_loot\" to be answered and its rewards applied");
    const auto tap = doubling.Begin;
    doubling.Begin = [tap] {
        const auto* handler = Corvane::Players::PlayerHandler::Instance();
        DoubledFrom() = handler != nullptr && handler->Player ? handler->Player->SoftCurrency() : 0;
        return tap();
    };
    road.Add(std::move(doubling));
    // A second press finds the loot doubled already: the screen sends nothing more.
    RoadStage again;
    again.Name = "press double loot again";
    again.FrameBudget = 200;
    auto frames = std::make_shared<int>(0);
    again.Begin = [frames] {
        *frames = 0;
        return std::string();
    };
    again.Done = [frames, logging = &road](std::string& waiting) {
        waiting = "a second press of the double loot to settle";
        if (*frames == 0) {
            Platform::GameObject* button = Platform::GameObject::Find("DoubleLootButton");
            const bool reached = button != nullptr && Platform::UI::TouchDriver::Tap(button).Reached;
            logging->Log().Line("road", reached ? "the double loot was pressed again" : "the double loot button is out of reach");
        }
        // Long enough for a request it would send to be answered.
        if (++*frames < 120) return false;
        logging->Log().Line("success", "the reward grid shows " + SuccessGrid());
        return true;
    };
    road.Add(std::move(again));
    road.EndsWith(
        "the first level is won: \"level_complete\" paid its rewards, the chests were opened, the success panel "
        "shows the rewards and the loot was doubled once; the way back to the lair is not on the road yet");
}
