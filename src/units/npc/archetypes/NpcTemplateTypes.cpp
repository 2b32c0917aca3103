/*
 * Teaches the template system how to build NPC units from JSON: each archetype is registered under
 * a name, with rows that pair a JSON key with a field of the unit and the reader that fills it.
 * When a template is read, a row's reader receives the JSON value under its key and writes
 * straight into the component, calling smaller shared readers for the basic, offensive, tick, ray
 * and animation settings. Links to other templates go through LinkedTemplate, which asks the
 * NpcTemplateTypes::Templates callback and keeps a shared list of the names in progress. Bad input
 * is reported by throwing TemplateFieldError, so a failed read can leave a component partly
 * filled.
 */
#include "units/npc/archetypes/NpcTemplateTypes.h"
#include "units/npc/movement/GoToWaypointComponent.h"
#include "units/npc/skills/RangedExplosiveAoEAttackComponent.h"

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/assets/ComponentTypeRegistry.h"
#include "units/npc/archetypes/NpcUnitTemplateFields.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/archetypes/GuardMeleeBasicUnit.h"
#include "units/npc/archetypes/MeleeBasicHealerSelfBuffUnit.h"
#include "units/npc/archetypes/MeleeBasicHealerUnit.h"
#include "units/npc/archetypes/MeleeBasicMoveAoEUnit.h"
#include "units/npc/archetypes/MeleeMoveAoEJumpExplodeUnit.h"
#include "units/npc/archetypes/VehicleUnit.h"
#include "units/npc/archetypes/MeleeBasicSelfBuffUnit.h"
#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/archetypes/MeleeBasicSuicideAttack.h"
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
#include "units/npc/archetypes/RangedSeekerMultipleExplosiveUnit.h"
#include "units/npc/archetypes/RangedSeekerMultipleSelfBuffExplosiveUnit.h"
#include "units/npc/archetypes/RangedSeekerMultipleSelfBuffPlaceBombUnit.h"
#include "units/npc/archetypes/RangedSeekerMultipleSelfBuffUnit.h"
#include "units/npc/archetypes/RangedSeekerMultipleUnit.h"
#include "units/npc/archetypes/StationaryContinuousLineUnit.h"
#include "units/npc/archetypes/MeleeBasicSelfBuffMoveAoEUnit.h"
#include "units/npc/archetypes/SkilllessUnit.h"
#include "units/npc/archetypes/StationaryAreaHealUnit.h"

