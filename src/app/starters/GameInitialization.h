#pragma once

#include <string_view>

#include "core/registry/SingletonComponent.h"

namespace Corvane::App {

// The start of a level scene: on its first frame the obstacle markers are hidden (a walking obstacle
// is deactivated; a projectile obstacle stays, only its renderer is hidden) and the level manager is
// prepared for the level being entered. Nothing of it outlives that frame.
class GameInitialization : public Utils::SingletonComponent<GameInitialization> {
public:
    static constexpr std::string_view WalkingObstacleLayer = "WalkingObstacle";
    static constexpr std::string_view ProjectileObstacleLayer = "ProjectileObstacle";

    void Start() override;
    static void HideObstacles();
};

}  // namespace Corvane::App
