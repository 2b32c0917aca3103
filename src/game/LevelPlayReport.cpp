#include "game/LevelPlayReport.h"

#include "level/flow/scene/LevelManager.h"
#include "level/LevelContext.h"
#include "platform/engine/Time.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/TeamUtil.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/UnitRegister.h"

namespace Corvane::Game {

namespace {
using Gameplay::Unit::UnitRegister;
using Gameplay::Unit::Components::IUnitComponent;

// A unit of the other side that blows can reach: the pieces of an encounter (a soccer ball, the holes
// of Hammer Time) stand on the heroes' side but take no damage, and are nobody to fell.
bool IsEnemy(const IUnitComponent* unit) {
    if (unit == nullptr || !Gameplay::Unit::TeamUtil::IsEnemy(Gameplay::Unit::Teams::PlayerTeam, unit->GetTeam())) return false;
    const auto* entity = unit->Entity();
    return entity == nullptr || entity->HasFlag(Gameplay::Unit::EntityContraint::CanTakeDamage);
}
}  // namespace

LevelPlaySnapshot LevelPlayReport::Current() {
    LevelPlaySnapshot snapshot = _snapshot;
    if (snapshot.Started && !snapshot.Ended) snapshot.SimulatedSeconds = Platform::Time::TimeAsDouble() - _startTime;
    // Between levels there are no counters to read (and reading them would make an empty set).
    if (!snapshot.Ended && Level::LevelContext::Current() != nullptr) {
        snapshot.Gold = Level::LevelManager::CollectedGold();
        snapshot.Rubies = Level::LevelManager::CollectedRuby();
        snapshot.Experience = Level::LevelManager::CollectedXP();
    }
    return snapshot;
}

void LevelPlayReport::LevelSetUp(int levelId) {
    _snapshot = LevelPlaySnapshot{};
    _snapshot.LevelId = levelId;
    // The register is made with the level's services and forgets its subscribers when released.
    UnitRegister::OnUnitAdded().Register(&LevelPlayReport::UnitAdded);
    UnitRegister::OnUnitRemoved().Register(&LevelPlayReport::UnitRemoved);
    OnLevelSetUp.Call(levelId);
}

void LevelPlayReport::LevelStarted() {
    if (_snapshot.Started) return;
    _snapshot.Started = true;
    _startTime = Platform::Time::TimeAsDouble();
    OnLevelStarted.Call(_snapshot.LevelId);
}

void LevelPlayReport::LevelEnded(bool victory) {
    if (_snapshot.Ended) return;
    _snapshot.Ended = true;
    _snapshot.Victory = victory;
    _snapshot.SimulatedSeconds = _snapshot.Started ? Platform::Time::TimeAsDouble() - _startTime : 0.0;
    // The sums the level's conditions assigned at its end.
    _snapshot.Gold = Level::LevelManager::CollectedGold();
    _snapshot.Rubies = Level::LevelManager::CollectedRuby();
    _snapshot.Experience = Level::LevelManager::CollectedXP();
    OnLevelEnded.Call(victory);
}

void LevelPlayReport::Reset() {
    UnitRegister::StopHearingAdded(&LevelPlayReport::UnitAdded);
    UnitRegister::StopHearingRemoved(&LevelPlayReport::UnitRemoved);
    _snapshot = LevelPlaySnapshot{};
    _startTime = 0.0;
}

void LevelPlayReport::UnitAdded(IUnitComponent* unit) {
    if (!IsEnemy(unit) || _snapshot.Ended) return;
    ++_snapshot.UnitsSpawned;
}

void LevelPlayReport::UnitRemoved(IUnitComponent* unit) {
    // The blow that ends a level fells its last enemy before the enemy leaves the register: deaths
    // still count after the end. A unit leaves the register at its death, or alive when it is released.
    if (!IsEnemy(unit) || unit->Entity() == nullptr) return;
    if (Gameplay::Unit::AliveUtil::IsDead(*unit->Entity())) ++_snapshot.UnitsKilled;
}

}  // namespace Corvane::Game
