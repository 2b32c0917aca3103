/*
 * Wires a ring's components into its entity when it wakes and undoes that when it is destroyed.
 * Awake and OnDestroy mirror each other through the _setUp flag and one shared component list.
 * Bake queues the effects and the ring itself for the scene pool.
 */
#include "units/npc/encounters/genius/GeniusRingUnit.h"

#include <array>

#include "core/pools/scene/ScenePool.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/IEntityController.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/world/WorldUtil.h"
#include "units/npc/INpcPresentation.h"

namespace Corvane::Gameplay::Unit::Encounters {

// _setUp is left out of the copy, so a ring cloned from a woken template counts as not set up and
// its own Awake registers its own components.
GeniusRingUnit::GeniusRingUnit(const GeniusRingUnit& other)
    : Entity(other),
      IBakeable(),
      Type(other.Type),
      Components(other.Components),
      FireGfx(other.FireGfx),
      HitGfx(other.HitGfx),
      NextTimeUpdate(other.NextTimeUpdate) {}

namespace {

// Awake and OnDestroy both walk this list, so a component added to the struct must be added here
// too.
std::array<IEntityComponent*, 7> Listed(GeniusRingComponents& c) {
    return {&c.Unit, &c.Alive, &c.Dummy, &c.Status, &c.World, &c.Sound, &c.Poolable};
}

}  // namespace

void GeniusRingUnit::Awake() {
    if (_setUp) return;
    Components.World.Transform = GetTransform();
    for (IEntityComponent* component : Listed(Components)) AddEntityComponent(*component);
    CacheComponentList();
    World::WorldUtil::SetupComponent(Components.World);
    // The ring controller resets a released ring to the status cached here.
    StatusUtil::CacheOriginalStatus(Components.Status);
    _setUp = true;
}

void GeniusRingUnit::OnDestroy() {
    if (!_setUp) return;
    _setUp = false;
    for (const IEntityComponent* component : Listed(Components)) RemoveEntityComponent(component->UniqueComponentTypeId());
    ClearComponentList();
    Components.Unit.OnDeath.Clear();
    Components.Unit.OnLateDeath.Clear();
    Components.Alive.OnHealthChange.Clear();
    Components.Alive.OnTakeDamage.Clear();
    Components.Sound.SoundGroups.clear();
    World::WorldUtil::ReleaseComponent(Components.World);
    // A ring released without dying (its level ends) must not stay listed as live.
    if (UnitRegister::Entities().Item(Id(), nullptr) == &Components.Unit) UnitRegister::UnregisterEntity(Components.Unit);
    if (IEntityController* controller = EntityController()) controller->ReleaseEntity(*this);
    // The pool link is cut last, because ReleaseEntity above uses it to hand the ring back.
    Components.Poolable.Pool = nullptr;
}

void GeniusRingUnit::Bake() {
    Pool::Scene::ScenePool::AddGFXToBeBaked(FireGfx.Get(), 1);
    Pool::Scene::ScenePool::AddGFXToBeBaked(HitGfx.Get(), 1);
    Pool::Scene::ScenePool::AddEntityToBeBaked(this, 1);
    if (Npc::INpcPresentation::Current != nullptr) Npc::INpcPresentation::Current->BakeUnitPresentation(*this);
}

}  // namespace Corvane::Gameplay::Unit::Encounters
