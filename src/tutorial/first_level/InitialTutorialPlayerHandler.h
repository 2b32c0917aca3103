#pragma once

#include <memory>

#include "platform/engine/ObjectRef.h"
#include "player/handler/PlayerHandler.h"
#include "tutorial/first_level/InitialTutorialMockupPlayer.h"

namespace Corvane::Tutorials {

// The player handler of the first level, standing in for the real one while the tutorial level plays:
// it loads nothing from the server (its Init does nothing); its player holds the level's own warrior
// boss, read from the level's mock-up player (without it, or with a broken one, the error is logged and
// the player has no boss). Made, it stands in: it becomes the current handler and remembers the real
// one (a second one made while one stands in takes its place and keeps the real one). The first level's
// scene state makes it from a template as it is entered; StandIn makes one in code. Restore takes the
// stand-in away and makes the real one current again (without a stand-in it does nothing). The real
// one is held through a weak handle: a real handler gone meanwhile leaves none current.
class InitialTutorialPlayerHandler final : public Players::PlayerHandler {
public:
    void Init() override {}
    void Awake() override;
    // A template's copy is a fresh stand-in: what it holds comes from the mock-up as it is made.
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<InitialTutorialPlayerHandler>(); }

    static InitialTutorialPlayerHandler* StandIn();
    static void Restore();
    // The real handler while a stand-in is current; none otherwise.
    static Players::PlayerHandler* OriginalInstance() { return _original.Get(); }
    static bool StandsIn() { return _active; }

    // Gives the player the mock-up's boss as its only and current one; the boss's skill records are
    // the mock-up's, held by this handler as long as the player. False, with nothing changed, for none.
    bool TakeMockup(std::shared_ptr<const InitialTutorialMockupPlayer> mockup);

private:
    std::shared_ptr<const InitialTutorialMockupPlayer> _mockup;

    static inline Platform::ObjectRef<Players::PlayerHandler> _original;
    static inline Platform::ObjectRef<InitialTutorialPlayerHandler> _standIn;
    static inline bool _active = false;
};

}  // namespace Corvane::Tutorials
