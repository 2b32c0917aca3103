#pragma once

#include <cstdint>
#include <memory>

#include "core/collections/Action.h"
#include "core/collections/CVCollection.h"
#include "core/collections/Callback.h"
#include "core/loop/IUpdatable.h"
#include "core/pools/CVPool.h"
#include "core/registry/ContextStates.h"
#include "pvp/match/BattleStateSlot.h"
#include "units/core/entities/DamageResult.h"
#include "units/core/entities/IEntityController.h"
#include "units/core/skills/ISkillChooser.h"
#include "units/npc/controllers/BasicUnitWrapper.h"

namespace Corvane::Multiplayer {

// The controller of every unit of a battle: it takes set-up units in (stopped, on the grid, their
// first decision 0 to 10 frames later from the shared generator), runs the battle routine on each
// every frame with a decision every 30 frames, runs the death when a unit's health reaches 0, lays the
// corpse out and then lets the unit go, raising OnUnitDeath. Its register, records and handlers are
// the running battle's (BattleContext): the battle's end takes it off the frame loop, so nothing of
// one battle reaches the next.
//
// Lifetime contract: its handlers sit on the event lists of the units it holds and come off when a
// unit leaves; calls about a unit it does not hold do nothing; a corpse whose sequence ends after the
// release, or after its unit left, is ignored.
class MultiplayerUnitController final : public Gameplay::GameLoop::IUpdatable, public Gameplay::Unit::IEntityController {
public:
    using Wrapper = Gameplay::Unit::Npc::BasicUnitWrapper;
    static constexpr std::uint32_t DEFAULT_UPDATE_FRAME_INTERVAL = 30;
    static constexpr int UNIT_WRAPPER_CAPACITY = 24;

    static void Setup();
    static void Release();
    static MultiplayerUnitController* Instance() { return S()._instance.get(); }
    // Raised after a dead unit has been let go; last-registered first.
    static ::Callback<Gameplay::Unit::Components::IUnitComponent*>& OnUnitDeath() { return S()._onUnitDeath; }
    static Wrapper* FindWrapperById(int entityId);
    // Whether the unit may act now: not dead, stunned, paused or disabled, and not moving (a record
    // without a status cannot act).
    static bool CanDoAnything(const Wrapper& wrapper);
    static int Count();
    // Walks the registered units in their register's order until `visit` answers true, without the
    // register's own iterator (so a walk from inside the controller's update leaves that one alone).
    template <class Visit>
    static void ForEachWrapper(Visit&& visit) {
        if (S()._basicUnitsById != nullptr) S()._basicUnitsById->Any([&visit](Wrapper* record) { return record != nullptr && visit(*record); });
    }

    bool RegisteredOnUpdate() const override { return _registered; }
    void SetRegisteredOnUpdate(bool value) override { _registered = value; }
    void OnUpdate() override;

    Gameplay::Unit::Entity* SpawnEntity(Gameplay::Unit::Entity& entityTemplate, const Gameplay::Unit::SpawnEntityOption& options) override;
    Gameplay::Unit::EntityControllerType GetEntityControllerType() const override {
        return Gameplay::Unit::EntityControllerType::MultiplayerUnitController;
    }
    void AddEntity(Gameplay::Unit::IEntity& entity) override;
    void Stop(Gameplay::Unit::IEntity& entity, std::int32_t stopOption) override;
    void RemoveEntity(Gameplay::Unit::IEntity& entity) override;
    void StopControlling(Gameplay::Unit::IEntity& entity) override;
    void ReleaseEntity(Gameplay::Unit::IEntity& entity) override;

private:
    static void CreateAndInserWrapper(Gameplay::Unit::Entity& entity, const Gameplay::Unit::SpawnEntityOption& options);
    static Wrapper* FindWrapper(const Gameplay::Unit::IEntity& entity);
    static void OnHealthChanged(Gameplay::Unit::Components::AliveEntityComponent* alive);
    static void OnTakeDamage(Gameplay::Unit::Components::AliveEntityComponent* alive, Gameplay::Unit::Components::CombatantComponent* attacker,
                             Gameplay::Unit::DamageResult result);
    static void OnDeath(Gameplay::Unit::Components::IUnitComponent* unit);
    static void OnDeathEnd(Gameplay::Unit::Components::IUnitComponent* unit);

    bool _registered = false;
    struct State final : Util::ContextStates::State {
        static constexpr BattleStateSlot Slot = BattleStateSlot::UnitController;
        // A battle that ends before its release takes the controller off the frame loop first.
        ~State() override;
        std::unique_ptr<MultiplayerUnitController> _instance;
        std::unique_ptr<Gameplay::Unit::Skills::ISkillChooser> _skillChooser;
        std::unique_ptr<Gameplay::Collections::CVCollection<Wrapper*>> _basicUnitsById;
        std::unique_ptr<Gameplay::Pool::CVPool<Wrapper>> _wrapperPool;
        ::Callback<Gameplay::Unit::Components::IUnitComponent*> _onUnitDeath{1};
        Gameplay::Callbacks::Action<Gameplay::Unit::Components::AliveEntityComponent*> _onHealthChange;
        Gameplay::Callbacks::Action<Gameplay::Unit::Components::AliveEntityComponent*, Gameplay::Unit::Components::CombatantComponent*,
                          Gameplay::Unit::DamageResult>
            _onTakeDamage;
        Gameplay::Callbacks::Action<Gameplay::Unit::Components::IUnitComponent*> _onDeath;
    };
    static State& S();
};

}  // namespace Corvane::Multiplayer
