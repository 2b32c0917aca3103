#include "units/npc/archetypes/NpcTemplateTypes.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/ComponentTypeRegistry.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/archetypes/GuardMeleeBasicUnit.h"
#include "units/npc/archetypes/MeleeBasicHealerSelfBuffUnit.h"
#include "units/npc/archetypes/MeleeBasicHealerUnit.h"
#include "units/npc/archetypes/MeleeBasicMoveAoEUnit.h"
#include "units/npc/archetypes/MeleeMoveAoEJumpExplodeUnit.h"
#include "units/npc/archetypes/VehicleUnit.h"
#include "units/npc/archetypes/MeleeBasicSelfBuffUnit.h"
#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/archetypes/MinionBombUnit.h"
#include "units/npc/archetypes/GuardRangedSeekerUnit.h"
#include "units/npc/archetypes/RangedExplosiveUnit.h"
#include "units/npc/archetypes/RangedInstantRaySelfBuffSummonUnit.h"
#include "units/npc/archetypes/RangedInstantRaySelfBuffUnit.h"
#include "units/npc/archetypes/RangedInstantRayUnit.h"
#include "units/npc/archetypes/RangedSeekerExplosiveUnit.h"
#include "units/npc/archetypes/RangedSeekerHealerSelfBuffUnit.h"
#include "units/npc/archetypes/RangedSeekerHealerUnit.h"
#include "units/npc/archetypes/RangedSeekerPlaceBombUnit.h"
#include "units/npc/archetypes/RangedSeekerSelfBuffPlaceBombUnit.h"
#include "units/npc/archetypes/RangedSeekerSelfBuffUnit.h"
#include "units/npc/archetypes/RangedSeekerUnit.h"
#include "units/npc/archetypes/RangedSeekerRayDrainSummonUnit.h"
#include "units/npc/archetypes/RangedSeekerRayDrainUnit.h"
#include "units/npc/archetypes/MeleeMoveLineUnit.h"
#include "units/npc/archetypes/RangedCastedLineUnit.h"
#include "units/npc/archetypes/MeleeBasicHealerCastedLineUnit.h"
#include "units/npc/archetypes/MeleeBasicHealerSelfBuffCastedLineUnit.h"
#include "units/npc/archetypes/MeleeBasicHealerSelfBuffHealthBasedConstraintBuffUnit.h"
#include "units/npc/archetypes/MeleeBasicHealerSelfBuffHealthBasedConstraintBuffCastedLineUnit.h"
#include "units/npc/archetypes/RangedSeekerCastedAreaContinuousUnit.h"
#include "units/npc/archetypes/RangedSeekerRayDrainCastedAreaContinuousUnit.h"
#include "units/npc/archetypes/RangedSeekerRayDrainSummonCastedAreaContinuousUnit.h"
#include "units/npc/archetypes/RangedSeekerHealerAreaHealUnit.h"
#include "units/npc/archetypes/RangedSeekerHealerSelfBuffAreaHealUnit.h"
#include "units/npc/archetypes/NecromancerBoss.h"
#include "units/npc/archetypes/RangedInstantRayHealingSummonUnit.h"
#include "units/npc/archetypes/RangedInstantRaySelfBuffHealingSummonUnit.h"
#include "units/npc/archetypes/RangedInstantRaySelfBuffSummonHealingSummonUnit.h"
#include "units/npc/archetypes/MeleeBasicRangedSeekerDotSelfBuffBlinkExplodeUnit.h"
#include "units/npc/archetypes/MeleeBasicRangedSeekerDotSelfBuffUnit.h"
#include "units/npc/archetypes/MeleeBasicBlinkExplodeUnit.h"
#include "units/npc/archetypes/MeleeBasicSelfBuffBlinkExplodeUnit.h"
#include "units/npc/archetypes/RangedSeekerHealerSelfBuffChainHealAreaHealUnit.h"
#include "units/npc/archetypes/RangedSeekerHealerSelfBuffChainHealUnit.h"
#include "units/npc/archetypes/RangedLineMultipleLineAboveUnit.h"

