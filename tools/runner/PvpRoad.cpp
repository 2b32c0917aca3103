#include "PvpRoad.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Autopilot.h"
#include "RoadScripts.h"
#include "ServerRecordEdit.h"
#include "app/starters/MenuAISceneStarter.h"
#include "game/ArenaScene.h"
#include "game/BattleOutcome.h"
#include "game/GameScenes.h"
#include "game/ArenaMatchEntry.h"
#include "pvp/match/LeagueUtil.h"
#include "pvp/match/MultiplayerCameraController.h"
#include "pvp/match/MultiplayerCameraInput.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/match/MinionUtils.h"
#include "pvp/ui/DrawMinionRequest.h"
#include "pvp/ui/ShowMinionRequest.h"
#include "level/presentation/followers/tooltip/TooltipShowRequest.h"
#include "pvp/ui/MultiplayerUIUtils.h"
#include "app/assets/AssetBundleUtil.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "platform/assets/UnusedAssets.h"
#include "platform/math/Mathf.h"
#include "platform/text/Format.h"
#include "pvp/ui/ChooseTeamMinion.h"
#include "pvp/ui/ChooseTeamMinionGrid.h"
#include "pvp/ui/MinionRenderer.h"
#include "pvp/ui/MultiplayerEndGamePanel.h"
#include "pvp/match/MultiplayerGameplayUtil.h"
#include "pvp/match/MultiplayerUnit.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/pvp/MultiplayerData.h"
#include "pvp/ui/BuyRemainingCurrencyPopup.h"
#include "net/records/pvp/Opponent.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/match/BattleContext.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/world/UnitWorld.h"
#include "platform/engine/SceneManager.h"
#include "pvp/match/MultiplayerConditionManager.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "pvp/match/MultiplayerPool.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/skills/MultiplayerSkillComponent.h"
#include "pvp/ui/MultiplayerGameplayChooseScreen.h"
#include "pvp/ui/MultiplayerHomePanel.h"
#include "pvp/ui/UIMarkerComponent.h"
#include "social/notifications/MultiplayerNotificationAmountInventory.h"
#include "social/notifications/NotificationManager.h"
#include "app/localization/LocalizeLabel.h"
#include "platform/ui/Sprite.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"
#include "ui/PopupHandler.h"
#include "net/records/pvp/TimedChest.h"
#include "net/service/RequestCallback.h"
#include "net/service/ServiceCall.h"
#include "platform/engine/Transform.h"
#include "platform/ui/TouchDriver.h"
#include "pvp/config/TimedChestData.h"
#include "pvp/match/MultiplayerInventory.h"
#include "pvp/team/chests/ChestGUIUtil.h"
#include "pvp/team/chests/MultiplayerHomeChestSlots.h"
#include "pvp/team/chests/QuickplayChestSlot.h"
#include "pvp/team/shop/DefaultShopItem.h"
#include "pvp/team/shop/MultiplayerShopPanel.h"
#include "pvp/ui/MultiplayerGenericConfirmationPopup.h"
#include "pvp/ui/MultiplayerLairPanel.h"
#include "pvp/ui/MultiplayerRewardPopup.h"
#include "pvp/ui/TimedChestInfoPopup.h"
#include "screens/map/chests/OpenChestPopup.h"
#include "ui/UIButtonEnhanced.h"
#include "net/records/pvp/ClassType.h"
#include "net/records/pvp/Minion.h"
#include "net/records/pvp/MinionArchetype.h"
#include "platform/log/LogSink.h"
#include "platform/services/AnalyticsService.h"
#include "pvp/team/shop/ConverterShopItem.h"
#include "pvp/team/inventory/CachedActionsManager.h"
#include "pvp/team/inventory/InventoryPanel.h"
#include "pvp/team/inventory/ItemRenderer.h"
#include "ui/CVUIBackButton.h"
#include "units/core/passives/PassiveSkillUtil.h"

namespace {
using Corvane::Game::ArenaScene;
using Corvane::Game::BattleOutcome;
using Corvane::Multiplayer::MultiplayerGameplayManager;

// The battle's frames at the runner's rate: the dome closes in within a minute and a half.
constexpr int FightBudget = 60 * 150;
}  // namespace

