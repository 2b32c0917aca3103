#pragma once

#include <cstdint>
#include <string>

#include "platform/math/Vector3.h"
#include "units/core/combat/Teams.h"
#include "units/core/entities/EntityContraint.h"

namespace TestSupport {

class TestMeleeUnit;

// The settings of a test unit made directly in the scene (MakeMeleeUnit) rather than from a template.
struct MeleeUnitSettings {
    std::string Name = "Unit";
    Corvane::Gameplay::Unit::Teams Team = Corvane::Gameplay::Unit::Teams::HeroesTeam;
    Platform::Vector3 Position{};
    int Level = 1;
    float Health = 100.0f;
    float AttackPower = 0.0f;
    float Defense = 0.0f;
    float Damage = 10.0f;
    float Cooldown = 1.0f;
    float Range = 3.0f;
    float Diameter = 1.0f;
    std::uint32_t Flags = Corvane::Gameplay::Unit::EntityContraint::CanTakeDamage | Corvane::Gameplay::Unit::EntityContraint::CanDie |
                          Corvane::Gameplay::Unit::EntityContraint::CanTakeBasicDamage |
                          Corvane::Gameplay::Unit::EntityContraint::CanTakeSkillDamage;
    // An attack clip: the apply event at 0.4 s of a 1 s clip.
    bool WithAnimator = true;
};

// An active unit set up at once (it wakes when added).
TestMeleeUnit* MakeMeleeUnit(const MeleeUnitSettings& setup);

}  // namespace TestSupport
