#pragma once

namespace Platform {

// Stand-in for the Android back key: a press is queued by a test (or the runner) and read once by
// the frame that handles it.
class BackKey {
public:
    static void Press() { ++Pending(); }
    // True once per queued press.
    static bool TakePress() {
        if (Pending() == 0) return false;
        --Pending();
        return true;
    }
    static void Release() { Pending() = 0; }

private:
    static int& Pending() {
        static int pending = 0;
        return pending;
    }
};

}  // namespace Platform
