/*
 * Ties the drag to ownership alone. ResetSkill switches it off even for an owned skill, so
 * UnlockSkill or another Setup must follow to allow dragging.
 */
#include "screens/lair/ClassSkillItemActive.h"

namespace Corvane::Lair {

void ClassSkillItemActive::Setup(const Units::ISkillInfo* skill, int pointRequirement, bool unlocked) {
    ClassSkillItem::Setup(skill, pointRequirement, unlocked);
    SetDragEnabled(unlocked);
}

void ClassSkillItemActive::ResetSkill(int rank) {
    ClassSkillItem::ResetSkill(rank);
    SetDragEnabled(false);
}

void ClassSkillItemActive::UnlockSkill() { SetDragEnabled(true); }

}  // namespace Corvane::Lair
