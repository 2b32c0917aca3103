#pragma once

#include "platform/engine/Component.h"
#include "platform/tasks/Task.h"

namespace Corvane::Game {

// Fights the arena's match: waits for the arena's set-up, spawns the player's team then the
// opponent's (without a match handed over, the archetype collection's test match), and opens the battle. Runs on its own object, so it stops with the arena.
class ArenaMatchStarter final : public Platform::Component {
public:
    void Start() override;

private:
    Platform::Task Run();
    Platform::Task FightTheTestMatch();
};

}  // namespace Corvane::Game