namespace Corvane::Gameplay::Unit::Npc {

namespace {

using Platform::TemplateFieldError;
using Platform::TemplateValues::Read;
using Json = nlohmann::json;

const Json& Member(const Json& object, const char* name) {
    static const Json none;
    auto it = object.find(name);
    return it == object.end() ? none : *it;
}

template <class V>
void ReadIf(const Json& object, const char* name, V& out) {
    const Json& v = Member(object, name);
    if (!v.is_null()) Read(v, out);
}

void ReadAttribute(const Json& v, Attribute& a) {
    float value = 0.0f;
    Read(v, value);
    a.CurrentValue = a.DefaultValue = value;
}

// {"Animation": "Attack", "ClipName": "Attack", "ClipDuration": 1, "Events": [{"EventName": "OnSkillApply",
// "AnimationTime": 0.4}]}; without Events the timeline is baked from the unit's clip of that name.
void ReadAnimation(const Json& v, AnimationSkillDefinitionWrapper& cast) {
    if (!v.is_object()) throw TemplateFieldError("expects a skill cast object");
    auto& animation = cast.Animation;
    ReadIf(v, "Animation", animation.AnimationName);
    animation.ClipName = animation.AnimationName;
    ReadIf(v, "ClipName", animation.ClipName);
    ReadIf(v, "ClipDuration", animation.ClipDuration);
    ReadIf(v, "HasSfx", cast.HasSfx);
    ReadIf(v, "Sfx", cast.Sfx);
    const Json& events = Member(v, "Events");
    if (events.is_null()) return;
    if (!events.is_array()) throw TemplateFieldError("Events expects a list");
    auto baked = std::make_shared<std::vector<Skills::SkillAnimationEvent>>();
    baked->push_back({"OnStartAnimation", Skills::SkillUtil::GetStringHash("OnStartAnimation"), 0.0f});
    for (const Json& e : events) {
        if (!e.is_object()) throw TemplateFieldError("an event expects {EventName, AnimationTime}");
        Skills::SkillAnimationEvent event;
        Read(Member(e, "EventName"), event.EventName);
        Read(Member(e, "AnimationTime"), event.AnimationTime);
        if (event.AnimationTime < 0.0f || (animation.ClipDuration > 0.0f && event.AnimationTime > animation.ClipDuration)) {
            throw TemplateFieldError("an event time lies outside its clip");
        }
        event.EventId = Skills::SkillUtil::GetStringHash(event.EventName);
        baked->push_back(std::move(event));
    }
    animation.Events = std::move(baked);
}

void ReadBasic(const Json& v, BasicSkillDefinitionWrapper& basic) {
    ReadIf(v, "PositionChooserType", basic.PositionChooserType);
    ReadIf(v, "Cooldown", basic.Cooldown);
    ReadIf(v, "DefaultPriority", basic.DefaultPriority);
    ReadIf(v, "IsBasicAttack", basic.IsBasicAttack);
}

void ReadMelee(const Json& v, MeleeBasicAttackComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("a melee attack expects an object");
    ReadIf(v, "SpecificComponentId", skill.SpecificComponentId);
    ReadBasic(v, skill.Definition.Basic);
    auto& attack = skill.Definition.Attack;
    ReadIf(v, "Range", attack.Range);
    ReadIf(v, "MinimumRange", attack.MinimumRange);
    ReadIf(v, "Damage", attack.Damage);
    ReadIf(v, "Radius", attack.Radius);
    ReadIf(v, "CanCauseCriticalStrikes", attack.Options.CanCauseCriticalStrikes);
    ReadIf(v, "CanBeBlocked", attack.Options.CanBeBlocked);
    ReadAnimation(Member(v, "Cast"), skill.Definition.Cast);
}

void ReadTicks(const Json& v, TicksSkillDefinitionWrapper& ticks) {
    ReadIf(v, "InitialDelay", ticks.InitialDelay);
    ReadIf(v, "Quantity", ticks.Quantity);
    ReadIf(v, "Interval", ticks.Interval);
    if (ticks.Quantity < 0) throw TemplateFieldError("Quantity cannot be negative");
}

void ReadHeal(const Json& v, RangedRayHealComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("a ray heal expects an object");
    ReadIf(v, "SpecificComponentId", skill.SpecificComponentId);
    ReadBasic(v, skill.Definition.Basic);
    auto& healing = skill.Definition.Healing;
    ReadIf(v, "Range", healing.Range);
    ReadIf(v, "MinimumRange", healing.MinimumRange);
    ReadIf(v, "Amount", healing.Amount);
    ReadTicks(v, skill.Definition.Ticks);
    if (!Member(v, "Cast").is_null()) ReadAnimation(Member(v, "Cast"), skill.Definition.Cast);
}

void ReadBuff(const Json& v, SelfBuffAttackComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("a self buff expects an object");
    ReadIf(v, "SpecificComponentId", skill.SpecificComponentId);
    ReadBasic(v, skill.Definition.Basic);
    ReadIf(v, "HealthThreshold", skill.Definition.HealthThreshold);
    ReadIf(v, "Range", skill.Definition.Range);
    ReadIf(v, "MinimumRange", skill.Definition.MinimumRange);
    const Json& effects = Member(v, "AttributeEffects");
    if (!effects.is_null()) {
        if (!effects.is_array()) throw TemplateFieldError("AttributeEffects expects a list");
        for (const Json& e : effects) {
            AttributeEffect effect;
            ReadIf(e, "Chance", effect.Chance);
            ReadIf(e, "Type", effect.Type);
            ReadIf(e, "AdditiveModifier", effect.AdditiveModifier);
            ReadIf(e, "MultiplicativeModifier", effect.MultiplicativeModifier);
            ReadIf(e, "Duration", effect.Duration);
            skill.Definition.AttributeEffects.push_back(effect);
        }
    }
    ReadAnimation(Member(v, "Cast"), skill.Definition.Cast);
}

void ReadOffensive(const Json& v, OffensiveSkillDefinitionWrapper& attack) {
    ReadIf(v, "Range", attack.Range);
    ReadIf(v, "MinimumRange", attack.MinimumRange);
    ReadIf(v, "Damage", attack.Damage);
    ReadIf(v, "Radius", attack.Radius);
    ReadIf(v, "CanCauseCriticalStrikes", attack.Options.CanCauseCriticalStrikes);
    ReadIf(v, "CanBeBlocked", attack.Options.CanBeBlocked);
}

void ReadSeeker(const Json& v, RangedSeekerAttackComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("a seeker attack expects an object");
    ReadIf(v, "SpecificComponentId", skill.SpecificComponentId);
    ReadBasic(v, skill.Definition.Basic);
    ReadOffensive(v, skill.Definition.Attack);
    ReadIf(v, "Index", skill.Definition.Index);
    ReadIf(v, "CanMoveWhileCasting", skill.Definition.CanMoveWhileCasting);
    ReadAnimation(Member(v, "Cast"), skill.Definition.Cast);
}

void ReadInstantRay(const Json& v, RangedInstantRayAttackComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("an instant ray expects an object");
    ReadIf(v, "SpecificComponentId", skill.SpecificComponentId);
    ReadBasic(v, skill.Definition.Basic);
    auto& attack = skill.Definition.Attack;
    ReadIf(v, "Range", attack.Range);
    ReadIf(v, "MinimumRange", attack.MinimumRange);
    ReadIf(v, "Damage", attack.Damage);
    ReadIf(v, "StartWidth", attack.Gfx.StartWidth);
    ReadIf(v, "EndWidth", attack.Gfx.EndWidth);
    ReadAnimation(Member(v, "Cast"), skill.Definition.Cast);
}

void ReadExplosive(const Json& v, RangedExplosiveAttackComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("an explosive attack expects an object");
    ReadIf(v, "SpecificComponentId", skill.SpecificComponentId);
    ReadBasic(v, skill.Definition.Basic);
    ReadOffensive(v, skill.Definition.Attack);
    ReadIf(v, "RandomTarget", skill.Definition.RandomTarget);
    ReadIf(v, "RandomRange", skill.Definition.RandomRange);
    ReadAnimation(Member(v, "Cast"), skill.Definition.Cast);
}

void ReadBomb(const Json& v, PlaceBombAttackComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("a bomb attack expects an object");
    ReadIf(v, "SpecificComponentId", skill.SpecificComponentId);
    ReadBasic(v, skill.Definition.Basic);
    ReadOffensive(v, skill.Definition.Attack);
    ReadIf(v, "DistanceToPlace", skill.Definition.DistanceToPlace);
    ReadIf(v, "BombWarmupTime", skill.Definition.BombWarmupTime);
    ReadIf(v, "HasMaximumBombLimit", skill.Definition.HasMaximumBombLimit);
    ReadIf(v, "MaxSimultaneousBombs", skill.Definition.MaxSimultaneousBombs);
    if (skill.Definition.MaxSimultaneousBombs < 0) throw TemplateFieldError("MaxSimultaneousBombs cannot be negative");
    ReadAnimation(Member(v, "Cast"), skill.Definition.Cast);
}

// Also the healing summon's reader: its definition is the summon's.
void ReadSummon(const Json& v, SummonEntityComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("a summon expects an object");
    auto& d = skill.Definition;
    ReadIf(v, "SpecificComponentId", skill.SpecificComponentId);
    ReadBasic(v, d.Basic);
    ReadIf(v, "Lifetime", d.Lifetime);
    ReadIf(v, "Range", d.Range);
    ReadIf(v, "MinimumRange", d.MinimumRange);
    ReadIf(v, "ScaleSize", d.ScaleSize);
    ReadIf(v, "SummonQuantity", d.SummonQuantity);
    if (d.SummonQuantity < 0) throw TemplateFieldError("SummonQuantity cannot be negative");
    ReadIf(v, "Delay", d.SpawnPoint.Delay);
    ReadIf(v, "SpawnRadius", d.SpawnPoint.SpawnRadius);
    ReadIf(v, "SpawnerType", d.SpawnPoint.SpawnerType);
    const Json& scaled = Member(v, "AttributesToScale");
    if (!scaled.is_null()) {
        if (!scaled.is_array()) throw TemplateFieldError("AttributesToScale expects a list");
        for (const Json& e : scaled) {
            AttributePercentageWrapper share;
            ReadIf(e, "AttributeType", share.Type);
            ReadIf(e, "Percentage", share.Percentage);
            d.AttributesToScale.push_back(share);
        }
    }
    ReadAnimation(Member(v, "Cast"), d.Cast);
}

void ReadDrain(const Json& v, RangedRayDrainAttackComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("a drain expects an object");
    auto& d = skill.Definition;
    ReadIf(v, "SpecificComponentId", skill.SpecificComponentId);
    ReadBasic(v, d.Basic);
    ReadIf(v, "Range", d.Attack.Range);
    ReadIf(v, "MinimumRange", d.Attack.MinimumRange);
    ReadIf(v, "Damage", d.Attack.Damage);
    ReadIf(v, "StartWidth", d.Attack.Gfx.StartWidth);
    ReadIf(v, "EndWidth", d.Attack.Gfx.EndWidth);
    ReadIf(v, "DrainPercentage", d.DrainPercentage);
    ReadTicks(v, d.Ticks);
    if (!Member(v, "Cast").is_null()) ReadAnimation(Member(v, "Cast"), d.Cast);
}

// {"Range", "Damage", "Radius", ..., "InitialDelay", "Quantity", "Interval", "Cast": {...}}
void ReadMoveAoe(const Json& v, MoveChannelAoEAroundAttackComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("a walk-and-channel expects an object");
    ReadIf(v, "SpecificComponentId", skill.SpecificComponentId);
    ReadBasic(v, skill.Definition.Basic);
    ReadOffensive(v, skill.Definition.Attack);
    ReadTicks(v, skill.Definition.Ticks);
    ReadAnimation(Member(v, "Cast"), skill.Definition.Cast);
}

// The leap's Cast carries its OnStartApply and OnEndApply events, which bound the flight.
void ReadJump(const Json& v, JumpExplodeComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("a leap expects an object");
    ReadIf(v, "SpecificComponentId", skill.SpecificComponentId);
    ReadBasic(v, skill.Definition.Basic);
    ReadOffensive(v, skill.Definition.Attack);
    ReadAnimation(Member(v, "Cast"), skill.Definition.Cast);
}

void ReadVehicle(const Json& v, VehicleSkillComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("a vehicle skill expects an object");
    ReadBasic(v, skill.Definition.BasicDefition);
    ReadIf(v, "MaxDistance", skill.Definition.MaxDistance);
    ReadIf(v, "MinDistance", skill.Definition.MinDistance);
    if (skill.Definition.MinDistance > skill.Definition.MaxDistance) throw TemplateFieldError("MinDistance exceeds MaxDistance");
}

// The warm-up skills: {"TimeCasting" or "WarmupDuration", "WarmUp": {...}, "Cast": {...}, ...}.
void ReadWarmUpPhases(const Json& v, AnimationSkillDefinitionWrapper& warmUp, AnimationSkillDefinitionWrapper& cast) {
    if (!Member(v, "WarmUp").is_null()) ReadAnimation(Member(v, "WarmUp"), warmUp);
    ReadAnimation(Member(v, "Cast"), cast);
}

void ReadWarmUpSeconds(const Json& v, const char* name, float& seconds) {
    ReadIf(v, name, seconds);
    if (seconds < 0.0f) throw TemplateFieldError(std::string(name) + " cannot be negative");
}

void ReadCastedArea(const Json& v, RangedCastedAreaContinuousAttackComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("a warmed-up area expects an object");
    auto& d = skill.Definition;
    ReadIf(v, "SpecificComponentId", skill.SpecificComponentId);
    ReadBasic(v, d.Basic);
    ReadOffensive(v, d.Attack);
    ReadTicks(v, d.Ticks);
    ReadWarmUpSeconds(v, "TimeCasting", d.TimeCasting);
    ReadWarmUpPhases(v, d.WarmUp, d.Cast);
}

void ReadCastedLine(const Json& v, RangedCastedLineAttackComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("a warmed-up line expects an object");
    auto& d = skill.Definition;
    ReadIf(v, "SpecificComponentId", skill.SpecificComponentId);
    ReadBasic(v, d.Basic);
    ReadOffensive(v, d.Attack);
    ReadWarmUpSeconds(v, "TimeCasting", d.TimeCasting);
    ReadWarmUpPhases(v, d.WarmUp, d.Cast);
}

void ReadWarmupInstantDamage(const Json& v, WarmupAoEInstantDamageComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("a warmed-up circle expects an object");
    auto& d = skill.Definition;
    ReadIf(v, "SpecificComponentId", skill.SpecificComponentId);
    ReadBasic(v, d.Basic);
    ReadOffensive(v, d.Attack);
    ReadWarmUpSeconds(v, "WarmupDuration", d.WarmupDuration);
    ReadWarmUpPhases(v, d.WarmUp, d.Cast);
}

void ReadWarmupMoveLine(const Json& v, WarmupMoveLineComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("a charge expects an object");
    auto& d = skill.Definition;
    ReadIf(v, "SpecificComponentId", skill.SpecificComponentId);
    ReadBasic(v, d.Basic);
    ReadOffensive(v, d.Attack);
    ReadIf(v, "DamageInterval", d.DamageInterval);
    ReadIf(v, "SpeedMultiplier", d.SpeedMultiplier);
    ReadWarmUpSeconds(v, "WarmupDuration", d.WarmupDuration);
    ReadWarmUpPhases(v, d.WarmUp, d.Cast);
}

void ReadMultipleAbove(const Json& v, RangedMultipleLineAboveProjectileComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("projectiles from above expect an object");
    auto& d = skill.Definition;
    ReadBasic(v, d.Basic);
    ReadOffensive(v, d.Attack);
    ReadIf(v, "ProjectileHeight", d.ProjectileHeight);
    ReadIf(v, "ProjectileCount", d.ProjectileCount);
    ReadIf(v, "ProjectileInterval", d.ProjectileInterval);
    if (d.ProjectileCount < 0) throw TemplateFieldError("ProjectileCount cannot be negative");
    ReadAnimation(Member(v, "Cast"), d.Cast);
}

void ReadChainHeal(const Json& v, RangedRayChainHealComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("a chain heal expects an object");
    auto& d = skill.Definition;
    ReadIf(v, "SpecificComponentId", skill.SpecificComponentId);
    ReadBasic(v, d.Basic);
    ReadIf(v, "Range", d.Healing.Range);
    ReadIf(v, "MinimumRange", d.Healing.MinimumRange);
    ReadIf(v, "Amount", d.Healing.Amount);
    ReadIf(v, "StartWidth", d.Healing.Gfx.StartWidth);
    ReadIf(v, "EndWidth", d.Healing.Gfx.EndWidth);
    ReadTicks(v, d.Ticks);
    ReadAnimation(Member(v, "Cast"), d.Cast);
}

void ReadConstraints(const Json& v, ConstraintEffect& effect) {
    if (v.is_null()) return;
    if (!v.is_object()) throw TemplateFieldError("a constraint effect expects an object");
    ReadIf(v, "Chance", effect.Chance);
    ReadIf(v, "Duration", effect.Duration);
    ReadIf(v, "WillRemoveAllDebuffs", effect.WillRemoveAllDebuffs);
    const Json& removed = Member(v, "ConstraintsToRemove");
    if (removed.is_null()) return;
    if (!removed.is_array()) throw TemplateFieldError("ConstraintsToRemove expects a list of flags");
    effect.ConstraintsToRemove.clear();
    for (const Json& flag : removed) Read(flag, effect.ConstraintsToRemove.emplace_back());
}

void ReadBlink(const Json& v, RangedBlinkAttackComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("a blink expects an object");
    auto& d = skill.Definition;
    ReadIf(v, "SpecificComponentId", skill.SpecificComponentId);
    ReadBasic(v, d.Basic);
    ReadOffensive(v, d.Attack);
    ReadWarmUpSeconds(v, "WarmUpTime", d.WarmUpTime);
    ReadIf(v, "WarmUpStealth", d.WarmUpStealth);
    ReadConstraints(Member(v, "WarmUpConstraints"), d.WarmUpConstraints);
    ReadAnimation(Member(v, "Cast"), d.Cast);
    if (!Member(v, "Strike").is_null()) ReadAnimation(Member(v, "Strike"), d.Strike);
}

void ReadSeekerDot(const Json& v, RangedSeekerDotAttackComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("a poison shot expects an object");
    auto& d = skill.Definition;
    ReadIf(v, "SpecificComponentId", skill.SpecificComponentId);
    ReadBasic(v, d.Basic);
    ReadOffensive(v, d.Attack);
    ReadIf(v, "Index", d.Index);
    ReadIf(v, "CanMoveWhileCasting", d.CanMoveWhileCasting);
    const Json& dot = Member(v, "Dot");
    if (!dot.is_null()) {
        if (!dot.is_object()) throw TemplateFieldError("Dot expects an object");
        ReadIf(dot, "Chance", d.Dot.Chance);
        ReadIf(dot, "Damage", d.Dot.Damage);
        ReadIf(dot, "Duration", d.Dot.Duration);
        ReadIf(dot, "DamageInterval", d.Dot.DamageInterval);
        if (d.Dot.DamageInterval <= 0.0f) throw TemplateFieldError("a DoT's DamageInterval must be above 0");
    }
    ReadAnimation(Member(v, "Cast"), d.Cast);
}

void ReadFlee(const Json& v, FleeToBetterPosition& skill) {
    if (!v.is_object()) throw TemplateFieldError("a flee expects an object");
    auto& d = skill.Definition;
    ReadIf(v, "PositionChooserType", d.PositionChooser);
    ReadIf(v, "MinimumRange", d.MinimumRange);
    ReadIf(v, "RangeToLook", d.RangeToLook);
    const Json& roles = Member(v, "GoCloserTo");
    if (roles.is_null()) return;
    if (!roles.is_array()) throw TemplateFieldError("GoCloserTo expects a list of roles");
    d.GoCloserTo.clear();
    for (const Json& role : roles) Read(role, d.GoCloserTo.emplace_back());
}

void ReadConstraintBuff(const Json& v, ConstraintBuffAttackComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("a constraint buff expects an object");
    auto& d = skill.Definition;
    ReadIf(v, "SpecificComponentId", skill.SpecificComponentId);
    ReadBasic(v, d.Basic);
    ReadIf(v, "HealthThreshold", d.HealthThreshold);
    ReadIf(v, "Range", d.Range);
    ReadIf(v, "MinimumRange", d.MinimumRange);
    ReadConstraints(v, d.ConstraintEffect);
    ReadAnimation(Member(v, "Cast"), d.Cast);
}

void ReadCastedHeal(const Json& v, CastedAreaHealComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("an area heal expects an object");
    auto& d = skill.Definition;
    ReadIf(v, "SpecificComponentId", skill.SpecificComponentId);
    ReadBasic(v, d.Basic);
    ReadIf(v, "Range", d.Healing.Range);
    ReadIf(v, "MinimumRange", d.Healing.MinimumRange);
    ReadIf(v, "Radius", d.Healing.Radius);
    ReadIf(v, "Amount", d.Healing.Amount);
    ReadWarmUpSeconds(v, "WarmUpTime", d.WarmUpTime);
    ReadWarmUpPhases(v, d.WarmUp, d.Cast);
}

template <class Skill, class Reader>
void ReadList(const Json& v, const char* what, std::vector<Skill>& skills, Reader read) {
    if (!v.is_array()) throw TemplateFieldError(std::string(what) + " expects a list");
    skills.clear();
    for (const Json& a : v) read(a, skills.emplace_back());
}

void ReadAttacks(const Json& v, std::vector<MeleeBasicAttackComponent>& attacks) { ReadList(v, "Attacks", attacks, ReadMelee); }
void ReadAttacks(const Json& v, std::vector<RangedSeekerAttackComponent>& attacks) { ReadList(v, "Attacks", attacks, ReadSeeker); }
void ReadAttacks(const Json& v, std::vector<RangedInstantRayAttackComponent>& attacks) { ReadList(v, "Attacks", attacks, ReadInstantRay); }

// The archetype's Attacks array, read by the kind of its elements.
template <class Builder>
void WithAttacks(Builder&& builder) {
    builder.Custom("Attacks", [](auto& u, const Json& v) { ReadAttacks(v, u.Attacks); });
}

// The fields every NPC unit shares.
template <class T>
Platform::TemplateComponentTypeBuilder<T> RegisterUnit(const char* name) {
    auto builder = Platform::ComponentTypeRegistry::Register<T>(name);
    builder.Custom("UniqueId", [](T& u, const Json& v) {
              int id = 0;
              Read(v, id);
              u.SetUniqueId(id);
          })
        .Custom("Flags", [](T& u, const Json& v) {
            std::uint32_t flags = 0;
            Read(v, flags);
            u.SetFlags(flags);
        })
        .Custom("Team", [](T& u, const Json& v) { Read(v, u.BasicComponents.Unit.Team); })
        .Custom("Level", [](T& u, const Json& v) { Read(v, u.BasicComponents.Unit.Level); })
        .Custom("Specific", [](T& u, const Json& v) { Read(v, u.BasicComponents.Unit.Specific); })
        .Custom("Health", [](T& u, const Json& v) { ReadAttribute(v, u.BasicComponents.Alive.Health); })
        .Custom("RequestHealThreshold", [](T& u, const Json& v) { Read(v, u.BasicComponents.Alive.RequestHealThreshold); })
        .Custom("TakeDamageSound", [](T& u, const Json& v) { Read(v, u.BasicComponents.Alive.TakeDamageSound); })
        .Custom("DeathAnimationName", [](T& u, const Json& v) { Read(v, u.BasicComponents.Alive.DeathAnimationName); })
        .Custom("Range", [](T& u, const Json& v) { ReadAttribute(v, u.BasicComponents.Combatant.Range); })
        .Custom("AttackPower", [](T& u, const Json& v) { ReadAttribute(v, u.BasicComponents.Combatant.AttackPower); })
        .Custom("Defense", [](T& u, const Json& v) { ReadAttribute(v, u.BasicComponents.Combatant.Defense); })
        .Custom("AttackSpeed", [](T& u, const Json& v) { ReadAttribute(v, u.BasicComponents.Combatant.AttackSpeed); })
        .Custom("Diameter", [](T& u, const Json& v) { Read(v, u.BasicComponents.World.Diameter); })
        .Custom("MinDistance", [](T& u, const Json& v) { Read(v, u.BasicComponents.Movement.MinDistance); });
    return builder;
}

}  // namespace

void NpcTemplateTypes::Register() {
    RegisterUnit<MeleeBasicUnit>("MeleeBasicUnit").Custom("Attacks", [](MeleeBasicUnit& u, const Json& v) { ReadAttacks(v, u.Attacks); });
    RegisterUnit<GuardMeleeBasicUnit>("GuardMeleeBasicUnit")
        .Custom("Attacks", [](GuardMeleeBasicUnit& u, const Json& v) { ReadAttacks(v, u.Attacks); })
        .Custom("Meshes", [](GuardMeleeBasicUnit& u, const Json& v) {
            if (!v.is_array()) throw TemplateFieldError("Meshes expects a list of object names");
            u.Meshes.clear();
            for (const Json& name : v) Read(name, u.Meshes.emplace_back());
        });
    RegisterUnit<MeleeBasicHealerUnit>("MeleeBasicHealerUnit")
        .Custom("Attacks", [](MeleeBasicHealerUnit& u, const Json& v) { ReadAttacks(v, u.Attacks); })
        .Custom("Heal", [](MeleeBasicHealerUnit& u, const Json& v) { ReadHeal(v, u.Heal); });
    RegisterUnit<MeleeBasicSelfBuffUnit>("MeleeBasicSelfBuffUnit")
        .Custom("Attacks", [](MeleeBasicSelfBuffUnit& u, const Json& v) { ReadAttacks(v, u.Attacks); })
        .Custom("Buff", [](MeleeBasicSelfBuffUnit& u, const Json& v) { ReadBuff(v, u.Buff); });
    RegisterUnit<MeleeBasicHealerSelfBuffUnit>("MeleeBasicHealerSelfBuffUnit")
        .Custom("Attacks", [](MeleeBasicHealerSelfBuffUnit& u, const Json& v) { ReadAttacks(v, u.Attacks); })
        .Custom("Heal", [](MeleeBasicHealerSelfBuffUnit& u, const Json& v) { ReadHeal(v, u.Heal); })
        .Custom("Buff", [](MeleeBasicHealerSelfBuffUnit& u, const Json& v) { ReadBuff(v, u.Buff); });
    RegisterUnit<MinionBombUnit>("MinionBombUnit");
    RegisterUnit<MeleeBasicMoveAoEUnit>("MeleeBasicMoveAoEUnit")
        .Custom("Attacks", [](MeleeBasicMoveAoEUnit& u, const Json& v) { ReadAttacks(v, u.Attacks); })
        .Custom("Buff", [](MeleeBasicMoveAoEUnit& u, const Json& v) { ReadBuff(v, u.Buff); });
    RegisterUnit<MeleeMoveAoEJumpExplodeUnit>("MeleeMoveAoEJumpExplodeUnit")
        .Custom("Attacks", [](MeleeMoveAoEJumpExplodeUnit& u, const Json& v) { ReadAttacks(v, u.Attacks); })
        .Custom("MoveAoe", [](MeleeMoveAoEJumpExplodeUnit& u, const Json& v) { ReadMoveAoe(v, u.MoveAoe); })
        .Custom("JumpExplode", [](MeleeMoveAoEJumpExplodeUnit& u, const Json& v) { ReadJump(v, u.JumpExplode); });
    RegisterUnit<VehicleUnit>("VehicleUnit").Custom("VehicleSkill", [](VehicleUnit& u, const Json& v) { ReadVehicle(v, u.VehicleSkill); });

    WithAttacks(RegisterUnit<RangedSeekerUnit>("RangedSeekerUnit"));
    WithAttacks(RegisterUnit<GuardRangedSeekerUnit>("GuardRangedSeekerUnit").Custom("Meshes", [](GuardRangedSeekerUnit& u, const Json& v) {
        if (!v.is_array()) throw TemplateFieldError("Meshes expects a list of object names");
        u.Meshes.clear();
        for (const Json& name : v) Read(name, u.Meshes.emplace_back());
    }));
    WithAttacks(RegisterUnit<RangedSeekerSelfBuffUnit>("RangedSeekerSelfBuffUnit")
                    .Custom("Buff", [](RangedSeekerSelfBuffUnit& u, const Json& v) { ReadBuff(v, u.Buff); }));
    WithAttacks(RegisterUnit<RangedSeekerHealerUnit>("RangedSeekerHealerUnit")
                    .Custom("Heal", [](RangedSeekerHealerUnit& u, const Json& v) { ReadHeal(v, u.Heal); }));
    WithAttacks(RegisterUnit<RangedSeekerHealerSelfBuffUnit>("RangedSeekerHealerSelfBuffUnit")
                    .Custom("Heal", [](RangedSeekerHealerSelfBuffUnit& u, const Json& v) { ReadHeal(v, u.Heal); })
                    .Custom("Buff", [](RangedSeekerHealerSelfBuffUnit& u, const Json& v) { ReadBuff(v, u.Buff); }));
    WithAttacks(RegisterUnit<RangedSeekerPlaceBombUnit>("RangedSeekerPlaceBombUnit")
                    .Custom("Bomb", [](RangedSeekerPlaceBombUnit& u, const Json& v) { ReadBomb(v, u.Bomb); }));
    WithAttacks(RegisterUnit<RangedSeekerSelfBuffPlaceBombUnit>("RangedSeekerSelfBuffPlaceBombUnit")
                    .Custom("Buff", [](RangedSeekerSelfBuffPlaceBombUnit& u, const Json& v) { ReadBuff(v, u.Buff); })
                    .Custom("Bomb", [](RangedSeekerSelfBuffPlaceBombUnit& u, const Json& v) { ReadBomb(v, u.Bomb); }));
    WithAttacks(RegisterUnit<RangedSeekerExplosiveUnit>("RangedSeekerExplosiveUnit")
                    .Custom("Explosive", [](RangedSeekerExplosiveUnit& u, const Json& v) { ReadExplosive(v, u.Explosive); }));
    RegisterUnit<RangedExplosiveUnit>("RangedExplosiveUnit").Custom("Explosive", [](RangedExplosiveUnit& u, const Json& v) {
        ReadExplosive(v, u.Explosive);
    });
    WithAttacks(RegisterUnit<RangedSeekerRayDrainUnit>("RangedSeekerRayDrainUnit")
                    .Custom("Drain", [](RangedSeekerRayDrainUnit& u, const Json& v) { ReadDrain(v, u.Drain); }));
    WithAttacks(RegisterUnit<RangedSeekerRayDrainSummonUnit>("RangedSeekerRayDrainSummonUnit")
                    .Custom("Drain", [](RangedSeekerRayDrainSummonUnit& u, const Json& v) { ReadDrain(v, u.Drain); })
                    .Custom("Summon", [](RangedSeekerRayDrainSummonUnit& u, const Json& v) { ReadSummon(v, u.Summon); }));
    WithAttacks(RegisterUnit<RangedInstantRayUnit>("RangedInstantRayUnit"));
    WithAttacks(RegisterUnit<RangedInstantRaySelfBuffUnit>("RangedInstantRaySelfBuffUnit")
                    .Custom("Buff", [](RangedInstantRaySelfBuffUnit& u, const Json& v) { ReadBuff(v, u.Buff); }));
    WithAttacks(RegisterUnit<RangedInstantRaySelfBuffSummonUnit>("RangedInstantRaySelfBuffSummonUnit")
                    .Custom("Buff", [](RangedInstantRaySelfBuffSummonUnit& u, const Json& v) { ReadBuff(v, u.Buff); })
                    .Custom("Summons", [](RangedInstantRaySelfBuffSummonUnit& u, const Json& v) { ReadList(v, "Summons", u.Summons, ReadSummon); }));

    RegisterUnit<MeleeMoveLineUnit>("MeleeMoveLineUnit")
        .Custom("Attacks", [](MeleeMoveLineUnit& u, const Json& v) { ReadAttacks(v, u.Attacks); })
        .Custom("WarmupMoveLine", [](MeleeMoveLineUnit& u, const Json& v) { ReadWarmupMoveLine(v, u.WarmupMoveLine); });
    RegisterUnit<RangedCastedLineUnit>("RangedCastedLineUnit").Custom("CastedLine", [](RangedCastedLineUnit& u, const Json& v) {
        ReadCastedLine(v, u.CastedLine);
    });
    RegisterUnit<MeleeBasicHealerCastedLineUnit>("MeleeBasicHealerCastedLineUnit")
        .Custom("Attacks", [](MeleeBasicHealerCastedLineUnit& u, const Json& v) { ReadAttacks(v, u.Attacks); })
        .Custom("Heal", [](MeleeBasicHealerCastedLineUnit& u, const Json& v) { ReadHeal(v, u.Heal); })
        .Custom("CastedLine", [](MeleeBasicHealerCastedLineUnit& u, const Json& v) { ReadCastedLine(v, u.CastedLine); });
    RegisterUnit<MeleeBasicHealerSelfBuffCastedLineUnit>("MeleeBasicHealerSelfBuffCastedLineUnit")
        .Custom("Attacks", [](MeleeBasicHealerSelfBuffCastedLineUnit& u, const Json& v) { ReadAttacks(v, u.Attacks); })
        .Custom("Heal", [](MeleeBasicHealerSelfBuffCastedLineUnit& u, const Json& v) { ReadHeal(v, u.Heal); })
        .Custom("Buff", [](MeleeBasicHealerSelfBuffCastedLineUnit& u, const Json& v) { ReadBuff(v, u.Buff); })
        .Custom("CastedLine", [](MeleeBasicHealerSelfBuffCastedLineUnit& u, const Json& v) { ReadCastedLine(v, u.CastedLine); });
    RegisterUnit<MeleeBasicHealerSelfBuffHealthBasedConstraintBuffUnit>("MeleeBasicHealerSelfBuffHealthBasedConstraintBuffUnit")
        .Custom("Attacks", [](MeleeBasicHealerSelfBuffHealthBasedConstraintBuffUnit& u, const Json& v) { ReadAttacks(v, u.Attacks); })
        .Custom("Heal", [](MeleeBasicHealerSelfBuffHealthBasedConstraintBuffUnit& u, const Json& v) { ReadHeal(v, u.Heal); })
        .Custom("Buff", [](MeleeBasicHealerSelfBuffHealthBasedConstraintBuffUnit& u, const Json& v) { ReadBuff(v, u.Buff); })
        .Custom("ConstraintBuff",
                [](MeleeBasicHealerSelfBuffHealthBasedConstraintBuffUnit& u, const Json& v) { ReadConstraintBuff(v, u.ConstraintBuff); });
    RegisterUnit<MeleeBasicHealerSelfBuffHealthBasedConstraintBuffCastedLineUnit>("MeleeBasicHealerSelfBuffHealthBasedConstraintBuffCastedLineUnit")
        .Custom("Attacks", [](MeleeBasicHealerSelfBuffHealthBasedConstraintBuffCastedLineUnit& u, const Json& v) { ReadAttacks(v, u.Attacks); })
        .Custom("Heal", [](MeleeBasicHealerSelfBuffHealthBasedConstraintBuffCastedLineUnit& u, const Json& v) { ReadHeal(v, u.Heal); })
        .Custom("Buff", [](MeleeBasicHealerSelfBuffHealthBasedConstraintBuffCastedLineUnit& u, const Json& v) { ReadBuff(v, u.Buff); })
        .Custom("ConstraintBuff",
                [](MeleeBasicHealerSelfBuffHealthBasedConstraintBuffCastedLineUnit& u, const Json& v) { ReadConstraintBuff(v, u.ConstraintBuff); })
        .Custom("CastedLine",
                [](MeleeBasicHealerSelfBuffHealthBasedConstraintBuffCastedLineUnit& u, const Json& v) { ReadCastedLine(v, u.CastedLine); });
    WithAttacks(RegisterUnit<RangedSeekerCastedAreaContinuousUnit>("RangedSeekerCastedAreaContinuousUnit")
                    .Custom("CastedArea", [](RangedSeekerCastedAreaContinuousUnit& u, const Json& v) { ReadCastedArea(v, u.CastedArea); }));
    WithAttacks(RegisterUnit<RangedSeekerRayDrainCastedAreaContinuousUnit>("RangedSeekerRayDrainCastedAreaContinuousUnit")
                    .Custom("Drain", [](RangedSeekerRayDrainCastedAreaContinuousUnit& u, const Json& v) { ReadDrain(v, u.Drain); })
                    .Custom("CastedArea", [](RangedSeekerRayDrainCastedAreaContinuousUnit& u, const Json& v) { ReadCastedArea(v, u.CastedArea); }));
    WithAttacks(RegisterUnit<RangedSeekerRayDrainSummonCastedAreaContinuousUnit>("RangedSeekerRayDrainSummonCastedAreaContinuousUnit")
                    .Custom("Drain", [](RangedSeekerRayDrainSummonCastedAreaContinuousUnit& u, const Json& v) { ReadDrain(v, u.Drain); })
                    .Custom("Summon", [](RangedSeekerRayDrainSummonCastedAreaContinuousUnit& u, const Json& v) { ReadSummon(v, u.Summon); })
                    .Custom("CastedArea",
                            [](RangedSeekerRayDrainSummonCastedAreaContinuousUnit& u, const Json& v) { ReadCastedArea(v, u.CastedArea); }));
    WithAttacks(RegisterUnit<RangedSeekerHealerAreaHealUnit>("RangedSeekerHealerAreaHealUnit")
                    .Custom("Heal", [](RangedSeekerHealerAreaHealUnit& u, const Json& v) { ReadHeal(v, u.Heal); })
                    .Custom("CastedHeal", [](RangedSeekerHealerAreaHealUnit& u, const Json& v) { ReadCastedHeal(v, u.CastedHeal); }));
    WithAttacks(RegisterUnit<RangedSeekerHealerSelfBuffAreaHealUnit>("RangedSeekerHealerSelfBuffAreaHealUnit")
                    .Custom("Heal", [](RangedSeekerHealerSelfBuffAreaHealUnit& u, const Json& v) { ReadHeal(v, u.Heal); })
                    .Custom("Buff", [](RangedSeekerHealerSelfBuffAreaHealUnit& u, const Json& v) { ReadBuff(v, u.Buff); })
                    .Custom("CastedHeal", [](RangedSeekerHealerSelfBuffAreaHealUnit& u, const Json& v) { ReadCastedHeal(v, u.CastedHeal); }));
    WithAttacks(RegisterUnit<RangedSeekerHealerSelfBuffChainHealUnit>("RangedSeekerHealerSelfBuffChainHealUnit")
                    .Custom("Heal", [](RangedSeekerHealerSelfBuffChainHealUnit& u, const Json& v) { ReadHeal(v, u.Heal); })
                    .Custom("Buff", [](RangedSeekerHealerSelfBuffChainHealUnit& u, const Json& v) { ReadBuff(v, u.Buff); })
                    .Custom("ChainHeal", [](RangedSeekerHealerSelfBuffChainHealUnit& u, const Json& v) { ReadChainHeal(v, u.ChainHeal); }));
    WithAttacks(RegisterUnit<RangedSeekerHealerSelfBuffChainHealAreaHealUnit>("RangedSeekerHealerSelfBuffChainHealAreaHealUnit")
                    .Custom("Heal", [](RangedSeekerHealerSelfBuffChainHealAreaHealUnit& u, const Json& v) { ReadHeal(v, u.Heal); })
                    .Custom("Buff", [](RangedSeekerHealerSelfBuffChainHealAreaHealUnit& u, const Json& v) { ReadBuff(v, u.Buff); })
                    .Custom("ChainHeal", [](RangedSeekerHealerSelfBuffChainHealAreaHealUnit& u, const Json& v) { ReadChainHeal(v, u.ChainHeal); })
                    .Custom("CastedHeal", [](RangedSeekerHealerSelfBuffChainHealAreaHealUnit& u, const Json& v) { ReadCastedHeal(v, u.CastedHeal); }));
    RegisterUnit<MeleeBasicBlinkExplodeUnit>("MeleeBasicBlinkExplodeUnit")
        .Custom("Attacks", [](MeleeBasicBlinkExplodeUnit& u, const Json& v) { ReadAttacks(v, u.Attacks); })
        .Custom("BlinkExplode", [](MeleeBasicBlinkExplodeUnit& u, const Json& v) { ReadBlink(v, u.BlinkExplode); });
    RegisterUnit<MeleeBasicSelfBuffBlinkExplodeUnit>("MeleeBasicSelfBuffBlinkExplodeUnit")
        .Custom("Attacks", [](MeleeBasicSelfBuffBlinkExplodeUnit& u, const Json& v) { ReadAttacks(v, u.Attacks); })
        .Custom("Buff", [](MeleeBasicSelfBuffBlinkExplodeUnit& u, const Json& v) { ReadBuff(v, u.Buff); })
        .Custom("BlinkExplode", [](MeleeBasicSelfBuffBlinkExplodeUnit& u, const Json& v) { ReadBlink(v, u.BlinkExplode); });
    RegisterUnit<MeleeBasicRangedSeekerDotSelfBuffUnit>("MeleeBasicRangedSeekerDotSelfBuffUnit")
        .Custom("Attacks", [](MeleeBasicRangedSeekerDotSelfBuffUnit& u, const Json& v) { ReadAttacks(v, u.Attacks); })
        .Custom("Buff", [](MeleeBasicRangedSeekerDotSelfBuffUnit& u, const Json& v) { ReadBuff(v, u.Buff); })
        .Custom("RangedSeekerDot", [](MeleeBasicRangedSeekerDotSelfBuffUnit& u, const Json& v) { ReadSeekerDot(v, u.RangedSeekerDot); });
    RegisterUnit<MeleeBasicRangedSeekerDotSelfBuffBlinkExplodeUnit>("MeleeBasicRangedSeekerDotSelfBuffBlinkExplodeUnit")
        .Custom("Attacks", [](MeleeBasicRangedSeekerDotSelfBuffBlinkExplodeUnit& u, const Json& v) { ReadAttacks(v, u.Attacks); })
        .Custom("Buff", [](MeleeBasicRangedSeekerDotSelfBuffBlinkExplodeUnit& u, const Json& v) { ReadBuff(v, u.Buff); })
        .Custom("RangedSeekerDot", [](MeleeBasicRangedSeekerDotSelfBuffBlinkExplodeUnit& u, const Json& v) { ReadSeekerDot(v, u.RangedSeekerDot); })
        .Custom("BlinkExplode", [](MeleeBasicRangedSeekerDotSelfBuffBlinkExplodeUnit& u, const Json& v) { ReadBlink(v, u.BlinkExplode); })
        .Custom("FleeToBetterPosition",
                [](MeleeBasicRangedSeekerDotSelfBuffBlinkExplodeUnit& u, const Json& v) { ReadFlee(v, u.FleeToBetterPosition); });
    WithAttacks(RegisterUnit<RangedInstantRayHealingSummonUnit>("RangedInstantRayHealingSummonUnit")
                    .Custom("HealingSummon", [](RangedInstantRayHealingSummonUnit& u, const Json& v) {
                        ReadList(v, "HealingSummon", u.HealingSummon, [](const Json& e, SummonHealingEntityComponent& s) { ReadSummon(e, s); });
                    }));
    WithAttacks(RegisterUnit<RangedInstantRaySelfBuffHealingSummonUnit>("RangedInstantRaySelfBuffHealingSummonUnit")
                    .Custom("Buff", [](RangedInstantRaySelfBuffHealingSummonUnit& u, const Json& v) { ReadBuff(v, u.Buff); })
                    .Custom("HealingSummon", [](RangedInstantRaySelfBuffHealingSummonUnit& u, const Json& v) {
                        ReadList(v, "HealingSummon", u.HealingSummon, [](const Json& e, SummonHealingEntityComponent& s) { ReadSummon(e, s); });
                    }));
    WithAttacks(RegisterUnit<RangedInstantRaySelfBuffSummonHealingSummonUnit>("RangedInstantRaySelfBuffSummonHealingSummonUnit")
                    .Custom("Buff", [](RangedInstantRaySelfBuffSummonHealingSummonUnit& u, const Json& v) { ReadBuff(v, u.Buff); })
                    .Custom("Summons",
                            [](RangedInstantRaySelfBuffSummonHealingSummonUnit& u, const Json& v) { ReadList(v, "Summons", u.Summons, ReadSummon); })
                    .Custom("HealingSummon", [](RangedInstantRaySelfBuffSummonHealingSummonUnit& u, const Json& v) {
                        ReadList(v, "HealingSummon", u.HealingSummon, [](const Json& e, SummonHealingEntityComponent& s) { ReadSummon(e, s); });
                    }));
    RegisterUnit<RangedLineMultipleLineAboveUnit>("RangedLineMultipleLineAboveUnit")
        .Custom("Attacks", [](RangedLineMultipleLineAboveUnit& u, const Json& v) { ReadAttacks(v, u.Attacks); })
        .Custom("CastedLine", [](RangedLineMultipleLineAboveUnit& u, const Json& v) { ReadCastedLine(v, u.CastedLine); })
        .Custom("MultipleAbove", [](RangedLineMultipleLineAboveUnit& u, const Json& v) { ReadMultipleAbove(v, u.MultipleAbove); });
    RegisterUnit<NecromancerBoss>("NecromancerBoss")
        .Custom("SeekerAttack", [](NecromancerBoss& u, const Json& v) { ReadList(v, "SeekerAttack", u.SeekerAttack, ReadSeeker); })
        .Custom("WarmupInstantDamage", [](NecromancerBoss& u, const Json& v) { ReadWarmupInstantDamage(v, u.WarmupInstantDamage); })
        .Custom("SummonEntity", [](NecromancerBoss& u, const Json& v) { ReadSummon(v, u.SummonEntity); })
        .Custom("WarmupLineProjectile", [](NecromancerBoss& u, const Json& v) { ReadCastedLine(v, u.WarmupLineProjectile); })
        .Custom("Drain", [](NecromancerBoss& u, const Json& v) { ReadDrain(v, u.Drain); });
}

void NpcTemplateTypes::ReadMeleeAttack(const Json& v, MeleeBasicAttackComponent& skill) { ReadMelee(v, skill); }
void NpcTemplateTypes::ReadSkillAnimation(const Json& v, AnimationSkillDefinitionWrapper& cast) { ReadAnimation(v, cast); }
void NpcTemplateTypes::ReadBasicSettings(const Json& v, BasicSkillDefinitionWrapper& basic) { ReadBasic(v, basic); }
void NpcTemplateTypes::ReadOffensiveSettings(const Json& v, OffensiveSkillDefinitionWrapper& attack) { ReadOffensive(v, attack); }

}  // namespace Corvane::Gameplay::Unit::Npc
