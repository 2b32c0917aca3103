#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace Corvane::Lair {

// One place of the class tree's equip bar. A skill icon dropped on it equips that skill here when
// it is an active skill the current boss has unlocked; anything else is ignored. A slot dragged off
// onto nothing ("DragCancelled", sent by its drag) empties its place.
class ClassSkillSlot : public Platform::Component {
public:
    int SlotIndex = 0;
    // What the place shows ("Locked", "None" or the skill's sprite) and whether it takes a finger.
    std::string SlotSprite = "Locked";
    bool FeedbackActive = false;

    // The equip bar's answer to a dropped icon: whether the skill went into the bar.
    bool Dropped(int skillId);
    void DragCancelled();
    // Shows the place as the panel holds it: its sprite, its touch area on unless it is locked.
    void Show(const std::string& sprite, bool takesTouches, bool feedbackActive);

    void Start() override;
};

}  // namespace Corvane::Lair
