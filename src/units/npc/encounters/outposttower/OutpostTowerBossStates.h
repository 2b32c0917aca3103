#pragma once

namespace Corvane::Gameplay::Unit::Encounters {

// Stage of an outpost tower boss: on its tower, jumping down, fighting on the ground.
enum class OutpostTowerBossStates : int {
    OnTower = 0,
    Transitioning = 1,
    OnGround = 2,
};

}  // namespace Corvane::Gameplay::Unit::Encounters
