#pragma once

namespace Corvane::Level {

// The result substates of the gameplay UI state, opened when a level's end wait is over. The UI
// installs its implementation; until then the result is only recorded.
class IGameplayResultStates {
public:
    virtual ~IGameplayResultStates() = default;
    virtual void OpenVictory() = 0;
    virtual void OpenFailure() = 0;
};

}  // namespace Corvane::Level
