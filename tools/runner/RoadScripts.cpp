#include "RoadScripts.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/localization/LocalizationUtil.h"
#include "app/localization/LocalizeLabel.h"
#include "game/LevelPlayReport.h"
#include "items/formulas/ValuesUtil.h"
#include "level/flow/Level.h"
#include "level/flow/scene/LevelManager.h"
#include "meta/events/TimedEventUtil.h"
#include "meta/vip/VIPGUIUtil.h"
#include "net/records/config/BossModel.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/Tutorial.h"
#include "net/service/PlayerService.h"
#include "platform/math/Mathf.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/TouchDriver.h"
#include "player/handler/PlayerHandler.h"
#include "screens/lair/CharacterSelectionPanel.h"
#include "screens/map/chests/OpenChestItem.h"
#include "screens/map/chests/OpenChestPopup.h"
#include "screens/map/entry/BossForHirePopup.h"
#include "social/inspect/InspectBossItem.h"
#include "app/localization/LocalizeLabel.h"
#include "screens/map/entry/PowerUpPopup.h"
#include "screens/map/results/EndGamePanelSuccess.h"
#include "screens/map/worldmap/MapController.h"
#include "screens/map/worldmap/MapNodeOpenPanel.h"
#include "screens/map/worldmap/MapPanel.h"
#include "level/presentation/effects/CurrencyGFXUtil.h"
#include "tutorial/engine/TutorialManager.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUISceneState.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"
#include "ui/WarningHandler.h"
#include "ui/PopupHandler.h"
#include "units/boss/controllers/AIBossController.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "platform/text/Format.h"
#include "units/boss/controllers/InitialTutorialBossController.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/entities/WorldEntityComponent.h"

using Corvane::UI::CVUIPanelType;
using Corvane::GUI::Panels::BossForHirePopup;
using Corvane::GUI::Panels::PowerUpPopup;
using Corvane::UI::CVUIStateMachine;

