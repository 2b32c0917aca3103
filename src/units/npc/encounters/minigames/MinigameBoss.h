#pragma once

namespace Corvane::Gameplay::Unit {
class Entity;
}

namespace Corvane::Gameplay::Unit::Encounters {

// The player's boss as the minigames see it: the unit the player-boss controller reports, for the
// current call only (the games hold it weakly across frames).
class MinigameBoss {
public:
    static Entity* Current();
};

}  // namespace Corvane::Gameplay::Unit::Encounters
