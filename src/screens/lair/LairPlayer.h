#pragma once

#include "player/model/Player.h"

namespace Corvane::Lair {

// The loaded player the lair screens act on: the player handler's, unless a test scene put one of
// its own in Override. The player lives for the whole run, longer than any screen.
class LairPlayer {
public:
    static Players::Player* Get();
    static inline Players::Player* Override = nullptr;
};

}  // namespace Corvane::Lair