namespace Corvane::Gameplay::Unit::Npc {

namespace {

using Platform::TemplateFieldError;
using Platform::TemplateValues::Read;
using Json = nlohmann::json;

// Callers treat a null result as a key that was left out, and many pass the result on without
// storing it. That is why optional parts are tested with is_null() before their type is checked.
const Json& Member(const Json& object, const char* name) { return NpcUnitTemplateFields::Member(object, name); }
// The readers count on out keeping its value when the key is absent: ReadAnimation, for instance,
// puts a fallback into ClipName first and then calls this to let the template override it.
template <class V>
void ReadIf(const Json& object, const char* name, V& out) {
    NpcUnitTemplateFields::ReadIf(object, name, out);
}

// The object of the template named by v, through the level's lookup; the names being looked up
// right now catch a template that names itself on the way.
Platform::GameObject& LinkedTemplate(const Json& v) {
    // Static, so that nested calls see the names of the outer ones: if looking up A makes the
    // level read A's own links, and one of them is B, the list holds A and B while B is read. The
    // list has no lock, so lookups have to come from one thread at a time.
    static std::vector<std::string> lookingUp;
    std::string name;
    Read(v, name);
    if (name.empty()) throw TemplateFieldError("expects the name of a template");
    // With A and B in progress, a link from B back to A is found here and refused; without this
    // test the two lookups would keep calling each other until the stack ran out. The same name
    // may be looked up again once its earlier lookup has finished, so two fields can share one
    // template.
    if (std::find(lookingUp.begin(), lookingUp.end(), name) != lookingUp.end()) {
        throw TemplateFieldError("names the template '" + name + "', which names this one back");
    }
    // Stays null both when no lookup callback is set and when the callback finds nothing, so the
    // two cases end in the same error below.
    Platform::GameObject* found = nullptr;
    if (NpcTemplateTypes::Templates) {
        lookingUp.push_back(name);
        // The name has to leave the list on failure too. If it stayed, a later and valid lookup of
        // the same template would be reported as a cycle. Nested lookups remove their own names
        // before control comes back here, so the last entry is the one pushed above.
        try {
            found = NpcTemplateTypes::Templates(name);
        } catch (...) {
            lookingUp.pop_back();
            throw;
        }
        lookingUp.pop_back();
    }
    if (found == nullptr) throw TemplateFieldError("names the template '" + name + "', which the level has not loaded");
    return *found;
}

// Fills a reference from a template name. A plain object link accepts whatever object the lookup
// returns, while a link to a component type also demands that the object carries that component.
// The reference is assigned last, so a failed lookup leaves out as it was.
template <class T>
void ReadTemplate(const Json& v, Platform::ObjectRef<T>& out) {
    Platform::GameObject& found = LinkedTemplate(v);
    // The choice has to be made at compile time: for a GameObject link the other branch is
    // discarded, so GetComponent is not instantiated with GameObject itself.
    if constexpr (std::is_same_v<T, Platform::GameObject>) {
        out = Platform::ObjectRef<Platform::GameObject>(&found);
    } else {
        T* component = found.GetComponent<T>();
        if (component == nullptr) throw TemplateFieldError("names the template '" + found.Name() + "', which is not a unit");
        out = Platform::ObjectRef<T>(component);
    }
}

// A link field that may be left out.
template <class T>
void ReadTemplateIf(const Json& object, const char* name, Platform::ObjectRef<T>& out) {
    // A null value leaves the reference as it stands, which makes the link optional. A name that
    // is given but can't be resolved is still an error rather than a silent omission.
    const Json& v = Member(object, name);
    if (v.is_null()) return;
    // The inner message does not say which key was at fault, so the key is put in front before the
    // error is thrown again. For a missing arrow the text starts with "Line names the template
    // 'Arrow'", followed by the reason.
    try {
        ReadTemplate(v, out);
    } catch (const TemplateFieldError& e) {
        throw TemplateFieldError(std::string(name) + " " + e.what());
    }
}

// {"Line": "Arrow", "Arc": "Lob"}: the projectiles of a seeker.
void ReadSeekerProjectiles(const Json& object, SeekerSkillDefinitionWrapper& projectile) {
    // Both arcs of the object are optional on their own, so a template may give just one and the
    // other reference keeps its value. A plain string is refused here, unlike the Projectile key
    // in ReadMultipleAbove, which takes a name directly.
    const Json& v = Member(object, "Projectile");
    if (v.is_null()) return;
    if (!v.is_object()) throw TemplateFieldError("Projectile expects {\"Line\": name, \"Arc\": name}");
    ReadTemplateIf(v, "Line", projectile.Line);
    ReadTemplateIf(v, "Arc", projectile.Arc);
}

// {"Gfx": "FX_Poison", "DummyReferenceType": 2}: the visual an effect shows on its unit.
void ReadEffectGfx(const Json& object, ReparentedGFX& gfx) {
    // The keys are read from the effect's own object, so the caller passes the nested effect and
    // not the whole skill; otherwise this Gfx would be looked for beside the skill's settings.
    ReadTemplateIf(object, "Gfx", gfx.Gfx);
    ReadIf(object, "DummyReferenceType", gfx.DummyReferenceType);
}

// {"Animation": "Attack", "ClipName": "Attack", "ClipDuration": 1, "Events": [{"EventName": "OnSkillApply",
// "AnimationTime": 0.4}]}; without Events the timeline is baked from the unit's clip of that name.
void ReadAnimation(const Json& v, AnimationSkillDefinitionWrapper& cast) {
    // A missing Cast arrives here as null, which is not an object, so it throws. Readers that call
    // this without testing for null first therefore make their Cast mandatory; those that allow it
    // to be left out, such as ReadHeal and ReadDrain, do the test themselves.
    if (!v.is_object()) throw TemplateFieldError("expects a skill cast object");
    auto& animation = cast.Animation;
    ReadIf(v, "Animation", animation.AnimationName);
    // The clip takes the animation's name unless ClipName says otherwise, so this assignment has
    // to sit between the two reads. With only "Animation": "Attack" given, both names become
    // "Attack"; moved below the next line, it would wipe out an explicit ClipName.
    animation.ClipName = animation.AnimationName;
    ReadIf(v, "ClipName", animation.ClipName);
    ReadIf(v, "ClipDuration", animation.ClipDuration);
    ReadIf(v, "HasSfx", cast.HasSfx);
    ReadIf(v, "Sfx", cast.Sfx);
    ReadTemplateIf(v, "Gfx", cast.Gfx);
    const Json& events = Member(v, "Events");
    // Leaving Events out keeps the current timeline pointer. An empty list is different: it goes
    // on and installs a timeline that holds just the start event added below.
    if (events.is_null()) return;
    if (!events.is_array()) throw TemplateFieldError("Events expects a list");
    // The timeline is built in a separate vector and handed over at the end, so an invalid event
    // in the middle of the list leaves animation.Events unchanged.
    auto baked = std::make_shared<std::vector<Skills::SkillAnimationEvent>>();
    // A start event at time 0 goes in front of the listed ones, so a template doesn't have to
    // write it. Listing OnStartAnimation as well would put it in the timeline twice, since
    // duplicates are not filtered.
    baked->push_back({"OnStartAnimation", Skills::SkillUtil::GetStringHash("OnStartAnimation"), 0.0f});
    for (const Json& e : events) {
        if (!e.is_object()) throw TemplateFieldError("an event expects {EventName, AnimationTime}");
        Skills::SkillAnimationEvent event;
        Read(Member(e, "EventName"), event.EventName);
        Read(Member(e, "AnimationTime"), event.AnimationTime);
        // Depends on ClipDuration having been read above. With a duration of 1, the times 0, 0.4
        // and 1 pass, while 1.2 and -0.1 are refused. A duration of 0 or less switches off the
        // upper limit and leaves just the test for negative times. Events are kept in the order
        // they are listed; nothing here sorts them by time.
        if (event.AnimationTime < 0.0f || (animation.ClipDuration > 0.0f && event.AnimationTime > animation.ClipDuration)) {
            throw TemplateFieldError("an event time lies outside its clip");
        }
        // The hash is derived from the name by the same function as the start event's, and it must
        // be taken before the event is moved into the vector, because the move may leave EventName
        // empty.
        event.EventId = Skills::SkillUtil::GetStringHash(event.EventName);
        baked->push_back(std::move(event));
    }
    animation.Events = std::move(baked);
}

// Shared by most skill readers. The keys lie flat in the skill's object, next to its range and
// damage, and not in a nested "Basic" object. There is no type check here, so the caller confirms
// that v is an object first.
void ReadBasic(const Json& v, BasicSkillDefinitionWrapper& basic) {
    ReadIf(v, "PositionChooserType", basic.PositionChooserType);
    ReadIf(v, "Cooldown", basic.Cooldown);
    ReadIf(v, "DefaultPriority", basic.DefaultPriority);
    ReadIf(v, "IsBasicAttack", basic.IsBasicAttack);
}

// Reads the same six attack keys as ReadOffensive, written out here for the melee definition, so a
// key added to one does not appear in the other by itself. Cast is mandatory.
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

// A ray's line effect and widths, beside the skill's other settings: {"Gfx", "StartWidth", "EndWidth"}.
void ReadRay(const Json& v, SkillRayGFXCast& ray) {
    // Since the ray's keys are read from the skill's own object, "Gfx" at that level means the
    // line effect. The visual of the cast animation uses the same key but lives inside "Cast", so
    // the two don't collide.
    ReadTemplateIf(v, "Gfx", ray.Gfx);
    ReadIf(v, "StartWidth", ray.StartWidth);
    ReadIf(v, "EndWidth", ray.EndWidth);
}

// Settings for skills that apply their effect repeatedly, read flat from the skill's object like
// the basic ones.
void ReadTicks(const Json& v, TicksSkillDefinitionWrapper& ticks) {
    ReadIf(v, "InitialDelay", ticks.InitialDelay);
    ReadIf(v, "Quantity", ticks.Quantity);
    ReadIf(v, "Interval", ticks.Interval);
    // The check looks at the final value, whether it came from the template or was there before.
    // Zero is accepted; just negative counts are refused.
    if (ticks.Quantity < 0) throw TemplateFieldError("Quantity cannot be negative");
}

// Fills a ray heal from one flat object: the range and amount, the ray's look and the ticks all
// sit side by side. A template that names no Cast keeps the animation the component already has.
void ReadHeal(const Json& v, RangedRayHealComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("a ray heal expects an object");
    ReadIf(v, "SpecificComponentId", skill.SpecificComponentId);
    ReadBasic(v, skill.Definition.Basic);
    auto& healing = skill.Definition.Healing;
    ReadIf(v, "Range", healing.Range);
    ReadIf(v, "MinimumRange", healing.MinimumRange);
    ReadIf(v, "Amount", healing.Amount);
    ReadRay(v, healing.Gfx);
    ReadTicks(v, skill.Definition.Ticks);
    // The null test is what makes Cast optional here, because ReadAnimation itself refuses null.
    if (!Member(v, "Cast").is_null()) ReadAnimation(Member(v, "Cast"), skill.Definition.Cast);
}

// Fills a self buff, whose HealthThreshold and ranges belong to the definition itself rather than
// to an attack block. The attribute effects are optional, but Cast is not.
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
            // A new effect is made for each entry, so a key left out of one entry falls back to
            // the type's own default and not to the value of the entry before it. With two entries
            // where just the first gives Duration, the second does not inherit it.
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

// The attack settings shared by the skills that deal damage. Like ReadBasic it reads flat keys and
// leaves the object check to its caller. ReadExplosiveAoE calls it twice on different objects to
// fill two separate attack blocks.
void ReadOffensive(const Json& v, OffensiveSkillDefinitionWrapper& attack) {
    ReadIf(v, "Range", attack.Range);
    ReadIf(v, "MinimumRange", attack.MinimumRange);
    ReadIf(v, "Damage", attack.Damage);
    ReadIf(v, "Radius", attack.Radius);
    ReadIf(v, "CanCauseCriticalStrikes", attack.Options.CanCauseCriticalStrikes);
    ReadIf(v, "CanBeBlocked", attack.Options.CanBeBlocked);
}

// Fills one seeker attack. It also serves as the element reader for the Attacks list of seeker
// units and for the boss's SeekerAttack list, so a key added here becomes available in both
// places.
void ReadSeeker(const Json& v, RangedSeekerAttackComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("a seeker attack expects an object");
    ReadIf(v, "SpecificComponentId", skill.SpecificComponentId);
    ReadBasic(v, skill.Definition.Basic);
    ReadOffensive(v, skill.Definition.Attack);
    ReadIf(v, "Index", skill.Definition.Index);
    ReadIf(v, "CanMoveWhileCasting", skill.Definition.CanMoveWhileCasting);
    ReadSeekerProjectiles(v, skill.Definition.Projectile);
    ReadAnimation(Member(v, "Cast"), skill.Definition.Cast);
}

// A volley: {"Range", "Damage", "Radius", ..., "InitialDelay", "Quantity", "Interval", "Cast": {"Animation"}}.
void ReadSeekerMultiple(const Json& v, RangedSeekerMultipleAttackComponent& skill) {
    // The number of shots and their spacing come from ReadTicks, so "Quantity" here is the size of
    // the volley: with Quantity 3 and Interval 0.2 those numbers go into Ticks unchanged, and a
    // negative Quantity is refused there.
    if (!v.is_object()) throw TemplateFieldError("a volley expects an object");
    ReadIf(v, "SpecificComponentId", skill.SpecificComponentId);
    ReadBasic(v, skill.Definition.Basic);
    ReadOffensive(v, skill.Definition.Attack);
    ReadTicks(v, skill.Definition.Ticks);
    ReadSeekerProjectiles(v, skill.Definition.Projectile);
    ReadAnimation(Member(v, "Cast"), skill.Definition.Cast);
}

// A turret's attack: {"Range", "Damage", "Radius", ..., "ShotInterval", "LookAtSpeed", "Cast": {...}}.
void ReadStationaryLine(const Json& v, RangedStationaryContinuousLineAttackComponent& skill) {
    // Unlike most attacks, this one takes its projectile as a plain template name under
    // "LineProjectile", and it reads no SpecificComponentId, so that key has no effect in a
    // turret's attack.
    if (!v.is_object()) throw TemplateFieldError("a turret attack expects an object");
    auto& d = skill.Definition;
    ReadBasic(v, d.Basic);
    ReadOffensive(v, d.Attack);
    ReadIf(v, "LookAtSpeed", d.LookAtSpeed);
    ReadIf(v, "ShotInterval", d.ShotInterval);
    // An interval of exactly 0 passes; the test refuses just values below it.
    if (d.ShotInterval < 0.0f) throw TemplateFieldError("ShotInterval cannot be negative");
    ReadTemplateIf(v, "LineProjectile", d.LineProjectile);
    ReadAnimation(Member(v, "Cast"), d.Cast);
}

// A totem's heal: {"Cooldown", "DefaultPriority", "IsBasicAttack", "Amount", "Radius", "MinimumRange",
// "InitialDelay", "Quantity", "Interval", "Cast": {"Animation", "HasSfx", "Sfx"}}.
void ReadStationaryHeal(const Json& v, StationaryAreaHealComponent& skill) {
    // The basic settings are read one by one instead of through ReadBasic, which leaves
    // PositionChooserType out: that key is not read for a totem. The reach is given by Radius and
    // MinimumRange, and no Range is read either.
    if (!v.is_object()) throw TemplateFieldError("an area heal expects an object");
    auto& d = skill.Definition;
    ReadIf(v, "SpecificComponentId", skill.SpecificComponentId);
    ReadIf(v, "Cooldown", d.Basic.Cooldown);
    ReadIf(v, "DefaultPriority", d.Basic.DefaultPriority);
    ReadIf(v, "IsBasicAttack", d.Basic.IsBasicAttack);
    ReadIf(v, "Amount", d.Healing.Amount);
    ReadIf(v, "Radius", d.Healing.Radius);
    ReadIf(v, "MinimumRange", d.Healing.MinimumRange);
    ReadTicks(v, d.Ticks);
    ReadAnimation(Member(v, "Cast"), d.Cast);
}

// {"Range", "MinimumRange", "Radius", "Chance", "Duration", "Cast": {...}}
void ReadTaunt(const Json& v, TauntSkillComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("a taunt expects an object");
    auto& d = skill.Definition;
    ReadIf(v, "SpecificComponentId", skill.SpecificComponentId);
    ReadBasic(v, d.Basic);
    ReadOffensive(v, d.Attack);
    // Chance and Duration may be written flat on the skill or inside EffectToApply. The flat ones
    // are read first, so the nested object wins when both are present: a flat Chance of 0.5 with a
    // nested one of 0.8 ends as 0.8. If the nested object omits Chance, the flat 0.5 stays.
    // Swapping the two blocks would reverse that.
    ReadIf(v, "Chance", d.EffectToApply.Chance);
    ReadIf(v, "Duration", d.EffectToApply.Duration);
    const Json& effect = Member(v, "EffectToApply");
    if (!effect.is_null()) {
        if (!effect.is_object()) throw TemplateFieldError("EffectToApply expects an object");
        ReadIf(effect, "Chance", d.EffectToApply.Chance);
        ReadIf(effect, "Duration", d.EffectToApply.Duration);
        // The effect's visual is read from the nested object alone; a Gfx written flat on the
        // taunt is not looked at.
        ReadEffectGfx(effect, d.EffectToApply.Gfx);
    }
    ReadAnimation(Member(v, "Cast"), d.Cast);
}

// Element reader for the Attacks list of instant-ray units. It takes just range and damage for the
// attack, so Radius, CanCauseCriticalStrikes and CanBeBlocked are not read for a ray.
void ReadInstantRay(const Json& v, RangedInstantRayAttackComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("an instant ray expects an object");
    ReadIf(v, "SpecificComponentId", skill.SpecificComponentId);
    ReadBasic(v, skill.Definition.Basic);
    auto& attack = skill.Definition.Attack;
    ReadIf(v, "Range", attack.Range);
    ReadIf(v, "MinimumRange", attack.MinimumRange);
    ReadIf(v, "Damage", attack.Damage);
    ReadRay(v, attack.Gfx);
    ReadAnimation(Member(v, "Cast"), skill.Definition.Cast);
}

// {"Projectile": {"Arc": "Lob"}}: the lobbed projectile of an explosive attack.
void ReadArcProjectile(const Json& object, ExplosiveSkillDefinitionWrapper& projectile) {
    // Same shape as the seekers' Projectile object, but just Arc is read, so a Line key given here
    // is passed over without an error.
    const Json& v = Member(object, "Projectile");
    if (v.is_null()) return;
    if (!v.is_object()) throw TemplateFieldError("Projectile expects {\"Arc\": name}");
    ReadTemplateIf(v, "Arc", projectile.Arc);
}

// Fills a single lobbed explosive. Used both by units that have this as their main attack and by
// those that carry it next to an Attacks list, always under the key "Explosive".
void ReadExplosive(const Json& v, RangedExplosiveAttackComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("an explosive attack expects an object");
    ReadIf(v, "SpecificComponentId", skill.SpecificComponentId);
    ReadBasic(v, skill.Definition.Basic);
    ReadOffensive(v, skill.Definition.Attack);
    ReadIf(v, "RandomTarget", skill.Definition.RandomTarget);
    ReadIf(v, "RandomRange", skill.Definition.RandomRange);
    ReadArcProjectile(v, skill.Definition.Projectile);
    ReadAnimation(Member(v, "Cast"), skill.Definition.Cast);
}

// {"Range", "Damage", "Radius", ..., "Projectile": {"Arc": name}, "AoEGfx": name, "AoE": {"Damage",
//  "Radius"}, "InitialDelay", "Quantity", "Interval", "Cast": {...}}: a lob that leaves a burning area.
void ReadExplosiveAoE(const Json& v, RangedExplosiveAoEAttackComponent& skill) {
    // Two attack blocks come out of one template here. The flat Damage and Radius describe the
    // lob, while those inside "AoE" describe the area it leaves, so {"Radius": 2, "AoE":
    // {"Radius": 4}} fills Attack with 2 and AoE with 4.
    if (!v.is_object()) throw TemplateFieldError("an explosive area attack expects an object");
    auto& d = skill.Definition;
    ReadIf(v, "SpecificComponentId", skill.SpecificComponentId);
    ReadBasic(v, d.Basic);
    ReadOffensive(v, d.Attack);
    ReadArcProjectile(v, d.Projectile);
    ReadTemplateIf(v, "AoEGfx", d.AoEGfx);
    const Json& area = Member(v, "AoE");
    // Without an "AoE" object the area keeps the values it already has; it does not take over
    // those of the lob. When present, it accepts the whole set of keys that ReadOffensive knows,
    // not just the two named in the error text.
    if (!area.is_null()) {
        if (!area.is_object()) throw TemplateFieldError("AoE expects {\"Damage\", \"Radius\"}");
        ReadOffensive(area, d.AoE);
    }
    ReadTicks(v, d.Ticks);
    ReadAnimation(Member(v, "Cast"), d.Cast);
}

// {"Cooldown"}: the pause between two legs; the waypoints come from the unit's spawner.
void ReadWaypointWalk(const Json& v, GoToWaypointComponent& skill) {
    // Only the pause is read from the template, and 0 is allowed.
    if (!v.is_object()) throw TemplateFieldError("a waypoint walk expects an object");
    ReadIf(v, "Cooldown", skill.Definition.Cooldown);
    if (skill.Definition.Cooldown < 0.0f) throw TemplateFieldError("Cooldown cannot be negative");
}

// Fills the bomb-placing skill. The object it places is a template link, so the template named by
// BombToPlace must be available through the level's lookup when this one is read, or the read
// fails.
void ReadBomb(const Json& v, PlaceBombAttackComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("a bomb attack expects an object");
    ReadIf(v, "SpecificComponentId", skill.SpecificComponentId);
    ReadBasic(v, skill.Definition.Basic);
    ReadOffensive(v, skill.Definition.Attack);
    ReadIf(v, "DistanceToPlace", skill.Definition.DistanceToPlace);
    ReadIf(v, "BombWarmupTime", skill.Definition.BombWarmupTime);
    ReadIf(v, "HasMaximumBombLimit", skill.Definition.HasMaximumBombLimit);
    ReadIf(v, "MaxSimultaneousBombs", skill.Definition.MaxSimultaneousBombs);
    // Tested whether or not HasMaximumBombLimit is set, so a negative limit is refused even for a
    // skill that has its limit switched off.
    if (skill.Definition.MaxSimultaneousBombs < 0) throw TemplateFieldError("MaxSimultaneousBombs cannot be negative");
    ReadTemplateIf(v, "BombToPlace", skill.Definition.BombToPlace);
    ReadAnimation(Member(v, "Cast"), skill.Definition.Cast);
}

// Also the healing summon's reader: its definition is the summon's.
void ReadSummon(const Json& v, SummonEntityComponent& skill) {
    // The spawn point's settings are flat keys of the skill, although they are stored in the
    // nested SpawnPoint. A negative SummonQuantity is refused, 0 is accepted.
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
    // The summoned template is looked up while the summoner is being read. If that lookup leads
    // back to a name still in progress, as with two summoners that spawn each other,
    // LinkedTemplate refuses it.
    ReadTemplateIf(v, "ToSpawn", d.SpawnPoint.ToSpawn);
    ReadTemplateIf(v, "SpawnGfx", d.SpawnGfx);
    const Json& scaled = Member(v, "AttributesToScale");
    if (!scaled.is_null()) {
        if (!scaled.is_array()) throw TemplateFieldError("AttributesToScale expects a list");
        for (const Json& e : scaled) {
            // Made anew for each entry, so a Percentage left out of one entry does not carry over
            // from the previous one.
            AttributePercentageWrapper share;
            ReadIf(e, "AttributeType", share.Type);
            ReadIf(e, "Percentage", share.Percentage);
            d.AttributesToScale.push_back(share);
        }
    }
    ReadAnimation(Member(v, "Cast"), d.Cast);
}

// Fills a ray that damages its target, with DrainPercentage beside the attack block. Like
// ReadHeal, it combines flat ray and tick keys and lets Cast be left out.
void ReadDrain(const Json& v, RangedRayDrainAttackComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("a drain expects an object");
    auto& d = skill.Definition;
    ReadIf(v, "SpecificComponentId", skill.SpecificComponentId);
    ReadBasic(v, d.Basic);
    ReadIf(v, "Range", d.Attack.Range);
    ReadIf(v, "MinimumRange", d.Attack.MinimumRange);
    ReadIf(v, "Damage", d.Attack.Damage);
    ReadRay(v, d.Attack.Gfx);
    ReadIf(v, "DrainPercentage", d.DrainPercentage);
    ReadTicks(v, d.Ticks);
    if (!Member(v, "Cast").is_null()) ReadAnimation(Member(v, "Cast"), d.Cast);
}

// {"Range", "Damage", "Radius", ..., "InitialDelay", "Quantity", "Interval", "Cast": {...}}
void ReadMoveAoe(const Json& v, MoveChannelAoEAroundAttackComponent& skill) {
    // Combines the attack and tick settings with a mandatory Cast; no projectile or template link
    // is read at the skill's own level, though Cast may still name a Gfx.
    if (!v.is_object()) throw TemplateFieldError("a walk-and-channel expects an object");
    ReadIf(v, "SpecificComponentId", skill.SpecificComponentId);
    ReadBasic(v, skill.Definition.Basic);
    ReadOffensive(v, skill.Definition.Attack);
    ReadTicks(v, skill.Definition.Ticks);
    ReadAnimation(Member(v, "Cast"), skill.Definition.Cast);
}

// The leap's Cast carries its OnStartApply and OnEndApply events, which bound the flight.
void ReadJump(const Json& v, JumpExplodeComponent& skill) {
    // The two flight events are not checked here: a Cast that lacks them is accepted by this
    // reader, so a template's author has to supply them. Their times still have to fit the clip,
    // as ReadAnimation tests that.
    if (!v.is_object()) throw TemplateFieldError("a leap expects an object");
    ReadIf(v, "SpecificComponentId", skill.SpecificComponentId);
    ReadBasic(v, skill.Definition.Basic);
    ReadOffensive(v, skill.Definition.Attack);
    ReadAnimation(Member(v, "Cast"), skill.Definition.Cast);
}

// Fills the vehicle's driving skill, which has no attack block and reads neither Cast nor
// SpecificComponentId.
void ReadVehicle(const Json& v, VehicleSkillComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("a vehicle skill expects an object");
    ReadBasic(v, skill.Definition.BasicDefition);
    ReadIf(v, "MaxDistance", skill.Definition.MaxDistance);
    ReadIf(v, "MinDistance", skill.Definition.MinDistance);
    // Has to come after both reads, since it compares the final pair. Equal values pass, so 5 and
    // 5 is fine while 6 and 5 is refused. If just MinDistance is given, it is measured against the
    // MaxDistance the definition already holds.
    if (skill.Definition.MinDistance > skill.Definition.MaxDistance) throw TemplateFieldError("MinDistance exceeds MaxDistance");
}

// The warm-up skills: {"TimeCasting" or "WarmupDuration", "WarmUp": {...}, "Cast": {...}, ...}.
void ReadWarmUpPhases(const Json& v, AnimationSkillDefinitionWrapper& warmUp, AnimationSkillDefinitionWrapper& cast) {
    // The warm-up animation may be left out, in which case warmUp keeps its value; the cast that
    // follows it is mandatory.
    if (!Member(v, "WarmUp").is_null()) ReadAnimation(Member(v, "WarmUp"), warmUp);
    ReadAnimation(Member(v, "Cast"), cast);
}

// The key is a parameter because the skills name their warm-up differently: TimeCasting for the
// casted area and line, WarmupDuration for the circle and the charge, WarmUpTime for the blink and
// the casted heal. Using the wrong one of these in a template leaves the duration as it was. Zero
// is accepted.
void ReadWarmUpSeconds(const Json& v, const char* name, float& seconds) {
    ReadIf(v, name, seconds);
    if (seconds < 0.0f) throw TemplateFieldError(std::string(name) + " cannot be negative");
}

// Fills an area that is warmed up first and then ticks, so it needs both TimeCasting and the tick
// settings: with TimeCasting 1.5 and Quantity 4 the former goes to the definition and the latter
// to Ticks.
void ReadCastedArea(const Json& v, RangedCastedAreaContinuousAttackComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("a warmed-up area expects an object");
    auto& d = skill.Definition;
    ReadIf(v, "SpecificComponentId", skill.SpecificComponentId);
    ReadBasic(v, d.Basic);
    ReadOffensive(v, d.Attack);
    ReadTicks(v, d.Ticks);
    ReadWarmUpSeconds(v, "TimeCasting", d.TimeCasting);
    ReadTemplateIf(v, "AreaGfx", d.AreaGfx);
    ReadWarmUpPhases(v, d.WarmUp, d.Cast);
}

// Close to ReadCastedArea but without ticks, and with a projectile link in place of the area
// visual. The boss's WarmupLineProjectile is read by this too, so its warm-up key is TimeCasting.
void ReadCastedLine(const Json& v, RangedCastedLineAttackComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("a warmed-up line expects an object");
    auto& d = skill.Definition;
    ReadIf(v, "SpecificComponentId", skill.SpecificComponentId);
    ReadBasic(v, d.Basic);
    ReadOffensive(v, d.Attack);
    ReadWarmUpSeconds(v, "TimeCasting", d.TimeCasting);
    ReadTemplateIf(v, "LineProjectile", d.LineProjectile);
    ReadWarmUpPhases(v, d.WarmUp, d.Cast);
}

// The warmed-up circle reads no tick settings, so InitialDelay, Quantity and Interval have no
// effect here. Its warm-up key is WarmupDuration, even though the skill otherwise takes the same
// links and phases as ReadCastedArea.
void ReadWarmupInstantDamage(const Json& v, WarmupAoEInstantDamageComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("a warmed-up circle expects an object");
    auto& d = skill.Definition;
    ReadIf(v, "SpecificComponentId", skill.SpecificComponentId);
    ReadBasic(v, d.Basic);
    ReadOffensive(v, d.Attack);
    ReadWarmUpSeconds(v, "WarmupDuration", d.WarmupDuration);
    ReadTemplateIf(v, "AreaGfx", d.AreaGfx);
    ReadWarmUpPhases(v, d.WarmUp, d.Cast);
}

// Fills the charge. DamageInterval and SpeedMultiplier are taken as given, without a range check;
// just the warm-up time is tested.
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

// The count and spacing have keys of their own here, ProjectileCount and ProjectileInterval, so
// the Quantity and Interval of ReadTicks are not read. SpecificComponentId is not read either.
void ReadMultipleAbove(const Json& v, RangedMultipleLineAboveProjectileComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("projectiles from above expect an object");
    auto& d = skill.Definition;
    ReadBasic(v, d.Basic);
    ReadOffensive(v, d.Attack);
    ReadIf(v, "ProjectileHeight", d.ProjectileHeight);
    ReadIf(v, "ProjectileCount", d.ProjectileCount);
    ReadIf(v, "ProjectileInterval", d.ProjectileInterval);
    if (d.ProjectileCount < 0) throw TemplateFieldError("ProjectileCount cannot be negative");
    // "Projectile" is a plain template name in this skill. An object such as {"Line": "Arrow"}, as
    // the seekers use, does not fit here.
    ReadTemplateIf(v, "Projectile", d.Projectile);
    ReadAnimation(Member(v, "Cast"), d.Cast);
}

// Shares the healing, ray and tick keys with ReadHeal, but the animation is not optional: leaving
// Cast out makes this throw.
void ReadChainHeal(const Json& v, RangedRayChainHealComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("a chain heal expects an object");
    auto& d = skill.Definition;
    ReadIf(v, "SpecificComponentId", skill.SpecificComponentId);
    ReadBasic(v, d.Basic);
    ReadIf(v, "Range", d.Healing.Range);
    ReadIf(v, "MinimumRange", d.Healing.MinimumRange);
    ReadIf(v, "Amount", d.Healing.Amount);
    ReadRay(v, d.Healing.Gfx);
    ReadTicks(v, d.Ticks);
    ReadAnimation(Member(v, "Cast"), d.Cast);
}

// Used in two ways: ReadBlink passes a nested object that may be missing, while ReadConstraintBuff
// passes the whole skill, whose Chance, Duration and other effect keys then lie flat beside the
// basic ones. The null test serves the first use.
void ReadConstraints(const Json& v, ConstraintEffect& effect) {
    if (v.is_null()) return;
    if (!v.is_object()) throw TemplateFieldError("a constraint effect expects an object");
    ReadIf(v, "Chance", effect.Chance);
    ReadIf(v, "Duration", effect.Duration);
    ReadIf(v, "WillRemoveAllDebuffs", effect.WillRemoveAllDebuffs);
    const Json& removed = Member(v, "ConstraintsToRemove");
    // Returning here keeps the flags the effect already has. Giving an empty list instead clears
    // them, so the two are not the same. Because of this early return, a new key has to be read
    // above this point or it would be skipped whenever the list is left out.
    if (removed.is_null()) return;
    if (!removed.is_array()) throw TemplateFieldError("ConstraintsToRemove expects a list of flags");
    effect.ConstraintsToRemove.clear();
    // Each flag is read directly into the slot that emplace_back has just appended and returned,
    // so the order of the template is kept and duplicates stay.
    for (const Json& flag : removed) Read(flag, effect.ConstraintsToRemove.emplace_back());
}

// Three animations or phases can shape a blink: the warm-up is given by its seconds, stealth and
// constraints, Cast is mandatory, and Strike may be left out and then keeps its value.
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

// A seeker attack with damage over time added. The flat Damage belongs to the hit and the one
// inside "Dot" to the lasting effect, so {"Damage": 10, "Dot": {"Damage": 2}} fills the two blocks
// with 10 and 2.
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
        // Stricter than the other interval checks, which let 0 through: here 0 is refused as well.
        // It runs just when "Dot" is present, and then also covers an interval the template left
        // out, so the value already in the definition must be above 0 for that to pass.
        if (d.Dot.DamageInterval <= 0.0f) throw TemplateFieldError("a DoT's DamageInterval must be above 0");
        ReadEffectGfx(dot, d.Dot.Gfx);
    }
    ReadSeekerProjectiles(v, d.Projectile);
    ReadAnimation(Member(v, "Cast"), d.Cast);
}

