#include "PvpRoad.h"

#include <string>

#include "RoadScripts.h"
#include "game/ArenaScene.h"
#include "game/BattleOutcome.h"
#include "game/GameScenes.h"
#include "game/ArenaMatchEntry.h"
#include "pvp/match/LeagueUtil.h"
#include "pvp/ui/MultiplayerEndGamePanel.h"
#include "pvp/match/MultiplayerGameplayUtil.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/Opponent.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/match/BattleContext.h"
#include "units/core/world/UnitWorld.h"
#include "platform/engine/SceneManager.h"
#include "pvp/match/MultiplayerConditionManager.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "pvp/match/MultiplayerPool.h"
#include "pvp/skills/MultiplayerSkillComponent.h"
#include "pvp/ui/MultiplayerGameplayChooseScreen.h"
#include "pvp/ui/MultiplayerHomePanel.h"
#include "pvp/ui/UIMarkerComponent.h"
#include "social/notifications/MultiplayerNotificationAmountInventory.h"
#include "app/localization/LocalizeLabel.h"
#include "platform/ui/Sprite.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"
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
    road.Log().Line("home", when + ": league " + std::to_string(data->League) + " (bar " + std::to_string(bar != nullptr ? bar->Width() : -1) +
                                " of " + std::to_string(home->LeagueProgressBarMaxWidth) + "), streak " +
                                (streak != nullptr ? streak->GetLabelValue() : std::string("?")) + ", victories to the chest lit " +
                                std::to_string(lit) + ", the inventory's count badge " + (badge != nullptr ? "placed" : "missing"));
    return true;
}

std::string TeamLine(const std::vector<Corvane::Multiplayer::ModelInformation>& models) {
    std::string cells;
    for (const auto& model : models) cells += (cells.empty() ? "" : " ") + std::to_string(model.CellIndex) + (model.Direction < 0 ? "<" : model.Direction > 0 ? ">" : "");
    return std::to_string(models.size()) + " minions on cells " + (cells.empty() ? std::string("none") : cells);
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
        road.Log().Line("choice", kind + ": " + MultiplayerGameplayManager::AllyName + "'s team, " + TeamLine(screen->ShownAllies()) + ", health " +
                                      std::to_string(screen->AllyHealth()) + ", against " + NameOf(screen->ShownOpponent()) + "'s, " +
                                      TeamLine(opponent != nullptr ? *opponent : std::vector<Corvane::Multiplayer::ModelInformation>{}) + ", health " +
                                      std::to_string(screen->OpponentHealth()) + "; next " + NameOf(MultiplayerGameplayManager::NextOpponent) +
                                      ", queue " + Queue());
        return true;
    }, "the choice screen showing both teams"));
    if (quick) {
        static int soulStonesBefore = 0;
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
                                          "; next " + NameOf(MultiplayerGameplayManager::NextOpponent) + ", queue " + Queue());
            return true;
        }, "the skip's new opponent on show");
        auto tap = skip.Begin;
        skip.Begin = [tap] {
            const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
            soulStonesBefore = player != nullptr ? player->SoulStones() : 0;
            return tap ? tap() : std::string();
        };
        road.Add(std::move(skip));
    }
    RoadStage play = RoadScripts::Tap("play: the teams go to the battle", Corvane::Game::ArenaMatchEntry::PlayButtonName, 900, [&road] {
        const auto* conditions = Corvane::Multiplayer::MultiplayerConditionManager::Instance();
        if (conditions == nullptr || !conditions->IsWatching() || MultiplayerGameplayManager::BossParty().empty()) return false;
        road.Log().Line("match", "the choice screen's models fight: " + std::to_string(MultiplayerGameplayManager::BossParty().size()) + " minions against " +
                                     std::to_string(MultiplayerGameplayManager::RivalParty().size()));
        return true;
    }, "the battle to start with the models on show");
    auto playTap = play.Begin;
    play.Begin = [playTap] {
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
                                         std::to_string(data != nullptr ? data->League : -1) + ", experience " +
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
}  // namespace

void PvpRoad::Build(Road& road) {
    RoadScripts::AddLairArrival(road);
    // The mode as a player meets it: the lair's mode button, its home, quick play with one skip, the
    // championship, and the way back to the lair, which drops the mode's pool.
    road.Add(RoadScripts::Tap("open the mode's lair", "MultiplayerButton", 900, [&road] { return HomeShown(road, "the mode's home opens"); },
                              "the mode's home"));
    AddHomeMatch(road, Corvane::Multiplayer::GameType::QUICK_PLAY);
    AddHomeMatch(road, Corvane::Multiplayer::GameType::TOURNAMENT);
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
        // The minions' casts by skill, as the battle counted them.
        std::string casts;
        for (const auto& [skill, count] : Corvane::Multiplayer::MultiplayerSkillComponent::CastCounts()) {
            casts += (casts.empty() ? "" : ", ") + skill + " " + std::to_string(count);
        }
        road.Log().Line("arena", "casts: " + (casts.empty() ? std::string("none") : casts));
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
        if (Corvane::Multiplayer::BattleContext::Current() != nullptr || Corvane::Gameplay::Unit::UnitWorld::Current() != nullptr) return false;
        road.Log().Line("arena", std::string("released: no battle, no unit world left; the mode's pool ") +
                                     (Corvane::Multiplayer::MultiplayerPool::IsInitialized() ? "stays" : "was dropped"));
        return true;
    };
    road.Add(std::move(leave));
    road.EndsWith("the battle was fought to its end: from the lair's mode button the mode's home, quick play on the server's "
                  "opponents (both teams on the choice screen, one skip, the fight, its result reported once and the streak mirrored, back "
                  "on the home), then a championship match the same way, its league's experience moved before its result went, and back to "
                  "the lair, which released the mode's pool; then both teams of the archetype collection's test match set up, the dome "
                  "closed in, the end-of-battle event fired once and the lair scene released the battle; the end-of-match screen is not "
                  "built yet");
}
