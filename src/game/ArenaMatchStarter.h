#pragma once

#include "platform/engine/Component.h"
#include "platform/tasks/Task.h"

namespace Platform {
class SceneTemplate;
}

namespace Corvane::Game {

// Fights the arena's match: waits for the arena's set-up, spawns the player's team then the
// opponent's (without a match handed over, the archetype collection's test match), and opens the battle. Runs on its own object, so it stops with the arena.
class ArenaMatchStarter final : public Platform::Component {
public:
    void Start() override;

private:
    Platform::Task Run();
    Platform::Task FightTheTestMatch();
    static const Platform::SceneTemplate* UnitTemplate();
};

}  // namespace Corvane::Game
