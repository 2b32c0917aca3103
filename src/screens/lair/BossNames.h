#pragma once

#include <string>

#include "player/model/Player.h"

namespace Corvane::Lair {

// The one duplicate-name rule of boss creation and renaming: a name equal, byte for byte, to the
// name of another of the player's bosses is taken (different case is a different name).
class BossNames {
public:
    // except: the boss being renamed, whose own name does not count.
    static bool IsTaken(const Players::Player* player, const std::string& name,
                        const Units::Items::BossInformation* except);
    // The "repeated name" popup; its answer closes it.
    static void ShowRepeated();
};

}  // namespace Corvane::Lair
