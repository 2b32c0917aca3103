#pragma once

#include <string>

#include "player/model/Player.h"

namespace Corvane::Lair {

// The one duplicate-name rule of boss creation and renaming: a name equal, byte for byte, to the
// name of any of the player's bosses is taken (different case is a different name); a rename to the
// boss's own name is refused too, rather than paid for.
class BossNames {
public:
    static bool IsTaken(const Players::Player* player, const std::string& name);
    // The "repeated name" popup; its answer closes it.
    static void ShowRepeated();
};

}  // namespace Corvane::Lair
