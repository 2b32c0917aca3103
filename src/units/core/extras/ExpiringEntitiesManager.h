#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "core/loop/LoopForget.h"
#include "core/collections/CVHash.h"
#include "core/loop/IUpdatable.h"
#include "units/core/extras/ExpiringEntityInstance.h"
#include "core/registry/ContextStates.h"
#include "units/UnitStateSlot.h"

namespace Corvane::Gameplay::Unit {

// Summoned units that live for a while: each entry kills its summon when its time is up or its
// master dies, and is forgotten (one frame later) when the summon dies by other means. A kill takes
// the summon's whole health through the attribute rules; a summon whose flags say it cannot die is
// given the flag first, since a summon that outlives its entry would never be taken away. A master
// that goes away without dying takes its summons with it too.
//
// One per level: the level's set-up calls Setup, its end Release (entries left then are dropped
// without a kill). The two death handlers are made once and shared by every entry; a master's
// handler is registered once for all its summons.
class ExpiringEntitiesManager final : public GameLoop::IUpdatable {
public:
    static constexpr int InstancesCapacity = 20;
    static constexpr int IgnoreCapacity = 10;

    static void Setup();
    static void Release();
    static bool IsSetUp() { return S()._instance != nullptr; }

    static void SetToExpire(float seconds, Components::IUnitComponent& master, Components::AttributeComponent& entityAttribute);
    // Kills at once every summon of the entity with that id, wherever it stands in the list.
    static void KillUnitEarly(int id);

    static const std::vector<ExpiringEntityInstance>& Instances() { return S()._instances; }

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

private:
    static void Kill(ExpiringEntityInstance& entry);
    static void OnUnitDeath(Components::IUnitComponent* unit);
    static void OnMasterDeath(Components::IUnitComponent* master);
    static void ForgetUnit(Components::IUnitComponent* unit);


    bool _registeredOnUpdate = false;
    // What one fight (or level) keeps of it, in the running context; see UnitContext.
    struct State final : Util::ContextStates::State {
        static constexpr UnitStateSlot Slot = UnitStateSlot::ExpiringEntitiesManager;
        // A context that ends before its release takes the controller off the frame loop first.
        ~State() override { GameLoop::ForgetInLoop(_instance.get()); }
        std::unique_ptr<ExpiringEntitiesManager> _instance;
        std::vector<ExpiringEntityInstance> _instances;
        Collections::CVHash _ignoreOnNextFrame{IgnoreCapacity};
        int _nextId = 1;
    };
    static State& S();
};

}  // namespace Corvane::Gameplay::Unit
