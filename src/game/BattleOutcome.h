#pragma once

#include <optional>

#include "pvp/match/IBattleServices.h"

namespace Corvane::Game {

// The end of the game's battles: the result of the last one, for the end-of-match screen that is not
// built yet and the runner's log.
class BattleOutcome final : public Multiplayer::IBattleReport {
public:
    void BattleEnded(bool won) override;
    static std::optional<bool> LastResult() { return _last; }
    static int Ended() { return _ended; }
    static void Reset() { _last.reset(), _ended = 0; }

private:
    static inline std::optional<bool> _last;
    static inline int _ended = 0;
};

}  // namespace Corvane::Game
