#pragma once

#include <optional>
#include <span>
#include <vector>

#include "level/flow/spawn/DifficultyRamperConfig.h"
#include "level/presentation/followers/DialogueCollection.h"
#include "level/presentation/hud/BossSkillBarWrapper.h"
#include "level/presentation/lighting/VertexLightingSceneConfig.h"
#include "units/core/world/WorldCacheData.h"

#include "units/core/entities/EntityControllerType.h"
#include "core/registry/ContextStates.h"
#include "level/LevelStateSlot.h"

namespace Platform {
class GameObject;
}
namespace Corvane::Gameplay::Level {
class LevelConfig;
}
namespace Corvane::Gameplay::UI::Ingame {
class IBossSkillBarHost;
}

namespace Corvane::Level {

class ITutorialSkillBar;

// The level services of a level scene, set up in their one fixed order when the spawner template
// has arrived, and released in theirs when the next scene has loaded. The frame loop calls its
// objects in registration order, so the set-up order is also the order in which the per-frame
// services run: expiring summons, projectiles, followers, loot, timed calls, health bars, input, the boss controllers,
// the NPC controllers in NeededSpawners order, movement, gizmos, corpses, skill animations,
// applicable effects, the task scheduler, the input marker; after the frame: the trigger-stay
// controller, the trigger checker and the world grid.
//
// Each scene kind's set-up and release are a list of steps (a Plan: the level's, the first
// tutorial's), each step the unit core's (what a fight of units runs on, below any level: the unit
// register, the boss and NPC controllers, movement, effects, the world grid, the frame loop and pools)
// or the level's own (triggers, spawn points, projectiles, loot, difficulty, health bars, input, the
// skill bar, gizmos, lighting, conversations). The two parts interleave, as the frame order needs;
// SetupUnitCore runs the unit core's steps alone.
//
// Lifetime contract: Setup and Release bracket one level; Release releases only what Setup set up
// (the plan's steps of the parts it ran, the NPC controllers of the same NeededSpawners list), so it is
// safe after a set-up cut short.
class LevelServices {
public:
    struct Settings {
        // Parent of the health bars (none: the health bars are not set up).
        Platform::GameObject* HealthBarsParent = nullptr;
        // The player's boss and its hired boss, measured for the relative difficulty (none: no
        // relative difficulty).
        std::optional<Gameplay::Level::DifficultyBossStrength> Boss;
        std::optional<Gameplay::Level::DifficultyBossStrength> HiredBoss;
        // The world grid read from the level's cache (none: no world grid is built).
        std::optional<Gameplay::Unit::World::WorldCacheData> World;
        // The scene's vertex lighting settings.
        Gameplay::Lighting::VertexLightingSceneConfig VertexLighting;
        // The skill bar's templates of the level's display and what the bar asks of the game.
        Gameplay::UI::Ingame::BossSkillBarWrapper SkillBar;
        Gameplay::UI::Ingame::IBossSkillBarHost* SkillBarHost = nullptr;
        // The game's chat line collections (none: units say nothing).
        const Dialogue::DialogueScriptableObject* Dialogues = nullptr;
        ITutorialSkillBar* TutorialSkillBar = nullptr;
    };

    // Which part of the services a step belongs to.
    enum class Part { UnitCore, Level };
    // What a step works on: the level's configuration and settings (a release step has neither) and
    // the release's hook.
    struct Run {
        const Gameplay::Level::LevelConfig* Config = nullptr;
        const Settings* Options = nullptr;
        void (*AfterControllers)() = nullptr;
    };
    struct Step {
        Part Of;
        void (*Do)(const Run& run);
    };
    // A scene kind's set-up and release, each in its fixed order.
    struct Plan {
        std::span<const Step> Setup;
        std::span<const Step> Release;
    };
    // A level scene's.
    static const Plan& LevelPlan();
    // The first tutorial's scene: no names, objective spawn points, loot, triggered spawn points or
    // potion; the tutorial's input, its own skill bar (built from SkillBar), its boss controller
    // and no AI boss controller; the basic and skill-less stationary NPC controllers whatever the
    // configuration lists; no hired boss in the relative difficulty. Its release always releases
    // the difficulty ramp (the tutorial's script sets it up).
    static const Plan& FirstTutorialPlan();

    // A level scene's plan (LevelPlan), both parts.
    static void Setup(const Gameplay::Level::LevelConfig& config, const Settings& settings);
    static void Setup(const Gameplay::Level::LevelConfig& config, const Settings& settings, const Plan& plan);
    // The plan's unit core steps alone (its release then releases those alone).
    static void SetupUnitCore(const Gameplay::Level::LevelConfig& config, const Settings& settings, const Plan& plan);
    // afterControllers, when given, runs right after the NPC controllers are released and before the
    // difficulty and the unit register go: the level scene releases its minigame controller there,
    // which still reaches the units and the services below them.
    static void Release(void (*afterControllers)() = nullptr);
    static bool IsSetUp() { return S()._setUp; }

    // The NPC controller kinds of a NeededSpawners list that set a controller up, in list order
    // (the boss kinds and unknown kinds set up nothing).
    static std::vector<Gameplay::Unit::EntityControllerType> ControllersToSetUp(const std::vector<Gameplay::Unit::EntityControllerType>& needed);

private:
    // What one fight (or level) keeps of it, in the running context; see LevelContext.
    struct State final : Util::ContextStates::State {
        static constexpr ::Corvane::Level::LevelStateSlot Slot = ::Corvane::Level::LevelStateSlot::LevelServices;
        bool _setUp = false;
        bool _healthBars = false;
        bool _ramp = false;
        bool _relative = false;
        bool _world = false;
        // The plan set up and whether its level steps ran.
        const Plan* _plan = nullptr;
        bool _levelPart = false;
        ITutorialSkillBar* _tutorialSkillBar = nullptr;
        std::vector<Gameplay::Unit::EntityControllerType> _controllers{};
    };
    static State& S();
    static void SetupParts(const Gameplay::Level::LevelConfig& config, const Settings& settings, const Plan& plan, bool levelPart);
    // The steps that keep a record for their release, or that both plans share.
    static void SetupNames();
    static void SetupHealthBars(const Settings& settings);
    static void SetupDifficulty(const Gameplay::Level::LevelConfig& config, const Settings& settings, bool withHiredBoss);
    static void SetupUnitRegister(const Gameplay::Level::LevelConfig& config);
    static void SetupTutorialSkillBar(const Settings& settings);
    static void SetupControllers(std::vector<Gameplay::Unit::EntityControllerType> kinds);
    static void SetupWorld(const Settings& settings);
    static void SetupDialogues(const Settings& settings);
    static void ReleaseHealthBars();
    static void ReleaseTutorialSkillBar();
    static void ReleaseControllers(void (*afterControllers)());
    // alwaysRamp: the ramp is released whatever the set-up chose.
    static void ReleaseDifficulty(bool alwaysRamp);
    static void ReleaseWorld();
};

}  // namespace Corvane::Level
