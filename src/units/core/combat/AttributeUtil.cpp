/*
 * Binds a unit's attribute component to the records stored inside its combatant, alive and
 * movement components, then reads, changes, scales and regenerates them by type through those
 * pointers. Setup has to run first, and CacheOriginalAttributes before a reset or a level change
 * that starts from the originals; ReleaseComponent drops the pointers again. Calls that change one
 * value by type fetch the record through Writable, which marks the unit, and UpdateAttributes uses
 * the marks to decide which records it must walk to gather their recent change. Changes of the
 * current health are also capped, held above death for units that cannot die, and announced to
 * listeners. The last part turns a unit's base values into those of a harder difficulty and
 * formats values for display.
 */
#include "units/core/combat/AttributeUtil.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <typeinfo>

#include "platform/engine/Time.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/EntityComponentCast.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/movement/MovementManager.h"
#include "units/core/rules/BasicUnitComponents.h"
#include "units/core/rules/ILevelDifficultySource.h"
#include "platform/math/Mathf.h"
#include "platform/text/Format.h"
#include "core/registry/Alias.h"

namespace Corvane::Gameplay::Unit {

using Components::AttributeComponent;

namespace {

// Ratio of the current value to the maximum; 1 when the maximum is 0.
float Proportion(const Attribute& a) {
    // The maximum is not stored: it is the default plus the modifier, so a buff moves it without
    // touching the default.
    const float max = a.DefaultValue + a.ModifierValue;
    // Without the test for 0 the division would give a NaN or an infinity, which the callers would
    // then write into the current value. With 1, an empty record that gains 50 ends at 50 of 50.
    return max == 0.0f ? 1.0f : a.CurrentValue / max;
}

// A gain leaves a unit at its full health as it is.
bool AtFullHealth(const Attribute& health) {
    // The exact comparison works because ClampToMax assigns the very same sum. A health above its
    // maximum, after a buff was taken away for example, does not count as full, so the next gain
    // still runs and the clamp brings it down.
    const float max = health.DefaultValue + health.ModifierValue;
    return max > 0.0f && health.CurrentValue == max;
}

// Caps the top end alone. A value below zero passes, which is why health goes through
// ApplyCanDieRule afterwards.
void ClampToMax(Attribute& a) {
    const float max = a.DefaultValue + a.ModifierValue;
    if (a.CurrentValue > max) a.CurrentValue = max;
}

// Pairs two members of the attribute component: the pointer to the live record, which another
// component owns, and the copy of the original values, which the attribute component holds itself.
// Pointers to members let one loop serve any unit.
struct Binding {
    Attribute* AttributeComponent::*Live;
    Attribute AttributeComponent::*Cache;
};

// Range is bound here, so it is cached, reset and walked with the rest, but LiveOf has no case for
// it: the calls that take a type do not reach it. A new combat attribute needs its entry here, its
// pointer in Setup, and its cases in both LiveOf and CacheOf.
constexpr Binding CombatBindings[] = {
    {&AttributeComponent::AttackPower, &AttributeComponent::AttackPowerCache},
    {&AttributeComponent::CriticalChance, &AttributeComponent::CriticalChanceCache},
    {&AttributeComponent::CriticalDamageMultiplier, &AttributeComponent::CriticalDamageMultiplierCache},
    {&AttributeComponent::Range, &AttributeComponent::RangeCache},
    {&AttributeComponent::Defense, &AttributeComponent::DefenseCache},
    {&AttributeComponent::AttackSpeed, &AttributeComponent::AttackSpeedCache},
    {&AttributeComponent::LifeSteal, &AttributeComponent::LifeStealCache},
    {&AttributeComponent::DamageReflection, &AttributeComponent::DamageReflectionCache},
    {&AttributeComponent::BlockChance, &AttributeComponent::BlockChanceCache},
    {&AttributeComponent::CooldownReduction, &AttributeComponent::CooldownReductionCache},
    {&AttributeComponent::QuadDamageChange, &AttributeComponent::QuadDamageChangeCache},
};
constexpr Binding AliveBindings[] = {
    {&AttributeComponent::Health, &AttributeComponent::HealthCache},
    {&AttributeComponent::LifeRegen, &AttributeComponent::LifeRegenCache},
};
constexpr Binding MovementBindings[] = {{&AttributeComponent::Speed, &AttributeComponent::SpeedCache}};

// Visits a group only when the component that owns its records is there. Setup fills the pointers
// of a group together, so a callback may follow Live for the bindings it is given without testing
// it.
template <class F>
void ForEachBinding(AttributeComponent& c, F&& f) {
    if (c.CombatantComponent != nullptr) {
        for (const auto& b : CombatBindings) f(b);
    }
    if (c.AliveComponent != nullptr) {
        for (const auto& b : AliveBindings) f(b);
    }
    if (c.MovementComponent != nullptr) {
        for (const auto& b : MovementBindings) f(b);
    }
}

// Call it after a bulk write of the records. It leaves the clean times alone and only declares the
// present values to be the known ones, so the next walk finds a difference of zero.
void StartChangeWindows(AttributeComponent& component) {
    // The values a unit starts with are not a change: without this its first update would count its
    // whole health as healed, hiding any loss in its first window.
    ForEachBinding(component, [&component](const Binding& b) {
        if (Attribute* a = component.*b.Live) {
            a->LastKnowValue = a->CurrentValue;
            a->DeltaChange = 0.0f;
        }
    });
    AttributeUtil::MarkCombatChanged(component);
}

// The alive component's records, walked apart from the combat records: a crowd's health changes
// with every hit and regeneration step, and waking the combat records' walk for each would read their
// lines for nothing. The speed is walked with the combat records.
bool IsVital(AttributeType type) { return type == AttributeType::Health || type == AttributeType::LifeRegen; }

// The live record of a type about to be written: the write wakes its unit's walk of that record.
Attribute* Writable(AttributeComponent& component, AttributeType type) {
    // The mark is set before the caller writes, and also when the caller ends up writing the same
    // value; that costs one extra walk and loses nothing. A unit without the record gets no mark,
    // and the caller has to stop on null.
    Attribute* a = AttributeUtil::GetAttribute(component, type);
    if (a == nullptr) return a;
    if (IsVital(type)) {
        AttributeUtil::MarkVitalsChanged(component);
    } else {
        AttributeUtil::MarkCombatChanged(component);
    }
    return a;
}

// Chooses the member, not the record: the result still has to be applied to a component. A type
// without a record gives a null member pointer, which must be tested before it is applied.
Attribute* AttributeComponent::*LiveOf(AttributeType type) {
    switch (type) {
        case AttributeType::AttackPower: return &AttributeComponent::AttackPower;
        case AttributeType::DefensePower: return &AttributeComponent::Defense;
        case AttributeType::Health: return &AttributeComponent::Health;
        case AttributeType::LifeSteal: return &AttributeComponent::LifeSteal;
        case AttributeType::Speed: return &AttributeComponent::Speed;
        case AttributeType::CriticalChance: return &AttributeComponent::CriticalChance;
        case AttributeType::CriticalDamageMultiplier: return &AttributeComponent::CriticalDamageMultiplier;
        case AttributeType::LifeRegen: return &AttributeComponent::LifeRegen;
        case AttributeType::DamageReflection: return &AttributeComponent::DamageReflection;
        case AttributeType::BlockChance: return &AttributeComponent::BlockChance;
        case AttributeType::CooldownReduction: return &AttributeComponent::CooldownReduction;
        case AttributeType::QuadDamageChance: return &AttributeComponent::QuadDamageChange;
        case AttributeType::AttackSpeed: return &AttributeComponent::AttackSpeed;
        default: return nullptr;
    }
}

// Has to list the same types as LiveOf. ScaleLevel applies the result after testing the live
// record alone, so a type present there and absent here would make it apply a null member pointer.
Attribute AttributeComponent::*CacheOf(AttributeType type) {
    switch (type) {
        case AttributeType::AttackPower: return &AttributeComponent::AttackPowerCache;
        case AttributeType::DefensePower: return &AttributeComponent::DefenseCache;
        case AttributeType::Health: return &AttributeComponent::HealthCache;
        case AttributeType::LifeSteal: return &AttributeComponent::LifeStealCache;
        case AttributeType::Speed: return &AttributeComponent::SpeedCache;
        case AttributeType::CriticalChance: return &AttributeComponent::CriticalChanceCache;
        case AttributeType::CriticalDamageMultiplier: return &AttributeComponent::CriticalDamageMultiplierCache;
        case AttributeType::LifeRegen: return &AttributeComponent::LifeRegenCache;
        case AttributeType::DamageReflection: return &AttributeComponent::DamageReflectionCache;
        case AttributeType::BlockChance: return &AttributeComponent::BlockChanceCache;
        case AttributeType::CooldownReduction: return &AttributeComponent::CooldownReductionCache;
        case AttributeType::QuadDamageChance: return &AttributeComponent::QuadDamageChangeCache;
        case AttributeType::AttackSpeed: return &AttributeComponent::AttackSpeedCache;
        default: return nullptr;
    }
}

// Speed is the one type with something to pass on: the movement manager is told after the record
// holds its new value. A unit without a movement component has nobody to tell.
void SideEffects(AttributeComponent& c, AttributeType type) {
    if (type == AttributeType::Speed && c.MovementComponent != nullptr) Movement::MovementManager::MarkSpeedChanged(*c.MovementComponent);
}

}  // namespace

void AttributeUtil::Setup(AttributeComponent& component) {
    IEntity* entity = component.Entity();
    // Cleared before anything can return: a component without an entity then has no group for
    // ForEachBinding to visit, and its originals no longer count as cached.
    component.AliveComponent = nullptr;
    component.CombatantComponent = nullptr;
    component.MovementComponent = nullptr;
    component.HasCachedOriginals = false;
    if (entity == nullptr) return;
    component.AliveComponent = EntityComponentCast::Get<Components::AliveEntityComponent>(*entity, EntityComponentIds::AliveEntityComponent);
    component.CombatantComponent = EntityComponentCast::Get<Components::CombatantComponent>(*entity, EntityComponentIds::CombatantComponent);
    component.MovementComponent = EntityComponentCast::Get<Components::MovementComponent>(*entity, EntityComponentIds::MovementComponent);
    // A copy of the flags as they are at setup. ApplyCanDieRule asks the entity itself, so a later
    // change of CanDie counts there without renewing this copy.
    component.ConstraintCache = entity->Flags();
    if (auto* c = component.CombatantComponent) {
        // From here the pointers lead into the combatant's own storage: a write through either
        // side is seen by the other at once, and the pointers are valid only as long as that
        // component lives.
        component.AttackPower = &c->AttackPower;
        component.CriticalChance = &c->CriticalChance;
        component.CriticalDamageMultiplier = &c->CriticalDamageMultiplier;
        component.Range = &c->Range;
        component.Defense = &c->Defense;
        component.AttackSpeed = &c->AttackSpeed;
        component.LifeSteal = &c->LifeSteal;
        component.DamageReflection = &c->DamageReflection;
        component.BlockChance = &c->BlockChance;
        component.CooldownReduction = &c->CooldownReduction;
        component.QuadDamageChange = &c->QuadDamageChange;
    }
    if (auto* a = component.AliveComponent) {
        component.Health = &a->Health;
        component.LifeRegen = &a->LifeRegen;
    }
    if (auto* m = component.MovementComponent) component.Speed = &m->Speed;
    // A component may be set up again for another unit, so the originals of the one before are
    // wiped. They stay blank until CacheOriginalAttributes runs.
    ForEachBinding(component, [&component](const Binding& b) { component.*b.Cache = Attribute{}; });
    // Has to come last, as it reads the starting values through the pointers bound above.
    StartChangeWindows(component);
}


// Takes the values as they are at the moment of the call, modifiers included, so it belongs before
// any scaling or buff that a reset should undo. Calling it again replaces the earlier originals.
void AttributeUtil::CacheOriginalAttributes(AttributeComponent& component) {
    ForEachBinding(component, [&component](const Binding& b) { Copy(component.*b.Cache, *(component.*b.Live)); });
    component.HasCachedOriginals = true;
}

// Needs CacheOriginalAttributes to have run, since Setup leaves the caches blank and this copies
// them without asking. The change windows restart afterwards, so going from 30 back to 100 health
// is not counted as 70 healed. No health event is raised.
void AttributeUtil::ResetAttributesToOriginal(AttributeComponent& component) {
    ForEachBinding(component, [&component](const Binding& b) { Copy(*(component.*b.Live), component.*b.Cache); });
    StartChangeWindows(component);
}

// Goes through the tables directly instead of ForEachBinding, so each live pointer is dropped
// whether or not its owner is still known. After this the reads by type answer as for a unit
// without attributes.
void AttributeUtil::ReleaseComponent(AttributeComponent& component) {
    for (const auto& b : CombatBindings) component.*b.Live = nullptr;
    for (const auto& b : AliveBindings) component.*b.Live = nullptr;
    for (const auto& b : MovementBindings) component.*b.Live = nullptr;
    component.AliveComponent = nullptr;
    component.CombatantComponent = nullptr;
    component.MovementComponent = nullptr;
    component.HasCachedOriginals = false;
}

// Null has two causes that callers treat alike: the type has no record at all, or this unit lacks
// the component that holds it.
Attribute* AttributeUtil::GetAttribute(const AttributeComponent& component, AttributeType type) {
    auto live = LiveOf(type);
    return live == nullptr ? nullptr : component.*live;
}

// The live record is tested too, because the cache member exists in each attribute component, even
// for a unit that has no such attribute. It does not tell whether the originals were ever cached;
// HasCachedOriginals does.
Attribute* AttributeUtil::GetOriginalAttribute(AttributeComponent& component, AttributeType type) {
    auto cache = CacheOf(type);
    if (cache == nullptr || GetAttribute(component, type) == nullptr) return nullptr;
    return &(component.*cache);
}

bool AttributeUtil::HasAttribute(const AttributeComponent& component, AttributeType type) { return GetAttribute(component, type) != nullptr; }

// The way to tell a missing attribute from one whose value is 0, which the plain getters below
// answer alike. On false the output is 0, not what the caller had in it.
bool AttributeUtil::TryGetAttributeValue(const AttributeComponent& component, AttributeType type, float& value) {
    value = 0.0f;
    const Attribute* a = GetAttribute(component, type);
    if (a == nullptr) return false;
    value = a->CurrentValue;
    return true;
}

float AttributeUtil::GetAttributeCurrentValue(const AttributeComponent& component, AttributeType type) {
    const Attribute* a = GetAttribute(component, type);
    return a == nullptr ? 0.0f : a->CurrentValue;
}

float AttributeUtil::GetAttributeDefaultValue(const AttributeComponent& component, AttributeType type) {
    const Attribute* a = GetAttribute(component, type);
    return a == nullptr ? 0.0f : a->DefaultValue;
}

float AttributeUtil::GetAttributeMaxValue(const AttributeComponent& component, AttributeType type) {
    const Attribute* a = GetAttribute(component, type);
    return a == nullptr ? 0.0f : a->DefaultValue + a->ModifierValue;
}

// Despite the name the result is a fraction: 50 of a maximum of 200 gives 0.25, not 25.
float AttributeUtil::GetCurrentPercentValue(const AttributeComponent& component, AttributeType type) {
    const Attribute* a = GetAttribute(component, type);
    if (a == nullptr) return 0.0f;
    return a->CurrentValue / (a->DefaultValue + a->ModifierValue);
}

float AttributeUtil::GetAttributeOriginalDefaultValue(AttributeComponent& component, AttributeType type) {
    const Attribute* a = GetOriginalAttribute(component, type);
    return a == nullptr ? 0.0f : a->DefaultValue;
}

// Must run after the new health is written and before the event, so that listeners don't see a
// unit that cannot die at zero. Such a unit is put back to 1; a component without an entity counts
// as able to die.
void AttributeUtil::ApplyCanDieRule(AttributeComponent& component, Attribute& health) {
    // The unit's flags only once the health is down: a crowd's every hit and regeneration step would
    // read the entity's line for nothing.
    if (!(health.CurrentValue <= 0.0f)) return;
    IEntity* entity = component.Entity();
    const bool canDie = entity == nullptr || entity->HasFlag(EntityContraint::CanDie);
    if (!canDie) health.CurrentValue = 1.0f;
}

// Hands the alive component to the listeners, so whatever they should read from it, the final
// health and Delta, has to be written before this call.
void AttributeUtil::RaiseHealthEvent(AttributeComponent& component) {
    if (component.AliveComponent != nullptr) component.AliveComponent->OnHealthChange.Call(component.AliveComponent);
}

void AttributeUtil::SetAttributeCurrentValue(AttributeComponent& component, AttributeType type, float newValue) {
    Attribute* a = Writable(component, type);
    if (a == nullptr) return;
    a->CurrentValue = newValue;
    // Setting 150 on a maximum of 100 stores 100. The clamp comes before the death rule and the
    // event, which both need the value that stays.
    ClampToMax(*a);
    if (type == AttributeType::Health) {
        ApplyCanDieRule(component, *a);
        RaiseHealthEvent(component);
    }
}

void AttributeUtil::AddAttributeCurrentValue(AttributeComponent& component, AttributeType type, float toSum) {
    Attribute* a = Writable(component, type);
    if (a == nullptr) return;
    a->CurrentValue += toSum;
    ClampToMax(*a);
    if (type == AttributeType::Health) {
        ApplyCanDieRule(component, *a);
        // Delta is the amount asked for, not the amount gained: 10 added at 95 of 100 leaves the
        // health at 100 and Delta at 10. It is written before the event so that listeners find it.
        if (component.AliveComponent != nullptr) component.AliveComponent->Delta = toSum;
        RaiseHealthEvent(component);
    }
}

// Keeps the modifier, so with a modifier of 20 a new value of 100 leaves the record at 100 of 120.
// There is no clamp, no death rule and no health event, even for health.
void AttributeUtil::SetAttributeCurrentAndDefaultValue(AttributeComponent& component, AttributeType type, float newValue) {
    Attribute* a = Writable(component, type);
    if (a == nullptr) return;
    a->CurrentValue = newValue;
    a->DefaultValue = newValue;
}

void AttributeUtil::SetAttributeCurrentAndDefaultValueProportionally(AttributeComponent& component, AttributeType type, float newValue) {
    Attribute* a = Writable(component, type);
    if (a == nullptr) return;
    // Taken before the writes, since it reads both values they replace. A record at 50 with
    // default 80 and modifier 20 has a share of 0.5; a new value of 200 makes it 100 with default
    // 200.
    const float r = Proportion(*a);
    a->CurrentValue = r * newValue;
    a->DefaultValue = newValue;
}

void AttributeUtil::AddAttributeModifierValue(AttributeComponent& component, AttributeType type, float toSum) {
    Attribute* a = Writable(component, type);
    if (a == nullptr) return;
    // The share from before the change keeps the bar where it was: 50 of 100 with 20 added becomes
    // 60 of 120, and adding -20 later leads back to 50 of 100. Reading it after the modifier moved
    // would give another share.
    const float r = Proportion(*a);
    a->ModifierValue += toSum;
    a->CurrentValue += r * toSum;
    SideEffects(component, type);
    if (type == AttributeType::Health) RaiseHealthEvent(component);
}

void AttributeUtil::AddAttributeDefaultValue(AttributeComponent& component, AttributeType type, float toSum) {
    Attribute* a = Writable(component, type);
    if (a == nullptr) return;
    // Same arithmetic as for the modifier, but the gain goes into the default, the base that the
    // percentage and scaling calls work from.
    const float r = Proportion(*a);
    a->CurrentValue += r * toSum;
    a->DefaultValue += toSum;
    SideEffects(component, type);
    if (type == AttributeType::Health) RaiseHealthEvent(component);
}

// Returns the amount that a percentage stands for and, on request, adds it to the attribute. The
// record is marked as changed even when the amount is only asked for.
float AttributeUtil::CalculatePercentOfAttribute(AttributeComponent& component, AttributeType type, float attributePercent,
                                                 bool addCalculateAttributeToEntity) {
    Attribute* a = Writable(component, type);
    if (a == nullptr) return 0.0f;
    float amount = 0.0f;
    if (type == AttributeType::CriticalChance || type == AttributeType::CooldownReduction) {
        // These two take the number as points, not as a share: 5 means 5 more, whatever the
        // default is.
        amount = attributePercent;
    } else if (type == AttributeType::LifeRegen) {
        // Regeneration is measured against the health: with a default health of 1000, 2 percent
        // gives 20, whatever the unit regenerates now. A unit without health gets 0.
        amount = GetAttributeDefaultValue(component, AttributeType::Health) * attributePercent / 100.0f;
    } else {
        amount = a->DefaultValue * attributePercent / 100.0f;
    }
    if (addCalculateAttributeToEntity) {
        // The current value is set to the new default, not raised by the amount: a record at 40
        // with default 200 and 10 percent ends with both at 220. The modifier stays and no health
        // event is raised.
        const float value = a->DefaultValue + amount;
        a->DefaultValue = value;
        a->CurrentValue = value;
    }
    return amount;
}

// Copies the three values and leaves the target its own change window (LastKnowValue, DeltaChange,
// NextCleanTime). A caller that doesn't want the copy counted as a change has to restart the
// window itself.
void AttributeUtil::Copy(Attribute& a, const Attribute& b) {
    a.CurrentValue = b.CurrentValue;
    a.DefaultValue = b.DefaultValue;
    a.ModifierValue = b.ModifierValue;
}

// The mirror of GetAttributeTypeFromAttributeIndex: a type added to one needs its case in the
// other. Unlisted types give None, which GetAttributePerLevelValue takes as having no configured
// value.
AttributeUtil::AttributeIndex AttributeUtil::GetAttributeIndexFromAttributeType(AttributeType type) {
    switch (type) {
        case AttributeType::AttackPower: return AttributeIndex::AttackPower;
        case AttributeType::DefensePower: return AttributeIndex::DefensePower;
        case AttributeType::Health: return AttributeIndex::Health;
        case AttributeType::LifeSteal: return AttributeIndex::LifeSteal;
        case AttributeType::Speed: return AttributeIndex::Speed;
        case AttributeType::CriticalChance: return AttributeIndex::CriticalChance;
        case AttributeType::CriticalDamageMultiplier: return AttributeIndex::CriticalDamageMultiplier;
        case AttributeType::LifeRegen: return AttributeIndex::LifeRegen;
        case AttributeType::DamageReflection: return AttributeIndex::DamageReflection;
        case AttributeType::BlockChance: return AttributeIndex::BlockChance;
        case AttributeType::CooldownReduction: return AttributeIndex::CooldownReduction;
        case AttributeType::QuadDamageChance: return AttributeIndex::QuadDamageChance;
        case AttributeType::AttackSpeed: return AttributeIndex::AttackSpeed;
        default: return AttributeIndex::None;
    }
}

AttributeType AttributeUtil::GetAttributeTypeFromAttributeIndex(AttributeIndex index) {
    switch (index) {
        case AttributeIndex::AttackPower: return AttributeType::AttackPower;
        case AttributeIndex::DefensePower: return AttributeType::DefensePower;
        case AttributeIndex::Health: return AttributeType::Health;
        case AttributeIndex::LifeSteal: return AttributeType::LifeSteal;
        case AttributeIndex::Speed: return AttributeType::Speed;
        case AttributeIndex::CriticalChance: return AttributeType::CriticalChance;
        case AttributeIndex::CriticalDamageMultiplier: return AttributeType::CriticalDamageMultiplier;
        case AttributeIndex::LifeRegen: return AttributeType::LifeRegen;
        case AttributeIndex::DamageReflection: return AttributeType::DamageReflection;
        case AttributeIndex::BlockChance: return AttributeType::BlockChance;
        case AttributeIndex::CooldownReduction: return AttributeType::CooldownReduction;
        case AttributeIndex::QuadDamageChance: return AttributeType::QuadDamageChance;
        case AttributeIndex::AttackSpeed: return AttributeType::AttackSpeed;
        default: return AttributeType::None;
    }
}

// A catalogue entry sets no modifier here, so the target keeps the one it has.
void AttributeUtil::CopyAttributeValue(Attribute& attribute, const CatalogueAttribute& attributeB) {
    attribute.CurrentValue = attributeB.CurrentValue;
    attribute.DefaultValue = attributeB.DefaultValue;
}

Attribute AttributeUtil::GetAttributeFromOldAttribute(const CatalogueAttribute& attributeB) {
    Attribute attribute;
    CopyAttributeValue(attribute, attributeB);
    return attribute;
}

// Writes into the components' records directly, not through an attribute component: nothing is
// marked, capped or announced here. Entries are applied in order, so of two with the same index
// the later one stands, and attributes without an entry keep their values.
void AttributeUtil::SetAllBossAttributes(Components::CombatantComponent& combatant, Components::AliveEntityComponent& alive,
                                         Components::MovementComponent& movement, std::span<const CatalogueAttribute> attributes) {
    for (const CatalogueAttribute& entry : attributes) {
        Attribute* live = nullptr;
        switch (entry.Index) {
            case AttributeIndex::AttackPower: live = &combatant.AttackPower; break;
            case AttributeIndex::DefensePower: live = &combatant.Defense; break;
            case AttributeIndex::LifeSteal: live = &combatant.LifeSteal; break;
            case AttributeIndex::CriticalChance: live = &combatant.CriticalChance; break;
            case AttributeIndex::CriticalDamageMultiplier: live = &combatant.CriticalDamageMultiplier; break;
            case AttributeIndex::DamageReflection: live = &combatant.DamageReflection; break;
            case AttributeIndex::BlockChance: live = &combatant.BlockChance; break;
            case AttributeIndex::CooldownReduction: live = &combatant.CooldownReduction; break;
            case AttributeIndex::QuadDamageChance: live = &combatant.QuadDamageChange; break;
            case AttributeIndex::AttackSpeed: live = &combatant.AttackSpeed; break;
            case AttributeIndex::Health: live = &alive.Health; break;
            case AttributeIndex::LifeRegen: live = &alive.LifeRegen; break;
            case AttributeIndex::Speed: live = &movement.Speed; break;
            default: break;
        }
        // An index without a record leaves the pointer null, and its entry is passed over without
        // disturbing the others.
        if (live != nullptr) CopyAttributeValue(*live, entry);
    }
}

float AttributeUtil::GetAttributePerLevelValue(AttributeType type) {
    const AttributeIndex index = GetAttributeIndexFromAttributeType(type);
    // The neutral value is 1 because it is meant as a factor-like default that a missing entry can
    // share with a type that has no index; the configuration is not even looked up for the latter.
    if (index == AttributeIndex::None) return 1.0f;
    // A configuration without the index's value gives the neutral value rather than failing the read.
    const auto values = Corvane::Util::Alias::Get<AttributePerLevelValuesSlot>();
    float value = 1.0f;
    if (values == nullptr || !values->TryGetValue(index, value)) return 1.0f;
    return value;
}

namespace {

void UpdateDeltaChangeAt(Attribute& attribute, float now) {
    // The old sum is cleared before the new difference is added, so a change found on the very
    // update that opens a window belongs to that window. The comparison is strict: at exactly the
    // clean time the old window still runs.
    if (now > attribute.NextCleanTime) {
        attribute.DeltaChange = 0.0f;
        attribute.NextCleanTime = now + AttributeUtil::ClearDeltaChangeInterval;
    }
    // Gathers net movement since the last clean: a health seen at 100, then 80, then 90 gives -20
    // and then -10. A loss and a gain between two updates cancel out and are not seen apart.
    attribute.DeltaChange += attribute.CurrentValue - attribute.LastKnowValue;
    attribute.LastKnowValue = attribute.CurrentValue;
}

}  // namespace

// Reads the clock for a single record. The walk over a whole unit passes one time to its records
// instead.
void AttributeUtil::UpdateDeltaChange(Attribute& attribute) { UpdateDeltaChangeAt(attribute, Platform::Time::time()); }

void AttributeUtil::MarkCombatChanged(AttributeComponent& component) { component.Marks().CombatWindowsMoved = true; }

void AttributeUtil::MarkVitalsChanged(AttributeComponent& component) { component.Marks().VitalsMoved = true; }

// For code that holds the alive component and writes its records without going through the
// attribute component. It finds the latter by way of the entity; without an entity or attributes
// there is no walk to wake.
void AttributeUtil::MarkVitalsChanged(Components::AliveEntityComponent& alive) {
    IEntity* entity = alive.Entity();
    if (entity == nullptr) return;
    if (auto* attributes = EntityComponentCast::Get<AttributeComponent>(*entity, EntityComponentIds::AttributeComponent)) MarkVitalsChanged(*attributes);
}

// Tells whether the vitals can be left alone between writes. A gain rests once the health is full,
// while a drain does not rest, not even at the floor of 1. A unit lacking either record has
// nothing to regenerate.
bool AttributeUtil::RegenerationRests(const AttributeComponent& component) {
    if (component.LifeRegen == nullptr || component.Health == nullptr) return true;
    const float regen = component.LifeRegen->CurrentValue;
    if (regen > 0.0f) return AtFullHealth(*component.Health);
    // None, or no number: no step's amount is above or below nothing.
    return !(regen < 0.0f);
}

void AttributeUtil::UpdateAttributes(AttributeComponent& component) {
    // Every unit runs this every frame: the clock is read once for its fourteen numbers.
    const float now = Platform::Time::time();
    // Skipping a record is exact: none was written since its last walk, so each holds LastKnowValue
    // == CurrentValue and adding their difference leaves DeltaChange as it is (a NaN stays NaN), and
    // none is due for a clean until the clock passes the earliest clean time of them all, which the
    // quiet time never exceeds. The health and the regeneration lie on the alive component's line and
    // the speed on the movement pass's: a unit at rest reads neither.
    Components::AttributeWalkMarks& marks = component.Marks();
    // Past this point health and regeneration are walked in any case; whether the other twelve
    // records follow is decided separately below.
    if (!marks.WalksVitalsAt(now)) return;
    // Written as a negated comparison so that a quiet time that is no number leads to a walk
    // rather than to skipping one.
    const bool walkCombat = marks.CombatWindowsMoved || !(now <= marks.WindowsQuietUntil);
    // Starts at infinity so that the first clean time found replaces it. A unit without records
    // keeps infinity, as nothing in it will ever be due.
    float quietUntil = std::numeric_limits<float>::infinity();
    for (Attribute* a : {component.Health, component.LifeRegen}) {
        if (a == nullptr) continue;
        UpdateDeltaChangeAt(*a, now);
        // A NaN clean time never passes, so it holds nothing up.
        if (a->NextCleanTime < quietUntil) quietUntil = a->NextCleanTime;
    }
    // While the regeneration acts, its every step writes the health: the two are walked every frame.
    marks.VitalsMoved = !RegenerationRests(component);
    // The combat records were not looked at, so their clean times are unknown here. The quiet time
    // may therefore be brought forward but not pushed back, or one of them could miss its clean.
    if (!walkCombat) {
        // A record copied in whole, marked, may bring an earlier clean time than the others hold.
        if (quietUntil < marks.WindowsQuietUntil) marks.WindowsQuietUntil = quietUntil;
        return;
    }
    Attribute* const combat[] = {component.AttackPower, component.CriticalChance,   component.CriticalDamageMultiplier,
                                 component.Range,       component.Defense,          component.AttackSpeed,
                                 component.LifeSteal,   component.DamageReflection, component.BlockChance,
                                 component.CooldownReduction, component.QuadDamageChange, component.Speed};
    for (Attribute* a : combat) {
        if (a == nullptr) continue;
        UpdateDeltaChangeAt(*a, now);
        if (a->NextCleanTime < quietUntil) quietUntil = a->NextCleanTime;
    }
    // With the records of both groups visited, this is the earliest clean time of them all, and
    // the quiet time may move in either direction.
    marks.WindowsQuietUntil = quietUntil;
    marks.CombatWindowsMoved = false;
    // An answer kept so that others need not read the record. It is refreshed only on a full walk,
    // which is enough for writes that come through Writable, since they mark the combat records. A
    // unit without the attribute counts as unreduced.
    marks.CooldownUnreduced = component.CooldownReduction == nullptr || component.CooldownReduction->CurrentValue == 0.0f;
}

void AttributeUtil::UpdateLifeRegen(AttributeComponent& component) { UpdateLifeRegen(component, Platform::Time::deltaTime()); }

void AttributeUtil::UpdateLifeRegen(AttributeComponent& component, float deltaTime) {
    IEntity* entity = component.Entity();
    if (entity != nullptr) {
        // Told by its exact type (the kind is final): a cast through the class tree was a tenth of a
        // crowd's frame.
        IEntityComponent* stored = entity->FindEntityComponent(EntityComponentIds::StatusComponent);
        // The type is compared exactly before the static cast, so the cast is only made on a real
        // StatusComponent. Anything else stored under that id is treated as no status, and the
        // unit then regenerates as if alive.
        auto* status = stored != nullptr && typeid(*stored) == typeid(Components::StatusComponent)
                           ? static_cast<Components::StatusComponent*>(stored)
                           : nullptr;
        // A dead unit must be stopped before the step: a gain would raise its health again, and a
        // drain would set it to 1.
        if (status != nullptr && StatusUtil::HasStatus(*status, EntityStatus::Dead)) return;
    }
    Regenerate(component, deltaTime);
}

void AttributeUtil::UpdateLifeRegen(AttributeComponent& component, const Components::StatusComponent& status) {
    // The status is read only once the step would change the health: most of a crowd is at its full
    // health, and its status lies on the movement pass's line, which the walk reads for nothing else.
    const float deltaTime = Platform::Time::deltaTime();
    // The order of the two tests carries the saving: the status is reached only when the first one
    // passes. It also guarantees the records that ApplyRegeneration follows without testing.
    if (!RegenerationActs(component, deltaTime) || StatusUtil::HasStatus(status, EntityStatus::Dead)) return;
    ApplyRegeneration(component, deltaTime);
}

bool AttributeUtil::RegenerationActs(const AttributeComponent& component, float deltaTime) {
    if (component.LifeRegen == nullptr || component.Health == nullptr) return false;
    // Neither comparison below holds for 0 or a NaN, so a frame of no length or a regeneration of
    // 0 leaves the health untouched and raises no event.
    const float amount = component.LifeRegen->CurrentValue * deltaTime;
    if (amount > 0.0f) {
        // A unit at its full health gains nothing: no health is set, so no change is told (every
        // unit of a crowd at rest would otherwise tell its controller and its listeners every frame).
        return !AtFullHealth(*component.Health);
    }
    return amount < 0.0f;
}

void AttributeUtil::Regenerate(AttributeComponent& component, float deltaTime) {
    if (RegenerationActs(component, deltaTime)) ApplyRegeneration(component, deltaTime);
}

// Call it only after RegenerationActs said yes for the same time step: both records are followed
// without a test, and an amount of 0 would fall into the branch for drains.
void AttributeUtil::ApplyRegeneration(AttributeComponent& component, float deltaTime) {
    const float amount = component.LifeRegen->CurrentValue * deltaTime;
    if (amount > 0.0f) {
        AddAttributeCurrentValue(component, AttributeType::Health, amount);
    } else {
        // A drain stops at 1 and so does not kill. At 5 health a drain of 3 passes, as 4 is more
        // than 3, and leaves 2; at 3 health it fails, as 2 is not more than 3, and the health is
        // set to 1.
        if (component.Health->CurrentValue - 1.0f > -amount) {
            AddAttributeCurrentValue(component, AttributeType::Health, amount);
        } else {
            SetAttributeCurrentValue(component, AttributeType::Health, 1.0f);
        }
    }
}

// Gives the unit the full values of a level: current and default both become level times base,
// whatever share was left before. Modifiers stay, and no health event is raised.
void AttributeUtil::ScaleLevel(AttributeComponent& component, int level) {
    for (AttributeType type : AllAttributes) {
        Attribute* a = GetAttribute(component, type);
        if (a == nullptr) continue;
        // Cached originals keep repeated calls from building on each other. With an original of
        // 100, level 3 and then level 4 give 300 and 400; without the cache the second call starts
        // from 300 and gives 1200.
        const float base = component.HasCachedOriginals ? (component.*CacheOf(type)).DefaultValue : a->DefaultValue;
        const float value = static_cast<float>(level) * base;
        a->CurrentValue = value;
        a->DefaultValue = value;
    }
    // The records were written without marks and by large steps; restarting the windows marks the
    // combat records and keeps the jump from counting as a change.
    StartChangeWindows(component);
}

// Changes the level of a unit in play and keeps its share, unlike ScaleLevel. At 100 of 200
// without a modifier and an original of 100, level 3 gives 150 of 300. The base always comes from
// the cache, with no fallback to the live default, so the originals have to be cached first.
void AttributeUtil::UpdateLevel(AttributeComponent& component, int level) {
    for (AttributeType type : AllAttributes) {
        if (GetAttribute(component, type) == nullptr) continue;
        SetAttributeCurrentAndDefaultValueProportionally(component, type,
                                                         static_cast<float>(level) * GetAttributeOriginalDefaultValue(component, type));
    }
}

void AttributeUtil::ScaleByAnotherComponent(AttributeComponent& a, AttributeComponent& b,
                                            std::span<const AttributePercentageWrapper> percentages) {
    // The first component is written and the second is read. With a source default of 400 and a
    // Percentage of 0.5 the target gets 200 as current and default. A type the source lacks reads
    // as 0 and sets the target to 0; one the target lacks is ignored.
    for (const auto& p : percentages) SetAttributeCurrentAndDefaultValue(a, p.Type, p.Percentage * GetAttributeDefaultValue(b, p.Type));
}

// The coefficients of the strength formulas below. A rate without its own case, Normal among them,
// takes the last row.
UnitStatusGrowthValues AttributeUtil::GetNewAttributeModifier(UnitStatsGrowthRate rate) {
    switch (rate) {
        case UnitStatsGrowthRate::Slow: return {0.35f, 0.5f, 5.0f};
        case UnitStatsGrowthRate::Fast: return {0.7f, 0.7f, 10.0f};
        default: return {0.55f, 0.6f, 10.0f};
    }
}

float AttributeUtil::HeroicGetNewHealth(int tier, float healthDefaultValue, int spawnerMultiplier, float healthModifier) {
    const UnitStatusGrowthValues g = GetNewAttributeModifier(UnitStatsGrowthRate::Fast);
    const float product = static_cast<float>(tier) * healthDefaultValue;
    // The divisor grows slowly with the tier, from 1.596 at tier 2 to 1.788 at tier 6, so health
    // rises a little less than in proportion to it. The sum is made whole before the factors on
    // the next line apply, so their result need not be whole.
    const double bracket = static_cast<double>(product) / (0.048 * tier + 1.5) + static_cast<double>(tier + 1) * g.Modifier;
    return static_cast<float>(spawnerMultiplier) * g.IncrementalRate * static_cast<float>(Platform::Mathf::FloatToInt(bracket)) * healthModifier;
}

float AttributeUtil::HeroicGetNewAttack(int tier, float attackPowerDefaultValue, int spawnerMultiplier) {
    const UnitStatusGrowthValues g = GetNewAttributeModifier(UnitStatsGrowthRate::Fast);
    const float product = static_cast<float>(tier) * attackPowerDefaultValue;
    // Same shape as the health formula, but the fixed part of the divisor comes from the growth
    // row, so a change to that row moves attack in a way it does not move health.
    const double bracket = static_cast<double>(tier + 1) * g.Modifier +
                           static_cast<double>(product) / (0.048 * tier + static_cast<double>(g.DivisorMultiplier));
    return static_cast<float>(spawnerMultiplier) * g.IncrementalRate * static_cast<float>(Platform::Mathf::FloatToInt(bracket));
}

float AttributeUtil::GuildRaidGetBaseSkillAttack(int level, float attackPowerDefaultValue) {
    const UnitStatusGrowthValues g = GetNewAttributeModifier(UnitStatsGrowthRate::Normal);
    // The level takes the place of the tier, at a fortieth: level 40 counts as 1 and level 80 as
    // 2. Unlike the heroic formulas it accepts fractions and has no spawner factor.
    const float a = 0.025f * static_cast<float>(level);
    const float product = a * attackPowerDefaultValue;
    const double bracket = (static_cast<double>(a) + 1.0) * g.Modifier +
                           static_cast<double>(product) / (0.013 * static_cast<double>(a) + static_cast<double>(g.DivisorMultiplier));
    return g.IncrementalRate * static_cast<float>(Platform::Mathf::FloatToInt(bracket));
}

void AttributeUtil::SetAttributesForHeroicDifficult(BasicUnitComponents& components) { SetForDifficulty(components, false); }

void AttributeUtil::SetAttributeForBerserkDifficult(BasicUnitComponents& components) { SetForDifficulty(components, true); }

// Picks a tier and two factors by rank, then rebuilds health, attack and defence from the present
// defaults. It overwrites those same defaults, so it is meant for freshly set up units: a second
// call would build on the results of the first.
void AttributeUtil::SetForDifficulty(BasicUnitComponents& components, bool berserk) {
    AttributeComponent& attributes = components.Attributes;
    const UnitRank rank = components.Unit.Rank;
    int tier = 0;
    float healthFactor = 0.0f;
    float defenseFactor = 0.0f;
    bool defaultRank = false;
    switch (rank) {
        case UnitRank::AlliedNpc:
            // Has to come before the defence is computed at the end, which reads this default
            // again. An allied unit with a defence of 5 is lifted to 20 and, at spawner level 3,
            // ends at 60.
            if (components.Combatant.Defense.DefaultValue < 20.0f) SetAttributeCurrentAndDefaultValue(attributes, AttributeType::DefensePower, 20.0f);
            tier = 6;
            healthFactor = 0.5f;
            defenseFactor = 1.0f;
            break;
        case UnitRank::AlliedNpcMinionBasic:
        case UnitRank::AlliedNpcMinionElite:
        case UnitRank::AlliedNpcMinionEpic:
        case UnitRank::DragonMinion:
        case UnitRank::SkeletonMinion:
        case UnitRank::SquidMinion:
            // These minions keep a quarter of the scaled defence: 40 at spawner level 2 gives 0.25
            // * 80 = 20.
            tier = 4;
            healthFactor = 0.25f;
            defenseFactor = 0.25f;
            break;
        default:
            defaultRank = true;
            // The tier's numeric value is used, so the order of the UnitTier enumerators is part
            // of the balance. An undefined tier counts as 2.
            tier = components.Unit.Tier == UnitTier::Undefined ? 2 : static_cast<int>(components.Unit.Tier) + 1;
            healthFactor = berserk ? 0.2f : 0.35f;
            // With this factor the defence of such a unit ends at 0, whatever its default and the
            // spawner level are.
            defenseFactor = 0.0f;
            break;
    }
    int spawner = ILevelDifficultySource::Current != nullptr ? ILevelDifficultySource::Current->SpawnerLevel() : 1;
    // The level multiplies health, attack and defence, so a source that answers 0 or less would
    // wipe them out or turn them negative.
    spawner = std::max(spawner, 1);
    components.Unit.SetLevel(spawner);
    // The faster animation is for units of the default branch alone, while the larger size further
    // down applies to each rank in berserk.
    if (berserk && defaultRank && components.Animation.Animator != nullptr) components.Animation.Animator->SetSpeed(2.0f);
    // The argument is computed from the old default before the call replaces it. Attack and
    // defence read their own records, so the order of the three calls does not matter.
    SetAttributeCurrentAndDefaultValue(attributes, AttributeType::Health,
                                       HeroicGetNewHealth(tier, components.Alive.Health.DefaultValue, spawner, healthFactor));
    SetAttributeCurrentAndDefaultValue(attributes, AttributeType::AttackPower,
                                       HeroicGetNewAttack(tier, components.Combatant.AttackPower.DefaultValue, spawner));
    SetAttributeCurrentAndDefaultValue(attributes, AttributeType::DefensePower,
                                       defenseFactor * (static_cast<float>(spawner) * components.Combatant.Defense.DefaultValue));
    if (berserk && components.World.Transform != nullptr) {
        const auto s = components.World.Transform->LocalScale();
        // Multiplies the scale the unit has now instead of setting a fixed one, so a model at 2
        // goes to 2.7 and its proportions are kept.
        components.World.Transform->SetLocalScale(Platform::Vector3(s.x * 1.35f, s.y * 1.35f, s.z * 1.35f));
    }
}

std::string AttributeUtil::GetFormatedValue(float attributeValue, AttributeType type, std::string_view secondsAbbreviation) {
    // The catalogue's texts were written for the invariant fixed format, which rounds a float's shortest
    // text half away from zero: a health of 120.5 reads 121 and a regeneration of 1.25 reads 1.3.
    switch (type) {
        // Defence is shown at ten times its stored value: 12.5 reads 125.0. This is for display
        // alone, and such a text must not be read back as a value.
        case AttributeType::DefensePower: return Platform::Format::Fixed(attributeValue * 10.0f, 1);
        case AttributeType::Health: return Platform::Format::Fixed(attributeValue, 0);
        // The caller supplies the abbreviation, so the text can follow the player's language: 1.25
        // with "s" reads 1.3/s.
        case AttributeType::LifeRegen: return Platform::Format::Fixed(attributeValue, 1) + "/" + std::string(secondsAbbreviation);
        default: return Platform::Format::Fixed(attributeValue, 1);
    }
}

}  // namespace Corvane::Gameplay::Unit
