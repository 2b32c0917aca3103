#pragma once

#include <cstdint>
#include <memory>

#include "core/loop/LoopForget.h"
#include "core/collections/CVCollection.h"
#include "core/loop/IUpdatable.h"
#include "core/pools/CVPool.h"
#include "units/core/entities/IEntityController.h"
#include "units/core/skills/ISkillChooser.h"
#include "units/npc/controllers/StationaryWrapper.h"
#include "core/registry/ContextStates.h"
#include "units/UnitStateSlot.h"

namespace Corvane::Gameplay::Unit::Npc {

// The controller of units that cast where they stand while something else carries them (the riders
// of parent units): the basic controller's frame slot and skill choice, the movement held in the
// Stationary behaviour, and no grid place, health, hit or death handling of its own (area queries do
// not find its units). Class-wide, set up and released by the scene.
class StationaryController final : public GameLoop::IUpdatable, public IEntityController {
public:
    static constexpr std::uint32_t DefaultUpdateFrameInterval = 30;
    static constexpr int Capacity = 10;

    static void Setup();
    static void Release();
    static StationaryController* Instance() { return S()._instance.get(); }
    static StationaryWrapper* FindWrapper(const IEntity& entity);
    static int Count() { return S()._unitsById != nullptr ? S()._unitsById->Count() : 0; }

    bool RegisteredOnUpdate() const override { return _registered; }
    void SetRegisteredOnUpdate(bool value) override { _registered = value; }
    void OnUpdate() override;

    Entity* SpawnEntity(Entity& entityTemplate, const SpawnEntityOption& options) override;
    EntityControllerType GetEntityControllerType() const override { return EntityControllerType::Stationary; }
    // The unit's loot chance becomes 0.
    void AddEntity(IEntity& entity) override;
    void Stop(IEntity& entity, std::int32_t stopOption) override;
    // Restores the movement behaviour the unit had when taken in.
    void RemoveEntity(IEntity& entity) override;
    void StopControlling(IEntity& entity) override;
    void ReleaseEntity(IEntity& entity) override;

private:
    static void CreateAndInsertWrapper(Entity& entity, float lootChance);
    static void InnerRemove(IEntity& entity, bool isFromRelease);


    bool _registered = false;
    // What one fight (or level) keeps of it, in the running context; see UnitContext.
    struct State final : Util::ContextStates::State {
        static constexpr UnitStateSlot Slot = UnitStateSlot::StationaryController;
        // A context that ends before its release takes the controller off the frame loop first.
        ~State() override { GameLoop::ForgetInLoop(_instance.get()); }
        std::unique_ptr<StationaryController> _instance;
        std::unique_ptr<Skills::ISkillChooser> _skillChooser;
        std::unique_ptr<Collections::CVCollection<StationaryWrapper*>> _unitsById;
        std::unique_ptr<Pool::CVPool<StationaryWrapper>> _wrapperPool;
    };
    static State& S();
};

}  // namespace Corvane::Gameplay::Unit::Npc
