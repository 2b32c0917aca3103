#pragma once

#include "core/collections/Callback.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/entities/Attribute.h"
#include "units/core/entities/DamageResult.h"
#include "units/core/entities/EntityComponentBase.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IUnitComponent.h"

namespace Corvane::Gameplay::Unit {
class Entity;
}

namespace Corvane::Gameplay::Unit::Components {

class AliveEntityComponent;
class WorldEntityComponent;

// Fighting numbers of a unit and its current target. The target is held as a weak handle to its
// entity; the cached pointers to the target's parts are valid only while that handle reads it
// (CombatUtil keeps them in step and reads them only through GetCurrentTarget).
class CombatantComponent final : public EntityComponentBase<EntityComponentIds::CombatantComponent> {
public:
    Attribute AttackPower;
    Attribute CriticalChance;
    Attribute CriticalDamageMultiplier;
    Attribute Range;
    Attribute Defense;
    Attribute AttackSpeed;
    Attribute LifeSteal;
    Attribute DamageReflection;
    Attribute BlockChance;
    Attribute QuadDamageChange;
    bool HasTargetMarker = false;
    int CurrentAttackers = 0;
    Platform::ObjectRef<Unit::Entity> CurrentTarget;
    bool IsCurrentTargetForced = false;
    CombatantComponent* CombatantEnemy = nullptr;
    WorldEntityComponent* WorldEnemy = nullptr;
    IUnitComponent* EnemyUnit = nullptr;
    Callback<CombatantComponent*, AliveEntityComponent*, DamageResult> OnDoDamage{1};
    Callback<CombatantComponent*> OnTargetDeathCallback{1};
    // Bound to OnTargetDie while the component is set up; none after release.
    Callbacks::Action<IUnitComponent*> OnTargetDeath;
    Platform::ObjectRef<Platform::GameObject> SelectedTargetMarker;
    // Read by every unit every frame (its skills' countdown): last, beside the alive component's
    // health in the unit's bundle.
    Attribute CooldownReduction;

    void OnTargetDie(IUnitComponent* target);
};

}  // namespace Corvane::Gameplay::Unit::Components
