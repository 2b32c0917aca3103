#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/loop/LoopForget.h"
#include "core/collections/Callback.h"
#include "core/collections/CVCollection.h"
#include "core/loop/IUpdatable.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/Task.h"
#include "units/boss/controllers/IPlayerControlledBossSource.h"
#include "units/core/entities/DamageResult.h"
#include "units/core/entities/IEntityController.h"
#include "units/core/skills/HighestPrioritySkillChooser.h"
#include "core/registry/ContextStates.h"
#include "units/Generations.h"
#include "units/UnitStateSlot.h"

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
class CombatantComponent;
}

namespace Corvane::Gameplay::Unit::Skills {
class IBossSkillComponent;
}

namespace Corvane::Gameplay::Unit::Bosses {
class Boss;
}

namespace Corvane::Gameplay::Unit::Controllers {

using Bosses::Boss;

// Drives the boss the player controls: floor taps walk, attack, carry or cancel; the skill bar casts
// (its slots cast only active skills: the decision slot casts only basic attacks); every 20 frames
// from the frame it was taken over, a boss that can act and carries nothing rolls its trinkets
// against the catalogue's chance and, with auto-fight on or a forced target, casts its best basic
// attack at the nearest enemy; potions heal the player's boss.
//
// Lifetime contract: Setup and Release bracket a level; Release takes the tap handlers off the input
// events and every handler off every boss. Bosses are held as weak handles; a set-up still running
// when its boss goes away or the controller is released is abandoned.
class BossController final : public IEntityController, public GameLoop::IUpdatable, public IPlayerControlledBossSource {
public:
    static constexpr std::uint32_t UpdateFrameInterval = 20;
    static constexpr int PotionGfxId = 10008;
    static constexpr int WalkGfxId = 10009;

    static inline Callback<> OnPlayerControlledBossAdded{1};
    // The fight's: its conditions subscribe as the level sets them up.
    static Callback<>& OnPlayerControlledDie() { return S()._onPlayerControlledDie; }
    // The running fight's walk of a boss to a position (a skill may swap it) and the controller's own.
    static std::function<void(Boss&, Platform::Vector3)>& GoToPositionMethod() { return S()._goToPosition; }
    static std::function<void(Boss&, Platform::Vector3)>& GoToPositionOriginalMethod() { return S()._goToPositionOriginal; }

    static void Setup();
    static void Release();
    static BossController* Instance() { return S()._instance.get(); }
    static Boss* PlayerControlledBoss() { return S()._player.Get(); }
    static Components::AliveEntityComponent* PlayerControlledAliveComponent();
    static int Count();

    // A frame-stepped task that takes the boss over once its set-up has run.
    static Platform::Task AddBossEntity(IEntity& entity);
    static void SetAutoAttack(bool state);
    static bool GetIsInAutoAttack(const Boss& boss);
    static void StopAndPauseAll(std::int32_t option);
    static void UnpauseAll();
    static void ConsumePotion(float healAmmount, bool isAbsolute);
    // True when a cast was started.
    static bool SkillButtonClicked(Skills::IBossSkillComponent& skill);
    static void OnNumericKeyboard(int number);
    static void IgnoreInput();
    static void ListenToInput();
    static void WalkToPosition(Boss& boss, Platform::Vector3 position);
    static void PlayWalkGFX(Platform::Vector3 position);
    static void StopBoss(Boss& boss, std::int32_t option);

    // The tap handlers (the input events call them).
    void OnGroundTapped(Platform::Vector3 position);
    void OnGroundTappedContinuous(Platform::Vector3 position);

    Entity* SpawnEntity(Entity& entityTemplate, const SpawnEntityOption& options) override;
    EntityControllerType GetEntityControllerType() const override { return EntityControllerType::BossController; }
    void AddEntity(IEntity& entity) override;
    void Stop(IEntity& entity, std::int32_t stopOption) override;
    void RemoveEntity(IEntity& entity) override;
    void StopControlling(IEntity& entity) override;
    void ReleaseEntity(IEntity& entity) override;

    bool RegisteredOnUpdate() const override { return _registered; }
    void SetRegisteredOnUpdate(bool value) override { _registered = value; }
    void OnUpdate() override;

    Components::IUnitComponent* PlayerControlledBossUnit() const override;

private:
    static Platform::Task InnerAdd(Platform::ObjectRef<Boss> ref, std::uint32_t generation);
    static bool IsCurrent(std::uint32_t generation) { return S()._instance != nullptr && generation == S()._generation; }
    bool GetCanAutoAttack(Boss& boss) const;
    void TappedGroundNotCasting(Boss& boss, Platform::Vector3 position, IEntity* tapped, bool continuous);
    void TappedGroundWhileCasting(Boss& boss, Platform::Vector3 position, IEntity* tapped, bool continuous);
    void SendTo(Boss& boss, Platform::Vector3 position, bool continuous);
    static bool CanAttackEntity(Boss& boss, IEntity& entity);
    void AssaultUnit(Boss& boss, IEntity& enemy, bool setAsForcedTarget);
    IEntity* FindTapped(Platform::Vector3 position);
    void OnHealthChange(Components::AliveEntityComponent* alive);
    void OnTakeDamage(Components::AliveEntityComponent* alive, Components::CombatantComponent* attacker, DamageResult result);
    void OnReachTarget();
    void Unhook(Boss& boss);


    Skills::HighestPrioritySkillChooser _skillChooser;
    Callbacks::Action<Platform::Vector3> _onGroundTapped;
    Callbacks::Action<Platform::Vector3> _onGroundTappedContinuous;
    Callbacks::Action<Components::AliveEntityComponent*> _onHealthChange;
    Callbacks::Action<Components::AliveEntityComponent*, Components::CombatantComponent*, DamageResult> _onTakeDamage;
    Callbacks::Action<> _onReachTarget;
    bool _listening = false;
    bool _registered = false;
    // The tap's area query and its buffers.
    struct TapLookup;
    // What one fight (or level) keeps of it, in the running context; see UnitContext.
    struct State final : Util::ContextStates::State {
        static constexpr UnitStateSlot Slot = UnitStateSlot::BossController;
        std::function<void(Boss&, Platform::Vector3)> _goToPosition;
        std::function<void(Boss&, Platform::Vector3)> _goToPositionOriginal;
        // The number of its last set-up or release (Generations): a task started before it is stale.
        std::uint32_t _generation = ::Corvane::Gameplay::Unit::Generations::Next();
        // A context that ends before its release takes the controller off the frame loop first.
        ~State() override;
        std::unique_ptr<BossController> _instance;
        std::unique_ptr<TapLookup> _tapLookup;
        std::unique_ptr<Collections::CVCollection<Platform::ObjectRef<Boss>>> _bosses;
        Platform::ObjectRef<Boss> _player;
        Callback<> _onPlayerControlledDie{1};
    };
    static State& S();
};

}  // namespace Corvane::Gameplay::Unit::Controllers
