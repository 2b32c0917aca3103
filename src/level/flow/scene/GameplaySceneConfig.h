#pragma once

#include <cstdint>

#include "level/flow/LevelConfig.h"
#include "level/flow/scene/IGameplayResultStates.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Level {

// The end of a level: FinishGame records the outcome, stops and pauses every unit and boss (all stop
// options but animation) and, after the configured wait of game time, opens the victory or failure
// substate.
//
// Lifetime contract: FinishGame takes effect once per level, only between the end of the scene's
// set-up (when the result actions exist) and Release; a call outside that window or a second call
// is logged and ignored. Release forgets the pending result: a wait that ends after it opens nothing.
class GameplaySceneConfig {
public:
    static inline bool Success = false;
    // The running level's configuration component (none between levels).
    static inline Platform::ObjectRef<Gameplay::Level::LevelConfig> LevelConfig;
    static inline float TimeToWaitAfterSuccess = 1.0f;
    static inline float TimeToWaitAfterFailure = 1.0f;
    static inline IGameplayResultStates* ResultStates = nullptr;

    // The scene's set-up is complete: the result actions exist from here on.
    static void OnSetupComplete();
    static void FinishGame(bool isVictorious);
    static void Victory();
    static void Failure();
    static void Release();

    static bool HasResultActions() { return _actionsReady; }
    static bool IsFinished() { return _finished; }

private:
    static inline bool _actionsReady = false;
    static inline bool _finished = false;
    static inline std::uint32_t _generation = 0;
};

}  // namespace Corvane::Level