namespace {

// What the map shows of the calendar and the current boss: the running (or next) timed event and the
// lucky charms held over the cap.
RoadStage MapCalendarNote(RoadLog& log) {
    RoadStage stage;
    stage.Name = "read the map's event and lucky charms";
    stage.FrameBudget = 10;
    stage.Begin = [&log] {
        const auto event = Corvane::Events::TimedEventUtil::GetCurrentOrNextEvent();
        const bool running = event && Corvane::Events::TimedEventUtil::HasCurrentTimedEvent();
        const std::string charms = Corvane::VIP::VIPGUIUtil::GetLuckyCharmLabelText();
        log.Line("map", std::string("event: ") + (event ? event->NameKey + (running ? " (running)" : " (coming)") : "none") +
                            "; lucky charms: " + (charms.empty() ? "none" : charms));
        // The playthrough buttons a player sees, the shown one marked. Too few playthroughs keep their
        // strip hidden: the map then names only the playthrough it shows.
        std::string buttons;
        if (const auto* panel = Corvane::GUI::WorldMap::MapPanel::Instance()) {
            const Platform::Transform* strip = panel->References.PlaythroughButtonHolder.Get();
            const std::size_t offered = Corvane::Players::PlaythroughClientUtil::GetAvailablePlaythroughs().size();
            if (strip == nullptr || !strip->GetGameObject()->ActiveInHierarchy()) {
                const auto* current = Corvane::Players::PlaythroughClientUtil::CurrentPlaythrough();
                buttons = "none, their strip hidden with " + std::to_string(offered) + (offered == 1 ? " playthrough" : " playthroughs") +
                          " offered; the map shows " +
                          (current != nullptr ? std::to_string(current->Index) + " \"" +
                                                    Corvane::Localization::LocalizationUtil::GetLocalizedText(current->NameKey) + "\""
                                              : std::string("none"));
            } else {
                for (const auto& playthrough : Corvane::Players::PlaythroughClientUtil::GetAvailablePlaythroughs()) {
                    const auto* button = panel->PlaythroughButtonOf(playthrough.Index);
                    if (button == nullptr) continue;
                    const auto* name = button->LabelName.Get();
                    const auto* label = name != nullptr ? name->Label.Get() : nullptr;
                    buttons += (buttons.empty() ? "" : ", ") + std::to_string(playthrough.Index) + " \"" +
                               (label != nullptr ? label->Text() : std::string()) + "\"" +
                               (button == panel->CurrentPlaythroughButton() ? " (shown)" : "");
                }
            }
        }
        log.Line("map", "playthrough buttons: " + (buttons.empty() ? std::string("none") : buttons));
        // What the shown playthrough dresses the map in.
        if (const auto* panel = Corvane::GUI::WorldMap::MapPanel::Instance(); panel != nullptr && panel->CurrentMapController.Get() != nullptr) {
            const auto texture = [](Platform::Renderer* surface) {
                const Platform::Material* material = surface != nullptr ? surface->GetMaterial() : nullptr;
                return material != nullptr ? material->MainTexture() : std::string("none");
            };
            auto* map = panel->CurrentMapController.Get();
            std::string continents;
            for (const auto& continent : map->ContinentMapRenderer) continents += (continents.empty() ? "" : ", ") + texture(continent.Get());
            log.Line("map", "the map wears the background " + texture(map->BackgroundMapRenderer.Get()) + " and the continents [" + continents + "]");
            // The map made from the shown playthrough's template and the information panel over it.
            std::string panels;
            if (const Platform::UI::Panel* infosPanel = panel->References.WorldMapInfosPanel.Get()) {
                const Platform::Transform* infos = infosPanel->GetTransform();
                for (std::size_t i = 0; i < infos->ChildCount(); ++i) {
                    const auto* label = infos->GetChild(i)->GetGameObject()->GetComponent<Corvane::Localization::LocalizeLabel>();
                    panels += (panels.empty() ? "" : ", ") + (label != nullptr ? label->DesiredKey : std::string("unnamed"));
                }
            }
            const Platform::GameObject* holder = panel->References.MapHolder.Get();
            log.Line("map", std::string("the shown map ") + (holder != nullptr && map->GetTransform()->Parent() == &holder->GetTransform() ? "was made under the map holder" : "stands outside the map holder") +
                                "; information panels [" + panels + "]");
        }
        return std::string();
    };
    stage.Done = [](std::string&) { return true; };
    return stage;
}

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
                // The road's own words, written while a level may be playing.
                const AllocationCount::RunnersOwn own;
                waiting = "'" + widget + "' to be on screen";
                return false;
            }
            // The world map takes no tap in the frames after it changed the playthrough it shows (it
            // does so as it shows its map), which a player's finger is never quick enough to meet.
            if (Corvane::GUI::WorldMap::MapPanel::ChangingPlaythrough) {
                waiting = "the world map to settle before '" + widget + "' is tapped";
                return false;
            }
            // The screens hold still while gold or rubies fly to their counter: a player waits for them
            // to land before the next tap, which would otherwise be refused.
            if (Corvane::Gameplay::Gfx::CurrencyGFXUtil::isPlaying) {
                const AllocationCount::RunnersOwn own;
                waiting = "the currency flights to land before '" + widget + "' is tapped";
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
        {
            const AllocationCount::RunnersOwn own;
            waiting = goalText;
        }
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

// The object of a component the popup holds, when it is there.
template <class T>
Platform::GameObject* ObjectOf(const Platform::ObjectRef<T>& ref) {
    T* component = ref.Get();
    return component != nullptr ? component->GetGameObject() : nullptr;
}

// The popup is open and still.
template <class P>
P* OpenPopup() {
    P* popup = P::Instance.Get();
    return popup != nullptr && popup->GetGameObject()->ActiveInHierarchy() && !popup->IsAnimating() ? popup : nullptr;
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
        shown += panel->IconCreator.RewardName(object) + " " + std::to_string(panel->IconCreator.CountOf(object));
    }
    return shown;
}

// The player's gold when the double loot was pressed.
int& DoubledFrom() {
    static int gold = 0;
    return gold;
}

}  // namespace

