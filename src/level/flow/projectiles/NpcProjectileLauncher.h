#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "units/npc/skills/INpcProjectiles.h"

namespace Corvane::Gameplay::Level {

// The NPC skills' way to the projectile service: each launching skill gets one bridge that the
// flights call back (with the projectile's position), made at its first launch and kept; templates are
// found by their projectile component. Launches fail (false) while the projectile service is not set
// up or the template has no pool.
//
// Lifetime contract: Forget retires the skill's bridge (its flights still end, telling nobody) and keeps
// it until the launcher goes, so a flight never reaches a bridge that is gone; a new skill at the same
// address gets a new bridge.
class NpcProjectileLauncher final : public Unit::Npc::INpcProjectiles {
public:
    NpcProjectileLauncher();
    ~NpcProjectileLauncher() override;
    NpcProjectileLauncher(const NpcProjectileLauncher&) = delete;
    NpcProjectileLauncher& operator=(const NpcProjectileLauncher&) = delete;

    // Installs the one launcher as the NPC skills' projectile service (and Uninstall takes it away).
    static void Install();
    static void Uninstall();

    bool LaunchHoming(Unit::Npc::NpcProjectileKind kind, Platform::GameObject& projectileTemplate, Unit::Npc::INpcProjectileSkill& skill,
                      Platform::Transform& target, Platform::Vector3 from, Platform::Vector3 casterScale) override;
    bool LaunchArcExplosive(Platform::GameObject& projectileTemplate, Unit::Npc::INpcProjectileSkill& skill, Platform::Vector3 from,
                            Platform::Vector3 to, Platform::Vector3 casterScale) override;
    bool LaunchArcExplosiveWithMidPoint(Platform::GameObject& projectileTemplate, Unit::Npc::INpcProjectileSkill& skill, Platform::Vector3 from,
                                        Platform::Vector3 middle, Platform::Vector3 to, Platform::Vector3 casterScale) override;
    bool LaunchLine(Platform::GameObject& projectileTemplate, Unit::Npc::INpcProjectileSkill& skill, Platform::Vector3 from,
                    Platform::Vector3 direction, float range, Platform::Vector3 casterScale) override;
    float FlightDuration(Platform::GameObject& arcExplosiveTemplate) override;
    float LineSpeed(Platform::GameObject& lineTemplate) override;
    void Bake(Unit::Npc::NpcProjectileKind kind, Platform::GameObject& projectileTemplate, int quantity) override;
    void Remove(Unit::Npc::NpcProjectileKind kind, Platform::GameObject& projectileTemplate, int quantity) override;
    void Prepare(Unit::Npc::INpcProjectileSkill& skill) override { BridgeOf(skill); }
    void Forget(Unit::Npc::INpcProjectileSkill& skill) override;

    class Bridge;

private:
    Bridge& BridgeOf(Unit::Npc::INpcProjectileSkill& skill);

    std::unordered_map<const Unit::Npc::INpcProjectileSkill*, std::unique_ptr<Bridge>> _bridges;
    std::vector<std::unique_ptr<Bridge>> _retired;
};

}  // namespace Corvane::Gameplay::Level
