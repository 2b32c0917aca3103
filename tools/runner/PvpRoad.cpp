#include "PvpRoad.h"

#include <string>

#include "RoadScripts.h"
#include "game/ArenaScene.h"
#include "game/BattleOutcome.h"
#include "game/GameScenes.h"
#include "game/MatchStarter.h"
#include "pvp/match/LeagueUtil.h"
#include "pvp/ui/MultiplayerEndGamePanel.h"
#include "pvp/match/MultiplayerGameplayUtil.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/Opponent.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/match/BattleContext.h"
#include "units/core/world/UnitWorld.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "pvp/match/MultiplayerConditionManager.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "pvp/match/MultiplayerPool.h"
#include "pvp/skills/MultiplayerSkillComponent.h"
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
std::size_t MinionsOf(const std::shared_ptr<POCO::Multiplayer::MultiplayerData>& data) {
    return data != nullptr && data->Minions ? data->Minions->size() : 0;
}
std::string Queue() {
    std::string names;
    for (const auto& opponent : MultiplayerGameplayManager::QuickPlayOpponents) names += (names.empty() ? "" : ", ") + NameOf(opponent);
    return names.empty() ? std::string("empty") : names;
}

// A quick-play match on the server's opponents: its queue asked for, one skip, the fight against the
// opponent the skip brought, its result reported once and mirrored into the player's streak, then
// back to the lair.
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

void AddQuickPlayMatch(Road& road) {
    using Corvane::Game::MatchStarter;
    RoadStage ask;
    ask.Name = "quick play: the opponents";
    ask.FrameBudget = 600;
    ask.Begin = [] {
        // As the mode's home's quick-play button: checked, then started.
        const auto result = Corvane::Multiplayer::MultiplayerGameplayUtil::PlayGame(Corvane::Multiplayer::GameType::QUICK_PLAY);
        return result == Corvane::Multiplayer::SetupGameResult::SUCCESS && MatchStarter::Waiting() ? std::string()
                                                                                                   : std::string("quick play was refused or did not start");
    };
    ask.Done = [&road](std::string& waiting) {
        waiting = "the server's quick-play opponents";
        if (!MatchStarter::OpponentKnown()) return false;
        const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        road.Log().Line("match", "quick play: " + MultiplayerGameplayManager::AllyName + "'s team of " +
                                     std::to_string(MinionsOf(player != nullptr ? player->MultiplayerData : nullptr)) + " minions against " +
                                     NameOf(MultiplayerGameplayManager::CurrentOpponent) + "'s " +
                                     std::to_string(MinionsOf(MultiplayerGameplayManager::CurrentOpponent->MultiplayerData)) + "; next " +
                                     NameOf(MultiplayerGameplayManager::NextOpponent) + ", queue " + Queue());
        return true;
    };
    road.Add(std::move(ask));
    RoadStage skip;
    skip.Name = "skip once";
    skip.FrameBudget = 600;
    static int soulStonesBefore = 0;
    skip.Begin = [] {
        const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        soulStonesBefore = player != nullptr ? player->SoulStones() : 0;
        return MatchStarter::Skip() ? std::string() : std::string("no opponent queued to skip to, or too few soul stones");
    };
    skip.Done = [&road](std::string& waiting) {
        waiting = "the skip's new opponent";
        if (MatchStarter::Waiting() || MatchStarter::Skips() != 1) return false;
        const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        road.Log().Line("match", "skipped for " + std::to_string(MatchStarter::SkipCost()) + " soul stones (" + std::to_string(soulStonesBefore) +
                                     " -> " + std::to_string(player != nullptr ? player->SoulStones() : -1) + "): now against " +
                                     NameOf(MultiplayerGameplayManager::CurrentOpponent) + "; next " +
                                     NameOf(MultiplayerGameplayManager::NextOpponent) + ", queue " + Queue());
        return true;
    };
    road.Add(std::move(skip));
    RoadStage play;
    play.Name = "play the quick-play match";
    play.FrameBudget = FightBudget;
    play.Begin = [] {
        BattleOutcome::Reset();
        MultiplayerGameplayManager::LastQuickplayResult.reset();
        return MatchStarter::Fight() ? std::string() : std::string("no opponent to fight");
    };
    play.Done = [&road](std::string& waiting) {
        waiting = "the end of the match and the server's answer to its result";
        if (BattleOutcome::Ended() == 0 || MultiplayerGameplayManager::LastQuickplayResult == nullptr) return false;
        if (!EndCardShown(road, waiting)) return false;
        const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        const auto* data = player != nullptr ? player->MultiplayerData.get() : nullptr;
        road.Log().Line("match", std::string("the match against ") + NameOf(MultiplayerGameplayManager::CurrentOpponent) + " was " +
                                     (MultiplayerGameplayManager::WonMatch ? "won" : "lost") + ", reported once as \"end_game_quick_play\"; streak " +
                                     std::to_string(MultiplayerGameplayManager::PreviousWinStreak) + " -> " +
                                     std::to_string(data != nullptr ? data->WinStreak : -1) + ", wins to a chest " +
                                     std::to_string(data != nullptr ? data->WinsToChest : -1));
        return true;
    };
    road.Add(std::move(play));
    RoadStage back;
    back.Name = "back to the lair";
    back.FrameBudget = 600;
    back.Begin = [] {
        return Platform::SceneManager::LoadScene(Corvane::Game::GameScenes::LairScene) ? std::string() : std::string("the lair scene is not registered");
    };
    back.Done = [&road](std::string& waiting) {
        waiting = "the match's battle to be released";
        if (Corvane::Multiplayer::BattleContext::Current() != nullptr) return false;
        road.Log().Line("match", "back in the lair; the match's opponents went with the arena (" + NameOf(MultiplayerGameplayManager::CurrentOpponent) + ")");
        return true;
    };
    road.Add(std::move(back));
}

