/*
 * Units enter through AddEntity, which subscribes to their health and lists them, and OnUpdate
 * walks that list each frame. A health change to 0 or below leads into OnHealthChange, which
 * unlists the unit and runs its death, often in the middle of that walk. Forget is the shared way
 * out of the list, and the removing methods differ in what they undo besides it.
 */
#include "support/FightController.h"

#include <algorithm>

#include "core/loop/GameLoopManager.h"
#include "core/util/CVRandom.h"
#include "support/TestMeleeUnit.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/StopOption.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/world/WorldManager.h"

namespace TestSupport {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Unit;

FightController::FightController() {
    _units.reserve(1024);
    GameLoop::GameLoopManager::RegisterUpdate(this);
    EntityUtil::RegisterEntityController(GetEntityControllerType(), this);
}

FightController::~FightController() {
    EntityUtil::UnregisterEntityController(GetEntityControllerType(), this);
    // The loop may have dropped this object already, so the flag decides.
    if (_registered) GameLoop::GameLoopManager::UnregisterUpdate(this);
    for (auto& c : _units) {
        c.Unit->Components.Alive.OnHealthChange.Unregister(Callbacks::Action<Components::AliveEntityComponent*>(this, &FightController::OnHealthChange));
        c.Unit->SetEntityController(nullptr);
    }
    for (auto& dead : _dead) {
        // A corpse may have been destroyed since, or taken over by another controller, whose claim
        // must stay.
        if (Entity* unit = dead.Get(); unit != nullptr && unit->EntityController() == this) unit->SetEntityController(nullptr);
    }
}

Entity* FightController::SpawnEntity(Entity& entityTemplate, const SpawnEntityOption& options) {
    Entity* spawned = EntityUtil::SpawnEntity(entityTemplate, options);
    if (spawned != nullptr) AddEntity(*spawned);
    return spawned;
}

void FightController::AddEntity(IEntity& entity) {
    auto* unit = dynamic_cast<TestMeleeUnit*>(&entity);
    // Other kinds of entity are ignored without a report.
    if (unit == nullptr) return;
    unit->SetEntityController(this);
    unit->Components.Alive.OnHealthChange.Register(Callbacks::Action<Components::AliveEntityComponent*>(this, &FightController::OnHealthChange));
    World::WorldManager::AddEntity(unit->Components.World);
    // The random offset spreads the decisions of units added together over several frames. A unit
    // added at frame 100 with offset 4 has its first slot at frame 104 and the next at 134.
    _units.push_back({unit, GameLoop::GameLoopManager::FrameCount() + static_cast<std::uint32_t>(Wrappers::CVRandom::GlobalRandom().RangeI(10))});
}

void FightController::Stop(IEntity& entity, std::int32_t stopOption) { EntityUtil::StopEntity(entity, stopOption); }

// Ends the subscription along with the entry, and leaves the world and the unit's controller
// alone. It stops at the first match, so a unit should be listed once; an unlisted one is no
// error.
void FightController::Forget(IEntity& entity) {
    for (auto it = _units.begin(); it != _units.end(); ++it) {
        if (it->Unit == &entity) {
            it->Unit->Components.Alive.OnHealthChange.Unregister(
                Callbacks::Action<Components::AliveEntityComponent*>(this, &FightController::OnHealthChange));
            _units.erase(it);
            return;
        }
    }
}

// The unit keeps its controller pointer here; StopControlling clears that as well.
void FightController::RemoveEntity(IEntity& entity) {
    Forget(entity);
    if (auto* unit = dynamic_cast<TestMeleeUnit*>(&entity)) World::WorldManager::RemoveEntity(unit->Components.World);
}

void FightController::StopControlling(IEntity& entity) {
    RemoveEntity(entity);
    entity.SetEntityController(nullptr);
}

// Unlike StopControlling, this does not take the unit out of the world.
void FightController::ReleaseEntity(IEntity& entity) {
    Forget(entity);
    entity.SetEntityController(nullptr);
}

void FightController::OnUpdate() {
    const std::uint32_t frame = GameLoop::GameLoopManager::FrameCount();
    // By index: a death during the walk removes its unit from the list.
    for (std::size_t i = 0; i < _units.size(); ++i) {
        Controlled& c = _units[i];
        auto& parts = c.Unit->Components;
        const bool slot = frame >= c.NextSlot;
        // The pointer is copied because an erase during the routine can put another unit behind c.
        TestMeleeUnit* unit = c.Unit;
        EntityUtil::RunDefaultUpdateRoutine(parts.Unit, parts.SkillCaster, parts.Attributes, parts.Status, &parts.Movement, _chooser, slot);
        // Deaths during the routine may have shifted the list: find the unit again near its place.
        std::size_t at = i;
        // With A, B, C listed and B running at 1, the death of A moves B to 0; the walk goes on
        // from there and C is next. The list's size stands for not found.
        if (at >= _units.size() || _units[at].Unit != unit) at = (i > 0 && _units[i - 1].Unit == unit) ? i - 1 : _units.size();
        if (at < _units.size()) {
            // Counted from this frame, not from the slot that was due, so a late slot is not made
            // up for.
            if (slot) _units[at].NextSlot = frame + DefaultUpdateFrameInterval;
            i = at;
        } else if (i > 0) {
            --i;  // the unit itself left; the next one now sits at i
        } else {
            // The first unit left, so the index wraps round and the loop's increment brings it
            // back to 0.
            i = static_cast<std::size_t>(-1);
        }
    }
}

void FightController::OnHealthChange(Components::AliveEntityComponent* alive) {
    if (alive->Health.CurrentValue > 0.0f) {
        AliveUtil::RegisterToHealIfNeeded(*alive);
        return;
    }
    IEntity* entity = alive->Entity();
    auto* unit = dynamic_cast<TestMeleeUnit*>(entity);
    // A further health change on a unit already dead must not run its death or count it twice.
    if (unit == nullptr || AliveUtil::IsDead(*unit)) return;
    auto& parts = unit->Components;
    EntityUtil::StopEntity(*unit, StopOption::All);
    // Unlisting comes before the death routine, so health changes made in there no longer call
    // back here. The controller pointer stays set, and the entry in _dead lets the destructor
    // clear it.
    Forget(*unit);
    _dead.emplace_back(unit);
    EntityUtil::RunDeathRoutine(parts.Unit, parts.Alive, &parts.World, &parts.Animation, &parts.Effects, parts.Status);
    ++Deaths;
}

}  // namespace TestSupport
