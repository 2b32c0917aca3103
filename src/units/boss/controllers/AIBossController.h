#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/loop/LoopForget.h"
#include "core/collections/Callback.h"
#include "core/collections/CVCollection.h"
#include "core/loop/IUpdatable.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/Task.h"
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

namespace Corvane::Gameplay::Unit::Bosses {
class Boss;
}

namespace Corvane::Gameplay::Unit::Controllers {

using Bosses::Boss;

// Drives the bosses the player does not steer (a hired boss): every 20 frames from the frame it was
// taken over, a boss that can act rolls each available trinket at a fixed 10 percent and casts its
// skill of highest priority; the skills' find-and-follow pre-casters pick the target and walk it into
// range. Each boss gets a health bar and a screen-edge tracker.
//
// Lifetime contract: Setup and Release bracket a level. Bosses are held as weak handles; a set-up
// still running when its boss goes away or the controller is released is abandoned; a boss let go
// (ReleaseEntity, its destruction) loses every handler the controller put on it.
class AIBossController final : public IEntityController, public GameLoop::IUpdatable {
public:
    static constexpr std::uint32_t UPDATE_FRAME_INTERVAL = 20;
    static constexpr float TrinketChancePercent = 10.0f;
    static constexpr float TrackerHeight = 10.0f;

    // The running fight's hired boss taken over.
    static Callback<>& OnHiredBossAdded() { return S()._onHiredBossAdded; }
    // The running fight's walk of a boss to a position (a skill may swap it) and the controller's own.
    static std::function<void(Boss&, Platform::Vector3)>& GoToPositionMethod() { return S()._goToPosition; }
    static std::function<void(Boss&, Platform::Vector3)>& GoToPositionOriginalMethod() { return S()._goToPositionOriginal; }

    static void Setup();
    static void Release();
    static AIBossController* Instance() { return S()._instance.get(); }
    static Boss* GetBoss(int id);
    static int Count();
    // The living bosses in the collection's order.
    static std::vector<Boss*> Bosses();
    static void StopAndPauseAll(std::int32_t option);
    static void UnpauseAll();
    static void WalkToPosition(Boss& boss, Platform::Vector3 position);
    static void StopBoss(Boss& boss, std::int32_t option);

    // The controller contract.
    Entity* SpawnEntity(Entity& entityTemplate, const SpawnEntityOption& options) override;
    EntityControllerType GetEntityControllerType() const override { return EntityControllerType::AIBossController; }
    void AddEntity(IEntity& entity) override;
    void Stop(IEntity& entity, std::int32_t stopOption) override;
    void RemoveEntity(IEntity& entity) override;
    void StopControlling(IEntity& entity) override;
    void ReleaseEntity(IEntity& entity) override;

    bool RegisteredOnUpdate() const override { return _registered; }
    void SetRegisteredOnUpdate(bool value) override { _registered = value; }
    void OnUpdate() override;

private:
    static Platform::Task InnerAddBoss(Platform::ObjectRef<Boss> ref, std::uint32_t generation);
    static bool IsCurrent(std::uint32_t generation) { return S()._instance != nullptr && generation == S()._generation; }
    void OnHealthChange(Components::AliveEntityComponent* alive);
    void OnTakeDamage(Components::AliveEntityComponent* alive, Components::CombatantComponent* attacker, DamageResult result);
    void Unhook(Boss& boss);


    Skills::HighestPrioritySkillChooser _skillChooser;
    Callbacks::Action<Components::AliveEntityComponent*> _onHealthChange;
    Callbacks::Action<Components::AliveEntityComponent*, Components::CombatantComponent*, DamageResult> _onTakeDamage;
    bool _registered = false;
    // What one fight (or level) keeps of it, in the running context; see UnitContext.
    struct State final : Util::ContextStates::State {
        static constexpr UnitStateSlot Slot = UnitStateSlot::AIBossController;
        std::function<void(Boss&, Platform::Vector3)> _goToPosition;
        std::function<void(Boss&, Platform::Vector3)> _goToPositionOriginal;
        Callback<> _onHiredBossAdded{1};
        // The number of its last set-up or release (Generations): a task started before it is stale.
        std::uint32_t _generation = ::Corvane::Gameplay::Unit::Generations::Next();
        // A context that ends before its release takes the controller off the frame loop first.
        ~State() override { GameLoop::ForgetInLoop(_instance.get()); }
        std::unique_ptr<AIBossController> _instance;
        std::unique_ptr<Collections::CVCollection<Platform::ObjectRef<Boss>>> _bosses;
    };
    static State& S();
};

}  // namespace Corvane::Gameplay::Unit::Controllers
