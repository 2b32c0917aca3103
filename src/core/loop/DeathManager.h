#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/collections/IIdentifier.h"
#include "core/loop/IKillRewardHandler.h"
#include "core/loop/IUpdatable.h"
#include "core/pools/CVPool.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"

namespace Corvane::Gameplay::Unit::Components {
class IUnitComponent;
}

namespace Corvane::Gameplay::Tasks {

// Takes the bodies of units that died in a level: a corpse lies still for three seconds, sinks into
// the ground for three more, and is then switched off and handed back to its controller. The death
// also settles the kill (the count for the player, the booster drop) through the installed handler.
class DeathManager final : public GameLoop::IUpdatable {
public:
    using IUnitComponent = Unit::Components::IUnitComponent;
    using DeathEndAction = std::function<void(IUnitComponent*)>;

    static constexpr float DefaultMoveVelocity = 5.0f;
    static constexpr float DefaultDeathDelay = 3.0f;
    static constexpr int MoveState = 1;
    static constexpr int WaitDelayState = 2;
    static constexpr int FinishDeathState = 3;
    static constexpr int32_t PoolCapacity = 40;

    // One corpse in progress; recycled through a pool.
    class DeathInstance final : public Utils::IIdentifier {
    public:
        int32_t Id() const override { return _id; }
        void SetId(int32_t id) override { _id = id; }

        float StartMoveTime = 0.0f;
        float EndTime = 0.0f;
        int CurrentState = 0;
        Platform::ObjectRef<Platform::Transform> TransformToMove;
        IUnitComponent* DeadUnit = nullptr;
        DeathEndAction DeathEndCallback;
        float SecondsToWait = 0.0f;

    private:
        int32_t _id = 0;
    };

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

    static void Setup();
    // Corpses still in progress are dropped without their callbacks.
    static void Release();
    static void StartDeath(IUnitComponent* deadUnit, Platform::Transform* unitTransform, DeathEndAction callback);

    // What a death grants; none installed grants nothing. The handler must outlive its installation.
    static void SetKillRewardHandler(IKillRewardHandler* handler) { _killRewards = handler; }
    static IKillRewardHandler* KillRewardHandler() { return _killRewards; }

    static bool IsSetUp() { return _instance != nullptr; }
    static std::size_t CorpseCount() { return _deaths ? _deaths->size() : 0; }
    static Pool::CVPool<DeathInstance>* InstancesPool() { return _instancesPool.get(); }

private:
    bool _registeredOnUpdate = false;

    // Registered with the frame loop by address, so it lives for the run: a Release made earlier in the
    // same frame pass must not free what the pass is about to read.
    static DeathManager _manager;
    static inline DeathManager* _instance = nullptr;
    static inline IKillRewardHandler* _killRewards = nullptr;
    static inline std::unique_ptr<std::vector<DeathInstance*>> _deaths;
    static inline std::unique_ptr<Pool::CVPool<DeathInstance>> _instancesPool;
};

}  // namespace Corvane::Gameplay::Tasks
