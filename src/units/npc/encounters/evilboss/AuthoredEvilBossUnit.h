#pragma once

#include <vector>

#include "units/npc/encounters/evilboss/EvilBossUnit.h"
#include "units/npc/encounters/evilboss/skills/JumpExplodeComponent.h"
#include "units/npc/encounters/evilboss/skills/SpecialProjectileFromAboveComponent.h"
#include "units/npc/encounters/evilboss/skills/SpecialSummonMultipleAroundComponent.h"
#include "units/npc/skills/MeleeBasicAttackComponent.h"

namespace Corvane::Gameplay::Unit::Encounters {

// The evil boss as its JSON template authors it: it owns its basic melee attacks, its leap and its
// two specials, and points the boss's skill fields at them when it wakes (a template without one of
// the specials leaves that field empty).
class AuthoredEvilBossUnit final : public EvilBossUnit {
public:
    std::vector<Npc::MeleeBasicAttackComponent> BasicAttackSkills;
    SpecialProjectileFromAbove::JumpExplodeComponent JumpExplodeSkill;
    SpecialProjectileFromAbove::SpecialProjectileFromAboveComponent MeteorStormSkill;
    SpecialSummonMultipleAroundComponent TurretAroundSkill;
    bool HasJumpExplode = false;
    bool HasMeteorStorm = false;
    bool HasTurretAround = false;

    AuthoredEvilBossUnit() = default;
    AuthoredEvilBossUnit(const AuthoredEvilBossUnit& other)
        : EvilBossUnit(other),
          BasicAttackSkills(other.BasicAttackSkills),
          JumpExplodeSkill(other.JumpExplodeSkill),
          MeteorStormSkill(other.MeteorStormSkill),
          TurretAroundSkill(other.TurretAroundSkill),
          HasJumpExplode(other.HasJumpExplode),
          HasMeteorStorm(other.HasMeteorStorm),
          HasTurretAround(other.HasTurretAround) {}

    void Awake() override {
        PointAtOwnSkills();
        EvilBossUnit::Awake();
    }
    // A template is baked before it ever wakes: its skills must be found then too, or the units its
    // specials call get no pool and never come.
    void Bake() override {
        PointAtOwnSkills();
        EvilBossUnit::Bake();
    }

private:
    void PointAtOwnSkills() {
        BasicAttacks.clear();
        for (Npc::MeleeBasicAttackComponent& attack : BasicAttackSkills) BasicAttacks.push_back(&attack);
        JumpExplode = HasJumpExplode ? &JumpExplodeSkill : nullptr;
        MeteorStorm = HasMeteorStorm ? &MeteorStormSkill : nullptr;
        TurretAround = HasTurretAround ? &TurretAroundSkill : nullptr;
    }
};

}  // namespace Corvane::Gameplay::Unit::Encounters