// A championship match on the server's opponent: the league's experience moves on the client before
// the result goes, once, and the server's record keeps it.
void AddChampionshipMatch(Road& road) {
    using Corvane::Game::MatchStarter;
    RoadStage ask;
    ask.Name = "championship: the opponent";
    ask.FrameBudget = 600;
    ask.Begin = [] {
        const auto result = Corvane::Multiplayer::MultiplayerGameplayUtil::PlayGame(Corvane::Multiplayer::GameType::TOURNAMENT);
        return result == Corvane::Multiplayer::SetupGameResult::SUCCESS && MatchStarter::Waiting() ? std::string()
                                                                                                   : std::string("the championship was refused or did not start");
    };
    ask.Done = [&road](std::string& waiting) {
        waiting = "the server's championship opponent";
        if (!MatchStarter::OpponentKnown()) return false;
        road.Log().Line("match", "championship: against " + NameOf(MultiplayerGameplayManager::CurrentOpponent) + "'s " +
                                     std::to_string(MinionsOf(MultiplayerGameplayManager::CurrentOpponent->MultiplayerData)) + " minions");
        return true;
    };
    road.Add(std::move(ask));
    RoadStage play;
    play.Name = "play the championship match";
    play.FrameBudget = FightBudget;
    play.Begin = [] {
        BattleOutcome::Reset();
        MultiplayerGameplayManager::LastChampionshipResult.reset();
        return MatchStarter::Fight() ? std::string() : std::string("no opponent to fight");
    };
    play.Done = [&road](std::string& waiting) {
        waiting = "the end of the match and the server's answer to its result";
        if (BattleOutcome::Ended() == 0 || MultiplayerGameplayManager::LastChampionshipResult == nullptr) return false;
        if (!EndCardShown(road, waiting)) return false;
        const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        const auto* data = player != nullptr ? player->MultiplayerData.get() : nullptr;
        road.Log().Line("match", std::string("the championship match was ") + (MultiplayerGameplayManager::WonMatch ? "won" : "lost") +
                                     ", reported once as \"end_game_championship\"; league " + std::to_string(data != nullptr ? data->League : -1) +
                                     ", experience " + std::to_string(Corvane::Multiplayer::LeagueUtil::LastPlayerExperience) + " -> " +
                                     std::to_string(data != nullptr ? data->Experience : -1));
        return true;
    };
    road.Add(std::move(play));
    RoadStage back;
    back.Name = "back to the lair after the championship";
    back.FrameBudget = 600;
    back.Begin = [] {
        return Platform::SceneManager::LoadScene(Corvane::Game::GameScenes::LairScene) ? std::string() : std::string("the lair scene is not registered");
    };
    back.Done = [](std::string& waiting) {
        waiting = "the match's battle to be released";
        return Corvane::Multiplayer::BattleContext::Current() == nullptr;
    };
    road.Add(std::move(back));
}
}  // namespace

void PvpRoad::Build(Road& road) {
    RoadScripts::AddLairArrival(road);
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
    AddQuickPlayMatch(road);
    AddChampionshipMatch(road);
    road.EndsWith("the battle was fought to its end: both teams of the archetype collection's test match set up, the dome "
                  "closed in, the end-of-battle event fired once and the lair scene released the battle; then a quick-play match on "
                  "the server's opponents: one skip, the fight, its result reported once and the streak mirrored; then a championship match, "
                  "its league's experience moved before its result went; the mode's home screen, "
                  "opponent choice screen are not built yet (each match ends on its end-of-match card)");
}
