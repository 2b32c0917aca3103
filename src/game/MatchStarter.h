#pragma once

#include "pvp/match/GameType.h"

namespace Corvane::Game {

// The start of a match until the mode's home and opponent choice screen are built: asks the server
// for the match's opponents (quick play: its queue; the championship: one), skips to the queue's
// next opponent for soul stones, and hands the player's team and the opponent's to the arena, which it loads. The
// answers land in the match manager, which outlives the scenes; a press while a request is out, or a
// fight before an opponent is known, is refused.
class MatchStarter {
public:
    // False when a request is already out or there is no player or service.
    static bool Begin(Multiplayer::GameType type);
    // A quick-play skip at the league's price in soul stones, paid when the server has answered;
    // refused short of the price.
    static bool Skip();
    static int SkipCost();
    static bool Fight();
    static bool Waiting() { return _waiting; }
    static bool OpponentKnown();
    static int Skips() { return _skips; }

private:
    static inline bool _waiting = false;
    static inline int _skips = 0;
};

}  // namespace Corvane::Game