void RoadScripts::AddLevelPreparation(Road& road, bool hire) {
    // The gold power-up: bought at the item's price, which the popup takes from the purse at once.
    auto goldBefore = std::make_shared<int>(0);
    RoadStage buy = TapThen("buy the health power-up with gold", "HealthBuy", 300,
                            [goldBefore] {
                                const PowerUpPopup* popup = OpenPopup<PowerUpPopup>();
                                const auto* handler = Corvane::Players::PlayerHandler::Instance();
                                return popup != nullptr && popup->SoftCurrencySpent > 0 && handler != nullptr &&
                                       handler->Player &&
                                       handler->Player->SoftCurrency() == *goldBefore - popup->SoftCurrencySpent;
                            },
                            "the power-up to be bought and its price taken from the gold");
    const auto tapBuy = buy.Begin;
    buy.Begin = [tapBuy, goldBefore] {
        const auto* handler = Corvane::Players::PlayerHandler::Instance();
        *goldBefore = handler != nullptr && handler->Player ? handler->Player->SoftCurrency() : 0;
        return tapBuy();
    };
    road.Add(std::move(buy));
    // The potion slot opens the chooser; the first kind is taken with as many as the level allows.
    road.Add(TapThen("open the potion chooser", "PotionSlot", 300,
                     [] {
                         const PowerUpPopup* popup = OpenPopup<PowerUpPopup>();
                         return popup != nullptr && !popup->PotionItems().empty() &&
                                ObjectOf(popup->PotionItems().front()) != nullptr &&
                                ObjectOf(popup->PotionItems().front())->ActiveInHierarchy();
                     },
                     "the potion chooser to show the potions"));
    road.Add(TapThen("take the first potion along", "the first potion",
                           [] {
                               const PowerUpPopup* popup = OpenPopup<PowerUpPopup>();
                               return popup != nullptr && !popup->PotionItems().empty()
                                          ? ObjectOf(popup->PotionItems().front())
                                          : nullptr;
                           },
                           300,
                           [logging = &road] {
                               const auto* handler = Corvane::Players::PlayerHandler::Instance();
                               const auto* boss = handler != nullptr && handler->Player ? handler->Player->CurrentBoss() : nullptr;
                               if (boss == nullptr || !boss->EquipedPotion || boss->EquipedPotion->Quantity <= 0) return false;
                               logging->Log().Line("popup", "the boss takes " + std::to_string(boss->EquipedPotion->Quantity) +
                                                                " of potion " + std::to_string(boss->EquipedPotion->Id));
                               return true;
                           },
                           "the boss to take the potion"));
    road.Add(TapThen("go on from the power-ups", "Next",
                           [] {
                               const PowerUpPopup* popup = OpenPopup<PowerUpPopup>();
                               return popup != nullptr ? ObjectOf(popup->ButtonNext) : nullptr;
                           },
                           600,
                           [logging = &road] {
                               const BossForHirePopup* popup = OpenPopup<BossForHirePopup>();
                               if (popup == nullptr || popup->RowCount() <= 1) return false;
                               // The rows as the player reads them: each boss's name and level, then the empty row.
                               std::string rows;
                               for (std::size_t i = 0; i < popup->RowCount(); ++i) {
                                   const Platform::GameObject* row = popup->Row(i);
                                   const auto* item = row != nullptr ? row->GetComponent<Corvane::Social::InspectBossItem>() : nullptr;
                                   if (!rows.empty()) rows += ", ";
                                   if (item == nullptr) {
                                       rows += "a bare row";
                                   } else if (item->BossForHire == nullptr) {
                                       rows += "the empty row";
                                   } else {
                                       const auto* level = item->BossLevel.Get();
                                       const auto* label = level != nullptr ? level->Label.Get() : nullptr;
                                       rows += (item->BossName.Get() != nullptr ? item->BossName->Text() : std::string()) + " (" +
                                               (label != nullptr ? label->Text() : std::string()) + ")";
                                   }
                               }
                               logging->Log().Line("popup", "the boss-for-hire rows: " + rows);
                               return true;
                           },
                           "\"retrieve_bosses_for_hire\" to be answered and the boss-for-hire popup to open"));
    if (hire) {
        // The first row is the first boss the server offers: it comes along.
        road.Add(TapThen("hire the first boss for hire", "the first row",
                         [] {
                             const BossForHirePopup* popup = OpenPopup<BossForHirePopup>();
                             return popup != nullptr && popup->RowCount() > 1 ? popup->Row(0) : nullptr;
                         },
                         120,
                         [] {
                             const BossForHirePopup* popup = OpenPopup<BossForHirePopup>();
                             return popup != nullptr && popup->SelectedBoss() != nullptr && popup->SelectedBossIndex() == 0;
                         },
                         "the first boss for hire to be selected"));
    } else {
        // The last row is none: the boss goes alone.
        road.Add(TapThen("decline the boss for hire", "the last row",
                         [] {
                             const BossForHirePopup* popup = OpenPopup<BossForHirePopup>();
                             return popup != nullptr && popup->RowCount() > 0 ? popup->Row(popup->RowCount() - 1) : nullptr;
                         },
                         120,
                         [] {
                             const BossForHirePopup* popup = OpenPopup<BossForHirePopup>();
                             return popup != nullptr && popup->SelectedBoss() == nullptr &&
                                    popup->SelectedBossIndex() == static_cast<int>(popup->RowCount()) - 1;
                         },
                         "the empty row to be selected"));
    }
    road.Add(TapThen("go on to the level", "Next",
                     [] {
                         const BossForHirePopup* popup = OpenPopup<BossForHirePopup>();
                         return popup != nullptr ? ObjectOf(popup->NextButton) : nullptr;
                     },
                     600,
                     [hire] {
                         const CVUIStateMachine* machine = CVUIStateMachine::Instance();
                         const auto* handler = Corvane::Players::PlayerHandler::Instance();
                         return machine != nullptr && machine->CurrentState &&
                                machine->CurrentState->State == CVUIPanelType::GameSceneState && handler != nullptr &&
                                (handler->HiredBoss != nullptr) == hire;
                     },
                     hire ? "\"open_level\" to be answered and the level scene state to be entered, with the hired boss"
                          : "\"open_level\" to be answered and the level scene state to be entered, without a hired boss"));
    if (!hire) return;
    RoadStage arrival;
    arrival.Name = "the hired boss comes into the level";
    arrival.FrameBudget = 1800;
    arrival.Done = [logging = &road](std::string& waiting) {
        waiting = "the hired boss to join the AI boss controller";
        const auto* handler = Corvane::Players::PlayerHandler::Instance();
        if (handler == nullptr || Corvane::Gameplay::Unit::Controllers::AIBossController::Instance() == nullptr) return false;
        Corvane::Gameplay::Unit::Bosses::Boss* boss = Corvane::Gameplay::Unit::Controllers::AIBossController::GetBoss(handler->BossForHireId);
        if (boss == nullptr) return false;
        const Platform::Vector3 at = boss->GetTransform()->Position();
        logging->Log().Line("level", "the hired boss " + (handler->HiredBoss && handler->HiredBoss->BossName ? *handler->HiredBoss->BossName : std::string()) +
                                         " came into the level at (" + Platform::Format::Fixed(at.x, 1) + ", " +
                                         Platform::Format::Fixed(at.z, 1) + ") beside the player's boss");
        return true;
    };
    road.Add(std::move(arrival));
}

