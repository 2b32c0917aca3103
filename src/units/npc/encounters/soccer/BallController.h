#pragma once

#include "core/loop/LoopForget.h"
#include "units/boss/skills/minigame/IBallController.h"

#include <cstdint>
#include <memory>

#include "core/loop/IUpdatable.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Random.h"
#include "platform/math/Vector3.h"
#include "units/core/entities/IEntityController.h"
#include "units/core/skills/HighestPrioritySkillChooser.h"
#include "units/npc/encounters/soccer/BallUnit.h"
#include "units/npc/encounters/soccer/KickData.h"
#include "units/npc/encounters/soccer/SoccerGoal.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "core/registry/ContextStates.h"
#include "units/Generations.h"
#include "units/UnitStateSlot.h"

namespace Corvane::Jobs {
class JobManager;
}

namespace Corvane::Gameplay::Unit::Encounters {

// The controller of a soccer level's ball: the ball walks on its own skills, and a kick sends it
// along one arc and then MaxBallJumps bounces, each half as strong as the one before. Class-wide, set
// up by the level scene when the level needs the ball's spawner and released with it; it holds one
// ball.
//
// Lifetime contract: the ball is held weakly; a ball destroyed mid-arc ends the arc. Calls about a
// unit that is not the ball held do nothing.
// The running ball is also what the boss's soccer kick sends flying.
class BallController final : public IEntityController, public GameLoop::IUpdatable, public BossSkills::IBallController {
public:
    static constexpr std::uint32_t DefaultUpdateFrameInterval = 30;
    // Seconds of flight per unit of kick strength.
    static constexpr float SecondsPerStrength = 0.025f;
    // The ball shies away while the player's boss is this close and its path ends farther away.
    static constexpr float ShyDistance = 6.0f;

    static void Setup();
    static void Release();
    static BallController* Instance() { return S()._instance.get(); }
    static BallUnit* Ball() { return S()._ballUnit.Get(); }

    // The boss's soccer kick hit the ball: it flies along the boss's facing with that strength.
    void KickedBall(IEntity& ball, Platform::Vector3 direction, float kickStrengh) override;
    void PlayBall();
    void PauseBall();
    // A unit entered a trigger area; only the ball held scores, once per goal sequence.
    void CollisionGoal(SoccerGoal goal, IEntity& entity);
    bool GoalSequenceRunning() const { return _goalSequence; }

    const KickData& CurrentKick() const { return _kickData; }
    int BallJumps() const { return _ballJumps; }

    Entity* SpawnEntity(Entity& entityTemplate, const SpawnEntityOption& options) override;
    EntityControllerType GetEntityControllerType() const override { return EntityControllerType::BallController; }
    void AddEntity(IEntity& entity) override;
    void Stop(IEntity& entity, std::int32_t stopOption) override;
    void RemoveEntity(IEntity& entity) override;
    void StopControlling(IEntity& entity) override;
    void ReleaseEntity(IEntity& entity) override;

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

private:
    void SetupKickData(Platform::Vector3 initialPosition, Platform::Vector3 direction, float kickStrengh, float height);
    void UpdateArc(BallUnit& ball);
    static void ShyAway(BallUnit& ball);
    static void InnerRemove(IEntity& entity);
    static bool IsHeld(const IEntity& entity);
    void IncreaseScore(bool forBoss);
    static Platform::Task InnerIncreaseScore(bool forBoss, std::uint32_t generation);
    static void EndGoalCooldown(std::uint32_t generation);
    static bool IsCurrent(std::uint32_t generation) { return S()._instance != nullptr && generation == S()._generation; }
    static void StopGoalWork();

    bool _registeredOnUpdate = false;
    std::uint32_t NextUpdateFrame = 0;
    KickData _kickData;
    int _ballJumps = 0;
    bool _goalSequence = false;

    // The engine's generator, not the game's: the shying offset is presentation-grade and unseeded
    // (seeded from the tick count), so it does not shift the gameplay draws.
    // What one fight (or level) keeps of it, in the running context; see UnitContext.
    struct State final : Util::ContextStates::State {
        static constexpr UnitStateSlot Slot = UnitStateSlot::BallController;
        // The number of its last set-up or release (Generations): a task started before it is stale. Goal,
        // cooldown and respawn work started for this set-up; a later set-up or the release ends it.
        std::uint32_t _generation = ::Corvane::Gameplay::Unit::Generations::Next();
        // A context that ends before its release takes the controller off the frame loop first.
        ~State() override { GameLoop::ForgetInLoop(_instance.get()); }
        std::unique_ptr<BallController> _instance;
        Platform::ObjectRef<BallUnit> _ballUnit;
        std::unique_ptr<Skills::HighestPrioritySkillChooser> _skillChooser;
        std::unique_ptr<Platform::Random> _random;
        Platform::TaskHandle _goalTask;
        Platform::TaskHandle _respawnTask;
        Platform::ObjectRef<Jobs::JobManager> _taskHost;
    };
    static State& S();
};

}  // namespace Corvane::Gameplay::Unit::Encounters
