/*
 * Adds up points for the deaths of watched units until the player's boss dies, which ends the
 * condition with success. Register collects the level's spawn points and watches units already
 * present or as they spawn; each death adds to the score kept by LevelManager and reports the new
 * total through UpdateScore.
 */
#include "level/flow/conditions/HighScoreCondition.h"

#include "level/flow/SpawnPoint.h"
#include "level/flow/conditions/ConditionScene.h"
#include "level/flow/scene/LevelManager.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/core/entities/IUnitComponent.h"

namespace Corvane::Gameplay::Level {

namespace {
using SpawnAction = Callbacks::Action<SpawnPoint*, Unit::IEntity*>;
using Unit::Controllers::BossController;
}

HighScoreCondition::HighScoreCondition() { _units.Bind(WatchedUnitHandlers::DeathHandler(this, &HighScoreCondition::OnUnitDeath)); }

HighScoreCondition::HighScoreCondition(const HighScoreCondition& other) : LevelCondition(other) {
    // The watcher is left out of the copy, so deaths must be bound to this object anew.
    _units.Bind(WatchedUnitHandlers::DeathHandler(this, &HighScoreCondition::OnUnitDeath));
}

void HighScoreCondition::Register() {
    _spawnPoints = ConditionScene::LevelSpawnPoints();
    _listening = true;
    for (const auto& ref : _spawnPoints) {
        SpawnPoint* point = ref.Get();
        // Points that spawn allies are skipped, so their units earn nothing.
        if (point == nullptr || point->BaseConfig.SpawnPlayerAlly) continue;
        if (point->SpawnedEntities.empty()) {
            // The handler stays on until Unregister, so later units of this point are watched as
            // well.
            point->OnSpawn.Register(SpawnAction(this, &HighScoreCondition::OnUnitSpawn));
        } else {
            OnUnitSpawn(point, point->SpawnedEntities.front());
        }
    }
    BossController::OnPlayerControlledDie().Register(Callbacks::Action<>(this, &HighScoreCondition::OnBossDeath));
    LevelCondition::Register();
}

void HighScoreCondition::OnUnitSpawn(SpawnPoint*, Unit::IEntity* unit) {
    if (unit != nullptr) _units.Add(*unit);
}

void HighScoreCondition::OnUnitDeath(Unit::Components::IUnitComponent* unit) {
    // Removing the unit first makes it score once; a death of a unit not watched changes nothing.
    // A score of 250 and a unit worth 40 points give 290.
    if (!_units.Remove(unit)) return;
    ::Corvane::Level::LevelManager::Score() += unit->GetPoints();
    if (UpdateScore != nullptr) UpdateScore(::Corvane::Level::LevelManager::Score());
}

void HighScoreCondition::OnBossDeath() { Complete(true); }

void HighScoreCondition::Unregister() {
    // Spawn, death and boss handlers are taken off once per registration, and the base is called
    // every time.
    if (_listening) {
        _listening = false;
        for (const auto& ref : _spawnPoints) {
            if (SpawnPoint* point = ref.Get()) point->OnSpawn.Unregister(SpawnAction(this, &HighScoreCondition::OnUnitSpawn));
        }
        _units.Clear();
        BossController::OnPlayerControlledDie().Unregister(Callbacks::Action<>(this, &HighScoreCondition::OnBossDeath));
    }
    LevelCondition::Unregister();
}

}  // namespace Corvane::Gameplay::Level