// Movement rather than an attack, so neither the basic settings nor a Cast are read. The key
// PositionChooserType fills the field PositionChooser directly on this definition.
void ReadFlee(const Json& v, FleeToBetterPosition& skill) {
    if (!v.is_object()) throw TemplateFieldError("a flee expects an object");
    auto& d = skill.Definition;
    ReadIf(v, "PositionChooserType", d.PositionChooser);
    ReadIf(v, "MinimumRange", d.MinimumRange);
    ReadIf(v, "RangeToLook", d.RangeToLook);
    const Json& roles = Member(v, "GoCloserTo");
    // Without the list the current roles stay, while an empty list removes them. This return ends
    // the whole reader, so further keys must be read before it.
    if (roles.is_null()) return;
    if (!roles.is_array()) throw TemplateFieldError("GoCloserTo expects a list of roles");
    d.GoCloserTo.clear();
    for (const Json& role : roles) Read(role, d.GoCloserTo.emplace_back());
}

// Resembles ReadBuff in its threshold and ranges, but applies one constraint effect instead of a
// list of attribute effects.
void ReadConstraintBuff(const Json& v, ConstraintBuffAttackComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("a constraint buff expects an object");
    auto& d = skill.Definition;
    ReadIf(v, "SpecificComponentId", skill.SpecificComponentId);
    ReadBasic(v, d.Basic);
    ReadIf(v, "HealthThreshold", d.HealthThreshold);
    ReadIf(v, "Range", d.Range);
    ReadIf(v, "MinimumRange", d.MinimumRange);
    // The skill object itself is passed, not a nested one, so ConstraintsToRemove and the effect's
    // Chance and Duration are written at the same level as Range.
    ReadConstraints(v, d.ConstraintEffect);
    ReadAnimation(Member(v, "Cast"), d.Cast);
}

