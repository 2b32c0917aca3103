#include "PvpRoad.h"

#include <string>

#include "RoadScripts.h"
#include "game/ArenaScene.h"
#include "game/BattleOutcome.h"
#include "game/GameScenes.h"
#include "pvp/match/BattleContext.h"
#include "units/core/world/UnitWorld.h"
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
        waiting = "the battle and the mode's pool to be released";
        if (Corvane::Multiplayer::BattleContext::Current() != nullptr || Corvane::Gameplay::Unit::UnitWorld::Current() != nullptr) return false;
        if (Corvane::Multiplayer::MultiplayerPool::IsInitialized()) return false;
        road.Log().Line("arena", "released: no battle, no unit world left; the lair dropped the mode's pool");
        return true;
    };
    road.Add(std::move(leave));
    road.EndsWith("the battle was fought to its end: both teams of the archetype collection's test match set up, the dome "
                  "closed in, the end-of-battle event fired once and the lair released the battle and the mode's pool; the mode's home screen, match road "
                  "and end-of-match screen are not built yet");
}
