#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>

#include "units/boss/skills/IBossProjectiles.h"

namespace Corvane::Gameplay::Level {

// The boss skills' way to the projectile service, by template id: each launching skill gets one
// bridge that its flights call back (with the projectile's position and, for line shots, the flight's
// hit set), made at its first launch and kept. Launches fail (false) while the projectile service is
// not set up or the id has no pool. The pools come with the level's own baked lists, so Bake adds
// nothing here.
//
// Lifetime contract: each bridge names a small engine object of its own as its flights' skill owner.
// Forget destroys that object at once, so the skill's flights in the air end without a test (telling
// nobody), and drops the bridge: a flight never reaches a bridge or a skill that is gone, and a
// level's released skills leave nothing behind here.
class BossProjectileLauncher final : public Unit::BossSkills::IBossProjectiles {
public:
    BossProjectileLauncher();
    ~BossProjectileLauncher() override;
    BossProjectileLauncher(const BossProjectileLauncher&) = delete;
    BossProjectileLauncher& operator=(const BossProjectileLauncher&) = delete;

    static void Install();
    static void Uninstall();

    bool LaunchLine(int projectileId, Unit::BossSkills::IBossProjectileSkill& skill, Platform::Vector3 from, Platform::Vector3 direction,
                    float range, Platform::Vector3 casterScale) override;
    bool LaunchArcSeekerWithSpeed(int projectileId, Unit::BossSkills::IBossProjectileSkill& skill, Platform::Transform& target,
                                  Platform::Vector3 from, Platform::Vector3 casterScale, float speed) override;
    bool LaunchArcExplosiveWithMidPoint(int projectileId, Unit::BossSkills::IBossProjectileSkill& skill, Platform::Vector3 from,
                                        Platform::Vector3 middle, Platform::Vector3 target, Platform::Vector3 casterScale) override;
    bool LaunchArcExplosive(int projectileId, Unit::BossSkills::IBossProjectileSkill& skill, Platform::Vector3 from, Platform::Vector3 target,
                            Platform::Vector3 casterScale) override;
    float FlightDuration(int projectileId) override;
    void Bake(Unit::BossSkills::BossProjectileKind kind, int projectileId, int quantity) override;
    void Prepare(Unit::BossSkills::IBossProjectileSkill& skill) override { BridgeOf(skill); }
    void Forget(Unit::BossSkills::IBossProjectileSkill& skill) override;
    // The bridges of skills not yet forgotten.
    std::size_t BridgeCount() const { return _bridges.size(); }

    class Bridge;

private:
    Bridge& BridgeOf(Unit::BossSkills::IBossProjectileSkill& skill);

    std::unordered_map<const Unit::BossSkills::IBossProjectileSkill*, std::unique_ptr<Bridge>> _bridges;
    std::unordered_map<int, float> _flightDurations;
};

}  // namespace Corvane::Gameplay::Level
