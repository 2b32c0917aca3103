#pragma once

#include <string>
#include <vector>

#include "level/presentation/followers/DialogueAction.h"

namespace Corvane::Dialogue {

// One group of alternative chat lines for one combat action and one kind of unit.
struct DialogueCollection {
    float Chance = 0.0f;
    DialogueAction Action = DialogueAction::Attack;
    std::vector<std::string> Messages;
    UnitGroup Group = UnitGroup::None;
    // A unit's specific key; when not 0 only that kind of unit, and Group is not looked at.
    int Specific = 0;
};

// Every chat line collection of the game, in authored order.
struct DialogueScriptableObject {
    std::vector<DialogueCollection> Collections;
};

}  // namespace Corvane::Dialogue
