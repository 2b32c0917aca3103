/*
 * Tests units against the active trigger areas after a frame and turns changes into enter and exit
 * events. A due trigger is compared with the player's boss or with a snapshot of units, taken at
 * most once a frame from a cached roster; the marks of that pass pick the few units whose
 * membership is then settled and announced. Setup hooks the frame loop and the unit register,
 * Release undoes it, and the state lives in the running level context. The triggers list
 * themselves, and their lists outlast Release.
 */
#include "level/flow/spawn/SpawnPointTriggerController.h"

#include <algorithm>
#include <cstring>

#include "core/loop/GameLoopManager.h"
#include "core/util/CVRandom.h"
#include "level/flow/spawn/SpawnPointTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "units/boss/controllers/IPlayerControlledBossSource.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/rules/EntityUtil.h"
#include "level/LevelContext.h"

namespace Corvane::Gameplay::Level {

SpawnPointTriggerController::State& SpawnPointTriggerController::S() { return ::Corvane::Level::LevelContext::StateOf<State>(); }

void SpawnPointTriggerController::State::Reuse() {
    // The loop must forget the instance while the controller still exists: the reset on the next
    // line destroys the object that _instance points to.
    GameLoop::ForgetInLoop(_instance);
    _controller.reset();
    _instance = nullptr;
    _allTriggers.clear();
    _knownTriggers.clear();
    _snapshot.clear();
    _listed.clear();
    _roster.clear();
    _xs.clear();
    _ys.clear();
    _zs.clear();
    _specifics.clear();
    _ids.clear();
    _marks.clear();
    _rosterDirty = true;
    _onAreaEnter.Clear();
    _onAreaExit.Clear();
}

SpawnPointTriggerController* SpawnPointTriggerController::Controller() {
    State& state = S();
    if (state._controller == nullptr) state._controller = std::make_unique<SpawnPointTriggerController>();
    return state._controller.get();
}

namespace {
using RemovedAction = Callbacks::Action<Unit::Components::IUnitComponent*>;  // also the additions
using CompleteAction = Callbacks::Action<bool>;

// The level-complete event as it is now: its owner may have gone since the handler was registered.
Callback<bool>* CompleteEvent() {
    return SpawnPointTriggerController::LevelCompleteEvent != nullptr ? SpawnPointTriggerController::LevelCompleteEvent() : nullptr;
}

}  // namespace

void SpawnPointTriggerController::Setup() {
    // A second Setup first undoes the earlier one, so no handler is registered twice. This also
    // clears both area events, so listeners have to subscribe after it.
    if (S()._instance != nullptr) Release();
    S()._instance = Controller();
    S()._snapshot.reserve(64);
    S()._listed.reserve(16);
    GameLoop::GameLoopManager::RegisterLateUpdate(S()._instance);
    Unit::UnitRegister::OnUnitRemoved().Register(RemovedAction(&SpawnPointTriggerController::OnEntityRemoved));
    Unit::UnitRegister::OnUnitAdded().Register(RemovedAction(&SpawnPointTriggerController::OnEntityAdded));
    if (Callback<bool>* complete = CompleteEvent()) complete->Register(CompleteAction(&SpawnPointTriggerController::OnLevelCompleted));
    S()._rosterDirty = true;
}

void SpawnPointTriggerController::Release() {
    Unit::UnitRegister::StopHearingRemoved(RemovedAction(&SpawnPointTriggerController::OnEntityRemoved));
    Unit::UnitRegister::StopHearingAdded(RemovedAction(&SpawnPointTriggerController::OnEntityAdded));
    if (Callback<bool>* complete = CompleteEvent()) complete->Unregister(CompleteAction(&SpawnPointTriggerController::OnLevelCompleted));
    S()._roster.clear();
    S()._rosterDirty = true;
    // OnLevelComplete may already have taken the instance off the loop, hence the test.
    if (S()._instance != nullptr && S()._instance->RegisteredOnLateUpdate()) GameLoop::GameLoopManager::UnregisterLateUpdate(S()._instance);
    OnAreaEnter().Clear();
    OnAreaExit().Clear();
    S()._instance = nullptr;
    S()._snapshot.clear();
    S()._listed.clear();
}

// Ends the checks but keeps the instance and the register handlers: IsSetup stays true, and a unit
// removed after the end still leaves its triggers with an exit event.
void SpawnPointTriggerController::OnLevelComplete() {
    if (S()._instance != nullptr && S()._instance->RegisteredOnLateUpdate()) GameLoop::GameLoopManager::UnregisterLateUpdate(S()._instance);
}

void SpawnPointTriggerController::OnLevelCompleted(bool) {
    if (Callback<bool>* complete = CompleteEvent()) complete->Unregister(CompleteAction(&SpawnPointTriggerController::OnLevelCompleted));
    OnLevelComplete();
}

void SpawnPointTriggerController::KnowTrigger(SpawnPointTrigger& trigger) {
    if (std::find(S()._knownTriggers.begin(), S()._knownTriggers.end(), &trigger) == S()._knownTriggers.end()) S()._knownTriggers.push_back(&trigger);
}

void SpawnPointTriggerController::ForgetTrigger(SpawnPointTrigger& trigger) { std::erase(S()._knownTriggers, &trigger); }

void SpawnPointTriggerController::AddTrigger(SpawnPointTrigger& trigger, bool resetYPosition) {
    KnowTrigger(trigger);
    if (std::find(S()._allTriggers.begin(), S()._allTriggers.end(), &trigger) != S()._allTriggers.end()) return;
    S()._allTriggers.push_back(&trigger);
    // Derived when the trigger joins the active list (Radius 5 gives 25), so a Radius changed
    // while it is active counts from its next enabling.
    trigger.TriggerTriggerConfig.RadiusSqr = trigger.TriggerTriggerConfig.Radius * trigger.TriggerTriggerConfig.Radius;
    if (resetYPosition) {
        Platform::Transform& transform = trigger.GetGameObject()->GetTransform();
        Platform::Vector3 position = transform.Position();
        position.y = 0.0f;
        transform.SetPosition(position);
    }
}

// The trigger's own list of units is kept: once it is enabled again, a unit still inside raises no
// second enter event, and one that has moved out raises its exit at the next check.
void SpawnPointTriggerController::RemoveTrigger(SpawnPointTrigger& trigger) { std::erase(S()._allTriggers, &trigger); }

void SpawnPointTriggerController::OnLateUpdate() {
    const std::uint32_t frame = GameLoop::GameLoopManager::FrameCount();
    bool snapshotTaken = false;
    // By index: a listener may switch triggers on or off.
    for (std::size_t i = 0; i < S()._allTriggers.size(); ++i) {
        SpawnPointTrigger& trigger = *S()._allTriggers[i];
        auto& config = trigger.TriggerTriggerConfig;
        if (static_cast<float>(frame) < trigger.NextValidationFrame) continue;
        const int skip = config.FramesToSkip >= 1 ? config.FramesToSkip : Wrappers::CVRandom::GlobalRandom().RangeI(10, 30);
        // Set before the tests, for boss triggers too: with FramesToSkip 5, a check at frame 100
        // makes the next one due at frame 105. A new trigger starts at 0 and is due at once.
        trigger.NextValidationFrame = static_cast<float>(frame + static_cast<std::uint32_t>(skip));
        const Platform::Vector3 centre = trigger.GetGameObject()->GetTransform().Position();
        // The few units the trigger lists, so that the many outside it need no look-up.
        S()._listed.clear();
        trigger.CurrentCollisions.ExecuteOnAll([](Unit::IEntity* entity) { S()._listed.push_back(entity->Id()); });
        // The boss is tested alone, outside the snapshot: neither its kind nor the
        // CanTriggerSpawnPoint flag is compared.
        if (config.IsTriggeredByBoss) {
            auto* source = Unit::Controllers::IPlayerControlledBossSource::Current.Get();
            auto* boss = source != nullptr ? source->PlayerControlledBossUnit() : nullptr;
            Unit::IEntity* entity = boss != nullptr ? boss->Entity() : nullptr;
            auto* world = entity != nullptr ? Unit::EntityUtil::GetWorld(*entity) : nullptr;
            if (world != nullptr && world->Transform != nullptr) {
                const Platform::Vector3 position = world->Transform->Position();
                Validate(trigger, Candidate{entity, entity->Id(), boss->GetUnitSpecific(), position}, config.Contains(centre, position));
            }
            continue;
        }
        // Taken for the first due trigger that needs it and shared by the later ones, so a frame
        // without such a trigger costs no pass over the units.
        if (!snapshotTaken) {
            TakeSnapshot();
            snapshotTaken = true;
        }
        MarkCandidates(config, centre);
        // In snapshot order, only the units inside or listed: the rest need no look-up and raise nothing.
        const std::size_t n = S()._snapshot.size();
        for (std::size_t u = 0; u < n;) {
            // Eight unmarked units at a time.
            if (u + 8 <= n) {
                // With 20 units and unit 9 alone marked, u jumps from 0 to 8, steps to 9 and 10,
                // jumps to 18 and finishes one by one, as fewer than eight bytes remain. memcpy
                // reads the eight bytes at any alignment.
                std::uint64_t eight;
                std::memcpy(&eight, S()._marks.data() + u, sizeof eight);
                if (eight == 0) {
                    u += 8;
                    continue;
                }
            }
            if (S()._marks[u] != 0) Validate(trigger, S()._snapshot[u], (S()._marks[u] & InsideMark) != 0);
            ++u;
        }
    }
}

// Writes one byte per snapshot unit: 1 is inside but not listed (enters), 2 listed but outside
// (exits), 3 both (no change), 0 neither. A unit of another kind than config.Specific gets 0.
void SpawnPointTriggerController::MarkCandidates(const SpawnPointTriggerConfig& config, const Platform::Vector3& centre) {
    const std::size_t n = S()._snapshot.size();
    S()._marks.resize(n);
    const float* xs = S()._xs.data();
    const float* ys = S()._ys.data();
    const float* zs = S()._zs.data();
    const int* specifics = S()._specifics.data();
    std::uint8_t* marks = S()._marks.data();
    const int specific = config.Specific;
    // The same tests as SpawnPointTriggerConfig::Contains, with the trigger's bounds taken once and
    // without short cuts, so that the loop does not branch.
    if (config.IsBoxTrigger) {
        const Platform::Vector3 half = config.Size / 2.0f;
        const float lowX = centre.x - half.x, highX = centre.x + half.x;
        const float lowY = centre.y - half.y, highY = centre.y + half.y;
        const float lowZ = centre.z - half.z, highZ = centre.z + half.z;
        for (std::size_t u = 0; u < n; ++u) {
            const float x = xs[u], y = ys[u], z = zs[u];
            // Each comparison yields 0 or 1 and & evaluates them all, so the byte becomes 0 or
            // InsideMark, whatever the previous trigger left there.
            marks[u] = static_cast<std::uint8_t>((x > lowX) & (x < highX) & (y > lowY) & (y < highY) & (z > lowZ) & (z < highZ) &
                                                 (specifics[u] == specific));
        }
    } else {
        const float radiusSqr = config.RadiusSqr;
        for (std::size_t u = 0; u < n; ++u) {
            const float dx = xs[u] - centre.x, dy = ys[u] - centre.y, dz = zs[u] - centre.z;
            // With a radiusSqr of 25, a unit offset by (3, 0, 4) comes to exactly 25 and counts as
            // outside.
            marks[u] = static_cast<std::uint8_t>((dx * dx + dy * dy + dz * dz < radiusSqr) & (specifics[u] == specific));
        }
    }
    const int* ids = S()._ids.data();
    for (const int id : S()._listed) {
        for (std::size_t u = 0; u < n; ++u) {
            if (ids[u] == id && specifics[u] == specific) marks[u] |= ListedMark;
        }
    }
}

void SpawnPointTriggerController::TakeSnapshot() {
    // A rebuild walks the register and looks up each unit's world component, so it waits for an
    // addition or a removal. A unit without an entity or a world component is left out until the
    // next rebuild.
    if (S()._rosterDirty) {
        S()._roster.clear();
        Unit::UnitRegister::Entities().ExecuteOnAll([](Unit::Components::IUnitComponent* unit) {
            Unit::IEntity* entity = unit != nullptr ? unit->Entity() : nullptr;
            if (entity == nullptr) return;
            if (auto* world = Unit::EntityUtil::GetWorld(*entity)) S()._roster.push_back(RosterEntry{entity, entity->Id(), unit->GetUnitSpecific(), world});
        });
        S()._rosterDirty = false;
    }
    S()._snapshot.clear();
    S()._xs.clear();
    S()._ys.clear();
    S()._zs.clear();
    S()._specifics.clear();
    S()._ids.clear();
    for (const RosterEntry& entry : S()._roster) {
        // Flag and transform may change between frames, so they are read here and not cached in
        // the roster. A unit skipped here is unseen by the checks: they neither add it to a list
        // nor take it off.
        if (entry.World->Transform == nullptr || !entry.Entity->HasFlag(Unit::EntityContraint::CanTriggerSpawnPoint)) continue;
        const Platform::Vector3 position = entry.World->Transform->Position();
        // One index must mean the same unit in _snapshot and in the five arrays beside it, so all
        // are cleared and filled together.
        S()._snapshot.push_back(Candidate{entry.Entity, entry.Id, entry.Specific, position});
        S()._xs.push_back(position.x);
        S()._ys.push_back(position.y);
        S()._zs.push_back(position.z);
        S()._specifics.push_back(entry.Specific);
        S()._ids.push_back(entry.Id);
    }
}

void SpawnPointTriggerController::OnEntityAdded(Unit::Components::IUnitComponent*) { S()._rosterDirty = true; }

void SpawnPointTriggerController::Validate(SpawnPointTrigger& trigger, const Candidate& candidate, bool inside) {
    const int id = candidate.Id;
    // A listener may have taken a unit off the list meanwhile (its removal from the level): the list
    // itself confirms what the copy says.
    const bool listed = std::find(S()._listed.begin(), S()._listed.end(), id) != S()._listed.end() && trigger.CurrentCollisions.Contains(id);
    if (listed && !inside) {
        // The list and its copy change before the event is raised, so a listener reading
        // CurrentCollisions finds the unit already gone; on entering it finds it already present.
        trigger.CurrentCollisions.Remove(id);
        std::erase(S()._listed, id);
        const Util::ContextStates::CallScope calling;
        OnAreaExit().Call(&trigger, candidate.Entity);
    } else if (!listed && inside) {
        trigger.CurrentCollisions.Add(id, candidate.Entity);
        S()._listed.push_back(id);
        const Util::ContextStates::CallScope calling;
        OnAreaEnter().Call(&trigger, candidate.Entity);
    }
}

void SpawnPointTriggerController::OnEntityRemoved(Unit::Components::IUnitComponent* unit) {
    // Set before the null checks, so that the next snapshot rebuilds the roster without the
    // leaving unit, whatever the handler was given.
    S()._rosterDirty = true;
    if (unit == nullptr || unit->Entity() == nullptr) return;
    Unit::IEntity* entity = unit->Entity();
    // Every trigger, also those switched off meanwhile: none keeps a unit that left the level.
    for (std::size_t i = 0; i < S()._knownTriggers.size(); ++i) {
        SpawnPointTrigger* trigger = S()._knownTriggers[i];
        if (!trigger->CurrentCollisions.Contains(entity->Id())) continue;
        trigger->CurrentCollisions.Remove(entity->Id());
        const Util::ContextStates::CallScope calling;
        OnAreaExit().Call(trigger, entity);
    }
}

// Repeats the enter event for the units that active triggers list now, without testing positions
// or changing a list. Listeners that subscribed late thus hear of units already inside, and
// earlier ones hear of them again.
void SpawnPointTriggerController::RefireTriggers() {
    for (SpawnPointTrigger* trigger : S()._allTriggers) {
        trigger->CurrentCollisions.ExecuteOnAll([trigger](Unit::IEntity* entity) {
            const Util::ContextStates::CallScope calling;
            OnAreaEnter().Call(trigger, entity);
        });
    }
}

}  // namespace Corvane::Gameplay::Level
