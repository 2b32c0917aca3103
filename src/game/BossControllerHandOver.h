#pragma once

#include "level/flow/spawn/IBossHandOver.h"

namespace Corvane::Game {

// Hands the level's built bosses to the boss controllers: the player's boss through the controller's
// frame-stepped take-over (run on the boss itself, so it ends with the boss), hired and guild bosses
// to the AI boss controller, and the hired boss's entity id into the player handler, where the AI
// controller reads it back.
class BossControllerHandOver final : public Gameplay::Level::IBossHandOver {
public:
    void AddBossEntity(Gameplay::Unit::Entity& boss) override;
    void AddTutorialBossEntity(Gameplay::Unit::Entity& boss) override;
    void AddAIBossEntity(Gameplay::Unit::Entity& boss) override;
    void SetBossForHireId(int entityId) override;

    // The hired boss's entity id of the running level (0: none).
    static int BossForHireId();
};

}  // namespace Corvane::Game
