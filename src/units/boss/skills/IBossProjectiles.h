#pragma once

#include "platform/math/Vector3.h"
#include "units/UnitSeams.h"

namespace Platform {
class Transform;
}

namespace Corvane::Gameplay::Collections {
class CVHash;
}

namespace Corvane::Gameplay::Unit::BossSkills {

// The kinds of projectile boss skills launch.
enum class BossProjectileKind { Line, ArcSeeker, ArcExplosive };

// One hit test of a boss projectile: where it is now and, for a line flight, the units it already
// hurt on this flight (the skill adds the ones it hurts, so each is hurt once per flight).
struct BossProjectileHit {
    BossProjectileKind Kind = BossProjectileKind::Line;
    Platform::Vector3 Position;
    Collections::CVHash* HittedEntities = nullptr;
    // The way the projectile flies now (zero when the service does not know it).
    Platform::Vector3 Forward;
};

// A boss skill that launched projectiles: each flight asks it to test for hits (the skill deals them).
class IBossProjectileSkill {
public:
    virtual ~IBossProjectileSkill() = default;
    virtual bool CheckProjectileCollision(const BossProjectileHit& hit) = 0;
};

// What boss skills need of the level's projectile service, by projectile template id. The level
// installs one while it runs; without one nothing is launched (a launch answers false) and nothing
// is baked.
//
// Lifetime contract: a skill calls Forget when it is released; the flights it launched then end
// without calling it. Flights are not otherwise tied to the cast: finishing or cancelling a cast
// leaves them flying.
class IBossProjectiles {
public:
    virtual ~IBossProjectiles() = default;
    // A straight, piercing shot over range along direction (unit length).
    virtual bool LaunchLine(int projectileId, IBossProjectileSkill& skill, Platform::Vector3 from, Platform::Vector3 direction, float range,
                            Platform::Vector3 casterScale) = 0;
    // A homing arc towards a moving target at a speed (fraction of the flight per second).
    virtual bool LaunchArcSeekerWithSpeed(int projectileId, IBossProjectileSkill& skill, Platform::Transform& target, Platform::Vector3 from,
                                          Platform::Vector3 casterScale, float speed) = 0;
    // A lobbed shot through a middle point onto the ground under target, after the template's flight time.
    virtual bool LaunchArcExplosiveWithMidPoint(int projectileId, IBossProjectileSkill& skill, Platform::Vector3 from,
                                                Platform::Vector3 middle, Platform::Vector3 target, Platform::Vector3 casterScale) = 0;
    // A lobbed shot from the point onto the ground under target, on the template's own curve. Services
    // without a curve of their own lob it through the point halfway, lifted by half the distance.
    virtual bool LaunchArcExplosive(int projectileId, IBossProjectileSkill& skill, Platform::Vector3 from, Platform::Vector3 target,
                                    Platform::Vector3 casterScale) {
        Platform::Vector3 middle = from + (target - from) * 0.5f;
        middle.y += (target - from).magnitude() * 0.5f;
        return LaunchArcExplosiveWithMidPoint(projectileId, skill, from, middle, target, casterScale);
    }
    // The seconds an arc explosive template flies (0: unknown).
    virtual float FlightDuration(int projectileId) = 0;
    // While the scene's pools are baked: the pool of the template must hold that many more.
    virtual void Bake(BossProjectileKind kind, int projectileId, int quantity) = 0;
    // While a skill is baked: what its launches will need is made now, so that its first shot in the
    // fight allocates nothing.
    virtual void Prepare(IBossProjectileSkill& skill) { (void)skill; }
    virtual void Forget(IBossProjectileSkill& skill) = 0;

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Unit::UnitSeams::BossProjectiles> Current{};

    static void BakeIfAny(BossProjectileKind kind, int projectileId, int quantity) {
        if (Current != nullptr && projectileId != 0) Current->Bake(kind, projectileId, quantity);
    }
    static void PrepareIfAny(IBossProjectileSkill& skill) {
        if (Current != nullptr) Current->Prepare(skill);
    }
    static void ForgetIfAny(IBossProjectileSkill& skill) {
        if (Current != nullptr) Current->Forget(skill);
    }
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
