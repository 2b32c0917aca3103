#pragma once

#include <cstdint>

#include "platform/math/Vector3.h"
#include "units/core/skills/ISkillChooser.h"

namespace Corvane::Gameplay::Unit::Skills {
class IUnitSkillComponent;
}

namespace Corvane::Gameplay::Unit::Encounters {

class EvilBossUnit;

// The evil boss's choice of skill: by the distance to the player's boss, by counters of earlier
// choices and by its broken health bars (level: 0 to 2, 3 in the final form). Each rule that matches
// replaces the choice so far; a bar that broke since the previous call forces its special skill and
// makes the boss immune until that skill lands. The counters advance on every call.
class EvilBossSkillChooser final : public Skills::ISkillChooser {
public:
    static constexpr std::uint32_t CAN_TAKE_DAMAGE_CONSTRAINTS = 1572865u;
    static constexpr float JumpDistance = 20.0f;
    static constexpr int JumpExplodeMaxAttempts = 5;
    static constexpr float CloseDistance = 10.0f;
    static constexpr int UltimateSkillEvery = 6;

    int EntityLastLevel = 0;
    int EntityCurrentLevel = 0;
    int JumpExplodeAttempts = 0;
    int BasicAttackCounter = 0;
    int UltimateSkillCounter = 0;

    Skills::SkillChoosen ChooseSkill(IEntity& entity, const std::vector<Skills::SkillPriority>& priorities) override;
    // None when nothing could be chosen (no basic attack and no rule matched).
    Skills::IUnitSkillComponent* ChooseEvilBossSkill(EvilBossUnit& unit, Platform::Vector3 targetPosition, int level);
    void Reset() { *this = EvilBossSkillChooser{}; }
};

}  // namespace Corvane::Gameplay::Unit::Encounters
