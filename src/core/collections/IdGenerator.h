#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Utils {

// The one counter of run-wide identities. Identities start at 1 and are never reused, so they stay
// unique across scenes.
class IdGenerator {
public:
    static int32_t GetNewId();

    // Starts the count again at 1. For tests only: the game never resets identities during a run.
    static void Release();

private:
    static int32_t _nextId;
};

} // namespace Corvane::Gameplay::Utils