// Fills a heal over an area after a warm-up. Unlike ReadStationaryHeal it reads a Range and the
// full basic settings, and has no ticks.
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

// Replaces the whole list with what the template holds; an empty array therefore leaves no skills.
// Each element is built in place with its defaults and filled through the reference emplace_back
// returns. That reference is used just for the one call, as the next emplace_back may move the
// elements. If a reader throws, the list keeps the elements added so far.
template <class Skill, class Reader>
void ReadList(const Json& v, const char* what, std::vector<Skill>& skills, Reader read) {
    if (!v.is_array()) throw TemplateFieldError(std::string(what) + " expects a list");
    skills.clear();
    for (const Json& a : v) read(a, skills.emplace_back());
}

// The overloads choose the element reader by the type of the unit's Attacks vector, which lets
// UnitRows::Attacks() be written once for all of them. An archetype whose Attacks hold another
// kind of skill needs an overload of its own here, or its registration won't compile.
void ReadAttacks(const Json& v, std::vector<MeleeBasicAttackComponent>& attacks) { ReadList(v, "Attacks", attacks, ReadMelee); }
void ReadAttacks(const Json& v, std::vector<RangedSeekerAttackComponent>& attacks) { ReadList(v, "Attacks", attacks, ReadSeeker); }
void ReadAttacks(const Json& v, std::vector<RangedInstantRayAttackComponent>& attacks) { ReadList(v, "Attacks", attacks, ReadInstantRay); }
void ReadAttacks(const Json& v, std::vector<RangedStationaryContinuousLineAttackComponent>& attacks) {
    ReadList(v, "Attacks", attacks, ReadStationaryLine);
}