void RoadScripts::AddLevelStart(Road& road) {
    RoadStage start;
    start.Name = "the level starts";
    start.FrameBudget = 1200;
    auto framesStarted = std::make_shared<int>(0);
    start.Begin = [framesStarted] {
        *framesStarted = 0;
        return std::string();
    };
    start.Done = [logging = &road, framesStarted](std::string& waiting) {
        waiting = "the level scene to open and its level to start";
        if (!Settled(CVUIPanelType::GameSceneState) || !Corvane::Game::LevelPlayReport::Current().Started) return false;
        // The boss as the level took it, with what its power-ups added; a level whose boss comes in
        // later goes on without the line.
        const auto* boss = Corvane::Gameplay::Unit::Controllers::BossController::PlayerControlledBoss();
        if (boss == nullptr) return ++*framesStarted > 120;
        std::string powerUps;
        for (const auto type : Corvane::Level::LevelManager::CurrentLevelPowerUps.Get()) {
            if (!powerUps.empty()) powerUps += ", ";
            switch (type) {
                case Corvane::Level::LevelPowerUpType::Health: powerUps += "health"; break;
                case Corvane::Level::LevelPowerUpType::AttackPower: powerUps += "attack"; break;
                case Corvane::Level::LevelPowerUpType::Loot: powerUps += "loot"; break;
                case Corvane::Level::LevelPowerUpType::Xp: powerUps += "experience"; break;
            }
        }
        logging->Log().Line("level", "the boss comes in with " + std::to_string(Platform::Mathf::RoundToInt(boss->AliveComponent.Health.DefaultValue)) +
                                         " health (power-ups: " + (powerUps.empty() ? std::string("none") : powerUps) + ")");
        return true;
    };
    road.Add(std::move(start));
}

