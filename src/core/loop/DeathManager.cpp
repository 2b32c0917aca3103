/*
 * Carries each corpse from death to hand-back as a small state machine stepped by the frame loop.
 * StartDeath takes an instance from the pool, stamps it with its times and lists it; OnUpdate
 * walks the list, moves each corpse on by the clock and at the end calls its callback. Setup must
 * follow the set-up of the frame loop, which otherwise ignores the registration. The list and the
 * pool are static and exist from Setup until Release.
 */
#include "core/loop/DeathManager.h"

#include "core/loop/GameLoopManager.h"
#include "core/pools/specifics/DefaultPoolableIdentifier.h"
#include "core/pools/specifics/DefaultPoolableInstantiator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"

namespace Corvane::Gameplay::Tasks {

using GameLoop::GameLoopManager;

DeathManager DeathManager::_manager;

void DeathManager::Setup() {
    // A repeated Setup drops the corpses under way first, so the manager is not registered twice.
    if (_instance) Release();
    _instance = &_manager;
    GameLoopManager::RegisterUpdate(_instance);
    _deaths = std::make_unique<std::vector<DeathInstance*>>();
    _deaths->reserve(PoolCapacity);
    _instancesPool = std::make_unique<Pool::CVPool<DeathInstance>>();
    _instancesPool->WarmUp(std::make_shared<Pool::Specifics::DefaultPoolableInstantiator<DeathInstance>>(), nullptr,
                           nullptr, std::make_shared<Pool::Specifics::DefaultPoolableIdentifier<DeathInstance>>(),
                           PoolCapacity);
}

void DeathManager::Release() {
    // The flag is already off if the frame loop was released earlier, and then there is nothing to
    // unregister.
    if (_instance && _instance->RegisteredOnUpdate()) GameLoopManager::UnregisterUpdate(_instance);
    // The pool leaves instances in use to their holder: the deaths under way go back first.
    if (_deaths && _instancesPool) {
        for (DeathInstance* death : *_deaths) _instancesPool->FreeInstance(death);
    }
    if (_deaths) _deaths->clear();
    if (_instancesPool) _instancesPool->Release();
    _deaths.reset();
    _instancesPool.reset();
    _instance = nullptr;
}

void DeathManager::StartDeath(IUnitComponent* deadUnit, Platform::Transform* unitTransform, DeathEndAction callback) {
    if (deadUnit == nullptr) {
        Platform::Debug::LogError("DeathManager.StartDeath: no dead unit");
        return;
    }
    // Without the manager or a body to sink, the unit goes straight back to its controller, so that
    // it is never lost from its pool.
    if (!_instance) {
        Platform::Debug::LogError("DeathManager.StartDeath: the manager is not set up; the unit is handed back at once");
        if (callback) callback(deadUnit);
        return;
    }
    if (unitTransform == nullptr) {
        Platform::Debug::LogError("DeathManager.StartDeath: the dead unit has no transform; it is handed back at once");
        if (callback) callback(deadUnit);
        return;
    }
    DeathInstance* death = _instancesPool->UseInstance();
    if (death == nullptr) {
        if (callback) callback(deadUnit);
        return;
    }
    const float now = Platform::Time::time();
    death->DeadUnit = deadUnit;
    death->DeathEndCallback = std::move(callback);
    death->SecondsToWait = DefaultDeathDelay;
    death->TransformToMove = Platform::ObjectRef<Platform::Transform>(unitTransform);
    death->StartMoveTime = now + DefaultDeathDelay;
    // A death at time 10 starts to sink at 13 and ends at 16, about 15 units lower at 5 units a
    // second.
    death->EndTime = now + DefaultDeathDelay * 2.0f;
    death->CurrentState = WaitDelayState;
    _deaths->push_back(death);

    // The kill is settled at the moment of death, not when the corpse is gone, and only for a
    // death that was listed.
    if (_killRewards != nullptr) _killRewards->SettleKill(deadUnit, *unitTransform);
}

void DeathManager::OnUpdate() {
    const float now = Platform::Time::time();
    const float delta = Platform::Time::deltaTime();
    // The list is tested again at every step because a callback may release the manager, which
    // resets it. A death started by a callback is appended and visited in this same pass.
    for (std::size_t i = 0; _deaths && i < _deaths->size();) {
        DeathInstance* death = (*_deaths)[i];
        Platform::Transform* body = death->TransformToMove.Get();
        if (body == nullptr) {
            // The unit's object was destroyed under the corpse: its components went with it, so
            // there is nothing left to hand back.
            Platform::Debug::LogWarning("DeathManager: a corpse's object was destroyed before its death ended");
            death->DeadUnit = nullptr;
            death->DeathEndCallback = nullptr;
            death->TransformToMove.Reset();
            _deaths->erase(_deaths->begin() + static_cast<std::ptrdiff_t>(i));
            _instancesPool->FreeInstance(death);
            continue;
        }
        // The state set at the bottom of the loop is acted on in the next pass, so the hand-back
        // comes one frame after EndTime is reached.
        if (death->CurrentState == FinishDeathState) {
            IUnitComponent* unit = death->DeadUnit;
            // The unit and callback are moved out before the instance is freed, since the callback
            // may start a death that takes the same instance again.
            DeathEndAction callback = std::move(death->DeathEndCallback);
            death->DeadUnit = nullptr;
            death->DeathEndCallback = nullptr;
            death->TransformToMove.Reset();
            _deaths->erase(_deaths->begin() + static_cast<std::ptrdiff_t>(i));
            _instancesPool->FreeInstance(death);
            // Switched off before the callback, so that a callback which reuses the unit and
            // switches it on is not undone.
            body->GetGameObject()->SetActive(false);
            // The callback may start other deaths or release the manager.
            if (callback) callback(unit);
            continue;
        }
        if (death->CurrentState == MoveState) {
            Platform::Vector3 p = body->Position();
            p.y -= DefaultMoveVelocity * delta;
            body->SetPosition(p);
        }
        // EndTime is tested first: a frame long enough to pass both times finishes the corpse
        // without sinking it.
        if (now >= death->EndTime) {
            death->CurrentState = FinishDeathState;
        } else if (now >= death->StartMoveTime) {
            death->CurrentState = MoveState;
        }
        // Only a corpse that stays advances the index; after an erase the next one already sits at
        // i.
        ++i;
    }
}

}  // namespace Corvane::Gameplay::Tasks
