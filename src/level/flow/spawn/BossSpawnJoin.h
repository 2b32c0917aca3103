#pragma once

namespace Corvane::Gameplay::Level {

// The two halves a boss spawn waits for, in either order: its set-up and its dressed model's report.
// Whichever comes last hands the boss over, once per spawn; every spawn starts with both halves open.
class BossSpawnJoin {
public:
    bool FinishedLoadingModel = false;
    bool FinishedSetup = false;

    void Reset() {
        FinishedLoadingModel = false;
        FinishedSetup = false;
        _handedOver = false;
    }
    // Each returns true exactly when this call completes the join.
    bool ModelLoaded() {
        FinishedLoadingModel = true;
        return TryJoin();
    }
    bool SetupFinished() {
        FinishedSetup = true;
        return TryJoin();
    }
    bool HandedOver() const { return _handedOver; }

private:
    bool TryJoin() {
        if (_handedOver || !FinishedLoadingModel || !FinishedSetup) return false;
        _handedOver = true;
        return true;
    }
    bool _handedOver = false;
};

}  // namespace Corvane::Gameplay::Level
