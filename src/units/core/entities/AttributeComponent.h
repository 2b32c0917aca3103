#pragma once

#include <cstdint>

#include "units/core/entities/Attribute.h"
#include "units/core/entities/AttributeWalkMarks.h"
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
    // The marks of the change windows' walk (AttributeWalkMarks), kept first so that a quiet unit
    // reads one line of this component and none of the others; while lent (LendMarks), the live marks
    // are the borrower's and this component's line is not read at all.
    AttributeWalkMarks& Marks() { return marks_.LentOut ? *lentMarks_ : marks_; }
    const AttributeWalkMarks& Marks() const { return marks_.LentOut ? *lentMarks_ : marks_; }
    bool WalksVitalsAt(float now) const { return Marks().WalksVitalsAt(now); }
    // From here the marks live in `to`, which must stay until TakeBackMarks: the borrower walks the
    // unit every frame and gives them back before it lets the unit go.
    void LendMarks(AttributeWalkMarks& to) {
        if (marks_.LentOut && lentMarks_ == &to) return;
        AttributeWalkMarks live = Marks();
        live.LentOut = false;
        to = live;
        marks_.LentOut = true;
        lentMarks_ = &to;
    }
    void TakeBackMarks() {
        if (!marks_.LentOut) return;
        marks_ = *lentMarks_;
        marks_.LentOut = false;
        lentMarks_ = nullptr;
    }
    bool MarksLentTo(const AttributeWalkMarks* to) const { return marks_.LentOut && lentMarks_ == to; }

private:
    AttributeWalkMarks marks_;
    // The borrower's marks while lent, on the line a write or a walk of the records reads anyway.
    AttributeWalkMarks* lentMarks_ = nullptr;

public:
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

    // Whether the caches hold saved values (CacheOriginalAttributes ran since set-up).
    bool HasCachedOriginals = false;

    AttributeComponent() = default;
    // A copy is unbound: its pointers belong to the other unit, and its marks are its own.
    AttributeComponent(const AttributeComponent&) : EntityComponentBase() {}
    AttributeComponent& operator=(const AttributeComponent&) { return *this; }
};

}  // namespace Corvane::Gameplay::Unit::Components
