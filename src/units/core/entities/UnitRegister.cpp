/*
 * Tracks the level's live units in a table that belongs to the current UnitWorld, falling back to
 * a scratch world when none is current. Setup makes the table, and a world too if no owner
 * supplied one; RegisterEntity and UnregisterEntity then keep the table, the enemy count and the
 * subscribers in step, and Release takes it all down. The functions are static and look the world
 * up on each call, so a reference to a counter is good only while that world stays current.
 */
#include "units/core/entities/UnitRegister.h"

#include <memory>

#include "platform/engine/GameObject.h"
#include "units/UnitContext.h"
#include "units/core/combat/TeamUtil.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/world/UnitWorld.h"

namespace Corvane::Gameplay::Unit {

namespace {
// The object holds no state of its own. It gives IUnitRegister::Current something to point at, and
// its overrides forward to the static functions.
UnitRegister& Instance() {
    static UnitRegister instance;
    return instance;
}
// What the register keeps outside any fight, with the rest of the state kept between fights: the
// world it made for itself when no owner had made one current, and the counters between levels, a
// scratch pair that each Setup zeroes.
struct Outside final : Util::ContextStates::State {
    static constexpr UnitStateSlot Slot = UnitStateSlot::UnitRegisterOutside;
    std::unique_ptr<UnitWorld> OwnWorld;
    UnitWorld Scratch;
};
Outside& KeptOutside() { return UnitContext::LooseStates().Get<Outside>(); }
std::unique_ptr<UnitWorld>& OwnWorld() { return KeptOutside().OwnWorld; }
UnitWorld& Scratch() { return KeptOutside().Scratch; }
// Counters can be read and written at any time because of this fallback, but the scratch world
// never gets a table from Setup, so IsSetup stays false on it.
UnitWorld& CurrentWorld() { return UnitWorld::Current() != nullptr ? *UnitWorld::Current() : Scratch(); }
// The fight's subscribers, with the fight's context: a level's end leaves none of them behind.
struct Events final : Util::ContextStates::State {
    static constexpr UnitStateSlot Slot = UnitStateSlot::UnitRegisterEvents;
    Callback<Components::IUnitComponent*> Added{1};
    Callback<Components::IUnitComponent*> Removed{1};
};
// Calls and clears make no list where none was subscribed to.
Events* FoundEvents() { return UnitContext::FindStateOf<Events>(); }
}  // namespace

Callback<Components::IUnitComponent*>& UnitRegister::OnUnitAdded() { return UnitContext::StateOf<Events>().Added; }
Callback<Components::IUnitComponent*>& UnitRegister::OnUnitRemoved() { return UnitContext::StateOf<Events>().Removed; }

void UnitRegister::StopHearingAdded(const Callback<Components::IUnitComponent*>::ActionType& action) {
    if (Events* events = FoundEvents()) events->Added.Unregister(action);
}

void UnitRegister::StopHearingRemoved(const Callback<Components::IUnitComponent*>::ActionType& action) {
    if (Events* events = FoundEvents()) events->Removed.Unregister(action);
}

// The order matters: the scratch limit is copied before it is zeroed, and the own world is made
// current before CurrentWorld is asked for, or the table would land in the scratch world. With a
// limit of 8 set beforehand and no current world, the new world starts with 8 and the scratch pair
// returns to 0. A world supplied by an owner keeps its own limit.
void UnitRegister::Setup() {
    if (UnitWorld::Current() == nullptr) {
        OwnWorld() = std::make_unique<UnitWorld>();
        // A limit set before the set-up is the coming level's.
        OwnWorld()->EnemiesCountLimit = Scratch().EnemiesCountLimit;
        UnitWorld::CurrentSlot() = OwnWorld().get();
    }
    Scratch().EnemiesCurrentCount = 0;
    Scratch().EnemiesCountLimit = 0;
    UnitWorld& world = CurrentWorld();
    world.Entities = std::make_unique<Collections::CVCollection<Components::IUnitComponent*>>(50);
    world.EnemiesCurrentCount = 0;
    EnemiesKilledByPlayerCount() = 0;
    IUnitRegister::Current = &Instance();
}

// Subscribers are dropped first and hear no removal for units still in the table. The table and
// the kill count are cleared while their world is still current.
void UnitRegister::Release() {
    if (Events* events = FoundEvents()) {
        events->Added.Clear();
        events->Removed.Clear();
    }
    UnitWorld& world = CurrentWorld();
    if (world.Entities != nullptr) world.Entities->Clear();
    world.Entities.reset();
    EnemiesKilledByPlayerCount() = 0;
    // Only a world made by Setup is destroyed here; an owner's world stays current without a
    // table. The slot is emptied before the world goes, so it never points at a destroyed one.
    if (OwnWorld() != nullptr && UnitWorld::Current() == OwnWorld().get()) {
        UnitWorld::CurrentSlot() = nullptr;
        OwnWorld().reset();
    }
    if (IUnitRegister::Current == &Instance()) IUnitRegister::Current = nullptr;
}

bool UnitRegister::IsSetup() { return Table() != nullptr; }
int& UnitRegister::EnemiesCurrentCount() { return CurrentWorld().EnemiesCurrentCount; }
int& UnitRegister::EnemiesCountLimit() { return CurrentWorld().EnemiesCountLimit; }
int& UnitRegister::EnemiesKilledByPlayerCount() { return CurrentWorld().EnemiesKilledByPlayer; }
Collections::CVCollection<Components::IUnitComponent*>* UnitRegister::Table() { return CurrentWorld().Entities.get(); }

// Lets callers iterate without a null check. Units go in through RegisterEntity, which does
// nothing when there is no table.
Collections::CVCollection<Components::IUnitComponent*>& UnitRegister::Entities() {
    auto* table = Table();
    if (table == nullptr) {
        // Outside a level the register is empty rather than missing.
        static Collections::CVCollection<Components::IUnitComponent*> empty(1);
        return empty;
    }
    return *table;
}

void UnitRegister::RegisterEntity(Components::IUnitComponent& unit) {
    auto* table = Table();
    if (table == nullptr || unit.Entity() == nullptr) return;
    table->Add(unit.Entity()->Id(), &unit);
    if (TeamUtil::IsEnemy(Teams::PlayerTeam, unit.GetTeam())) ++EnemiesCurrentCount();
    // Subscribers are called last, so they find the unit already in the table and counted.
    if (Events* events = FoundEvents()) {
        const Util::ContextStates::CallScope calling;
        events->Added.Call(&unit);
    }
}

// Call this once for each registered unit: the count is lowered by team alone, whether or not the
// table held the Id.
void UnitRegister::UnregisterEntity(Components::IUnitComponent& unit) {
    auto* table = Table();
    if (table == nullptr || unit.Entity() == nullptr) return;
    table->Remove(unit.Entity()->Id());
    int& living = EnemiesCurrentCount();
    // The count stops at zero: 3 becomes 2, and 0 stays 0.
    if (TeamUtil::IsEnemy(Teams::PlayerTeam, unit.GetTeam())) living = living > 0 ? living - 1 : 0;
    if (Events* events = FoundEvents()) {
        const Util::ContextStates::CallScope calling;
        events->Removed.Call(&unit);
    }
}

void UnitRegister::SetAllActive(bool active) {
    auto* table = Table();
    if (table == nullptr) return;
    // Only scene objects are switched; the units stay registered and the enemy count doesn't
    // change.
    table->ExecuteOnAll([active](Components::IUnitComponent* unit) {
        IEntity* entity = unit->Entity();
        if (entity == nullptr) return;
        auto* world = entity->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
        if (world != nullptr && world->Transform != nullptr) world->Transform->GetGameObject()->SetActive(active);
    });
}

void UnitRegister::DisableAllUnits() { SetAllActive(false); }
void UnitRegister::EnabledAllUnits() { SetAllActive(true); }

}  // namespace Corvane::Gameplay::Unit
