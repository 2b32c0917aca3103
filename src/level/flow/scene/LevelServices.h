#pragma once

#include <optional>
#include <vector>

#include "level/flow/spawn/DifficultyRamperConfig.h"

#include "units/core/entities/EntityControllerType.h"

namespace Platform {
class GameObject;
}
namespace Corvane::Gameplay::Level {
class LevelConfig;
}

namespace Corvane::Level {

// The level services of a level scene, set up in their one fixed order when the spawner template
// has arrived, and released in theirs when the next scene has loaded. The frame loop calls its
// objects in registration order, so the set-up order is also the order in which the per-frame
// services run: expiring summons, projectiles, followers, loot, timed calls, health bars, input, the boss controllers,
// the NPC controllers in NeededSpawners order, movement, gizmos, corpses, skill animations,
// applicable effects, the task scheduler; after the frame: the trigger-stay controller and the
// trigger checker.
//
// Lifetime contract: Setup and Release bracket one level; Release releases only what Setup set up
// (the NPC controllers of the same NeededSpawners list), so it is safe after a set-up cut short.
class LevelServices {
public:
    struct Settings {
        // Parent of the health bars (none: the health bars are not set up).
        Platform::GameObject* HealthBarsParent = nullptr;
        // The player's boss and its hired boss, measured for the relative difficulty (none: no
        // relative difficulty).
        std::optional<Gameplay::Level::DifficultyBossStrength> Boss;
        std::optional<Gameplay::Level::DifficultyBossStrength> HiredBoss;
    };

    static void Setup(const Gameplay::Level::LevelConfig& config, const Settings& settings);
    static void Release();
    static bool IsSetUp() { return _setUp; }

    // The NPC controller kinds of a NeededSpawners list that set a controller up, in list order
    // (the boss kinds, unknown kinds and kinds whose controller is not built set up nothing).
    static std::vector<Gameplay::Unit::EntityControllerType> ControllersToSetUp(const std::vector<Gameplay::Unit::EntityControllerType>& needed);

private:
    static inline bool _setUp = false;
    static inline bool _healthBars = false;
    static inline bool _ramp = false;
    static inline bool _relative = false;
    static inline std::vector<Gameplay::Unit::EntityControllerType> _controllers{};
};

}  // namespace Corvane::Level