namespace {
std::string NameOf(const std::shared_ptr<POCO::Multiplayer::Opponent>& opponent) {
    return opponent != nullptr && opponent->Name ? *opponent->Name : std::string("nobody");
}
std::string Queue() {
    std::string names;
    for (const auto& opponent : MultiplayerGameplayManager::QuickPlayOpponents) names += (names.empty() ? "" : ", ") + NameOf(opponent);
    return names.empty() ? std::string("empty") : names;
}

using Corvane::UI::CVUIPanelType;

// The scene state is current and still, its interface entered in the state and still too.
bool ScreenSettled(CVUIPanelType scene, CVUIPanelType state) {
    const auto* machine = Corvane::UI::CVUIStateMachine::Instance();
    const auto* current = Corvane::UI::CVUIState::CurrentState();
    return machine != nullptr && machine->CurrentState && machine->CurrentState->State == scene && !machine->IsAnimating() &&
           current != nullptr && current->Type == state && !current->HasRunningTasks();
}

// The end-of-match card the result opened, once it has played its sequence: the road names what it showed.
bool EndCardShown(Road& road, std::string& waiting) {
    const auto* card = Platform::Object::FindObjectOfType<Corvane::Multiplayer::GUI::Panels::MultiplayerEndGamePanel>();
    if (card == nullptr || !card->Finished()) {
        waiting = "the end-of-match card";
        return false;
    }
    road.Log().Line("match", "the end-of-match card: " + card->Shown());
    return true;
}

Corvane::Multiplayer::MultiplayerGameplayChooseScreen* ChoiceScreen() {
    auto* screen = Platform::Object::FindObjectOfType<Corvane::Multiplayer::MultiplayerGameplayChooseScreen>();
    return screen != nullptr && screen->GetGameObject()->ActiveInHierarchy() ? screen : nullptr;
}

const POCO::Multiplayer::MultiplayerData* ModeData() {
    const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
    return player != nullptr ? player->MultiplayerData.get() : nullptr;
}

// The mode's home as it shows the player's mode data.
bool HomeShown(Road& road, const std::string& when) {
    if (!ScreenSettled(CVUIPanelType::Multiplayer_LairSceneState, CVUIPanelType::Multiplayer_HomeState)) return false;
    auto* home = Platform::Object::FindObjectOfType<Corvane::Multiplayer::MultiplayerHomePanel>();
    const auto* data = ModeData();
    if (home == nullptr || data == nullptr) return false;
    int lit = 0;
    for (const auto& marker : home->VictoriesToChestMarkers) {
        if (const auto* m = marker.Get(); m != nullptr && m->Alpha() > 0.5f) ++lit;
    }
    const auto* streak = home->StreakAmountLabel.Get();
    const auto* bar = home->LeagueProgressBar.Get();
    const auto* inventory = Platform::GameObject::Find("HomeInventoryButton");
    const auto* badge = inventory != nullptr ? inventory->GetComponentInChildren<Corvane::Notifications::MultiplayerNotificationAmountInventory>(true) : nullptr;
    const auto* progress = home->LeagueProgressLabel.Get();
    const auto* progressText = progress != nullptr ? progress->Label.Get() : nullptr;
    road.Log().Line("home", when + ": league " + std::to_string(data->League) + " (bar " + std::to_string(bar != nullptr ? bar->Width() : -1) +
                                " of " + std::to_string(home->LeagueProgressBarMaxWidth) + ", reading \"" +
                                (progressText != nullptr ? progressText->Text() : std::string("?")) + "\"), streak " +
                                (streak != nullptr ? streak->GetLabelValue() : std::string("?")) + ", victories to the chest lit " +
                                std::to_string(lit) + ", the inventory's count badge " + (badge != nullptr ? "placed" : "missing"));
    return true;
}

const Platform::Transform* ModelTransform(const Corvane::Multiplayer::ModelInformation& model) {
    const auto* shown = model.Object();
    return shown != nullptr ? &shown->GetTransform() : nullptr;
}

std::string TeamLine(const std::vector<Corvane::Multiplayer::ModelInformation>& models) {
    std::string cells;
    for (const auto& model : models) cells += (cells.empty() ? "" : " ") + std::to_string(model.CellIndex) + (model.Direction < 0 ? "<" : model.Direction > 0 ? ">" : "");
    return std::to_string(models.size()) + " minions on cells " + (cells.empty() ? std::string("none") : cells);
}

// The text the tooltip of a minion's first active skill shows on its card: the skill's description
// filled with the minion's values from the skill collection's row, as its long press shows it.
std::string SkillTooltip(const POCO::Multiplayer::Minion& minion) {
    const auto drawn = Corvane::Multiplayer::MinionUtils::GetDrawMinionRequest(minion, Corvane::Multiplayer::ShowMinionRequest{});
    if (drawn.ActiveSkills.empty()) return {};
    const std::string& name = drawn.ActiveSkills.front().Name;
    std::vector<Corvane::Followers::Tooltip::TooltipShowRequest::Stat> stats;
    for (const auto& stat : drawn.Stats) stats.push_back({stat.Value, stat.FormattedValue});
    const Corvane::Multiplayer::MultiplayerActiveSkillGameData* data = nullptr;
    if (const auto rows = Corvane::Util::Alias::Get<Corvane::Multiplayer::Slots::ActiveSkills>()) {
        if (const auto row = rows->find(name); row != rows->end()) data = &row->second;
    }
    using Corvane::Localization::LocalizationUtil;
    using Corvane::Multiplayer::MultiplayerUIUtils;
    const std::string text = MultiplayerUIUtils::GenerateActiveSkillDescription(
        stats, name, LocalizationUtil::MainTableText(MultiplayerUIUtils::GetSkillDescriptionKey(name)), data);
    return "the tooltip of " + name + " (" + LocalizationUtil::MainTableText(MultiplayerUIUtils::GetSkillNameKey(name)) + "): \"" + text + "\"";
}

// From the mode's home through the choice screen to the fight, the result and the home again.
void AddHomeMatch(Road& road, Corvane::Multiplayer::GameType type) {
    const bool quick = type == Corvane::Multiplayer::GameType::QUICK_PLAY;
    const std::string kind = quick ? "quick play" : "championship";
    road.Add(RoadScripts::Tap(kind + " from the mode's home", quick ? "QuickplayFightButton" : "ChampionshipFightButton", 900, [&road, kind] {
        auto* screen = ChoiceScreen();
        if (screen == nullptr || !screen->TeamsLoaded() || !ScreenSettled(CVUIPanelType::Multiplayer_GameplaySceneState, CVUIPanelType::Multiplayer_ChooseTeamState)) {
            return false;
        }
        const auto* opponent = screen->OpponentModels(screen->ShownOpponent().get());
        // The arena's two bundles, which the match's start loaded before it opened the arena.
        std::string bundles;
        for (const std::string& name : Corvane::Multiplayer::MultiplayerGameplayUtil::GetSceneAssetBundles(MultiplayerGameplayManager::CurrentGameType)) {
            bundles += (bundles.empty() ? "" : ", ") + name + (Corvane::Assets::AssetBundleUtil::GetAssetBundleFromMemory(name) ? " loaded" : " missing");
        }
        road.Log().Line("choice", kind + " arena's bundles: " + bundles);
        const auto* camera = Platform::Object::FindObjectOfType<Corvane::Multiplayer::MultiplayerCameraInput>();
        if (camera != nullptr && camera->Controller != nullptr) {
            road.Log().Line("choice", "the arena camera at zoom " + Platform::Format::Fixed(camera->Controller->Zoom, 2) +
                                          (camera->CanMove() ? ", free to move" : ", held still") + " for the choice");
        }
        road.Log().Line("choice", kind + ": " + MultiplayerGameplayManager::AllyName + "'s team, " + TeamLine(screen->ShownAllies()) + ", health " +
                                      std::to_string(screen->AllyHealth()) + ", against " + NameOf(screen->ShownOpponent()) + "'s, " +
                                      TeamLine(opponent != nullptr ? *opponent : std::vector<Corvane::Multiplayer::ModelInformation>{}) + ", health " +
                                      std::to_string(screen->OpponentHealth()) + "; next " + NameOf(MultiplayerGameplayManager::NextOpponent) +
                                      ", queue " + Queue());
        return true;
    }, "the choice screen showing both teams"));
    // Both teams stand: each model turns to look at its closest of the other side.
    RoadStage facing;
    facing.Name = kind + ": the teams on show face each other";
    facing.FrameBudget = 120;
    facing.Done = [&road](std::string& waiting) {
        waiting = "the models on show to turn towards each other";
        auto* screen = ChoiceScreen();
        const auto* opponent = screen != nullptr ? screen->OpponentModels(screen->ShownOpponent().get()) : nullptr;
        if (screen == nullptr || opponent == nullptr || screen->TurningModels()) return false;
        const auto headings = [](const std::vector<Corvane::Multiplayer::ModelInformation>& models) {
            std::string out;
            for (const auto& model : models) {
                const auto* t = ModelTransform(model);
                out += (out.empty() ? "" : " ") + (t != nullptr ? std::to_string(Platform::Mathf::FloatToInt(t->EulerAngles().y)) : std::string("-"));
            }
            return out;
        };
        road.Log().Line("choice", "the teams face each other, each model its closest of the other side: the player's heading " + headings(screen->ShownAllies()) +
                                      " degrees, " + NameOf(screen->ShownOpponent()) + "'s " + headings(*opponent));
        return true;
    };
    road.Add(std::move(facing));
    // A tap on the opponent's first card marks it and rings its minion's model.
    road.Add(RoadScripts::TapFound("tap the opponent's first card", "the opponent's first card", [] {
        auto* screen = ChoiceScreen();
        const auto* grid = screen != nullptr ? screen->OpponentUI.Get() : nullptr;
        const auto* entry = grid != nullptr ? grid->Entry(0) : nullptr;
        auto* card = entry != nullptr ? entry->Card() : nullptr;
        return card != nullptr && card->GetGameObject()->ActiveInHierarchy() ? card->GetGameObject() : nullptr;
    }, 300, [&road] {
        auto* screen = ChoiceScreen();
        const auto* card = screen != nullptr ? screen->SelectedMinion() : nullptr;
        const auto* ring = screen != nullptr ? screen->SelectedParticle.Get() : nullptr;
        const auto* models = screen != nullptr ? screen->OpponentModels(screen->ShownOpponent().get()) : nullptr;
        if (card == nullptr || ring == nullptr || models == nullptr || !ring->GetGameObject()->ActiveSelf()) return false;
        for (const auto& model : *models) {
            if (model.Minion != card->Minion || ring->Parent() == nullptr || ring->Parent() != ModelTransform(model)) continue;
            road.Log().Line("choice", "tapped " + NameOf(screen->ShownOpponent()) + "'s card of minion " + std::to_string(card->MinionId) +
                                          ": marked, its model ringed on cell " + std::to_string(model.CellIndex));
            return true;
        }
        return false;
    }, "the tapped card's mark and its model's ring"));
    if (quick) {
        static int soulStonesBefore = 0;
        static int unloadsBefore = 0;
        RoadStage skip = RoadScripts::Tap("skip once", Corvane::Game::ArenaMatchEntry::SkipButtonName, 900, [&road] {
            auto* screen = ChoiceScreen();
            if (screen == nullptr || screen->Skips() != 1 || screen->IsSkipping() || screen->ShownOpponent() != MultiplayerGameplayManager::CurrentOpponent ||
                screen->OpponentModels(screen->ShownOpponent().get()) == nullptr) {
                return false;
            }
            const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
            const auto* data = ModeData();
            road.Log().Line("choice", "skipped for " + std::to_string(Corvane::Multiplayer::MultiplayerGameplayChooseScreen::GetSkipCost(data != nullptr ? data->League : 0)) +
                                          " soul stones (" + std::to_string(soulStonesBefore) + " -> " +
                                          std::to_string(player != nullptr ? player->SoulStones() : -1) + "): now against " +
                                          NameOf(screen->ShownOpponent()) + "'s " + TeamLine(*screen->OpponentModels(screen->ShownOpponent().get())) +
                                          "; next " + NameOf(MultiplayerGameplayManager::NextOpponent) + ", queue " + Queue() +
                                          "; the engine asked to unload what the skipped team left unused " +
                                          std::to_string(Platform::UnusedAssets::Requests() - unloadsBefore) + " time(s)");
            return true;
        }, "the skip's new opponent on show");
        auto tap = skip.Begin;
        skip.Begin = [tap] {
            const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
            soulStonesBefore = player != nullptr ? player->SoulStones() : 0;
            unloadsBefore = Platform::UnusedAssets::Requests();
            return tap ? tap() : std::string();
        };
        road.Add(std::move(skip));
    }
    // The units set up on the choice screen as the play is tapped: the battle fights with these very ones.
    static std::vector<const Corvane::Multiplayer::MultiplayerUnit*> onShow;
    RoadStage play = RoadScripts::Tap("play: the teams go to the battle", Corvane::Game::ArenaMatchEntry::PlayButtonName, 900, [&road] {
        const auto* conditions = Corvane::Multiplayer::MultiplayerConditionManager::Instance();
        if (conditions == nullptr || !conditions->IsWatching() || MultiplayerGameplayManager::BossParty().empty()) return false;
        std::size_t fromTheScreen = 0;
        for (const auto* party : {&MultiplayerGameplayManager::BossParty(), &MultiplayerGameplayManager::RivalParty()}) {
            for (const auto& unit : *party) fromTheScreen += std::count(onShow.begin(), onShow.end(), unit.Get()) > 0 ? 1 : 0;
        }
        road.Log().Line("match", "the choice screen's models fight: " + std::to_string(MultiplayerGameplayManager::BossParty().size()) + " minions against " +
                                     std::to_string(MultiplayerGameplayManager::RivalParty().size()) + ", " + std::to_string(fromTheScreen) + " of them the units set up on the choice screen (" +
                                     std::to_string(onShow.size()) + " on show)");
        return true;
    }, "the battle to start with the models on show");
    auto playTap = play.Begin;
    play.Begin = [playTap] {
        onShow.clear();
        if (const auto* screen = ChoiceScreen()) {
            const auto* opponent = screen->OpponentModels(screen->ShownOpponent().get());
            for (const auto* side : {&screen->ShownAllies(), opponent}) {
                if (side == nullptr) continue;
                for (const auto& model : *side) {
                    const auto* unit = model.Unit.Get();
                    if (unit != nullptr && unit->IsSetUp()) onShow.push_back(unit);
                }
            }
        }
        BattleOutcome::Reset();
        MultiplayerGameplayManager::LastQuickplayResult.reset();
        MultiplayerGameplayManager::LastChampionshipResult.reset();
        return playTap ? playTap() : std::string();
    };
    road.Add(std::move(play));
    RoadStage fight;
    fight.Name = kind + ": fight to the end";
    fight.FrameBudget = FightBudget;
    fight.Done = [&road, quick, kind](std::string& waiting) {
        waiting = "the end of the match and the server's answer to its result";
        if (BattleOutcome::Ended() != 1) return false;
        if (quick ? MultiplayerGameplayManager::LastQuickplayResult == nullptr : MultiplayerGameplayManager::LastChampionshipResult == nullptr) return false;
        if (!EndCardShown(road, waiting)) return false;
        // The battle's view: its configuration's zoom, or the one the last battle ended at.
        if (const auto* camera = Platform::Object::FindObjectOfType<Corvane::Multiplayer::MultiplayerCameraInput>(); camera != nullptr && camera->Controller != nullptr) {
            road.Log().Line("match", "the arena camera fought at zoom " + Platform::Format::Fixed(camera->Controller->Zoom, 2));
        }
        const auto* data = ModeData();
        if (quick) {
            road.Log().Line("match", std::string("the match against ") + NameOf(MultiplayerGameplayManager::CurrentOpponent) + " was " +
                                         (MultiplayerGameplayManager::WonMatch ? "won" : "lost") + ", reported once as \"end_game_quick_play\"; streak " +
                                         std::to_string(MultiplayerGameplayManager::PreviousWinStreak) + " -> " +
                                         std::to_string(data != nullptr ? data->WinStreak : -1) + ", wins to a chest " +
                                         std::to_string(data != nullptr ? data->WinsToChest : -1));
        } else {
            road.Log().Line("match", std::string("the championship match against ") + NameOf(MultiplayerGameplayManager::CurrentOpponent) + " was " +
                                         (MultiplayerGameplayManager::WonMatch ? "won" : "lost") + ", reported once as \"end_game_championship\"; league " +
                                         std::to_string(data != nullptr ? data->League : -1) +
                                         (Corvane::Multiplayer::LeagueUtil::ChangedLeague ? " (promoted)" : "") + ", experience " +
                                         std::to_string(Corvane::Multiplayer::LeagueUtil::LastPlayerExperience) + " -> " +
                                         std::to_string(data != nullptr ? data->Experience : -1));
        }
        return true;
    };
    road.Add(std::move(fight));
    // The card's OK takes the player back to the mode's lair and its home.
    road.Add(RoadScripts::Tap(kind + ": OK on the end-of-match card, back to the mode's home", "OkButton", 900,
                              [&road, kind] {
                                  if (Corvane::Multiplayer::BattleContext::Current() != nullptr) return false;
                                  return HomeShown(road, "back after the " + kind + " match");
                              },
                              "the mode's home after the " + kind + " match"));
}

// The popup in front, once it has finished opening.
template <class P>
P* PopupShown() {
    const auto* popups = Corvane::UI::PopupHandler::Instance();
    auto* popup = popups != nullptr ? dynamic_cast<P*>(popups->CurrentPopup()) : nullptr;
    return popup != nullptr && !popups->IsAnimating() && popup->GetGameObject()->ActiveInHierarchy() ? popup : nullptr;
}
bool PvpNoPopup() {
    const auto* popups = Corvane::UI::PopupHandler::Instance();
    return popups != nullptr && popups->CurrentPopup() == nullptr && !popups->IsAnimating();
}
Platform::GameObject* Child(Platform::GameObject* root, const char* name) {
    Platform::Transform* found = root != nullptr ? root->GetTransform().Find(name) : nullptr;
    return found != nullptr ? found->GetGameObject() : nullptr;
}
RoadStage PvpWatch(std::string name, int budget, std::function<bool(std::string&)> goal) {
    RoadStage stage;
    stage.Name = std::move(name);
    stage.FrameBudget = budget;
    stage.Done = std::move(goal);
    return stage;
}

// What the collect and the cage share: the chest opening's next button tapped a few times a second
// until the rewards list takes its place, whose collect button closes it.
void AddOpeningAndRewards(Road& road, const std::string& what) {
    auto frames = std::make_shared<int>(0);
    road.Add(PvpWatch(what + ": the chest opening, then its rewards", 1800, [frames, &road, what](std::string& waiting) {
        if (auto* rewards = PopupShown<Corvane::Multiplayer::GUI::Panels::MultiplayerRewardPopup>()) {
            road.Log().Line("chest", what + ": the rewards list shows " + std::to_string(rewards->Elements().size()) + " cards");
            return true;
        }
        waiting = "the chest opening to hand its content to the rewards list";
        auto* opening = PopupShown<Corvane::GUI::Panels::OpenChestPopup>();
        Corvane::UI::UIButtonEnhanced* next = opening != nullptr ? opening->NextButtonBehaviour.Get() : nullptr;
        if (++*frames >= 15 && next != nullptr && Platform::UI::TouchDriver::Tap(next->GetGameObject()).Reached) *frames = 0;
        return false;
    }));
    road.Add(RoadScripts::TapFound(what + ": collect the rewards", "CollectButton",
                                   [] {
                                       auto* rewards = PopupShown<Corvane::Multiplayer::GUI::Panels::MultiplayerRewardPopup>();
                                       Platform::GameObject* button = rewards != nullptr ? rewards->CollectButton.Get() : nullptr;
                                       return button != nullptr && button->ActiveInHierarchy() ? button : nullptr;
                                   },
                                   600, [] { return PvpNoPopup(); }, "the rewards list to close"));
}

Corvane::Multiplayer::MultiplayerHomeChestSlots* HomeStrip() {
    auto* home = Platform::Object::FindObjectOfType<Corvane::Multiplayer::MultiplayerHomePanel>();
    auto* strip = home != nullptr ? home->HomeChestSlots() : nullptr;
    return strip != nullptr && strip->IsUp() ? strip : nullptr;
}

// The won chest as the server added it: its slot, its rarity and its seconds to open.
struct WonChest {
    int Slot = -1;
    int Rarity = 0;
    int Seconds = 0;
    std::string Name() const {
        const char* kind = Rarity == 1 ? "common" : Rarity == 10 ? "uncommon" : Rarity == 20 ? "rare" : Rarity == 30 ? "epic" : "unknown";
        return std::string("the ") + kind + " chest of slot " + std::to_string(Slot);
    }
};

Platform::GameObject* SlotObject(const WonChest& chest) {
    auto* strip = HomeStrip();
    if (strip == nullptr || chest.Slot < 0 || static_cast<std::size_t>(chest.Slot) >= strip->Slots.size()) return nullptr;
    auto* slot = strip->Slots[static_cast<std::size_t>(chest.Slot)].Get();
    return slot != nullptr && slot->GetGameObject()->ActiveInHierarchy() ? slot->GetGameObject() : nullptr;
}

// The mode's shop while it is open.
Corvane::Multiplayer::MultiplayerShopPanel* ShopShown() {
    return dynamic_cast<Corvane::Multiplayer::MultiplayerShopPanel*>(Corvane::Multiplayer::MultiplayerShopGUIUtil::ShopPanelCached);
}

std::size_t InventoryMinions() {
    const auto* data = ModeData();
    return data != nullptr && data->Minions ? data->Minions->size() : 0;
}

// The team inventory's card of that entry, on the party's cells or in the list (never a drag's clone).
Corvane::Multiplayer::ItemRenderer* CardOf(bool atParty, POCO::Multiplayer::ClassType type, int pointerId) {
    for (auto* card : Platform::Object::FindObjectsOfType<Corvane::Multiplayer::ItemRenderer>()) {
        if (card->GetGameObject()->Name() == "The Clone" || !card->GetGameObject()->ActiveInHierarchy()) continue;
        if (card->IsAtParty == atParty && card->PointerType == type && card->PointerId == pointerId) return card;
    }
    return nullptr;
}

Corvane::Multiplayer::InventoryPanel* InventoryShown() {
    if (!ScreenSettled(CVUIPanelType::Multiplayer_LairSceneState, CVUIPanelType::Multiplayer_InventoryState)) return nullptr;
    return Corvane::UI::CVUIState::CurrentState()->GetGameObject()->GetComponent<Corvane::Multiplayer::InventoryPanel>();
}

std::shared_ptr<POCO::Multiplayer::Minion> MinionById(int id) {
    const auto* data = ModeData();
    if (data == nullptr || !data->Minions) return nullptr;
    for (const auto& minion : *data->Minions) {
        if (minion && minion->Id == id) return minion;
    }
    return nullptr;
}

// The cards on the party's cells, in cell order: a minion by its id, an empty cell by its archetype.
std::string PartyCells() {
    std::vector<Corvane::Multiplayer::ItemRenderer*> cells;
    for (auto* card : Platform::Object::FindObjectsOfType<Corvane::Multiplayer::ItemRenderer>()) {
        if (card->GetGameObject()->Name() == "The Clone" || !card->GetGameObject()->ActiveInHierarchy() || !card->IsAtParty) continue;
        if (card->PointerType == POCO::Multiplayer::ClassType::FORMATION) continue;
        cells.push_back(card);
    }
    std::sort(cells.begin(), cells.end(), [](const auto* a, const auto* b) { return a->ListIndex < b->ListIndex; });
    std::string line;
    for (const auto* card : cells) {
        line += (line.empty() ? "" : ", ") + std::to_string(card->ListIndex) + ": " +
                (card->PointerType == POCO::Multiplayer::ClassType::MINION ? "minion " + std::to_string(card->PointerId) : std::string("empty"));
    }
    return line.empty() ? std::string("none") : line;
}

// The list's cards (not the party's), in list order: a minion, formation or box by its id.
std::string ListedCards() {
    std::vector<Corvane::Multiplayer::ItemRenderer*> listed;
    for (auto* card : Platform::Object::FindObjectsOfType<Corvane::Multiplayer::ItemRenderer>()) {
        if (card->GetGameObject()->Name() == "The Clone" || !card->GetGameObject()->ActiveInHierarchy() || card->IsAtParty) continue;
        listed.push_back(card);
    }
    std::sort(listed.begin(), listed.end(), [](const auto* a, const auto* b) { return a->ListIndex < b->ListIndex; });
    std::string line;
    for (const auto* card : listed) {
        const char* kind = card->PointerType == POCO::Multiplayer::ClassType::MINION      ? "minion "
                           : card->PointerType == POCO::Multiplayer::ClassType::FORMATION ? "formation "
                           : card->PointerType == POCO::Multiplayer::ClassType::UPGRADE   ? "box "
                                                                                          : "empty ";
        line += (line.empty() ? "" : ", ") + std::string(kind) + std::to_string(card->PointerId);
    }
    return line.empty() ? std::string("nothing") : line;
}

// The batches the team's edits went out in, each as the server got them, since the last look.
std::vector<std::string> NewBatches(std::size_t& seen) {
    std::vector<std::string> batches;
    const auto& entries = Platform::LogSink::Entries();
    for (std::size_t i = seen; i < entries.size(); ++i) {
        if (entries[i].Message.rfind("process_cached_actions:", 0) == 0) batches.push_back(entries[i].Message);
    }
    seen = entries.size();
    return batches;
}

// Picking the team before the matches: the home's inventory button opens the team inventory, where
// the listed mage is dragged onto its empty cell, the spare archer merged into the archer of the
// team (the missing soul stones bought for rubies, which sends the edits at once), the listed box sold
// for the skip's soul stones, and the way back leaves for the home, which sends the rest; the matches
// then field the team.
void AddTeamPicking(Road& road) {
    using POCO::Multiplayer::ClassType;
    constexpr int Mage = 4;
    constexpr int Archer = 1;
    constexpr int SpareArcher = 5;
    constexpr int Box = 1;
    const int mageCell = static_cast<int>(POCO::Multiplayer::MinionArchetype::MAGE);
    auto seen = std::make_shared<std::size_t>(0);
    RoadStage open = RoadScripts::Tap("pick a team: open the inventory", "HomeInventoryButton", 600, [&road] {
        if (InventoryShown() == nullptr || CardOf(false, ClassType::MINION, Mage) == nullptr) return false;
        road.Log().Line("team", "the team inventory opens: cells " + PartyCells());
        return true;
    }, "the team inventory with its cards");
    auto tapOpen = open.Begin;
    open.Begin = [tapOpen, seen] {
        *seen = Platform::LogSink::Entries().size();
        return tapOpen ? tapOpen() : std::string();
    };
    road.Add(std::move(open));
    // The mages' filter: the list shows the mage alone, who is then dragged from it; tapped again once
    // the button takes clicks again, the filter lists everything.
    const auto mageFilter = [] {
        auto* screen = InventoryShown();
        if (screen == nullptr) return static_cast<Corvane::Multiplayer::FilterButton*>(nullptr);
        for (const auto& ref : screen->FilterButtons()) {
            auto* button = ref.Get();
            if (button != nullptr && button->Filter.FilterType == Corvane::Multiplayer::InventortyFilterType::ARCHETYPE &&
                button->Filter.Index == static_cast<int>(POCO::Multiplayer::MinionArchetype::MAGE)) {
                return button;
            }
        }
        return static_cast<Corvane::Multiplayer::FilterButton*>(nullptr);
    };
    road.Add(RoadScripts::TapFound("pick a team: filter the mages", "the mages' filter",
                                   [mageFilter] {
                                       auto* button = mageFilter();
                                       return button != nullptr ? button->GetGameObject() : nullptr;
                                   },
                                   60,
                                   [&road] {
                                       if (CardOf(false, ClassType::MINION, Mage) == nullptr || CardOf(false, ClassType::MINION, SpareArcher) != nullptr) return false;
                                       road.Log().Line("team", "the mages' filter lists " + ListedCards());
                                       return true;
                                   },
                                   "the mage listed alone"));
    RoadStage place;
    place.Name = "pick a team: drag the mage onto its cell";
    place.FrameBudget = 60;
    place.Begin = [] {
        auto* card = CardOf(false, ClassType::MINION, Mage);
        auto* cell = CardOf(true, ClassType::ARCHETYPE, mageCell);
        if (card == nullptr || cell == nullptr) return std::string("the listed mage or its empty cell is not on screen");
        return Platform::UI::TouchDriver::Drag(card->GetGameObject(), cell->GetGameObject()).Reached ? std::string()
                                                                                                   : std::string("the drag did not reach the mage's cell");
    };
    place.Done = [&road](std::string& waiting) {
        waiting = "the mage on its cell";
        if (CardOf(true, ClassType::MINION, Mage) == nullptr) return false;
        road.Log().Line("team", "the mage dragged onto its cell: cells " + PartyCells());
        return true;
    };
    road.Add(std::move(place));
    road.Add(RoadScripts::TapFound("pick a team: clear the filter", "the mages' filter",
                                   [mageFilter]() -> Platform::GameObject* {
                                       auto* button = mageFilter();
                                       if (button == nullptr || button->Button.Get() == nullptr || button->Button.Get()->OnCooldown()) return nullptr;
                                       return button->GetGameObject();
                                   },
                                   60,
                                   [&road] {
                                       if (CardOf(false, ClassType::MINION, SpareArcher) == nullptr) return false;
                                       road.Log().Line("team", "the filter cleared: the list shows " + ListedCards());
                                       return true;
                                   },
                                   "the whole inventory listed again"));
    road.Add(RoadScripts::TapFound("pick a team: select the archer", "the archer's card",
                                   [] {
                                       auto* card = CardOf(true, ClassType::MINION, Archer);
                                       return card != nullptr ? card->GetGameObject() : nullptr;
                                   },
                                   60,
                                   [] {
                                       auto* screen = InventoryShown();
                                       return screen != nullptr && screen->MarkerAt() != nullptr && screen->MarkerAt() == CardOf(true, ClassType::MINION, Archer);
                                   },
                                   "the archer selected and marked"));
    auto before = std::make_shared<std::pair<int, int>>(0, 0);
    auto rubiesBefore = std::make_shared<int>(0);
    RoadStage merge;
    merge.Name = "pick a team: merge the spare archer";
    merge.FrameBudget = 300;
    // Short of soul stones: the buy popup (its title is the popup's own art) offers the rest for
    // rubies, which the autopilot accepts.
    merge.ExpectedPopups = {""};
    merge.Begin = [before, rubiesBefore] {
        const auto archer = MinionById(Archer);
        const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        *before = {archer != nullptr ? archer->Level : -1, player != nullptr ? player->SoulStones() : -1};
        *rubiesBefore = player != nullptr ? player->HardCurrency() : -1;
        auto* food = CardOf(false, ClassType::MINION, SpareArcher);
        Platform::GameObject* area = Platform::GameObject::Find("MultInvMerge");
        if (food == nullptr || area == nullptr) return std::string("the spare archer or the merge area is not on screen");
        return Platform::UI::TouchDriver::Drag(food->GetGameObject(), area).Reached ? std::string() : std::string("the drag did not reach the merge area");
    };
    merge.Done = [&road, before, rubiesBefore](std::string& waiting) {
        waiting = "the spare archer merged away";
        if (MinionById(SpareArcher) != nullptr) return false;
        const auto archer = MinionById(Archer);
        const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        road.Log().Line("team", "the spare archer merged into the archer: level " + std::to_string(before->first) + " -> " +
                                    std::to_string(archer != nullptr ? archer->Level : -1) + ", experience " +
                                    std::to_string(archer != nullptr ? archer->Experience : -1) + "; soul stones " + std::to_string(before->second) +
                                    " -> " + std::to_string(player != nullptr ? player->SoulStones() : -1) + ", rubies " +
                                    std::to_string(*rubiesBefore) + " -> " + std::to_string(player != nullptr ? player->HardCurrency() : -1));
        return true;
    };
    road.Add(std::move(merge));
    auto stonesBefore = std::make_shared<int>(0);
    RoadStage sell;
    sell.Name = "pick a team: sell the box";
    sell.FrameBudget = 120;
    sell.Begin = [stonesBefore] {
        const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        *stonesBefore = player != nullptr ? player->SoulStones() : -1;
        auto* card = CardOf(false, ClassType::UPGRADE, Box);
        Platform::GameObject* area = Platform::GameObject::Find("MultInvSell");
        if (card == nullptr || area == nullptr) return std::string("the box or the sell area is not on screen");
        return Platform::UI::TouchDriver::Drag(card->GetGameObject(), area).Reached ? std::string() : std::string("the drag did not reach the sell area");
    };
    sell.Done = [&road, stonesBefore](std::string& waiting) {
        waiting = "the box sold";
        if (CardOf(false, ClassType::UPGRADE, Box) != nullptr) return false;
        const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        road.Log().Line("team", "the box sold: soul stones " + std::to_string(*stonesBefore) + " -> " +
                                    std::to_string(player != nullptr ? player->SoulStones() : -1));
        return true;
    };
    road.Add(std::move(sell));
    // The device's back button: the inventory gives way to the home, and its closing sends the edits.
    RoadStage leave;
    leave.Name = "pick a team: back to the home";
    leave.FrameBudget = 600;
    leave.Begin = [] {
        Corvane::UI::CVUIBackButton::CallButtonClick();
        return std::string();
    };
    auto batches = std::make_shared<std::vector<std::string>>();
    leave.Done = [&road, seen, batches](std::string& waiting) {
        for (auto& batch : NewBatches(*seen)) batches->push_back(std::move(batch));
        waiting = "the home, and the batch sent as the inventory closed answered";
        const auto* sender = Corvane::Multiplayer::CachedActionsManager::Instance();
        if (sender == nullptr || !sender->CanSend() || !sender->Collected().empty() || batches->empty()) return false;
        if (!HomeShown(road, "back from the team inventory")) return false;
        for (const auto& batch : *batches) road.Log().Line("team", "the edits went to the server: " + batch);
        return true;
    };
    road.Add(std::move(leave));
}

// The shop's event section: its filter jumps there, and its packs show the shipped event's names, icons
// and discounts (the seeded player's gold buys none of them).
void AddSoulStonePacks(Road& road) {
    road.Add(RoadScripts::TapFound("the shop's soul-stone packs: jump to the event", "EventsFilter",
                                   []() -> Platform::GameObject* {
                                       auto* shop = ShopShown();
                                       Platform::GameObject* button = shop != nullptr && !shop->IsAnimating() ? Child(shop->GetGameObject(), "Filters/EventsFilter") : nullptr;
                                       return button != nullptr && button->ActiveInHierarchy() ? button : nullptr;
                                   },
                                   600,
                                   [&road] {
                                       auto* shop = ShopShown();
                                       if (shop == nullptr || Corvane::Multiplayer::MultiplayerShopPanel::CurrentFilter != Corvane::Multiplayer::FilterType::EVENTS ||
                                           shop->ConverterItems().empty()) {
                                           return false;
                                       }
                                       const auto* item = shop->ConverterItems()[0].Get();
                                       std::string packs;
                                       for (std::size_t i = 0; i < item->Ids.size() && i < item->References.size(); ++i) {
                                           const auto& slot = item->References[i];
                                           const auto* discount = slot.DiscountLabel.Get();
                                           packs += (packs.empty() ? "" : ", ") + item->NameKeys[i] + " (" +
                                                    (slot.IconTexture.Get() != nullptr ? slot.IconTexture->TextureName : std::string("no icon")) + ", " +
                                                    (discount != nullptr && discount->GetGameObject()->ActiveSelf() ? "discount " + discount->Label->Text() : std::string("no discount")) +
                                                    ")";
                                       }
                                       road.Log().Line("shop", "the event's packs: " + packs);
                                       return true;
                                   },
                                   "the event section with its packs"));
}

// The first cage, dearer than the rubies the seeded player holds: its buy button meets the shop's
// "not enough rubies" question, whose yes the autopilot taps, and the shop jumps to its ruby packs;
// nothing is bought.
void AddRubiesShortfall(Road& road) {
    using Corvane::Multiplayer::GUI::Panels::MultiplayerGenericConfirmationPopup;
    auto asked = std::make_shared<std::string>();
    auto held = std::make_shared<std::pair<int, int>>(0, 0);  // rubies, the cage's price
    RoadStage stage;
    stage.Name = "the shop's first cage, short of rubies";
    stage.FrameBudget = 300;
    // The question's title is its own label, not the popup's.
    stage.ExpectedPopups = {""};
    stage.Begin = [held] {
        auto* shop = ShopShown();
        if (shop == nullptr || shop->DefaultItems().empty() || shop->DefaultItems()[0].Get() == nullptr) return std::string("the shop shows no cage");
        const auto* cage = shop->DefaultItems()[0].Get();
        const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        *held = {player != nullptr ? player->HardCurrency() : -1, Corvane::Multiplayer::MultiplayerShopGUIUtil::CagePrice(cage->Id)};
        if (held->first >= held->second) return std::string("the rubies held pay for the first cage");
        Platform::GameObject* button = Child(cage->GetGameObject(), "DefaultItemBuy");
        if (button == nullptr) return std::string("the first cage has no buy button");
        return Platform::UI::TouchDriver::Tap(button).Reached ? std::string() : std::string("the tap did not reach the first cage's buy button");
    };
    stage.Done = [&road, asked, held](std::string& waiting) {
        waiting = "the question, then its yes";
        if (auto* question = PopupShown<MultiplayerGenericConfirmationPopup>(); question != nullptr && question->TitleLabel.Get() != nullptr) {
            *asked = question->TitleLabel->Text();
        }
        if (asked->empty() || !PvpNoPopup()) return false;
        if (Corvane::Multiplayer::MultiplayerShopPanel::CurrentFilter != Corvane::Multiplayer::FilterType::HARD_CURRENCY) return false;
        const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        road.Log().Line("shop", "the first cage costs " + std::to_string(held->second) + " rubies, " + std::to_string(held->first) + " held: \"" + *asked +
                                    "\", and its yes shows the shop's ruby packs; rubies " + std::to_string(player != nullptr ? player->HardCurrency() : -1));
        return true;
    };
    road.Add(std::move(stage));
}

// The player's rubies spent elsewhere: the server's record of the player loses them.
void AddRubiesSpentElsewhere(Road& road) {
    ServerRecordEdit::Edit edit;
    edit.Name = "the rubies are spent elsewhere";
    edit.Stored = "0";
    edit.Why = "spending them elsewhere";
    edit.Quantity = "rubies";
    edit.Kind = "team";
    edit.Change = [](POCO::PlayerModel& record) { record.HardCurrency = 0; };
    edit.Shown = [] {
        const auto* handler = Corvane::Players::PlayerHandler::Instance();
        return std::to_string(handler != nullptr && handler->Player ? handler->Player->HardCurrency() : -1);
    };
    edit.Settled = [](Road& on) { return HomeShown(on, "the player loaded again"); };
    ServerRecordEdit::Add(road, std::move(edit));
}

// A merge whose missing soul stones cost more rubies than the player holds: a listed minion dragged
// onto the merge spot of a team minion of its archetype, the buy popup's yes (the autopilot's) leads
// to "NOT ENOUGH RUBIES", whose yes the road taps itself and which opens the mode's shop over the
// inventory; nothing is bought or merged, and the shop's back returns to the inventory.
void AddShortOfRubiesMerge(Road& road) {
    using Corvane::Multiplayer::GUI::Panels::MultiplayerGenericConfirmationPopup;
    using POCO::Multiplayer::ClassType;
    struct Pick {
        int Team = -1;
        int Food = -1;
        int Stones = 0;
        bool Tapped = false;
        std::string Title;
        std::string Text;
        std::size_t Seen = 0;
    };
    auto pick = std::make_shared<Pick>();
    // The first listed minion that shares its archetype with a team minion, and that team minion.
    const auto choose = [pick] {
        std::vector<Corvane::Multiplayer::ItemRenderer*> listed;
        std::vector<Corvane::Multiplayer::ItemRenderer*> team;
        for (auto* card : Platform::Object::FindObjectsOfType<Corvane::Multiplayer::ItemRenderer>()) {
            if (card->GetGameObject()->Name() == "The Clone" || !card->GetGameObject()->ActiveInHierarchy() || card->PointerType != ClassType::MINION) continue;
            (card->IsAtParty ? team : listed).push_back(card);
        }
        const auto byIndex = [](const auto* a, const auto* b) { return a->ListIndex < b->ListIndex; };
        std::sort(listed.begin(), listed.end(), byIndex);
        std::sort(team.begin(), team.end(), byIndex);
        for (const auto* food : listed) {
            const auto eaten = MinionById(food->PointerId);
            for (const auto* member : team) {
                const auto kept = MinionById(member->PointerId);
                if (eaten == nullptr || kept == nullptr || eaten->ArchetypeId != kept->ArchetypeId) continue;
                pick->Food = food->PointerId;
                pick->Team = member->PointerId;
                return true;
            }
        }
        return false;
    };
    road.Add(RoadScripts::TapFound("short of rubies: select a team minion", "the team minion's card",
                                   [pick, choose]() -> Platform::GameObject* {
                                       if (InventoryShown() == nullptr || !choose()) return nullptr;
                                       auto* card = CardOf(true, ClassType::MINION, pick->Team);
                                       return card != nullptr ? card->GetGameObject() : nullptr;
                                   },
                                   60,
                                   [pick] {
                                       auto* screen = InventoryShown();
                                       return screen != nullptr && screen->MarkerAt() != nullptr && screen->MarkerAt() == CardOf(true, ClassType::MINION, pick->Team);
                                   },
                                   "the team minion selected and marked"));
    RoadStage merge;
    merge.Name = "short of rubies: merge a spare minion";
    merge.FrameBudget = 300;
    // The buy popup's title is the popup's own art, and so is the warning's.
    merge.ExpectedPopups = {""};
    merge.Begin = [pick] {
        const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        pick->Stones = player != nullptr ? player->SoulStones() : -1;
        pick->Tapped = false;
        pick->Title.clear();
        pick->Text.clear();
        pick->Seen = Platform::LogSink::Entries().size();
        // The warning is the road's to answer: it reads it first.
        Autopilot::Holds = [](const std::string&) {
            const auto* popups = Corvane::UI::PopupHandler::Instance();
            const auto* warning = popups != nullptr ? dynamic_cast<const MultiplayerGenericConfirmationPopup*>(popups->CurrentPopup()) : nullptr;
            return warning != nullptr && dynamic_cast<const Corvane::Multiplayer::GUI::Panels::BuyRemainingCurrencyPopup*>(warning) == nullptr;
        };
        auto* food = CardOf(false, ClassType::MINION, pick->Food);
        Platform::GameObject* area = Platform::GameObject::Find("MultInvMerge");
        if (food == nullptr || area == nullptr) return std::string("the spare minion or the merge area is not on screen");
        return Platform::UI::TouchDriver::Drag(food->GetGameObject(), area).Reached ? std::string() : std::string("the drag did not reach the merge area");
    };
    merge.Done = [&road, pick](std::string& waiting) {
        if (!pick->Tapped) {
            waiting = "the buy popup's yes, then the rubies' warning";
            auto* warning = PopupShown<MultiplayerGenericConfirmationPopup>();
            if (warning == nullptr || dynamic_cast<Corvane::Multiplayer::GUI::Panels::BuyRemainingCurrencyPopup*>(warning) != nullptr) return false;
            const auto trimmed = [](const Platform::ObjectRef<Platform::UI::Label>& label) {
                std::string text = label.Get() != nullptr ? label->Text() : std::string();
                const auto first = text.find_first_not_of('\n');
                const auto last = text.find_last_not_of('\n');
                return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
            };
            pick->Title = trimmed(warning->TitleLabel);
            pick->Text = trimmed(warning->InformationLabel);
            auto* yes = warning->ConfirmButtonBehaviour.Get();
            if (yes == nullptr || !yes->GetGameObject()->ActiveInHierarchy()) return false;
            road.Log().Line("team", "merging minion " + std::to_string(pick->Food) + " into minion " + std::to_string(pick->Team) + " with " +
                                        std::to_string(pick->Stones) + " soul stones and no rubies: \"" + pick->Title + "\" / \"" + pick->Text + "\"");
            if (!Platform::UI::TouchDriver::Tap(yes->GetGameObject()).Reached) return false;
            pick->Tapped = true;
            Autopilot::Holds = nullptr;
            return false;
        }
        waiting = "the mode's shop over the inventory";
        auto* shop = ShopShown();
        if (shop == nullptr || shop->IsAnimating() || !PvpNoPopup()) return false;
        const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        std::size_t seen = pick->Seen;
        road.Log().Line("team", "its yes opens the mode's shop on section " + std::to_string(static_cast<int>(Corvane::Multiplayer::MultiplayerShopPanel::CurrentFilter)) +
                                    "; minion " + std::to_string(pick->Food) + (MinionById(pick->Food) != nullptr ? " kept" : " gone") + ", soul stones " +
                                    std::to_string(player != nullptr ? player->SoulStones() : -1) + ", rubies " +
                                    std::to_string(player != nullptr ? player->HardCurrency() : -1) + ", " + std::to_string(NewBatches(seen).size()) +
                                    " batches sent");
        return true;
    };
    road.Add(std::move(merge));
    road.Add(RoadScripts::TapFound("short of rubies: close the shop", "BackButton",
                                   []() -> Platform::GameObject* {
                                       auto* shop = ShopShown();
                                       return shop != nullptr && !shop->IsAnimating() ? Child(shop->GetGameObject(), "BackButton") : nullptr;
                                   },
                                   600,
                                   [&road, pick] {
                                       // The closing shop locks the interface's transitions until it has gone.
                                       if (Corvane::Multiplayer::MultiplayerShopGUIUtil::ShopPanelCached != nullptr || Corvane::UI::CVUIStateMachine::IsLocked() ||
                                           InventoryShown() == nullptr) {
                                           return false;
                                       }
                                       road.Log().Line("team", "the shop's back returns to the team inventory: cells " + PartyCells());
                                       return true;
                                   },
                                   "the team inventory after the shop"));
}

// The cards of the minions the chests brought wear their new-item badges in the team inventory, and
// leaving it clears them; while it is open, what the road does there in between.
void AddNewItemBadges(Road& road, const std::function<void(Road&)>& whileOpen) {
    const auto badgedCards = [] {
        int badged = 0;
        for (auto* card : Platform::Object::FindObjectsOfType<Corvane::Multiplayer::ItemRenderer>()) {
            Platform::GameObject* badge = card->Notification.Get();
            auto* sprite = badge != nullptr && card->GetGameObject()->ActiveInHierarchy() ? badge->GetComponent<Platform::UI::Sprite>() : nullptr;
            if (sprite != nullptr && sprite->Enabled()) ++badged;
        }
        return badged;
    };
    road.Add(RoadScripts::Tap("the new minions' badges: open the inventory", "HomeInventoryButton", 600, [&road, badgedCards] {
        if (InventoryShown() == nullptr) return false;
        road.Log().Line("team", "the team inventory opens with " + std::to_string(badgedCards()) + " badged cards, " +
                                    std::to_string(Corvane::Notifications::NotificationManager::Instance() != nullptr
                                                       ? Corvane::Notifications::NotificationManager::Instance()->GetItemAmountNotification()
                                                       : -1) +
                                    " new-item badges");
        return true;
    }, "the team inventory"));
    if (whileOpen) whileOpen(road);
    RoadStage leave;
    leave.Name = "the new minions' badges: back to the home";
    leave.FrameBudget = 600;
    leave.Begin = [] {
        Corvane::UI::CVUIBackButton::CallButtonClick();
        return std::string();
    };
    leave.Done = [&road](std::string& waiting) {
        waiting = "the home after the inventory";
        if (!HomeShown(road, "back from the team inventory")) return false;
        auto* badges = Corvane::Notifications::NotificationManager::Instance();
        road.Log().Line("team", "leaving the inventory cleared its badges: " + std::to_string(badges != nullptr ? badges->GetItemAmountNotification() : -1) +
                                    " new-item badges left");
        return true;
    };
    road.Add(std::move(leave));
}

// The mode's analytics events the chests and the shop sent, in order.
void AddAnalyticsLine(Road& road) {
    road.Add(PvpWatch("the mode's analytics", 1, [&road](std::string&) {
        std::string sent;
        for (const auto& event : Platform::AnalyticsService::EngineEvents()) {
            if (event.Name.rfind("Mult - Shop", 0) != 0 && event.Name.rfind("Mult - TimedChest", 0) != 0) continue;
            sent += (sent.empty() ? "" : "; ") + event.Name + " " + event.Parameters;
        }
        road.Log().Line("analytics", "the chests' and the shop's events sent: " + (sent.empty() ? std::string("none") : sent));
        return true;
    }));
}

// After the quick-play win: the chest it brought is unlocked from its slot on the home, the server's
// clock is moved past its end, and it is collected; then the shop's first cage is bought.
void AddChestCollection(Road& road, std::shared_ptr<WonChest> won) {
    road.Add(PvpWatch("collect the chest: the won match's chest on the home", 300, [&road, won](std::string& waiting) {
        waiting = "the server's chest in a slot of the home";
        const auto* data = ModeData();
        if (data == nullptr || !data->Chests || data->Chests->empty() || HomeStrip() == nullptr) return false;
        const auto& chest = data->Chests->back();
        if (!chest) return false;
        won->Slot = chest->SlotIndex;
        won->Rarity = static_cast<int>(chest->Rarity);
        const auto* rules = Corvane::Multiplayer::ChestGUIUtil::GetChestDataByRarity(chest->Rarity);
        won->Seconds = rules != nullptr ? rules->SecondsToOpen() : 0;
        if (SlotObject(*won) == nullptr) return false;
        road.Log().Line("chest", "the server added " + won->Name() + " (" + std::to_string(won->Seconds) + " seconds to open), shown locked: " +
                                     (HomeStrip()->Slots[static_cast<std::size_t>(won->Slot)]->LockedFlagHolder->ActiveSelf() ? "yes" : "no"));
        return true;
    }));
    const auto tapSlot = [won](const std::string& name) {
        return RoadScripts::TapFound(name, "the chest's slot", [won] { return SlotObject(*won); }, 600,
                                     [] { return PopupShown<Corvane::Multiplayer::GUI::Panels::TimedChestInfoPopup>() != nullptr; },
                                     "the chest's popup");
    };
    const auto popupButton = [](Platform::ObjectRef<Platform::GameObject> Corvane::Multiplayer::GUI::Panels::TimedChestPopupReferences::*button) {
        return [button]() -> Platform::GameObject* {
            auto* popup = PopupShown<Corvane::Multiplayer::GUI::Panels::TimedChestInfoPopup>();
            Platform::GameObject* found = popup != nullptr ? (popup->References.*button).Get() : nullptr;
            return found != nullptr && found->ActiveInHierarchy() ? found : nullptr;
        };
    };
    road.Add(tapSlot("collect the chest: tap its slot"));
    road.Add(RoadScripts::TapFound("collect the chest: unlock it", "UnlockButton", popupButton(&Corvane::Multiplayer::GUI::Panels::TimedChestPopupReferences::UnlockButton),
                                   600,
                                   [&road, won] {
                                       const auto* chest = Corvane::Multiplayer::ChestGUIUtil::GetTimeChestBySlotId(won->Slot);
                                       if (chest == nullptr || !chest->OpeningStarted) return false;
                                       road.Log().Line("chest", "unlocking " + won->Name() + " started on the server");
                                       return true;
                                   },
                                   "\"start_chest_opening\" to be answered"));
    road.Add(RoadScripts::TapFound("collect the chest: close its popup", "CloseButton",
                                   [] {
                                       auto* popup = PopupShown<Corvane::Multiplayer::GUI::Panels::TimedChestInfoPopup>();
                                       return popup != nullptr ? Child(popup->GetGameObject(), "CloseButton") : nullptr;
                                   },
                                   600, [] { return PvpNoPopup(); }, "the chest's popup to close"));
    // The development server's clock jumps past the chest's end; the client's follows the answer.
    RoadStage clock;
    clock.Name = "collect the chest: the server's clock passes its end";
    clock.FrameBudget = 600;
    auto answered = std::make_shared<bool>(false);
    clock.Begin = [won, answered] {
        *answered = false;
        using Corvane::Network::Service::ServiceCall;
        ServiceCall::Send("api/dev", "advance_clock", ServiceCall::Text(std::to_string(won->Seconds + 1)), false,
                          Corvane::Network::Service::RequestCallback<>([answered] { *answered = true; }));
        return std::string();
    };
    clock.Done = [&road, won, answered](std::string& waiting) {
        waiting = "\"advance_clock\" to be answered";
        if (!*answered) return false;
        road.Log().Line("chest", "the server's clock moved " + std::to_string(won->Seconds + 1) + " seconds on");
        return true;
    };
    road.Add(std::move(clock));
    // The slot shows the chest open once the client's clock has followed the server's past its end:
    // a finger tries it again every quarter second until its popup opens.
    auto frames = std::make_shared<int>(0);
    road.Add(PvpWatch("collect the chest: tap its slot again", 600, [frames, won](std::string& waiting) {
        waiting = "the chest's popup, open, from its slot";
        if (PopupShown<Corvane::Multiplayer::GUI::Panels::TimedChestInfoPopup>() != nullptr) return true;
        Platform::GameObject* slot = PvpNoPopup() ? SlotObject(*won) : nullptr;
        if (slot != nullptr && (*frames)++ % 15 == 0) Platform::UI::TouchDriver::Tap(slot);
        return false;
    }));
    auto minionsBefore = std::make_shared<std::size_t>(0);
    RoadStage collect = RoadScripts::TapFound("collect the chest: collect it", "CollectButton",
                                              popupButton(&Corvane::Multiplayer::GUI::Panels::TimedChestPopupReferences::CollectButton), 600,
                                              [] { return PopupShown<Corvane::GUI::Panels::OpenChestPopup>() != nullptr; },
                                              "\"collect_chest\" to be answered and the chest opening to show");
    const auto tapCollect = collect.Begin;
    collect.Begin = [tapCollect, minionsBefore] {
        *minionsBefore = InventoryMinions();
        return tapCollect ? tapCollect() : std::string();
    };
    road.Add(std::move(collect));
    AddOpeningAndRewards(road, "the won chest");
    road.Add(PvpWatch("collect the chest: its minions in the inventory", 60, [&road, won, minionsBefore](std::string& waiting) {
        waiting = "the chest to leave its slot";
        if (Corvane::Multiplayer::ChestGUIUtil::GetTimeChestBySlotId(won->Slot) != nullptr) return false;
        road.Log().Line("chest", "collected " + won->Name() + ": the mode's inventory holds " + std::to_string(InventoryMinions()) + " minions (" +
                                     std::to_string(*minionsBefore) + " before)");
        return true;
    }));
    // Then the mode's shop from the lair's shop button, and a cage from it.
    road.Add(RoadScripts::Tap("open the mode's shop", "ModeShopButton", 600,
                              [&road] {
                                  auto* shop = ShopShown();
                                  if (shop == nullptr || shop->IsAnimating() || shop->DefaultItems().empty()) return false;
                                  road.Log().Line("shop", "the mode's shop opens on section " +
                                                              std::to_string(static_cast<int>(Corvane::Multiplayer::MultiplayerShopPanel::CurrentFilter)) + " with " +
                                                              std::to_string(shop->DefaultItems().size()) + " cages");
                                  return true;
                              },
                              "the mode's shop to open"));
    auto rubiesBefore = std::make_shared<int>(0);
    // The seeded player's rubies fall short of the first cage's price: the cage the road takes is the
    // day's free one, which the shop centres on while it waits.
    RoadStage buy = RoadScripts::TapFound("collect the day's free cage", "DefaultItemBuy",
                                          [] {
                                              auto* shop = ShopShown();
                                              Platform::GameObject* cage = shop != nullptr ? shop->FreeChestCachedTransform.Get() : nullptr;
                                              Platform::GameObject* button = Child(cage, "DefaultItemBuy");
                                              return button != nullptr && button->ActiveInHierarchy() ? button : nullptr;
                                          },
                                          600, [] { return PopupShown<Corvane::GUI::Panels::OpenChestPopup>() != nullptr; },
                                          "the cage's purchase to be answered and its opening to show");
    const auto tapBuy = buy.Begin;
    buy.Begin = [tapBuy, rubiesBefore] {
        const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        *rubiesBefore = player != nullptr ? player->HardCurrency() : 0;
        return tapBuy ? tapBuy() : std::string();
    };
    road.Add(std::move(buy));
    AddOpeningAndRewards(road, "the free cage");
    road.Add(PvpWatch("the cage's rubies", 60, [&road, rubiesBefore](std::string&) {
        const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        road.Log().Line("shop", "the free cage was collected: rubies " + std::to_string(*rubiesBefore) + " -> " +
                                    std::to_string(player != nullptr ? player->HardCurrency() : -1));
        return true;
    }));
    AddRubiesShortfall(road);
    AddSoulStonePacks(road);
    road.Add(RoadScripts::TapFound("close the mode's shop", "BackButton",
                                   []() -> Platform::GameObject* {
                                       auto* shop = ShopShown();
                                       return shop != nullptr && !shop->IsAnimating() ? Child(shop->GetGameObject(), "BackButton") : nullptr;
                                   },
                                   600,
                                   [&road] {
                                       if (Corvane::Multiplayer::MultiplayerShopGUIUtil::ShopPanelCached != nullptr) return false;
                                       return HomeShown(road, "back from the mode's shop");
                                   },
                                   "the mode's home after the shop"));
    AddRubiesSpentElsewhere(road);
    AddNewItemBadges(road, AddShortOfRubiesMerge);
    AddAnalyticsLine(road);
}
}  // namespace

