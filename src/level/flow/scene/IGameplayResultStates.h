#pragma once

#include "level/flow/scene/LevelOutcome.h"

namespace Corvane::Level {

// The result substates of the gameplay UI state, opened when a level's end wait is over. The UI
// installs its implementation; until then the result is only recorded. Each is handed the level's
// outcome, made at its end, for the result screens to keep.
class IGameplayResultStates {
public:
    virtual ~IGameplayResultStates() = default;
    virtual void OpenVictory(const LevelOutcome& outcome) = 0;
    virtual void OpenFailure(const LevelOutcome& outcome) = 0;
};

}  // namespace Corvane::Level
