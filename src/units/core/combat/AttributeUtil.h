#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "units/core/attributes/Attribute.h"
#include "units/core/attributes/AttributeIndex.h"
#include "units/core/attributes/AttributeValueByAttributeIndexDictionary.h"
#include "units/core/combat/AttributePercentageWrapper.h"
#include "units/core/combat/UnitStatusGrowthValues.h"
#include "units/core/entities/Attribute.h"
#include "units/core/entities/AttributeType.h"
#include "units/core/entities/UnitStatsGrowthRate.h"

namespace Corvane::Gameplay::Unit {

namespace Components {
class AliveEntityComponent;
class AttributeComponent;
class CombatantComponent;
class MovementComponent;
class StatusComponent;
}
struct BasicUnitComponents;

// The rules of a unit's numbers, read and changed by attribute type through the unit's attribute
// component: set-up and the saved starting values, reads, writes with the health rules and events,
// the recent-change window, life regeneration, and the level and difficulty scaling.
class AttributeUtil {
public:
    static constexpr float ClearDeltaChangeInterval = 5.0f;
    // The level-scaled types, in the order the scaling walks them.
    static constexpr std::array<AttributeType, 13> AllAttributes = {
        AttributeType::AttackPower,      AttributeType::DefensePower, AttributeType::Health,
        AttributeType::LifeSteal,        AttributeType::Speed,        AttributeType::CriticalChance,
        AttributeType::CriticalDamageMultiplier, AttributeType::LifeRegen, AttributeType::DamageReflection,
        AttributeType::BlockChance,      AttributeType::CooldownReduction, AttributeType::QuadDamageChance,
        AttributeType::AttackSpeed};

    static void Setup(Components::AttributeComponent& component);
    static void CacheOriginalAttributes(Components::AttributeComponent& component);
    static void ResetAttributesToOriginal(Components::AttributeComponent& component);
    static void ReleaseComponent(Components::AttributeComponent& component);

    // An attribute's value as screens show it: defense tenfold with one decimal, health whole, life
    // regeneration per the given seconds abbreviation, the others with one decimal.
    static std::string GetFormatedValue(float attributeValue, AttributeType type, std::string_view secondsAbbreviation);
    static Attribute* GetAttribute(const Components::AttributeComponent& component, AttributeType type);
    static Attribute* GetOriginalAttribute(Components::AttributeComponent& component, AttributeType type);
    static bool HasAttribute(const Components::AttributeComponent& component, AttributeType type);
    static bool CheckIfAttributeIsTypeNone(AttributeType type) { return type == AttributeType::None; }
    static bool TryGetAttributeValue(const Components::AttributeComponent& component, AttributeType type, float& value);

    static float GetAttributeCurrentValue(const Components::AttributeComponent& component, AttributeType type);
    static float GetAttributeDefaultValue(const Components::AttributeComponent& component, AttributeType type);
    static float GetAttributeMaxValue(const Components::AttributeComponent& component, AttributeType type);
    static float GetCurrentPercentValue(const Components::AttributeComponent& component, AttributeType type);
    static float GetAttributeOriginalDefaultValue(Components::AttributeComponent& component, AttributeType type);

    static void SetAttributeCurrentValue(Components::AttributeComponent& component, AttributeType type, float newValue);
    static void SetAttributeCurrentAndDefaultValue(Components::AttributeComponent& component, AttributeType type, float newValue);
    static void SetAttributeCurrentAndDefaultValueProportionally(Components::AttributeComponent& component, AttributeType type,
                                                                 float newValue);
    static void AddAttributeCurrentValue(Components::AttributeComponent& component, AttributeType type, float toSum);
    static void AddAttributeModifierValue(Components::AttributeComponent& component, AttributeType type, float toSum);
    static void AddAttributeDefaultValue(Components::AttributeComponent& component, AttributeType type, float toSum);
    static float CalculatePercentOfAttribute(Components::AttributeComponent& component, AttributeType type, float attributePercent,
                                             bool addCalculateAttributeToEntity);
    // a gets b's current, default and modifier values.
    static void Copy(Attribute& a, const Attribute& b);

