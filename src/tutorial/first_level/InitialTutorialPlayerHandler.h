#pragma once

#include "platform/engine/ObjectRef.h"
#include "player/handler/PlayerHandler.h"

namespace Corvane::Tutorials {

// The player handler of the first level, standing in for the real one while the tutorial level plays:
// it loads nothing (its Init does nothing). StandIn makes one the current handler and remembers the real
// one; Restore takes the stand-in away and makes the real one current again (without a stand-in it
// does nothing). The real one is held
// through a weak handle: a real handler gone meanwhile leaves none current.
class InitialTutorialPlayerHandler final : public Players::PlayerHandler {
public:
    void Init() override {}

    static InitialTutorialPlayerHandler* StandIn();
    static void Restore();
    // The real handler while a stand-in is current; none otherwise.
    static Players::PlayerHandler* OriginalInstance() { return _original.Get(); }
    static bool StandsIn() { return _active; }

private:
    static inline Platform::ObjectRef<Players::PlayerHandler> _original;
    static inline Platform::ObjectRef<InitialTutorialPlayerHandler> _standIn;
    static inline bool _active = false;
};

}  // namespace Corvane::Tutorials
