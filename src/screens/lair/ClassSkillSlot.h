#pragma once

#include "platform/engine/Component.h"

namespace Corvane::Lair {

// One place of the class tree's equip bar. A skill icon dropped on it equips that skill here when
// it is an active skill the current boss has unlocked; anything else is ignored. A slot dragged off
// onto nothing ("DragCancelled") empties its place.
class ClassSkillSlot : public Platform::Component {
public:
    int SlotIndex = 0;

    // The equip bar's answer to a dropped icon: whether the skill went into the bar.
    bool Dropped(int skillId);
    void DragCancelled();
};

}  // namespace Corvane::Lair