// Stores the names as plain strings; no object is looked up here, so a misspelled mesh name passes
// this reader without an error.
void ReadMeshes(const Json& v, std::vector<std::string>& meshes) {
    if (!v.is_array()) throw TemplateFieldError("Meshes expects a list of object names");
    meshes.clear();
    for (const Json& name : v) Read(name, meshes.emplace_back());
}

// The healing summon converts to the base reference that ReadSummon takes, so it accepts the same
// keys and nothing particular to healing is read.
void ReadHealingSummon(const Json& v, SummonHealingEntityComponent& skill) { ReadSummon(v, skill); }

// The rows of one archetype's template type: each names a field of the unit (declared on the unit or
// on the archetype it derives from) and the reader that fills it.
template <class T>
class UnitRows {
public:
    // The builder is kept by value because RegisterUnit passes a local one, which is gone by the
    // time the rows are chained on.
    explicit UnitRows(Platform::TemplateComponentTypeBuilder<T> builder) : _builder(builder) {}

    // Owner is deduced apart from T because a pointer to an inherited member has the type of the
    // class that declares it: &Derived::Buff is a pointer into the base if Buff is declared there.
    // Asking for a member of T would make the deduction fail for such fields, while u.*field still
    // works as T derives from Owner.
    template <class Owner, class Field, class Reader>
    UnitRows& Skill(const char* name, Field Owner::*field, Reader read) {
        // The field and reader are captured by value, since the row is called when a template is
        // read, after Skill has returned.
        _builder.Custom(name, [field, read](T& u, const Json& v) { read(v, u.*field); });
        return *this;
    }
    // An array of skills of one class, each read by the element's reader.
    template <class Owner, class Element, class Reader>
    UnitRows& List(const char* name, std::vector<Element> Owner::*field, Reader read) {
        // The name is captured as a bare pointer for the error text, so the string must outlive
        // the registration. The string literals in Register do; a temporary string's characters
        // would not.
        _builder.Custom(name, [name, field, read](T& u, const Json& v) { ReadList(v, name, u.*field, read); });
        return *this;
    }
    // The archetype's Attacks array, read by the kind of its elements.
    UnitRows& Attacks() {
        _builder.Custom("Attacks", [](T& u, const Json& v) { ReadAttacks(v, u.Attacks); });
        return *this;
    }

private:
    Platform::TemplateComponentTypeBuilder<T> _builder;
};

