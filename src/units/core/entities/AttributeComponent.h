#pragma once

#include <cstdint>

#include "units/core/entities/Attribute.h"
#include "units/core/entities/EntityComponentBase.h"
#include "units/core/entities/EntityComponentIds.h"

namespace Corvane::Gameplay::Unit::Components {

class AliveEntityComponent;
class CombatantComponent;
class MovementComponent;

// The handle through which AttributeUtil reads and changes a unit's numbers by type. The live
// attributes are the very records of the combatant, alive and movement components (set by
// AttributeUtil::Setup; none for a missing owner); the caches are the unit's saved starting values.
class AttributeComponent final : public EntityComponentBase<EntityComponentIds::AttributeComponent> {
public:
    // Every unit walks its change windows every frame, but its records rarely change: the combat
    // records (those of the combatant and the speed) are walked only once one may have moved (a write
    // through AttributeUtil sets CombatWindowsMoved; whoever writes one directly calls
    // AttributeUtil::MarkCombatChanged) or once the earliest clean time of all the records has passed
    // (WindowsQuietUntil); the health and the regeneration besides while VitalsMoved is set. Kept
    // first, so that a quiet unit reads one line of this component and none of the others.
    bool CombatWindowsMoved = true;
    // Whether the cooldown reduction was none at the last walk of the combat records: it is one of
    // them, so it cannot have moved since, and the unit's countdown reads neither it nor the level.
    bool CooldownUnreduced = false;
    // Whether the health or the regeneration may have moved since their last walk (a write through
    // AttributeUtil sets it; whoever writes one directly calls AttributeUtil::MarkVitalsChanged), or
    // the regeneration changes the health at each step: then they are walked, and the regeneration
    // runs, every frame. A unit at its full health whose regeneration rests reads neither.
    bool VitalsMoved = true;
    float WindowsQuietUntil = 0.0f;
    // Whether the frame's walk at this time reads the health and the regeneration: once one moved,
    // once a combat record moved (its walk takes them along), or once a clean time may have passed.
    bool WalksVitalsAt(float now) const { return VitalsMoved || CombatWindowsMoved || !(now <= WindowsQuietUntil); }
    Attribute* Health = nullptr;
    Attribute* LifeRegen = nullptr;
    // A health change writes the alive component's last change and raises its event: its handle lies
    // on the line the unit's frame has just read.
    AliveEntityComponent* AliveComponent = nullptr;
    // Read every frame for the skills' countdown.
    Attribute* CooldownReduction = nullptr;

    Attribute* AttackPower = nullptr;
    Attribute* CriticalChance = nullptr;
    Attribute* CriticalDamageMultiplier = nullptr;
    Attribute* Range = nullptr;
    Attribute* Defense = nullptr;
    Attribute* AttackSpeed = nullptr;
    Attribute* LifeSteal = nullptr;
    Attribute* DamageReflection = nullptr;
    Attribute* BlockChance = nullptr;
    Attribute* QuadDamageChange = nullptr;
    // Walked with the combat records (AttributeUtil::UpdateAttributes), so not on the first line.
    Attribute* Speed = nullptr;

    Attribute AttackPowerCache;
    Attribute CriticalChanceCache;
    Attribute CriticalDamageMultiplierCache;
    Attribute RangeCache;
    Attribute DefenseCache;
    Attribute AttackSpeedCache;
    Attribute LifeStealCache;
    Attribute DamageReflectionCache;
    Attribute BlockChanceCache;
    Attribute CooldownReductionCache;
    Attribute QuadDamageChangeCache;
    Attribute HealthCache;
    Attribute LifeRegenCache;
    Attribute SpeedCache;

    std::uint32_t ConstraintCache = 0u;
    Components::CombatantComponent* CombatantComponent = nullptr;
    Components::MovementComponent* MovementComponent = nullptr;

    // Seconds gathered toward the next player-against-player regeneration tick (one per unit).
    float LifeRegenDeltaTime = 0.0f;

    // Whether the caches hold saved values (CacheOriginalAttributes ran since set-up).
    bool HasCachedOriginals = false;

    AttributeComponent() = default;
    // A copy is unbound: its pointers belong to the other unit.
    AttributeComponent(const AttributeComponent&) : EntityComponentBase() {}
    AttributeComponent& operator=(const AttributeComponent&) { return *this; }
};

}  // namespace Corvane::Gameplay::Unit::Components
