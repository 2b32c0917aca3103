#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector3.h"
#include "units/UnitSeams.h"

namespace Corvane::Gameplay::Collections {
class CVHash;
}

namespace Corvane::Gameplay::Unit::Npc {

// The four kinds of projectile the level flies.
enum class NpcProjectileKind { Seeker, ArcSeeker, Line, ArcExplosive };

// A skill that launched projectiles: asked to test for hits at a projectile's position (the skill
// applies them) and answers whether something was hit.
class INpcProjectileSkill {
public:
    virtual ~INpcProjectileSkill() = default;
    virtual bool CheckProjectileCollision(NpcProjectileKind kind, Platform::Vector3 projectilePosition) = 0;
    // A line's test: the units that line already hit (its own set, one per line in flight), which the
    // skill skips and adds to.
    virtual bool CheckLineCollision(Platform::Vector3 projectilePosition, Collections::CVHash& hitByThisLine) {
        (void)hitByThisLine;
        return CheckProjectileCollision(NpcProjectileKind::Line, projectilePosition);
    }
    // A line's test with the scale the line flies at (its effects at that point take it).
    virtual bool CheckScaledLineCollision(Platform::Vector3 projectilePosition, Platform::Vector3 projectileScale, Collections::CVHash& hitByThisLine) {
        (void)projectileScale;
        return CheckLineCollision(projectilePosition, hitByThisLine);
    }
    // A seeker's test: on a hit, `landAt` may name where the seeker ends (a point on the struck unit),
    // so that its impact shows there; it starts as the seeker's own position.
    virtual bool CheckSeekerCollision(Platform::Vector3 projectilePosition, Platform::Vector3& landAt) {
        (void)landAt;
        return CheckProjectileCollision(NpcProjectileKind::Seeker, projectilePosition);
    }
};

// What the NPC skills need of the level's projectile service: launches by template, the flight time
// of an arc template, the scene pool's bake and the end of a skill. The level installs one while it
// runs; without one nothing is launched (a launch answers false) and nothing is baked.
//
// Lifetime contract: a skill calls Forget before it goes away; the projectiles it launched then end
// their flights without calling it.
class INpcProjectiles {
public:
    virtual ~INpcProjectiles() = default;
    // A homing projectile (Seeker or ArcSeeker) from a point towards a moving target.
    virtual bool LaunchHoming(NpcProjectileKind kind, Platform::GameObject& projectileTemplate, INpcProjectileSkill& skill,
                              Platform::Transform& target, Platform::Vector3 from, Platform::Vector3 casterScale) = 0;
    // An arc explosive projectile from a point onto a point of the ground.
    virtual bool LaunchArcExplosive(Platform::GameObject& projectileTemplate, INpcProjectileSkill& skill, Platform::Vector3 from,
                                    Platform::Vector3 to, Platform::Vector3 casterScale) = 0;
    // An arc explosive projectile through a middle point (a fall from above: straight down).
    virtual bool LaunchArcExplosiveWithMidPoint(Platform::GameObject& projectileTemplate, INpcProjectileSkill& skill, Platform::Vector3 from,
                                                Platform::Vector3 middle, Platform::Vector3 to, Platform::Vector3 casterScale) {
        (void)middle;
        return LaunchArcExplosive(projectileTemplate, skill, from, to, casterScale);
    }
    // A straight, flat line projectile from a point along a direction over the range; each line tests
    // its hits through CheckLineCollision with a hit set of its own. Without a line service: false.
    virtual bool LaunchLine(Platform::GameObject& projectileTemplate, INpcProjectileSkill& skill, Platform::Vector3 from,
                            Platform::Vector3 direction, float range, Platform::Vector3 casterScale) {
        (void)projectileTemplate, (void)skill, (void)from, (void)direction, (void)range, (void)casterScale;
        return false;
    }
    // The seconds an arc explosive template flies (0: unknown).
    virtual float FlightDuration(Platform::GameObject& arcExplosiveTemplate) = 0;
    // The distance a line template flies in a second (0: unknown).
    virtual float LineSpeed(Platform::GameObject& lineTemplate) {
        (void)lineTemplate;
        return 0.0f;
    }
    // While the scene's pools are baked: the pool of the kind must hold that many more of the template.
    virtual void Bake(NpcProjectileKind kind, Platform::GameObject& projectileTemplate, int quantity) = 0;
    // What a skill's bake added goes back when the skill is released: the pool of the kind holds that
    // many fewer of the template (the scene pool drops it once none is counted).
    virtual void Remove(NpcProjectileKind kind, Platform::GameObject& projectileTemplate, int quantity) = 0;
    // While a skill is baked: what its launches will need is made now, so that its first flight
    // in the fight allocates nothing.
    virtual void Prepare(INpcProjectileSkill& skill) { (void)skill; }
    virtual void Forget(INpcProjectileSkill& skill) = 0;

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Unit::UnitSeams::NpcProjectiles> Current{};

    static void BakeIfAny(NpcProjectileKind kind, Platform::GameObject* projectileTemplate, int quantity) {
        if (projectileTemplate != nullptr && Current != nullptr) Current->Bake(kind, *projectileTemplate, quantity);
    }
    static void RemoveIfAny(NpcProjectileKind kind, Platform::GameObject* projectileTemplate, int quantity) {
        if (projectileTemplate != nullptr && Current != nullptr) Current->Remove(kind, *projectileTemplate, quantity);
    }
    static void PrepareIfAny(INpcProjectileSkill& skill) {
        if (Current != nullptr) Current->Prepare(skill);
    }
    static void ForgetIfAny(INpcProjectileSkill& skill) {
        if (Current != nullptr) Current->Forget(skill);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
