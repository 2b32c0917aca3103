/*
 * Measures how far the player's boss stands from this object and calls the armed owner's callback
 * while the boss is inside the radius. Awake joins the frame loop at once if the boss exists, else
 * it waits on the boss controller's event, and OnBossAdded then switches from the event to the
 * loop. Arm and Disarm leave that registration alone and only change what a step finds to do. The
 * two flags tell OnDestroy which registration is still in force.
 */
#include "tutorial/first_level/IngameTutorialGoToPositionTrigger.h"

#include "core/loop/GameLoopManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/InitialTutorialBossController.h"

namespace Corvane::Tutorials {

namespace {
using Gameplay::Unit::Controllers::InitialTutorialBossController;
}  // namespace

void IngameTutorialGoToPositionTrigger::Arm(Platform::Component& owner, ReachPositionCallback callback) {
    _owner = &owner;
    _callback = std::move(callback);
    GetGameObject()->SetActive(true);
    Active = true;
}

void IngameTutorialGoToPositionTrigger::Disarm() {
    Active = false;
    _callback = nullptr;
    _owner.Reset();
    GetGameObject()->SetActive(false);
}

void IngameTutorialGoToPositionTrigger::Awake() {
    if (InitialTutorialBossController::PlayerControlledBoss() != nullptr) {
        Gameplay::GameLoop::GameLoopManager::RegisterUpdate(this);
        return;
    }
    InitialTutorialBossController::OnPlayerControlledBossAdded().Register({this, &IngameTutorialGoToPositionTrigger::OnBossAdded});
    _listening = true;
}

void IngameTutorialGoToPositionTrigger::OnBossAdded() {
    if (_listening) {
        InitialTutorialBossController::OnPlayerControlledBossAdded().Unregister({this, &IngameTutorialGoToPositionTrigger::OnBossAdded});
        _listening = false;
    }
    // _registered comes in through SetRegisteredOnUpdate; testing it keeps the trigger from
    // joining the loop twice.
    if (!_registered) Gameplay::GameLoop::GameLoopManager::RegisterUpdate(this);
}

void IngameTutorialGoToPositionTrigger::OnDestroy() {
    if (_listening) {
        InitialTutorialBossController::OnPlayerControlledBossAdded().Unregister({this, &IngameTutorialGoToPositionTrigger::OnBossAdded});
        _listening = false;
    }
    if (_registered) Gameplay::GameLoop::GameLoopManager::UnregisterUpdate(this);
    _callback = nullptr;
}

void IngameTutorialGoToPositionTrigger::OnUpdate() {
    if (!Active || !_callback || _owner.Get() == nullptr) return;
    const Gameplay::Unit::Bosses::Boss* boss = InitialTutorialBossController::PlayerControlledBoss();
    if (boss == nullptr) return;
    const Platform::Vector3 offset = GetGameObject()->GetTransform().Position() - boss->GetGameObject()->GetTransform().Position();
    // Squared lengths are compared, which spares a square root: with Radius 1.5 an offset of (1,
    // 0, 1) gives 2 against 2.25 and counts as arrived.
    if (offset.sqrMagnitude() >= Radius * Radius) return;
    // The callback usually disarms the trigger: it runs on a copy.
    ReachPositionCallback callback = _callback;
    callback();
}

}  // namespace Corvane::Tutorials
