#pragma once

#include "screens/lair/ClassSkillItem.h"

namespace Corvane::Lair {

// A node of an active skill: its icon drags onto the equip bar exactly while the boss owns the skill.
class ClassSkillItemActive : public ClassSkillItem {
public:
    void Setup(const Units::ISkillInfo* skill, int pointRequirement, bool unlocked) override;
    void ResetSkill(int rank) override;
    // The boss owns the skill now.
    void UnlockSkill();
};

}  // namespace Corvane::Lair