// The fields every NPC unit shares.
template <class T>
UnitRows<T> RegisterUnit(const char* name) {
    auto builder = NpcUnitTemplateFields::Register<T>(name);
    // Calls ReadTemplate and not ReadTemplateIf because a row already receives the value under its
    // key, not the object that contains it.
    builder.Custom("DeathGfx", [](T& u, const Json& v) { ReadTemplate(v, u.BasicComponents.Alive.DeathGfx); });
    return UnitRows<T>(builder);
}

}  // namespace

// Builds the table of archetypes. The first string is the type name, and each row's string is the
// JSON key, so renaming either changes what templates have to write. The rows are chained on a
// temporary that lives until the semicolon, so no reference to it should be kept. A new archetype
// needs its header included above, its registration here, and a reader for each new kind of skill.
void NpcTemplateTypes::Register() {
    RegisterUnit<MeleeBasicUnit>("MeleeBasicUnit").Attacks();
    RegisterUnit<GuardMeleeBasicUnit>("GuardMeleeBasicUnit")
        .Attacks()
        .Skill("Meshes", &GuardMeleeBasicUnit::Meshes, ReadMeshes);
    RegisterUnit<MeleeBasicHealerUnit>("MeleeBasicHealerUnit")
        .Attacks()
        .Skill("Heal", &MeleeBasicHealerUnit::Heal, ReadHeal);
    RegisterUnit<MeleeBasicSelfBuffUnit>("MeleeBasicSelfBuffUnit")
        .Attacks()
        .Skill("Buff", &MeleeBasicSelfBuffUnit::Buff, ReadBuff);
    RegisterUnit<MeleeBasicHealerSelfBuffUnit>("MeleeBasicHealerSelfBuffUnit")
        .Attacks()
        .Skill("Heal", &MeleeBasicHealerSelfBuffUnit::Heal, ReadHeal)
        .Skill("Buff", &MeleeBasicHealerSelfBuffUnit::Buff, ReadBuff);
    RegisterUnit<MinionBombUnit>("MinionBombUnit");
    // A component beside the units and not a unit itself, so it goes to the registry directly and
    // gets none of the shared NPC fields.
    Platform::ComponentTypeRegistry::Register<MeleeBasicSuicideAttack>("MeleeBasicSuicideAttack")
        .Link("MyMeeleBasicUnit", [](MeleeBasicSuicideAttack& s, Platform::Transform& unit) {
            // The link arrives as a Transform, and the unit is searched on that transform's own
            // object; a unit on a parent or child is not looked for by this code. Without one, the
            // link fails here instead of leaving an empty reference behind.
            auto* found = unit.GetGameObject()->GetComponent<MeleeBasicUnit>();
            if (found == nullptr) throw TemplateFieldError("links to an object without a melee unit");
            s.MyMeeleBasicUnit = Platform::ObjectRef<MeleeBasicUnit>(found);
        });
    RegisterUnit<MeleeBasicMoveAoEUnit>("MeleeBasicMoveAoEUnit")
        .Attacks()
        .Skill("Buff", &MeleeBasicMoveAoEUnit::Buff, ReadBuff);
    RegisterUnit<MeleeMoveAoEJumpExplodeUnit>("MeleeMoveAoEJumpExplodeUnit")
        .Attacks()
        .Skill("MoveAoe", &MeleeMoveAoEJumpExplodeUnit::MoveAoe, ReadMoveAoe)
        .Skill("JumpExplode", &MeleeMoveAoEJumpExplodeUnit::JumpExplode, ReadJump);
    // No Attacks row: an "Attacks" key is not registered here for a vehicle, whose one skill is a
    // single object.
    RegisterUnit<VehicleUnit>("VehicleUnit").Skill("VehicleSkill", &VehicleUnit::VehicleSkill, ReadVehicle);

    RegisterUnit<RangedSeekerUnit>("RangedSeekerUnit").Attacks();
    RegisterUnit<GuardRangedSeekerUnit>("GuardRangedSeekerUnit")
        .Attacks()
        .Skill("Meshes", &GuardRangedSeekerUnit::Meshes, ReadMeshes);
    RegisterUnit<RangedSeekerSelfBuffUnit>("RangedSeekerSelfBuffUnit")
        .Attacks()
        .Skill("Buff", &RangedSeekerSelfBuffUnit::Buff, ReadBuff);
    RegisterUnit<RangedSeekerHealerUnit>("RangedSeekerHealerUnit")
        .Attacks()
        .Skill("Heal", &RangedSeekerHealerUnit::Heal, ReadHeal);
    RegisterUnit<RangedSeekerHealerSelfBuffUnit>("RangedSeekerHealerSelfBuffUnit")
        .Attacks()
        .Skill("Heal", &RangedSeekerHealerSelfBuffUnit::Heal, ReadHeal)
        .Skill("Buff", &RangedSeekerHealerSelfBuffUnit::Buff, ReadBuff);
    RegisterUnit<RangedSeekerPlaceBombUnit>("RangedSeekerPlaceBombUnit")
        .Attacks()
        .Skill("Bomb", &RangedSeekerPlaceBombUnit::Bomb, ReadBomb);
    RegisterUnit<RangedSeekerSelfBuffPlaceBombUnit>("RangedSeekerSelfBuffPlaceBombUnit")
        .Attacks()
        .Skill("Buff", &RangedSeekerSelfBuffPlaceBombUnit::Buff, ReadBuff)
        .Skill("Bomb", &RangedSeekerSelfBuffPlaceBombUnit::Bomb, ReadBomb);
    RegisterUnit<RangedSeekerExplosiveUnit>("RangedSeekerExplosiveUnit")
        .Attacks()
        .Skill("Explosive", &RangedSeekerExplosiveUnit::Explosive, ReadExplosive);
    // The explosive is this unit's whole set of skills, given as one object under its own key and
    // not as an element of an Attacks list.
    RegisterUnit<RangedExplosiveUnit>("RangedExplosiveUnit").Skill("Explosive", &RangedExplosiveUnit::Explosive, ReadExplosive);
    RegisterUnit<RangedSeekerRayDrainUnit>("RangedSeekerRayDrainUnit")
        .Attacks()
        .Skill("Drain", &RangedSeekerRayDrainUnit::Drain, ReadDrain);
    // Summon is a single object here, whereas RangedInstantRaySelfBuffSummonUnit takes a list
    // under "Summons". The same reader serves both, called once by Skill or once for each element
    // by List.
    RegisterUnit<RangedSeekerRayDrainSummonUnit>("RangedSeekerRayDrainSummonUnit")
        .Attacks()
        .Skill("Drain", &RangedSeekerRayDrainSummonUnit::Drain, ReadDrain)
        .Skill("Summon", &RangedSeekerRayDrainSummonUnit::Summon, ReadSummon);
    RegisterUnit<RangedInstantRayUnit>("RangedInstantRayUnit").Attacks();
    RegisterUnit<RangedInstantRaySelfBuffUnit>("RangedInstantRaySelfBuffUnit")
        .Attacks()
        .Skill("Buff", &RangedInstantRaySelfBuffUnit::Buff, ReadBuff);
    // Because the row uses List, "Summons" must be an array even for one summon, such as
    // [{"SummonQuantity": 2}]; a bare object is refused with the text "Summons expects a list".
    RegisterUnit<RangedInstantRaySelfBuffSummonUnit>("RangedInstantRaySelfBuffSummonUnit")
        .Attacks()
        .Skill("Buff", &RangedInstantRaySelfBuffSummonUnit::Buff, ReadBuff)
        .List("Summons", &RangedInstantRaySelfBuffSummonUnit::Summons, ReadSummon);

    RegisterUnit<MeleeMoveLineUnit>("MeleeMoveLineUnit")
        .Attacks()
        .Skill("WarmupMoveLine", &MeleeMoveLineUnit::WarmupMoveLine, ReadWarmupMoveLine);
    RegisterUnit<RangedCastedLineUnit>("RangedCastedLineUnit").Skill("CastedLine", &RangedCastedLineUnit::CastedLine, ReadCastedLine);
    RegisterUnit<MeleeBasicHealerCastedLineUnit>("MeleeBasicHealerCastedLineUnit")
        .Attacks()
        .Skill("Heal", &MeleeBasicHealerCastedLineUnit::Heal, ReadHeal)
        .Skill("CastedLine", &MeleeBasicHealerCastedLineUnit::CastedLine, ReadCastedLine);
    RegisterUnit<MeleeBasicHealerSelfBuffCastedLineUnit>("MeleeBasicHealerSelfBuffCastedLineUnit")
        .Attacks()
        .Skill("Heal", &MeleeBasicHealerSelfBuffCastedLineUnit::Heal, ReadHeal)
        .Skill("Buff", &MeleeBasicHealerSelfBuffCastedLineUnit::Buff, ReadBuff)
        .Skill("CastedLine", &MeleeBasicHealerSelfBuffCastedLineUnit::CastedLine, ReadCastedLine);
    // Carries two separate buffs: "Buff" changes attributes through ReadBuff and "ConstraintBuff"
    // goes through ReadConstraintBuff. Each has its own HealthThreshold, so the two can be set to
    // different values.
    RegisterUnit<MeleeBasicHealerSelfBuffHealthBasedConstraintBuffUnit>("MeleeBasicHealerSelfBuffHealthBasedConstraintBuffUnit")
        .Attacks()
        .Skill("Heal", &MeleeBasicHealerSelfBuffHealthBasedConstraintBuffUnit::Heal, ReadHeal)
        .Skill("Buff", &MeleeBasicHealerSelfBuffHealthBasedConstraintBuffUnit::Buff, ReadBuff)
        .Skill("ConstraintBuff", &MeleeBasicHealerSelfBuffHealthBasedConstraintBuffUnit::ConstraintBuff, ReadConstraintBuff);
    RegisterUnit<MeleeBasicHealerSelfBuffHealthBasedConstraintBuffCastedLineUnit>("MeleeBasicHealerSelfBuffHealthBasedConstraintBuffCastedLineUnit")
        .Attacks()
        .Skill("Heal", &MeleeBasicHealerSelfBuffHealthBasedConstraintBuffCastedLineUnit::Heal, ReadHeal)
        .Skill("Buff", &MeleeBasicHealerSelfBuffHealthBasedConstraintBuffCastedLineUnit::Buff, ReadBuff)
        .Skill("ConstraintBuff", &MeleeBasicHealerSelfBuffHealthBasedConstraintBuffCastedLineUnit::ConstraintBuff, ReadConstraintBuff)
        .Skill("CastedLine", &MeleeBasicHealerSelfBuffHealthBasedConstraintBuffCastedLineUnit::CastedLine, ReadCastedLine);
    RegisterUnit<RangedSeekerCastedAreaContinuousUnit>("RangedSeekerCastedAreaContinuousUnit")
        .Attacks()
        .Skill("CastedArea", &RangedSeekerCastedAreaContinuousUnit::CastedArea, ReadCastedArea);
    RegisterUnit<RangedSeekerRayDrainCastedAreaContinuousUnit>("RangedSeekerRayDrainCastedAreaContinuousUnit")
        .Attacks()
        .Skill("Drain", &RangedSeekerRayDrainCastedAreaContinuousUnit::Drain, ReadDrain)
        .Skill("CastedArea", &RangedSeekerRayDrainCastedAreaContinuousUnit::CastedArea, ReadCastedArea);
    RegisterUnit<RangedSeekerRayDrainSummonCastedAreaContinuousUnit>("RangedSeekerRayDrainSummonCastedAreaContinuousUnit")
        .Attacks()
        .Skill("Drain", &RangedSeekerRayDrainSummonCastedAreaContinuousUnit::Drain, ReadDrain)
        .Skill("Summon", &RangedSeekerRayDrainSummonCastedAreaContinuousUnit::Summon, ReadSummon)
        .Skill("CastedArea", &RangedSeekerRayDrainSummonCastedAreaContinuousUnit::CastedArea, ReadCastedArea);
    // "Heal" and "CastedHeal" are read by different readers: the first is the ray heal, with ticks
    // and an optional Cast, the second the warmed-up area heal, where Cast has to be given.
    RegisterUnit<RangedSeekerHealerAreaHealUnit>("RangedSeekerHealerAreaHealUnit")
        .Attacks()
        .Skill("Heal", &RangedSeekerHealerAreaHealUnit::Heal, ReadHeal)
        .Skill("CastedHeal", &RangedSeekerHealerAreaHealUnit::CastedHeal, ReadCastedHeal);
    RegisterUnit<RangedSeekerHealerSelfBuffAreaHealUnit>("RangedSeekerHealerSelfBuffAreaHealUnit")
        .Attacks()
        .Skill("Heal", &RangedSeekerHealerSelfBuffAreaHealUnit::Heal, ReadHeal)
        .Skill("Buff", &RangedSeekerHealerSelfBuffAreaHealUnit::Buff, ReadBuff)
        .Skill("CastedHeal", &RangedSeekerHealerSelfBuffAreaHealUnit::CastedHeal, ReadCastedHeal);
    RegisterUnit<RangedSeekerHealerSelfBuffChainHealUnit>("RangedSeekerHealerSelfBuffChainHealUnit")
        .Attacks()
        .Skill("Heal", &RangedSeekerHealerSelfBuffChainHealUnit::Heal, ReadHeal)
        .Skill("Buff", &RangedSeekerHealerSelfBuffChainHealUnit::Buff, ReadBuff)
        .Skill("ChainHeal", &RangedSeekerHealerSelfBuffChainHealUnit::ChainHeal, ReadChainHeal);
    RegisterUnit<RangedSeekerHealerSelfBuffChainHealAreaHealUnit>("RangedSeekerHealerSelfBuffChainHealAreaHealUnit")
        .Attacks()
        .Skill("Heal", &RangedSeekerHealerSelfBuffChainHealAreaHealUnit::Heal, ReadHeal)
        .Skill("Buff", &RangedSeekerHealerSelfBuffChainHealAreaHealUnit::Buff, ReadBuff)
        .Skill("ChainHeal", &RangedSeekerHealerSelfBuffChainHealAreaHealUnit::ChainHeal, ReadChainHeal)
        .Skill("CastedHeal", &RangedSeekerHealerSelfBuffChainHealAreaHealUnit::CastedHeal, ReadCastedHeal);
    RegisterUnit<MeleeBasicBlinkExplodeUnit>("MeleeBasicBlinkExplodeUnit")
        .Attacks()
        .Skill("BlinkExplode", &MeleeBasicBlinkExplodeUnit::BlinkExplode, ReadBlink);
    RegisterUnit<MeleeBasicSelfBuffBlinkExplodeUnit>("MeleeBasicSelfBuffBlinkExplodeUnit")
        .Attacks()
        .Skill("Buff", &MeleeBasicSelfBuffBlinkExplodeUnit::Buff, ReadBuff)
        .Skill("BlinkExplode", &MeleeBasicSelfBuffBlinkExplodeUnit::BlinkExplode, ReadBlink);
    RegisterUnit<MeleeBasicRangedSeekerDotSelfBuffUnit>("MeleeBasicRangedSeekerDotSelfBuffUnit")
        .Attacks()
        .Skill("Buff", &MeleeBasicRangedSeekerDotSelfBuffUnit::Buff, ReadBuff)
        .Skill("RangedSeekerDot", &MeleeBasicRangedSeekerDotSelfBuffUnit::RangedSeekerDot, ReadSeekerDot);
    // The one archetype here with a flee row. Its key equals the name of both the field and the
    // component type, so the member pointer is spelled with the unit's class in front.
    RegisterUnit<MeleeBasicRangedSeekerDotSelfBuffBlinkExplodeUnit>("MeleeBasicRangedSeekerDotSelfBuffBlinkExplodeUnit")
        .Attacks()
        .Skill("Buff", &MeleeBasicRangedSeekerDotSelfBuffBlinkExplodeUnit::Buff, ReadBuff)
        .Skill("RangedSeekerDot", &MeleeBasicRangedSeekerDotSelfBuffBlinkExplodeUnit::RangedSeekerDot, ReadSeekerDot)
        .Skill("BlinkExplode", &MeleeBasicRangedSeekerDotSelfBuffBlinkExplodeUnit::BlinkExplode, ReadBlink)
        .Skill("FleeToBetterPosition", &MeleeBasicRangedSeekerDotSelfBuffBlinkExplodeUnit::FleeToBetterPosition, ReadFlee);
    // The key is singular, but the field is a vector and the row a List, so templates must write
    // an array under "HealingSummon".
    RegisterUnit<RangedInstantRayHealingSummonUnit>("RangedInstantRayHealingSummonUnit")
        .Attacks()
        .List("HealingSummon", &RangedInstantRayHealingSummonUnit::HealingSummon, ReadHealingSummon);
    RegisterUnit<RangedInstantRaySelfBuffHealingSummonUnit>("RangedInstantRaySelfBuffHealingSummonUnit")
        .Attacks()
        .Skill("Buff", &RangedInstantRaySelfBuffHealingSummonUnit::Buff, ReadBuff)
        .List("HealingSummon", &RangedInstantRaySelfBuffHealingSummonUnit::HealingSummon, ReadHealingSummon);
    // Two independent lists with the same element keys: entries under "Summons" become plain
    // summons and those under "HealingSummon" healing ones. The key alone decides which, not the
    // content of the entry.
    RegisterUnit<RangedInstantRaySelfBuffSummonHealingSummonUnit>("RangedInstantRaySelfBuffSummonHealingSummonUnit")
        .Attacks()
        .Skill("Buff", &RangedInstantRaySelfBuffSummonHealingSummonUnit::Buff, ReadBuff)
        .List("Summons", &RangedInstantRaySelfBuffSummonHealingSummonUnit::Summons, ReadSummon)
        .List("HealingSummon", &RangedInstantRaySelfBuffSummonHealingSummonUnit::HealingSummon, ReadHealingSummon);
    RegisterUnit<RangedLineMultipleLineAboveUnit>("RangedLineMultipleLineAboveUnit")
        .Attacks()
        .Skill("CastedLine", &RangedLineMultipleLineAboveUnit::CastedLine, ReadCastedLine)
        .Skill("MultipleAbove", &RangedLineMultipleLineAboveUnit::MultipleAbove, ReadMultipleAbove);
    RegisterUnit<RangedSeekerMultipleUnit>("RangedSeekerMultipleUnit")
        .Attacks()
        .Skill("Multiple", &RangedSeekerMultipleUnit::Multiple, ReadSeekerMultiple);
    RegisterUnit<RangedSeekerMultipleSelfBuffUnit>("RangedSeekerMultipleSelfBuffUnit")
        .Attacks()
        .Skill("Multiple", &RangedSeekerMultipleSelfBuffUnit::Multiple, ReadSeekerMultiple)
        .Skill("Buff", &RangedSeekerMultipleSelfBuffUnit::Buff, ReadBuff);
    RegisterUnit<RangedSeekerMultipleExplosiveUnit>("RangedSeekerMultipleExplosiveUnit")
        .Attacks()
        .Skill("Multiple", &RangedSeekerMultipleExplosiveUnit::Multiple, ReadSeekerMultiple)
        .Skill("Explosive", &RangedSeekerMultipleExplosiveUnit::Explosive, ReadExplosive);
    RegisterUnit<RangedSeekerMultipleSelfBuffExplosiveUnit>("RangedSeekerMultipleSelfBuffExplosiveUnit")
        .Attacks()
        .Skill("Multiple", &RangedSeekerMultipleSelfBuffExplosiveUnit::Multiple, ReadSeekerMultiple)
        .Skill("Buff", &RangedSeekerMultipleSelfBuffExplosiveUnit::Buff, ReadBuff)
        .Skill("Explosive", &RangedSeekerMultipleSelfBuffExplosiveUnit::Explosive, ReadExplosive);
    RegisterUnit<RangedSeekerMultipleSelfBuffPlaceBombUnit>("RangedSeekerMultipleSelfBuffPlaceBombUnit")
        .Attacks()
        .Skill("Multiple", &RangedSeekerMultipleSelfBuffPlaceBombUnit::Multiple, ReadSeekerMultiple)
        .Skill("Buff", &RangedSeekerMultipleSelfBuffPlaceBombUnit::Buff, ReadBuff)
        .Skill("Bomb", &RangedSeekerMultipleSelfBuffPlaceBombUnit::Bomb, ReadBomb);
    // The turret's skills go through the overload of ReadAttacks for stationary lines, so its
    // Attacks entries take ShotInterval and LookAtSpeed.
    RegisterUnit<StationaryContinuousLineUnit>("StationaryContinuousLineUnit").Attacks();
    RegisterUnit<MeleeBasicSelfBuffMoveAoEUnit>("MeleeBasicSelfBuffMoveAoEUnit")
        .Attacks()
        .Skill("Buff", &MeleeBasicSelfBuffMoveAoEUnit::Buff, ReadBuff)
        .Skill("MoveAoe", &MeleeBasicSelfBuffMoveAoEUnit::MoveAoe, ReadMoveAoe)
        .Skill("Taunt", &MeleeBasicSelfBuffMoveAoEUnit::Taunt, ReadTaunt);
    // Nothing is chained on, so this type offers just the shared fields that RegisterUnit sets up.
    RegisterUnit<SkilllessUnit>("SkilllessUnit");
    RegisterUnit<StationaryAreaHealUnit>("StationaryAreaHealUnit").Skill("Healing", &StationaryAreaHealUnit::Healing, ReadStationaryHeal);
    // The boss has no Attacks row; its seeker shots are a list under "SeekerAttack" and its other
    // skills are single objects. The two warmed-up skills differ in their duration key:
    // WarmupInstantDamage takes WarmupDuration, while WarmupLineProjectile takes TimeCasting.
    RegisterUnit<NecromancerBoss>("NecromancerBoss")
        .List("SeekerAttack", &NecromancerBoss::SeekerAttack, ReadSeeker)
        .Skill("WarmupInstantDamage", &NecromancerBoss::WarmupInstantDamage, ReadWarmupInstantDamage)
        .Skill("SummonEntity", &NecromancerBoss::SummonEntity, ReadSummon)
        .Skill("WarmupLineProjectile", &NecromancerBoss::WarmupLineProjectile, ReadCastedLine)
        .Skill("Drain", &NecromancerBoss::Drain, ReadDrain);
}

