/*
 * Fills an AuthoredEvilBossUnit from the JSON of its scene template. Register gives the template
 * table one reader for each custom key, and the three special skill keys lead to ReadLeap,
 * ReadMeteorStorm and ReadTurretRing, which write straight into the skill's Definition. The small
 * helpers above them share two rules: an optional block that reads as null leaves its field as it
 * was, and a wrong shape or a negative amount throws TemplateFieldError. A Has flag is raised only
 * after its skill was read to the end.
 */
#include "units/npc/encounters/evilboss/EvilBossTemplateTypes.h"

#include <nlohmann/json.hpp>
#include <string>

#include "platform/assets/ComponentTypeRegistry.h"
#include "units/npc/archetypes/NpcTemplateTypes.h"
#include "units/npc/archetypes/NpcUnitTemplateFields.h"
#include "units/npc/encounters/evilboss/AuthoredEvilBossUnit.h"

namespace Corvane::Gameplay::Unit::Encounters {

namespace {

using Json = nlohmann::json;
using Npc::NpcTemplateTypes;
using Platform::TemplateFieldError;
using Platform::TemplateValues::Read;

const Json& Member(const Json& object, const char* name) { return Npc::NpcUnitTemplateFields::Member(object, name); }
template <class V>
void ReadIf(const Json& object, const char* name, V& out) {
    Npc::NpcUnitTemplateFields::ReadIf(object, name, out);
}

// For the animations a template may leave out (Jump and Fall): null keeps the wrapper as it
// stands. Cast does not come through here; the skill readers hand it to ReadSkillAnimation without
// a null test.
void ReadAnimationIf(const Json& object, const char* name, Npc::AnimationSkillDefinitionWrapper& wrapper) {
    const Json& v = Member(object, name);
    if (!v.is_null()) NpcTemplateTypes::ReadSkillAnimation(v, wrapper);
}

// The test looks at what the field holds after the read, so a negative default would be refused as
// well. Zero passes; a SpawnAmount of -1 throws "SpawnAmount cannot be negative".
void ReadCount(const Json& object, const char* name, int& out) {
    ReadIf(object, name, out);
    if (out < 0) throw TemplateFieldError(std::string(name) + " cannot be negative");
}

// Delay, SpawnRadius and SpawnerType are read before the unit is looked up, so a block without
// ToSpawn can still change them while ToSpawn keeps its former value.
void ReadSpawnPoint(const Json& object, const char* name, Npc::NpcSummonConfig& config) {
    const Json& v = Member(object, name);
    if (v.is_null()) return;
    if (!v.is_object()) throw TemplateFieldError(std::string(name) + " expects an object");
    ReadIf(v, "Delay", config.Delay);
    ReadIf(v, "SpawnRadius", config.SpawnRadius);
    ReadIf(v, "SpawnerType", config.SpawnerType);
    // The summoned unit, by asset name as every link of a unit; without one the special calls nobody.
    const Json& unit = Member(v, "ToSpawn");
    if (unit.is_null()) return;
    // The link is read as a game object first, because the configuration wants the Entity
    // component on it. A link that resolves to nothing and an object without an Entity both end as
    // null and give the same error.
    Platform::ObjectRef<Platform::GameObject> linked;
    NpcTemplateTypes::ReadTemplateLink(unit, linked);
    Entity* entity = linked.Get() != nullptr ? linked->GetComponent<Entity>() : nullptr;
    if (entity == nullptr) throw TemplateFieldError(std::string(name) + " ToSpawn names a template that is not a unit");
    config.ToSpawn = Platform::ObjectRef<Entity>(entity);
}

// A given list replaces the former shares instead of adding to them: two entries read over three
// leave two, and an empty list leaves none. Null keeps the old shares.
void ReadScaled(const Json& object, std::vector<AttributePercentageWrapper>& shares) {
    const Json& v = Member(object, "AttributesToScale");
    if (v.is_null()) return;
    if (!v.is_array()) throw TemplateFieldError("AttributesToScale expects a list");
    // Cleared only after the shape test, so a value that is no list throws with the old shares
    // still in place.
    shares.clear();
    for (const Json& e : v) {
        AttributePercentageWrapper share;
        ReadIf(e, "AttributeType", share.Type);
        ReadIf(e, "Percentage", share.Percentage);
        shares.push_back(share);
    }
}

void ReadLeap(const Json& v, SpecialProjectileFromAbove::JumpExplodeComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("the leap expects an object");
    // A reference, so the reads below land in the skill itself and not in a copy.
    auto& d = skill.Definition;
    // The basic and offensive settings lie flat in the skill's own object; only the animation has
    // a block of its own.
    NpcTemplateTypes::ReadBasicSettings(v, d.BasicDefinition);
    NpcTemplateTypes::ReadOffensiveSettings(v, d.AttackDefinition);
    NpcTemplateTypes::ReadSkillAnimation(Member(v, "Cast"), d.CastDefinition);
}

// {"Cooldown", "SpawnAmount", "ScaleSize", "SpawnPoint": {...}, "Range", "Radius", "Damage",
//  "ProjectileCount", "ProjectileInterval", "Projectile", "Duration", "Cast": {...}, "Jump": {...}, "Fall": {...}}
void ReadMeteorStorm(const Json& v, SpecialProjectileFromAbove::SpecialProjectileFromAboveComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("the meteor storm expects an object");
    auto& d = skill.Definition;
    NpcTemplateTypes::ReadBasicSettings(v, d.BasicDefinition);
    NpcTemplateTypes::ReadOffensiveSettings(v, d.AttackDefinition);
    ReadScaled(v, d.AttributesToScale);
    ReadSpawnPoint(v, "SpawnPoint", d.SpawnPointBaseConfig);
    ReadIf(v, "ScaleSize", d.ScaleSize);
    ReadCount(v, "SpawnAmount", d.SpawnAmount);
    ReadIf(v, "Duration", d.Duration);
    ReadCount(v, "ProjectileCount", d.ProjectileCount);
    ReadIf(v, "ProjectileInterval", d.ProjectileInterval);
    // The interval is a float, which ReadCount cannot take, so the same rule is written out here:
    // zero passes, anything below throws.
    if (d.ProjectileInterval < 0.0f) throw TemplateFieldError("ProjectileInterval cannot be negative");
    if (const Json& projectile = Member(v, "Projectile"); !projectile.is_null()) NpcTemplateTypes::ReadTemplateLink(projectile, d.Projectile);
    NpcTemplateTypes::ReadSkillAnimation(Member(v, "Cast"), d.SummonMultipleCastDefinition);
    ReadAnimationIf(v, "Jump", d.JumpAnimationDefinition);
    ReadAnimationIf(v, "Fall", d.FallAnimationDefinition);
}

// {"Cooldown", "TurretSpawnAmount", "TurretSpawnPoint": {...}, "MinionSpawnAmount",
//  "MinionSpawnPoint": {...}, "Cast": {...}, "Jump": {...}, "Fall": {...}}
void ReadTurretRing(const Json& v, SpecialSummonMultipleAroundComponent& skill) {
    if (!v.is_object()) throw TemplateFieldError("the turret ring expects an object");
    auto& d = skill.Definition;
    // The ring reads no offensive settings. Turrets and minions have separate amounts and spawn
    // points, so either can be changed without the other.
    NpcTemplateTypes::ReadBasicSettings(v, d.BasicDefinition);
    ReadScaled(v, d.AttributesToScale);
    ReadCount(v, "TurretSpawnAmount", d.TurretSpawnAmount);
    ReadSpawnPoint(v, "TurretSpawnPoint", d.TurretSpawnPointConfig);
    ReadCount(v, "MinionSpawnAmount", d.MinionSpawnAmount);
    ReadSpawnPoint(v, "MinionSpawnPoint", d.MinionSpawnPointConfig);
    NpcTemplateTypes::ReadSkillAnimation(Member(v, "Cast"), d.CastAnimationDefinition);
    ReadAnimationIf(v, "Jump", d.JumpAnimationDefinition);
    ReadAnimationIf(v, "Fall", d.FallAnimationDefinition);
}

}  // namespace

void EvilBossTemplateTypes::Register() {
    using T = AuthoredEvilBossUnit;
    Npc::NpcUnitTemplateFields::Register<T>("EvilBossUnit")
        .Custom("HealthPercentageToStun", [](T& u, const Json& v) { Read(v, u.HealthPercentageToStun); })
        .Custom("StunnedTime", [](T& u, const Json& v) { Read(v, u.StunnedTime); })
        .Custom("HealthPercentageInFinalForm", [](T& u, const Json& v) { Read(v, u.HealthPercentageInFinalForm); })
        .Custom("BasicAttacks",
                [](T& u, const Json& v) {
                    if (!v.is_array()) throw TemplateFieldError("BasicAttacks expects a list");
                    // The template's list replaces the attacks the unit already had; an empty list
                    // leaves it with none.
                    u.BasicAttackSkills.clear();
                    // Each attack is added first and then filled in place, and no reference to it
                    // is kept past the next insertion.
                    for (const Json& a : v) NpcTemplateTypes::ReadMeleeAttack(a, u.BasicAttackSkills.emplace_back());
                })
        .Custom("JumpExplode",
                [](T& u, const Json& v) {
                    ReadLeap(v, u.JumpExplodeSkill);
                    // Set after the reader returns, so a leap that throws does not count as
                    // present.
                    u.HasJumpExplode = true;
                })
        .Custom("MeteorStorm",
                [](T& u, const Json& v) {
                    ReadMeteorStorm(v, u.MeteorStormSkill);
                    u.HasMeteorStorm = true;
                })
        .Custom("TurretAround", [](T& u, const Json& v) {
            ReadTurretRing(v, u.TurretAroundSkill);
            u.HasTurretAround = true;
        });
}

}  // namespace Corvane::Gameplay::Unit::Encounters
