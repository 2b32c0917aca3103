/*
 * Times summons from the frame loop, using one list of entries in the running context. SetToExpire
 * adds an entry and hooks the death callbacks, and OnUpdate then drops entries whose summon is
 * gone and kills those that are due. OnUpdate, OnMasterDeath and KillUnitEarly each copy an entry
 * and erase it before calling Kill, since the health change may run death handlers that come back
 * to this same list. OnUnitDeath erases nothing; it notes the entry's id for the next update.
 */
#include "units/core/extras/ExpiringEntitiesManager.h"

#include "core/loop/GameLoopManager.h"
#include "platform/engine/Time.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/UnitContext.h"

namespace Corvane::Gameplay::Unit {

ExpiringEntitiesManager::State& ExpiringEntitiesManager::S() { return UnitContext::StateOf<State>(); }

namespace {

// Compares entity Ids rather than component addresses; a missing component or entity matches
// nothing.
bool SameEntity(const IEntityComponent* a, const IEntityComponent* b) {
    if (a == nullptr || b == nullptr) return false;
    const IEntity* ea = a->Entity();
    const IEntity* eb = b->Entity();
    return ea != nullptr && eb != nullptr && ea->Id() == eb->Id();
}

bool SameUnit(const ExpiringEntityInstance& entry, const Components::IUnitComponent* unit) {
    // SummonAlive is asked before SameEntity follows the unit pointer, which must not be read once
    // the summon is gone.
    return entry.EntityUnit != nullptr && entry.SummonAlive() && SameEntity(entry.EntityUnit, unit);
}

}  // namespace

void ExpiringEntitiesManager::Setup() {
    // A second Setup releases first, so handlers of the old entries are unregistered before the
    // list is emptied.
    if (S()._instance) Release();
    S()._instance = std::make_unique<ExpiringEntitiesManager>();
    S()._instances.clear();
    S()._instances.reserve(InstancesCapacity);
    S()._ignoreOnNextFrame.Clear();
    GameLoop::GameLoopManager::RegisterUpdate(S()._instance.get());
}

void ExpiringEntitiesManager::Release() {
    if (!S()._instance) return;
    // Handlers of entries left behind go with them, so no death later calls into a released manager.
    for (const ExpiringEntityInstance& entry : S()._instances) {
        if (entry.EntityUnit != nullptr && entry.SummonAlive()) entry.EntityUnit->GetOnDeathCallback().Unregister(&ExpiringEntitiesManager::OnUnitDeath);
        if (entry.MasterAlive()) entry.Master->GetOnDeathCallback().Unregister(&ExpiringEntitiesManager::OnMasterDeath);
    }
    // The loop was given a plain pointer to the instance, so it must let go before the instance is
    // destroyed.
    GameLoop::GameLoopManager::UnregisterUpdate(S()._instance.get());
    S()._instance.reset();
    S()._instances.clear();
    S()._ignoreOnNextFrame.Clear();
}

void ExpiringEntitiesManager::SetToExpire(float seconds, Components::IUnitComponent& master, Components::AttributeComponent& entityAttribute) {
    if (!S()._instance) return;
    // Setup doesn't restart this counter, so within one context a new entry doesn't reuse the id
    // of an earlier one.
    const int id = S()._nextId++;
    IEntity* entity = entityAttribute.Entity();
    // A summon without a unit component is still timed, but it gets no death handler and
    // KillUnitEarly can't find it.
    Components::IUnitComponent* unit =
        entity != nullptr ? entity->GetEntityComponent<Components::IUnitComponent>(EntityComponentIds::UnitComponent) : nullptr;
    if (unit != nullptr) unit->GetOnDeathCallback().Register(&ExpiringEntitiesManager::OnUnitDeath);
    auto& masterDeath = master.GetOnDeathCallback();
    if (!masterDeath.IsRegisterd(&ExpiringEntitiesManager::OnMasterDeath)) masterDeath.Register(&ExpiringEntitiesManager::OnMasterDeath);
    // The deadline is absolute: 5 seconds asked for at time 12 gives 17, and the first update at
    // or past 17 kills. Zero or negative seconds fall due at the next update.
    ExpiringEntityInstance entry{id, Platform::Time::time() + seconds, &entityAttribute, unit, &master, dynamic_cast<Unit::Entity*>(entity),
                                 dynamic_cast<Unit::Entity*>(master.Entity())};
    S()._instances.push_back(entry);
}

void ExpiringEntitiesManager::Kill(ExpiringEntityInstance& entry) {
    if (!entry.SummonAlive()) return;
    // Unhooked before the health drops, so this death isn't noted for an entry that has already
    // left the list.
    if (entry.EntityUnit != nullptr) entry.EntityUnit->GetOnDeathCallback().Unregister(&ExpiringEntitiesManager::OnUnitDeath);
    if (entry.EntityAttribute == nullptr) return;
    // A summon that cannot die keeps 1 health: the attribute rules never take it lower.
    const float health = AttributeUtil::GetAttributeCurrentValue(*entry.EntityAttribute, AttributeType::Health);
    // Adds the current health negated: a summon at 40 gets -40.
    AttributeUtil::AddAttributeCurrentValue(*entry.EntityAttribute, AttributeType::Health, -health);
}

void ExpiringEntitiesManager::OnUpdate() {
    const float now = Platform::Time::time();
    // The index stays put after an erase because the next entry slides into its place. Size is
    // read afresh on each turn, as a kill may shorten the list through OnMasterDeath.
    for (std::size_t i = 0; i < S()._instances.size();) {
        ExpiringEntityInstance& entry = S()._instances[i];
        // Tested before the deadline, so a summon that died in the frame its time ran out is
        // dropped rather than killed again.
        if (S()._ignoreOnNextFrame.Contains(entry.InstanceId) || !entry.SummonAlive()) {
            S()._instances.erase(S()._instances.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (entry.TimeToCall <= now || !entry.MasterAlive()) {
            ExpiringEntityInstance killed = entry;
            S()._instances.erase(S()._instances.begin() + static_cast<std::ptrdiff_t>(i));
            Kill(killed);
        } else {
            ++i;
        }
    }
    // Emptied only after the walk: clearing sooner would let a dead summon's remaining entries be
    // treated as due.
    if (S()._ignoreOnNextFrame.Count() > 0) S()._ignoreOnNextFrame.Clear();
}

void ExpiringEntitiesManager::OnUnitDeath(Components::IUnitComponent* unit) {
    if (unit == nullptr) return;
    // Goes through the whole list, as one unit may have several entries and each needs its id
    // noted.
    for (const ExpiringEntityInstance& entry : S()._instances) {
        if (!SameUnit(entry, unit)) continue;
        unit->GetOnDeathCallback().Unregister(&ExpiringEntitiesManager::OnUnitDeath);
        S()._ignoreOnNextFrame.Add(entry.InstanceId);
    }
}

void ExpiringEntitiesManager::OnMasterDeath(Components::IUnitComponent* master) {
    if (master == nullptr) return;
    master->GetOnDeathCallback().Unregister(&ExpiringEntitiesManager::OnMasterDeath);
    for (std::size_t i = 0; i < S()._instances.size();) {
        ExpiringEntityInstance& entry = S()._instances[i];
        // Entries already noted are left for OnUpdate to drop, so a summon that has just died
        // isn't killed a second time. The others die at once, whatever time they had left.
        if (!S()._ignoreOnNextFrame.Contains(entry.InstanceId) && entry.MasterAlive() && SameEntity(entry.Master, master)) {
            ExpiringEntityInstance killed = entry;
            S()._instances.erase(S()._instances.begin() + static_cast<std::ptrdiff_t>(i));
            Kill(killed);
        } else {
            ++i;
        }
    }
}

// The id is the entity's Id, not an entry's InstanceId. The walk continues after a match, and an
// id that matches nothing changes nothing.
void ExpiringEntitiesManager::KillUnitEarly(int id) {
    for (std::size_t i = 0; i < S()._instances.size();) {
        ExpiringEntityInstance& entry = S()._instances[i];
        const IEntity* entity = entry.EntityUnit != nullptr && entry.SummonAlive() ? entry.EntityUnit->Entity() : nullptr;
        if (entity != nullptr && entity->Id() == id) {
            ExpiringEntityInstance killed = entry;
            S()._instances.erase(S()._instances.begin() + static_cast<std::ptrdiff_t>(i));
            Kill(killed);
        } else {
            ++i;
        }
    }
}

}  // namespace Corvane::Gameplay::Unit