// These public functions open some of the readers above to other code, which can't reach them
// directly because the unnamed namespace gives them internal linkage. They forward without adding
// checks.
void NpcTemplateTypes::ReadMeleeAttack(const Json& v, MeleeBasicAttackComponent& skill) { ReadMelee(v, skill); }
void NpcTemplateTypes::ReadSkillAnimation(const Json& v, AnimationSkillDefinitionWrapper& cast) { ReadAnimation(v, cast); }
// This one and ReadOffensiveSettings do not check that v is an object, so a caller that reads its
// own skill should do so first, as the readers above do.
void NpcTemplateTypes::ReadBasicSettings(const Json& v, BasicSkillDefinitionWrapper& basic) { ReadBasic(v, basic); }
void NpcTemplateTypes::ReadOffensiveSettings(const Json& v, OffensiveSkillDefinitionWrapper& attack) { ReadOffensive(v, attack); }
void NpcTemplateTypes::ReadSeekerAttack(const Json& v, RangedSeekerAttackComponent& skill) { ReadSeeker(v, skill); }
void NpcTemplateTypes::ReadExplosiveAoEAttack(const Json& v, RangedExplosiveAoEAttackComponent& skill) { ReadExplosiveAoE(v, skill); }
void NpcTemplateTypes::ReadWaypoints(const Json& v, GoToWaypointComponent& skill) { ReadWaypointWalk(v, skill); }
// Fixed to a GameObject link, so it accepts a template with or without a unit on it. It expects
// the name itself; a link that may be left out has to be tested for null by the caller.
void NpcTemplateTypes::ReadTemplateLink(const Json& v, Platform::ObjectRef<Platform::GameObject>& link) { ReadTemplate(v, link); }

}  // namespace Corvane::Gameplay::Unit::Npc
