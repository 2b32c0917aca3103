/*
 * Connects the ball's calls to the state that SoccerReferences holds for the running level.
 * Nothing about a match is kept here: the score and cooldown handle live in the references'
 * SoccerGame, so each call looks them up anew and copes with none. Traffic the other way starts at
 * the trigger controller's area event, which OnAreaEnter turns into a goal kind for the ball
 * controller.
 */
#include "level/flow/scene/SoccerBallServices.h"

#include "core/collections/Action.h"
#include "core/loop/JobManager.h"
#include "level/flow/SpawnPoint.h"
#include "level/flow/scene/ISoccerScorePanel.h"
#include "level/flow/scene/SoccerReferences.h"
#include "level/flow/spawn/SpawnPointTrigger.h"
#include "level/flow/spawn/SpawnPointTriggerController.h"
#include "platform/engine/GameObject.h"
#include "units/npc/encounters/soccer/BallController.h"
#include "units/npc/encounters/soccer/BallUnit.h"

namespace Corvane::Level {

namespace {

SoccerBallServices& SoccerServices() {
    static SoccerBallServices services;
    return services;
}

// Points into the optional held by the references, so the pointer must not be kept across calls.
// It is null until their Start has made the game.
SoccerGame* Game() {
    SoccerReferences* references = SoccerReferences::Instance();
    return references != nullptr && references->SoccerGame ? &*references->SoccerGame : nullptr;
}

// Registering and unregistering both use this one action, so the event is asked to remove the same
// callback it was given.
const Gameplay::Callbacks::Action<Gameplay::Level::SpawnPointTrigger*, Gameplay::Unit::IEntity*>& AreaEnter() {
    static const Gameplay::Callbacks::Action<Gameplay::Level::SpawnPointTrigger*, Gameplay::Unit::IEntity*> action(&SoccerBallServices::OnAreaEnter);
    return action;
}

}  // namespace

void SoccerBallServices::Install() { Current = &SoccerServices(); }

void SoccerBallServices::Uninstall() {
    if (Current != &SoccerServices()) return;
    // Listening ends first, since an area event arriving later would still call the static
    // OnAreaEnter.
    SoccerServices().ListenToGoals(false);
    Current = nullptr;
}

void SoccerBallServices::ListenToGoals(bool listen) {
    auto& event = Gameplay::Level::SpawnPointTriggerController::OnAreaEnter();
    // Once: a second set-up must not hand each goal over twice.
    event.Unregister(AreaEnter());
    if (listen) event.Register(AreaEnter());
}

namespace {
// The score panel the soccer references placed, when it is there and shows scores.
ISoccerScorePanel* ScorePanel() {
    SoccerReferences* references = SoccerReferences::Instance();
    return references != nullptr ? references->SoccerPanel.Get() : nullptr;
}
}  // namespace

int SoccerBallServices::IncreaseBossScore() {
    SoccerGame* game = Game();
    if (game == nullptr) return 0;
    // The score counts with or without a panel: the first goal takes it from 0 to 1 and returns 1.
    const int goals = ++game->BossScore;
    if (ISoccerScorePanel* panel = ScorePanel()) {
        panel->UpdateBossGoals(goals);
        panel->PopBossGoals();
    }
    return goals;
}

int SoccerBallServices::IncreaseHeroesScore() {
    SoccerGame* game = Game();
    if (game == nullptr) return 0;
    const int goals = ++game->HeroesScore;
    if (ISoccerScorePanel* panel = ScorePanel()) {
        panel->UpdateHeroesGoals(goals);
        panel->PopHeroesGoals();
    }
    return goals;
}

void SoccerBallServices::StartGoalCooldown(std::function<void()> onComplete) {
    SoccerGame* game = Game();
    if (game == nullptr) {
        // Without a game the callback still runs, through a zero wait on the job manager, so a
        // caller waiting for the end is not left hanging.
        Jobs::JobManager::WaitForAndCallback(Platform::WaitForSeconds{0.0f}, std::move(onComplete));
        return;
    }
    // One cooldown at a time: a new one replaces the running one, whose end never comes.
    SoccerReferences::Instance()->StopGoalCooldown();
    game->GoalCooldownTask = Jobs::JobManager::WaitForAndCallback(Platform::WaitForSeconds{game->GoalCooldownInSeconds}, std::move(onComplete));
}

std::optional<Platform::Vector3> SoccerBallServices::BallSpawnPosition() {
    SoccerReferences* references = SoccerReferences::Instance();
    Gameplay::Level::SpawnPoint* point = references != nullptr ? references->BallSpawnPoint.Get() : nullptr;
    if (point == nullptr) return std::nullopt;
    return point->GetTransform()->Position();
}

void SoccerBallServices::OnAreaEnter(Gameplay::Level::SpawnPointTrigger* trigger, Gameplay::Unit::IEntity* entity) {
    using Gameplay::Unit::Encounters::BallController;
    using Gameplay::Unit::Encounters::SoccerGoal;
    SoccerReferences* references = SoccerReferences::Instance();
    if (references == nullptr || trigger == nullptr || entity == nullptr || BallController::Instance() == nullptr) return;
    // Entering any other trigger area is handed on too, as Other. The trigger is not null at this
    // point, so an empty goal reference cannot match it.
    SoccerGoal goal = SoccerGoal::Other;
    if (trigger == references->HeroesOwnGoal.Get()) {
        goal = SoccerGoal::HeroesOwnGoal;
    } else if (trigger == references->BossOwnGoal.Get()) {
        goal = SoccerGoal::BossOwnGoal;
    }
    BallController::Instance()->CollisionGoal(goal, *entity);
}

}  // namespace Corvane::Level
