#pragma once

namespace Corvane::Lair {

// One server request at a time for a screen's buttons: a press while an answer is awaited is
// dropped, so a quick second tap never sends a second delete, buy, rename, rank-up, unlock,
// upgrade, switch or reset, nor overwrites the skill of the request in flight. The gate opens
// again when the answer arrives (Close) or when the player backs out before sending (Close).
class LairRequestGate {
public:
    // False while a request is in flight; else takes the gate.
    bool TryOpen() {
        if (_inFlight) return false;
        _inFlight = true;
        return true;
    }
    void Close() { _inFlight = false; }
    bool InFlight() const { return _inFlight; }

private:
    bool _inFlight = false;
};

}  // namespace Corvane::Lair