void PvpRoad::AddChestOpeningAndRewards(Road& road, const std::string& what) { AddOpeningAndRewards(road, what); }

void PvpRoad::Build(Road& road) {
    RoadScripts::AddLairArrival(road);
    // The mode as a player meets it: the lair's mode button, its home, quick play with one skip, the
    // championship, and the way back to the lair, which drops the mode's pool.
    road.Add(RoadScripts::Tap("open the mode's lair", "MultiplayerButton", 900, [&road] { return HomeShown(road, "the mode's home opens"); },
                              "the mode's home"));
    AddTeamPicking(road);
    AddHomeMatch(road, Corvane::Multiplayer::GameType::QUICK_PLAY);
    AddHomeMatch(road, Corvane::Multiplayer::GameType::TOURNAMENT);
    // Then "collect the chest" on the home, the mode's last stage: the chest the quick-play win brought
    // is unlocked, waited out on the server's clock and collected, then the shop's free cage taken.
    AddChestCollection(road, std::make_shared<WonChest>());
    road.Add(RoadScripts::Tap("back to the lair", "ModeBackButton", 900, [&road] {
        if (!RoadScripts::LairStateSettled(CVUIPanelType::LairHub) && !RoadScripts::LairStateSettled(CVUIPanelType::Lair)) return false;
        road.Log().Line("home", std::string("back in the lair: the mode's pool ") +
                                    (Corvane::Multiplayer::MultiplayerPool::IsInitialized() ? "stays" : "was released as the lair opened"));
        return true;
    }, "the lair"));
    // Then the arena loaded straight, as a developer opens it: the archetype collection's test match.
    RoadStage enter;
    enter.Name = "enter the arena";
    enter.FrameBudget = 600;
    enter.Begin = [] {
        BattleOutcome::Reset();
        ArenaScene::Match.reset();
        return Platform::SceneManager::LoadScene(ArenaScene::SceneName) ? std::string() : std::string("the arena scene is not registered");
    };
    enter.Done = [&road](std::string& waiting) {
        waiting = "both teams on their cells and the battle started";
        const auto* conditions = Corvane::Multiplayer::MultiplayerConditionManager::Instance();
        const bool ready = !MultiplayerGameplayManager::BossParty().empty() && !MultiplayerGameplayManager::RivalParty().empty() &&
                           conditions != nullptr && conditions->IsWatching();
        if (ready) {
            road.Log().Line("arena", std::to_string(MultiplayerGameplayManager::BossParty().size()) + " minions against " +
                            std::to_string(MultiplayerGameplayManager::RivalParty().size()));
            // The passives' visuals the battle read, by skill.
            std::string visuals;
            if (const auto* config = Corvane::Gameplay::Unit::Passives::PassiveSkillUtil::GfxConfig()) {
                for (const auto& info : config->GfxInfo) {
                    for (const auto& item : info.GfxList) {
                        if (!item.Gfx.HasTemplate()) continue;
                        visuals += (visuals.empty() ? "" : ", ") + std::to_string(info.PassiveSkillId) + " " + item.Gfx.Gfx.Get()->Name();
                    }
                }
            }
            road.Log().Line("arena", "passive visuals: " + (visuals.empty() ? std::string("none") : visuals));
            const auto& first = MultiplayerGameplayManager::BossParty().front();
            if (first.Get() != nullptr && first->GetMinion() != nullptr) {
                if (const std::string tooltip = SkillTooltip(*first->GetMinion()); !tooltip.empty()) road.Log().Line("arena", tooltip);
            }
        }
        return ready;
    };
    road.Add(std::move(enter));
    RoadStage fight;
    fight.Name = "fight to the end";
    fight.FrameBudget = FightBudget;
    fight.Begin = [] { return std::string(); };
    fight.Done = [&road](std::string& waiting) {
        waiting = "the end of the battle";
        if (BattleOutcome::Ended() == 0) return false;
        road.Log().Line("arena", std::string("the battle ended, ") + (BattleOutcome::LastResult().value_or(false) ? "won" : "lost"));
        // The minions' casts by skill, as the battle counted them, then each side's.
        const auto castsText = [](const std::map<std::string, int>& counts) {
            std::string casts;
            for (const auto& [skill, count] : counts) casts += (casts.empty() ? "" : ", ") + skill + " " + std::to_string(count);
            return casts.empty() ? std::string("none") : casts;
        };
        using Corvane::Multiplayer::MultiplayerSkillComponent;
        using Corvane::Gameplay::Unit::Teams;
        road.Log().Line("arena", "casts: " + castsText(MultiplayerSkillComponent::CastCounts()));
        road.Log().Line("arena", "casts of the player's side: " + castsText(MultiplayerSkillComponent::CastCountsOf(Teams::PlayerTeam)));
        road.Log().Line("arena", "casts of the opponent's side: " + castsText(MultiplayerSkillComponent::CastCountsOf(Teams::HeroesTeam)));
        return true;
    };
    road.Add(std::move(fight));
    // Out of the arena as its end-of-match screen's way out would lead: the next scene releases the
    // battle, its context and its units.
    RoadStage leave;
    leave.Name = "leave the arena";
    leave.FrameBudget = 600;
    leave.Begin = [] {
        return Platform::SceneManager::LoadScene(Corvane::Game::GameScenes::LairScene) ? std::string() : std::string("the lair scene is not registered");
    };
    leave.Done = [&road](std::string& waiting) {
        waiting = "the battle to be released";
        if (Corvane::Multiplayer::BattleContext::Current() != nullptr) return false;
        // The lair runs a unit world of its own (its starter's small level): the arena's is gone when
        // that one stands with none of the battle's units in it.
        namespace Unit = Corvane::Gameplay::Unit;
        const bool lairsWorld = Platform::Object::FindObjectOfType<Corvane::App::MenuAISceneStarter>() != nullptr &&
                                Unit::UnitRegister::IsSetup() && Unit::UnitRegister::Entities().Count() == 0;
        if (Unit::UnitWorld::Current() != nullptr && !lairsWorld) return false;
        road.Log().Line("arena", std::string("released: no battle, no unit of it left") + (lairsWorld ? " (the lair's own unit world stands)" : "") +
                                     "; the mode's pool " + (Corvane::Multiplayer::MultiplayerPool::IsInitialized() ? "stays" : "was dropped"));
        return true;
    };
    road.Add(std::move(leave));
    road.EndsWith("the chest was collected and the free cage taken: from the lair's mode button the mode's home, the team picked in "
                  "its inventory (a card dragged onto its cell, a minion merged with a rubies purchase, a box sold, the edits batched to the server), quick play "
                  "on the server's opponents with that team (both teams on the choice screen, one skip, the fight, its result reported once "
                  "and the streak mirrored, back on the home), then a championship match the same way, its league's experience moved before "
                  "its result went; then the common chest the quick-play win brought unlocked from its slot on the home, collected past its "
                  "end on the server's clock (its opening, its cards, its minions in the inventory), and the mode's shop opened on its cages, "
                  "whose day's free cage was taken and whose first cage, dearer than the rubies held, led its question's yes to the ruby packs; "
                  "then, the rubies spent elsewhere on the server and the player loaded again, a merge in the team inventory short of rubies for "
                  "its soul stones, whose \"NOT ENOUGH RUBIES\" yes opened the mode's shop with nothing bought or merged; back to the lair, which released the mode's pool; and both teams of the archetype "
                  "collection's test match set up, the dome closed in, the end-of-battle event fired once and the lair scene released the "
                  "battle");
}
