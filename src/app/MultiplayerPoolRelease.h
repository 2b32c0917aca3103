#pragma once

namespace Corvane::App {

// The player-against-player mode keeps its pool for the run once it is set up; leaving the mode for
// the lair screens or a menu scene drops it, with the last match results it kept. The mode stands
// above this layer, so the composition root installs its release here; with none, nothing is dropped.
struct MultiplayerPoolRelease {
    static inline void (*Release)() = nullptr;

    static void Run() {
        if (Release != nullptr) Release();
    }
};

}  // namespace Corvane::App
