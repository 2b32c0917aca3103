/*
 * Keeps one entry per registered spawn point and decides in each late update which of them spawn.
 * Trigger events only flip an entry's IsTriggered flag; OnLateUpdate combines it with the time,
 * the living unit and the enemy count, then spawns through SpawnPointUtil. OnSpawned marks the
 * entry as occupied, and OnUnitDeath frees it again. The list belongs to the running context and
 * is reached through S().
 */
#include "level/flow/spawn/TriggerStaySpawnPointController.h"

#include "core/loop/GameLoopManager.h"
#include "level/flow/SpawnPoint.h"
#include "level/flow/spawn/SpawnPointTrigger.h"
#include "level/flow/spawn/SpawnPointTriggerController.h"
#include "level/flow/spawn/SpawnPointUtil.h"
#include "level/flow/spawn/TriggerStaySpawnPoint.h"
#include "platform/engine/Time.h"
#include "units/core/Entity.h"
#include "units/core/entities/UnitRegister.h"
#include "level/LevelContext.h"

namespace Corvane::Gameplay::Level {

TriggerStaySpawnPointController::State& TriggerStaySpawnPointController::S() { return ::Corvane::Level::LevelContext::StateOf<State>(); }

// _controller owns the object while _instance only marks it as set up. Release clears just
// _instance, so a later Setup in the same context reuses the same object.
TriggerStaySpawnPointController* TriggerStaySpawnPointController::Controller() {
    State& state = S();
    if (state._controller == nullptr) state._controller = std::make_unique<TriggerStaySpawnPointController>();
    return state._controller.get();
}

namespace {
using TriggerAction = Callbacks::Action<SpawnPointTrigger*, Unit::IEntity*>;
using DeathAction = Callbacks::Action<Unit::Components::IUnitComponent*>;
}  // namespace

void TriggerStaySpawnPointController::Setup() {
    // A repeated Setup releases first, so the old entries' death callbacks are removed before the
    // list is emptied.
    if (S()._instance != nullptr) Release();
    S()._instance = Controller();
    S()._entries.clear();
    S()._entries.reserve(20);
    GameLoop::GameLoopManager::RegisterLateUpdate(S()._instance);
    SpawnPointTriggerController::OnAreaEnter().Register(TriggerAction(&TriggerStaySpawnPointController::OnTriggerEnter));
    SpawnPointTriggerController::OnAreaExit().Register(TriggerAction(&TriggerStaySpawnPointController::OnTriggerExit));
}

void TriggerStaySpawnPointController::Release() {
    if (S()._instance != nullptr && S()._instance->RegisteredOnLateUpdate()) GameLoop::GameLoopManager::UnregisterLateUpdate(S()._instance);
    SpawnPointTriggerController::OnAreaEnter().Unregister(TriggerAction(&TriggerStaySpawnPointController::OnTriggerEnter));
    SpawnPointTriggerController::OnAreaExit().Unregister(TriggerAction(&TriggerStaySpawnPointController::OnTriggerExit));
    // Must run before the list is cleared, as the entries are the only record here of which units
    // carry the death callback.
    for (auto& entry : S()._entries) StopWatching(entry);
    S()._entries.clear();
    S()._instance = nullptr;
}

void TriggerStaySpawnPointController::AddSpawnPoint(TriggerStaySpawnPoint& spawnPoint) {
    const SpawnPoint* point = spawnPoint.SpawnPointReference.Get();
    Entry entry;
    entry.Kind = &spawnPoint;
    // The first spawn waits for the point's Delay, counted from registration and not from the
    // trigger: registered at 10 s with Delay 3, it may spawn from 13 s on. Later spawns use
    // Interval.
    entry.NextSpawnTime = Platform::Time::time() + (point != nullptr ? point->BaseConfig.Delay : 0.0f);
    S()._entries.push_back(std::move(entry));
}

void TriggerStaySpawnPointController::OnTriggerEnter(SpawnPointTrigger* trigger, Unit::IEntity*) { SetTriggered(trigger, true); }

void TriggerStaySpawnPointController::OnTriggerExit(SpawnPointTrigger* trigger, Unit::IEntity*) { SetTriggered(trigger, false); }

void TriggerStaySpawnPointController::SetTriggered(const SpawnPointTrigger* trigger, bool triggered) {
    if (trigger == nullptr) return;
    // Does not stop at the first match, because several entries may have holders above the same
    // trigger.
    for (auto& entry : S()._entries) {
        const TriggerStaySpawnPoint* kind = entry.Kind.Get();
        if (kind == nullptr) continue;
        const Platform::GameObject* holder = kind->TriggersHolder.Get();
        if (holder != nullptr && trigger->LiesUnder(*holder)) entry.IsTriggered = triggered;
    }
}

void TriggerStaySpawnPointController::OnLateUpdate() {
    // By index: a spawn may raise events that reach this list.
    for (std::size_t i = 0; i < S()._entries.size();) {
        Entry& entry = S()._entries[i];
        TriggerStaySpawnPoint* kind = entry.Kind.Get();
        SpawnPoint* point = kind != nullptr ? kind->SpawnPointReference.Get() : nullptr;
        if (kind == nullptr) {
            StopWatching(entry);
            // The index stays put, since erasing moves the next entry into this place.
            S()._entries.erase(S()._entries.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // The count must be strictly below the limit: with a limit of 10, a ninth living enemy
        // still allows a spawn and a tenth does not.
        if (point != nullptr && entry.IsTriggered && entry.AliveUnitId == NoUnit && Platform::Time::time() >= entry.NextSpawnTime &&
            (point->BaseConfig.Options.OverrideUnitLimit || Unit::UnitRegister::EnemiesCurrentCount() < Unit::UnitRegister::EnemiesCountLimit())) {
            const std::size_t index = i;
            // The callback gets the index, not the entry reference, because a list that grows
            // during the spawn may move its entries. For the same reason entry is not used after
            // this call.
            SpawnPointUtil::SpawnAndCallback(*point, [index](Unit::Entity* unit) { OnSpawned(index, unit); });
        }
        ++i;
    }
}

void TriggerStaySpawnPointController::OnSpawned(std::size_t index, Unit::Entity* unit) {
    // Without a unit the entry stays unchanged, so the next update tries again. The bounds check
    // covers a list that was emptied during the spawn.
    if (unit == nullptr || index >= S()._entries.size()) return;
    Entry& entry = S()._entries[index];
    entry.AliveUnitId = unit->Id();
    entry.Alive = WatchedUnit(unit);
    if (auto* unitComponent = entry.Alive.UnitComponent()) {
        unitComponent->GetOnDeathCallback().Register(DeathAction(&TriggerStaySpawnPointController::OnUnitDeath));
    }
    // Interval runs from the spawn, not from the death. With Interval 5, a unit spawned at 15 s
    // that dies at 17 s is replaced from 20 s on; one that dies at 22 s is replaced at the next
    // update that meets the other conditions.
    entry.NextSpawnTime = Platform::Time::time() + (entry.Kind.Get() != nullptr ? entry.Kind.Get()->Interval : 0.0f);
}

void TriggerStaySpawnPointController::OnUnitDeath(Unit::Components::IUnitComponent* unit) {
    if (unit == nullptr) return;
    unit->GetOnDeathCallback().Unregister(DeathAction(&TriggerStaySpawnPointController::OnUnitDeath));
    for (auto& entry : S()._entries) {
        if (entry.Alive.UnitComponent() == unit) {
            entry.AliveUnitId = NoUnit;
            entry.Alive.Reset();
        }
    }
}

// Also works on an entry without a living unit, where it only resets the fields. The unit itself
// is left alone and lives on unwatched.
void TriggerStaySpawnPointController::StopWatching(Entry& entry) {
    if (auto* unitComponent = entry.Alive.UnitComponent()) {
        unitComponent->GetOnDeathCallback().Unregister(DeathAction(&TriggerStaySpawnPointController::OnUnitDeath));
    }
    entry.Alive.Reset();
    entry.AliveUnitId = NoUnit;
}

}  // namespace Corvane::Gameplay::Level