    // The catalogue's attribute records (the boss records and items) beside the unit's own.
    using CatalogueAttribute = Units::Attributes::Attribute;
    using AttributeIndex = Units::Attributes::AttributeIndex;
    // The registry slot of the unit configuration's value of one point of each attribute: the
    // configuration fills it when it is cached.
    struct AttributePerLevelValuesSlot {
        using Slot = Units::Attributes::AttributeValueByAttributeIndexDictionary;
    };
    // The catalogue index of a type of the same name; None for the types the catalogue has not.
    static AttributeIndex GetAttributeIndexFromAttributeType(AttributeType type);
    // The type of an index of the same name; None for the catalogue's own (absorption regeneration,
    // experience boost, heal power taken).
    static AttributeType GetAttributeTypeFromAttributeIndex(AttributeIndex index);
    // The catalogue record's current and default values; the modifier stays.
    static void CopyAttributeValue(Attribute& attribute, const CatalogueAttribute& attributeB);
    static Attribute GetAttributeFromOldAttribute(const CatalogueAttribute& attributeB);
    // A boss record's attributes onto the boss's live records (its combatant's, its alive
    // component's and its movement's), in list order; the catalogue's own indices are skipped.
    static void SetAllBossAttributes(Components::CombatantComponent& combatant, Components::AliveEntityComponent& alive,
                                     Components::MovementComponent& movement, std::span<const CatalogueAttribute> attributes);
    // The configured value of one point of the type; 1 for a type without index, and for one the
    // configuration holds no value of (or with no configuration cached).
    static float GetAttributePerLevelValue(AttributeType type);

    static void UpdateDeltaChange(Attribute& attribute);
    // The frame's step of every change window of a unit. A combat record or the speed written other
    // than through this class must be followed by MarkCombatChanged, and the health or the
    // regeneration by MarkVitalsChanged, or its change may count in a later window (and a health
    // lowered so may wait for its regeneration until then).
    static void UpdateAttributes(Components::AttributeComponent& component);
    static void MarkCombatChanged(Components::AttributeComponent& component);
    static void MarkVitalsChanged(Components::AttributeComponent& component);
    // The same for the unit whose alive component's records were written directly.
    static void MarkVitalsChanged(Components::AliveEntityComponent& alive);
    // Whether no regeneration step of any length changes the health as the records stand (none,
    // none at all, or a gain at the full health): UpdateAttributes keeps walking the health and the
    // regeneration every frame until it does.
    static bool RegenerationRests(const Components::AttributeComponent& component);
    static void UpdateLifeRegen(Components::AttributeComponent& component);
    static void UpdateLifeRegen(Components::AttributeComponent& component, float deltaTime);
    // The frame's regeneration of a unit whose status the caller already holds (the per-frame
    // routines): the same step without looking the status up in the unit's table.
    static void UpdateLifeRegen(Components::AttributeComponent& component, const Components::StatusComponent& status);
    // Whether a regeneration step of deltaTime would change the health (a unit at its full health
    // gains nothing; no regeneration, or none that is a number, does nothing): a unit's frame reads its
    // status only then.
    static bool RegenerationActs(const Components::AttributeComponent& component, float deltaTime);

    // Level and difficulty scaling.
    // Every level-scaled type: current and default become level x the saved starting default, so
    // scaling twice (a unit set up, then spawned at a level) never compounds.
    static void ScaleLevel(Components::AttributeComponent& component, int level);
    static void UpdateLevel(Components::AttributeComponent& component, int level);
    static void ScaleByAnotherComponent(Components::AttributeComponent& a, Components::AttributeComponent& b,
                                        std::span<const AttributePercentageWrapper> percentages);
    static UnitStatusGrowthValues GetNewAttributeModifier(UnitStatsGrowthRate rate);
    static float HeroicGetNewHealth(int tier, float healthDefaultValue, int spawnerMultiplier, float healthModifier);
    static float HeroicGetNewAttack(int tier, float attackPowerDefaultValue, int spawnerMultiplier);
    static void SetAttributesForHeroicDifficult(BasicUnitComponents& components);
    static void SetAttributeForBerserkDifficult(BasicUnitComponents& components);
    static float GuildRaidGetBaseSkillAttack(int level, float attackPowerDefaultValue);

private:
    static void SetForDifficulty(BasicUnitComponents& components, bool berserk);
    static void RaiseHealthEvent(Components::AttributeComponent& component);
    static void Regenerate(Components::AttributeComponent& component, float deltaTime);
    // The step itself, for a unit whose step RegenerationActs says changes its health.
    static void ApplyRegeneration(Components::AttributeComponent& component, float deltaTime);
    static void ApplyCanDieRule(Components::AttributeComponent& component, Attribute& health);
};

}  // namespace Corvane::Gameplay::Unit
