/*
 * Stores the latest result and counts ended battles in state shared by every instance.
 */
#include "game/BattleOutcome.h"

#include "platform/log/LogSink.h"

namespace Corvane::Game {

void BattleOutcome::BattleEnded(bool won) {
    _last = won;
    ++_ended;
    Platform::Debug::Log(won ? "battle: won" : "battle: lost");
}

}  // namespace Corvane::Game
