#pragma once

#include <cstdint>
#include <memory>

#include "core/loop/LoopForget.h"
#include "core/collections/Action.h"
#include "core/loop/IUpdatable.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "units/core/entities/DamageResult.h"
#include "units/core/entities/IEntityController.h"
#include "units/npc/encounters/evilboss/EvilBossSkillChooser.h"
#include "core/registry/ContextStates.h"
#include "units/UnitStateSlot.h"

namespace Corvane::Jobs {
class JobManager;
}

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
class CombatantComponent;
class IUnitComponent;
}

namespace Corvane::Gameplay::Unit::Encounters {

class EvilBossUnit;

// The controller of the evil boss: three health bars whose floors hold the boss up, a stun at every
// HealthPercentageToStun percent lost, a forced special skill at each broken bar, and the final-form
// transformation when the third breaks, after which the boss can die. Class-wide, set up by the level
// scene when the level needs its spawner and released with it; it holds one boss.
//
// Lifetime contract: the boss is held weakly and let go when it returns to its pool or is released;
// the transformation runs on the persistent task host and is stopped by Release.
class EvilBossController final : public IEntityController, public GameLoop::IUpdatable {
public:
    static constexpr std::uint32_t DEFAULT_UPDATE_FRAME_INTERVAL = 30;
    static constexpr std::uint32_t CAN_TAKE_DAMAGE_CONSTRAINTS = 1572865u;
    static constexpr float FinalFormSeconds = 6.0f;
    static constexpr float StunFramesPerSecond = 30.0f;

    static void Setup();
    static void Release();
    static EvilBossController* Instance() { return S()._instance.get(); }
    static EvilBossUnit* Boss() { return S()._evilBossUnit.Get(); }
    static EvilBossSkillChooser* Chooser() { return S()._skillChooser.get(); }

    std::uint32_t NextUpdateFrame = 0;
    std::uint32_t RemoveStunningdUpdateFrame = 0;
    bool IsInFinalForm = false;
    int NextHealthPercentageToStun = 100;
    bool IsStunned = false;
    int LastBrokenBarsCount = 0;
    int BrokenBarsCount = 0;
    // The transformation has ended and the boss can die.
    bool FinalFormDone = false;

    Entity* SpawnEntity(Entity& entityTemplate, const SpawnEntityOption& options) override;
    EntityControllerType GetEntityControllerType() const override { return EntityControllerType::EvilBossController; }
    void AddEntity(IEntity& entity) override;
    void Stop(IEntity& entity, std::int32_t stopOption) override;
    void RemoveEntity(IEntity& entity) override;
    void StopControlling(IEntity& entity) override;
    void ReleaseEntity(IEntity& entity) override;

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

private:
    void InnerAddEntity(IEntity& entity, const SpawnEntityOption& options);
    void InnerStop(std::int32_t options);
    static void InnerRemove(IEntity& entity);
    static Platform::Task FinalFormTransformation(float time);
    // Lifts the level-wide pause the transformation put on, once, whichever way it ends.
    static void ResumeLevel();
    static void OnHealthChanged(Components::AliveEntityComponent* alive);
    static void OnTakeDamage(Components::AliveEntityComponent* alive, Components::CombatantComponent* combatant, DamageResult result);
    static void OnDeath(Components::IUnitComponent* unit);
    static void OnDeathEnd(Components::IUnitComponent* unit);

    bool _registeredOnUpdate = false;
    Platform::Vector3 _scaleBeforeFinalForm{1.0f, 1.0f, 1.0f};

    // What one fight (or level) keeps of it, in the running context; see UnitContext.
    struct State final : Util::ContextStates::State {
        static constexpr UnitStateSlot Slot = UnitStateSlot::EvilBossController;
        // A context that ends before its release takes the controller off the frame loop first.
        ~State() override { GameLoop::ForgetInLoop(_instance.get()); }
        std::unique_ptr<EvilBossController> _instance;
        Platform::ObjectRef<EvilBossUnit> _evilBossUnit;
        std::unique_ptr<EvilBossSkillChooser> _skillChooser;
        Callbacks::Action<Components::AliveEntityComponent*> _onHealthChange;
        Callbacks::Action<Components::AliveEntityComponent*, Components::CombatantComponent*, DamageResult> _onTakeDamage;
        Callbacks::Action<Components::IUnitComponent*> _onDeath;
        Platform::ObjectRef<Jobs::JobManager> _taskHost;
        Platform::TaskHandle _finalForm;
        bool _levelPaused = false;
    };
    static State& S();
};

}  // namespace Corvane::Gameplay::Unit::Encounters