void RoadScripts::AddLevelResults(Road& road, const std::function<void(Road&)>& onSuccess) {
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
        // The stage's own record, though its stage may begin in a level's steady frames.
        const AllocationCount::RunnersOwn own;
        *counts = Counts{};
        counts->Text.reserve(64);
        return std::string();
    };
    fight.Done = [failing, counts](std::string& waiting) {
        const Corvane::Game::LevelPlaySnapshot level = Corvane::Game::LevelPlayReport::Current();
        if (level.UnitsKilled != counts->Killed || level.UnitsSpawned != counts->Spawned) {
            counts->Killed = level.UnitsKilled;
            counts->Spawned = level.UnitsSpawned;
            char text[64];
            std::snprintf(text, sizeof text, "the level to end (%d of %d enemies down)", level.UnitsKilled, level.UnitsSpawned);
            counts->Text.assign(text);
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
    if (onSuccess) onSuccess(road);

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
    Road* failing = &road;
    loss.Done = [failing](std::string& waiting) {
        const Corvane::Game::LevelPlaySnapshot level = Corvane::Game::LevelPlayReport::Current();
        waiting = level.Ended ? "the defeat panel of the lost level" : "the level to end in a loss";
        if (level.Ended && level.Victory) {
            // A won level has no retry: waiting on would only run the budget out.
            failing->Fail("the level " + std::to_string(level.LevelId) + " was won, so there is no loss to replay");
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
    replay.ExpectedPopups = {"Lucky charms", "LuckyCharms"};
    road.Add(std::move(replay));
}

namespace {

// What the lair and the server each hold of the player after a level: the purse, the inventory and
// the boss's experience.
struct PlayerHoldings {
    int Gold = 0;
    int Rubies = 0;
    int Items = 0;
    // The boss's level and the experience it holds towards the next, as the lair shows them.
    int BossLevel = 0;
    int BossExperience = 0;

    bool operator==(const PlayerHoldings&) const = default;
    std::string Text() const {
        return std::to_string(Gold) + " gold, " + std::to_string(Rubies) + " rubies, " + std::to_string(Items) +
               " items, the boss at level " + std::to_string(BossLevel) + " with " + std::to_string(BossExperience) +
               " experience";
    }
};

// The player the lair shows, when one is loaded with a current boss.
std::optional<PlayerHoldings> LairHoldings() {
    const auto* handler = Corvane::Players::PlayerHandler::Instance();
    if (handler == nullptr || !handler->Player) return std::nullopt;
    const auto* boss = handler->Player->CurrentBoss();
    if (boss == nullptr) return std::nullopt;
    return PlayerHoldings{handler->Player->SoftCurrency(), handler->Player->HardCurrency(),
                          handler->Player->Inventory.Count(), boss->ExperienceLevel(), boss->Experience()};
}

// The stored record of the player, for the boss the lair shows, read as a fresh start would read it:
// the record keeps the boss's whole experience, which the client splits into levels.
std::optional<PlayerHoldings> StoredHoldings(const POCO::PlayerModel& record, int bossId) {
    if (!record.Bosses) return std::nullopt;
    for (const auto& boss : *record.Bosses) {
        if (!boss || boss->Id != bossId) continue;
        int experience = boss->Experience;
        const int level = Corvane::Units::Items::ValuesUtil::GetExperienceLevelRemovingExperience(experience, 1);
        return PlayerHoldings{record.SoftCurrency, record.HardCurrency,
                              record.Inventory ? static_cast<int>(record.Inventory->size()) : 0, level, experience};
    }
    return std::nullopt;
}

}  // namespace

RoadStage RoadScripts::ServerRecordAgrees(Road& road, std::string name, std::string kind, std::function<std::string()> agreed,
                                          std::function<std::string(const POCO::PlayerModel& record)> differs) {
    RoadStage stage;
    stage.Name = std::move(name);
    stage.FrameBudget = 300;
    struct Asked {
        bool Answered = false;
        std::shared_ptr<POCO::PlayerModel> Record;
    };
    auto asked = std::make_shared<Asked>();
    stage.Begin = [asked] {
        *asked = Asked{};
        const auto* handler = Corvane::Players::PlayerHandler::Instance();
        auto* service = Assets::Scripts::Service::PlayerService::Instance();
        if (handler == nullptr || !handler->Player || service == nullptr) return std::string("no player to compare");
        // The owner's own record, asked by its device: by id the server answers any asker the public view.
        service->RetrieveByUniqueDeviceId(Corvane::Players::PlayerHandler::UniqueDeviceId(),
                                          [asked](const std::shared_ptr<POCO::PlayerModel>& record) {
                                              asked->Answered = true;
                                              asked->Record = record;
                                          },
                                          nullptr);
        return std::string();
    };
    stage.Done = [asked, kind = std::move(kind), agreed = std::move(agreed), differs = std::move(differs),
                  logging = &road](std::string& waiting) {
        waiting = "\"retrieve_by_unique_device_id\" to be answered";
        if (!asked->Answered) return false;
        if (!asked->Record) {
            logging->Fail("the server holds no record of the player");
            return false;
        }
        if (const std::string problem = differs(*asked->Record); !problem.empty()) {
            logging->Fail(problem);
            return false;
        }
        logging->Log().Line(kind, agreed() + ", as the server holds them");
        return true;
    };
    return stage;
}

void RoadScripts::AddWayBack(Road& road) {
    road.Add(TapThen("back to the lair", "MenuButton", 1200, [] { return UiStateSettled(CVUIPanelType::LairHub); },
                     "the lair to open again"));
    // The lair's player is the one the answers of the level built; the server's stored record must
    // hold the same, or the next start would show the player something else.
    RoadStage compare;
    compare.Name = "the lair shows what the server holds";
    compare.FrameBudget = 600;
    struct Asked {
        bool Answered = false;
        std::shared_ptr<POCO::PlayerModel> Record;
    };
    auto asked = std::make_shared<Asked>();
    compare.Begin = [asked] {
        *asked = Asked{};
        const auto* handler = Corvane::Players::PlayerHandler::Instance();
        auto* service = Assets::Scripts::Service::PlayerService::Instance();
        if (handler == nullptr || !handler->Player || service == nullptr) return std::string("no player to compare");
        // The answer lands in the shared record, which lives as long as either side needs it.
        // The owner's own record, asked by its device: by id the server answers any asker the public view.
        const std::string& device = Corvane::Players::PlayerHandler::UniqueDeviceId();
        service->RetrieveByUniqueDeviceId(device, [asked](const std::shared_ptr<POCO::PlayerModel>& record) {
            asked->Answered = true;
            asked->Record = record;
        }, nullptr);
        return std::string();
    };
    compare.Done = [asked, logging = &road](std::string& waiting) {
        waiting = "\"retrieve_by_unique_device_id\" to be answered";
        if (!asked->Answered) return false;
        const std::optional<PlayerHoldings> lair = LairHoldings();
        const auto* handler = Corvane::Players::PlayerHandler::Instance();
        const auto* boss = handler != nullptr && handler->Player ? handler->Player->CurrentBoss() : nullptr;
        const std::optional<PlayerHoldings> stored =
            asked->Record && boss != nullptr ? StoredHoldings(*asked->Record, boss->Id) : std::nullopt;
        if (!lair || !stored) {
            logging->Fail("the lair or the server has no player with the current boss");
            return false;
        }
        if (*lair != *stored) {
            logging->Fail("the lair shows " + lair->Text() + ", the server holds " + stored->Text());
            return false;
        }
        logging->Log().Line("lair", "the lair shows " + lair->Text() + ", as the server holds them");
        return true;
    };
    road.Add(std::move(compare));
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
    RoadStage select = TapThen("select the boss", "SelectButton", 600, [] { return Settled(CVUIPanelType::LairSceneState); }, "LairSceneState");
    // The returning player has played the class skills' tutorial: the hub's first entry on this
    // device says the minion classes are open. Read in the lair's first settled frame, so the road's
    // frames stay as they were.
    select.Done = [entered = select.Done, logging = &road](std::string& waiting) {
        if (!entered(waiting)) return false;
        if (const auto* warnings = Corvane::UI::WarningHandler::Instance(); warnings != nullptr && !warnings->CurrentText().empty()) {
            logging->Log().Line("lair", "the warning line says \"" + warnings->CurrentText() + "\"");
        }
        return true;
    };
    road.Add(std::move(select));
}

RoadStage RoadScripts::Tap(std::string name, std::string widget, int budget, std::function<bool()> goal, std::string goalText) {
    return TapThen(std::move(name), std::move(widget), budget, std::move(goal), std::move(goalText));
}

RoadStage RoadScripts::TapFound(std::string name, std::string widget, std::function<Platform::GameObject*()> find, int budget,
                                std::function<bool()> goal, std::string goalText) {
    return TapThen(std::move(name), std::move(widget), std::move(find), budget, std::move(goal), std::move(goalText));
}

bool RoadScripts::NearestPickableEnemy(Platform::Vector3 from, Corvane::Gameplay::Unit::Teams team, Platform::Vector3& at) {
    namespace Unit = Corvane::Gameplay::Unit;
    if (!Unit::UnitRegister::IsSetup()) return false;
    float best = -1.0f;
    Unit::UnitRegister::Entities().ExecuteOnAll([&](Unit::Components::IUnitComponent* unit) {
        auto* entity = unit != nullptr ? unit->Entity() : nullptr;
        if (entity == nullptr || unit->GetTeam() == team || Unit::AliveUtil::IsDead(*entity)) return;
        // A finger finds nothing on what cannot be picked (the evil boss while it is away).
        if (!entity->HasFlag(Unit::EntityContraint::CanBeTargetedByPlayerInput)) return;
        auto* world = entity->GetEntityComponent<Unit::Components::WorldEntityComponent>(Unit::EntityComponentIds::WorldEntityComponent);
        if (world == nullptr || world->Transform == nullptr) return;
        const float distance = (world->Transform->Position() - from).sqrMagnitude();
        if (best >= 0.0f && distance >= best) return;
        best = distance;
        at = world->Transform->Position();
    });
    return best >= 0.0f;
}

bool RoadScripts::LairStateSettled(CVUIPanelType type) { return UiStateSettled(type); }

bool RoadScripts::SocialHubSettled(CVUIPanelType screen) {
    const Corvane::UI::CVUIState* state = Corvane::UI::CVUIState::CurrentState();
    if (state == nullptr || state->ParentState() == nullptr || state->ParentState()->Type != CVUIPanelType::LairSocial) return false;
    if (screen != CVUIPanelType::None && state->Type != screen) return false;
    return !state->ParentState()->HasRunningTasks() && UiStateSettled(state->Type);
}

bool RoadScripts::SceneSettled(CVUIPanelType type) { return Settled(type); }

RoadStage RoadScripts::BootTo(CVUIPanelType target) { return ::BootTo(target); }

std::string RoadScripts::CurrentState() {
    const CVUIStateMachine* machine = CVUIStateMachine::Instance();
    if (machine == nullptr) return "no state machine";
    if (!machine->CurrentState) return "no state yet";
    std::string where = "state " + Corvane::UI::ToString(machine->CurrentState->State);
    if (const auto* ui = Corvane::UI::CVUIState::CurrentState()) where += " / " + Corvane::UI::ToString(ui->Type);
    return where + (machine->IsAnimating() ? ", changing" : "");
}

void RoadScripts::AddFirstLevelPlayed(Road& road) {
    AddLairArrival(road);
    road.Add(TapThen("open the world map", "WorldMapButton", 600,
                     [] { return UiStateSettled(CVUIPanelType::LairWorldMap); }, "the world map to open"));
    road.Add(MapCalendarNote(road.Log()));
    road.Add(TapThen("tap the first location", "Node0Marker", 120,
                     [] {
                         const auto* map = Corvane::GUI::WorldMap::MapPanel::Instance();
                         return map != nullptr && map->HasSelectedNode();
                     },
                     "the world map to select the location"));
    road.Add(TapThen("choose the location's first level", "the shown group's first level button", &ShownFirstLevelButton, 300,
                     [] {
                         const auto* location = Corvane::Level::LevelManager::CurrentLocation.Get();
                         const auto* level = Corvane::Level::LevelManager::CurrentLevel.Get();
                         return Corvane::GUI::WorldMap::MapNodeOpenPanel::Instance() != nullptr && location != nullptr &&
                                !location->Levels.empty() && level == &location->Levels.front();
                     },
                     "the level list to make the location's first level current"));
    road.Add(TapThen("press Play", "PlayButton", 600, [] { return OpenPopup<PowerUpPopup>() != nullptr; },
                     "the power-up popup to open"));
    AddLevelPreparation(road);
    AddLevelStart(road);
}

void RoadScripts::AddFirstLevelWon(Road& road) {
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
    AddWayBack(road);
}

bool RoadScripts::InLevelScene() {
    const auto* machine = Corvane::UI::CVUIStateMachine::Instance();
    return machine != nullptr && machine->CurrentState && machine->CurrentState->State == Corvane::UI::CVUIPanelType::GameSceneState;
}
