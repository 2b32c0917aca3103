#pragma once

#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"

namespace Corvane::Tools {

// The cheat manager's championship win (Shift+L in a tournament match): with the interface's
// transitions locked and the loading overlay up, it kills the enemies, waits two seconds, then reports
// won championship matches one at a time until the player's league changes, and opens the end-of-match
// popup on the current scene substate. It runs on the persistent host, so it outlives the manager's
// one frame. One runs at a time; a league that cannot change ends it after `MaxWins` reports or
// `MaxFrames` frames. However it ends, stopped too, the transitions are unlocked and its overlay hidden.
class LeagueWinTask {
public:
    static constexpr int MaxWins = 100;
    static constexpr int MaxFrames = 18000;
    static constexpr float SecondsBeforeTheWins = 2.0f;

    // Starts the task; false (logged) while one runs.
    static bool Start();
    static bool Running() { return _running.IsRunning(); }
    // Stops a running task (its transitions unlocked and overlay hidden all the same).
    static void Stop();

private:
    static Platform::Task Run();
    static void OpenEndGamePopup();

    static inline Platform::TaskHandle _running;
};

}  // namespace Corvane::Tools
