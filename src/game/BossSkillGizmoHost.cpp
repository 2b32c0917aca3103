/*
 * Turns the aiming requests of boss skills into calls on the level's gizmo manager and gives the
 * callers back bare integer ids. Creating a marker first makes sure that floor touches are
 * forwarded; showing, cancelling and removing then find the gizmo again from its id. No gizmo
 * pointer is held between calls, so a late call with an old id does nothing.
 */
#include "game/BossSkillGizmoHost.h"

#include "level/presentation/effects/GizmoManager.h"
#include "level/presentation/hud/InputHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/core/gizmos/BossSkillGizmoUtil.h"

namespace Corvane::Game {

using Gameplay::Gizmos::GizmoManager;
using Gameplay::Gizmos::GizmoType;
using Gameplay::Inputs::InputHandler;

namespace {
using TouchAction = Gameplay::Callbacks::Action<Platform::Vector3>;

// Registering, checking and unregistering each build a fresh action, so they depend on two actions
// made from the same function comparing equal.
TouchAction Forwarding() { return TouchAction(&Gameplay::Unit::BossSkillGizmoUtil::OnInputChange); }

// The gizmo of that id, of whichever kind the aiming draws; none once it has gone.
Platform::GameObject* GizmoObject(int gizmoId) {
    // Zero stands for no gizmo, so the manager is not searched for it.
    if (gizmoId == 0) return nullptr;
    if (auto* gauge = GizmoManager::FindGauge(gizmoId)) return gauge->GetGameObject();
    if (auto* line = GizmoManager::FindLine(gizmoId)) return line->GetGameObject();
    return nullptr;
}

// The manager cancels and removes by typed instance, while callers hold only an id. `T` and `type`
// must name the same kind, as nothing here checks that they agree.
template <class T>
Gameplay::Gizmos::GizmoInstance<T> InstanceOf(int gizmoId, GizmoType type) {
    Gameplay::Gizmos::GizmoInstance<T> instance;
    instance.InstanceId = gizmoId;
    instance.Type = type;
    return instance;
}
}  // namespace

void BossSkillGizmoHost::ForwardTouches() {
    // The level's release empties the events: the first marker of each level puts the forwarding back.
    if (!InputHandler::OnFloorTapped.IsRegisterd(Forwarding())) InputHandler::OnFloorTapped.Register(Forwarding());
    // Each event is checked on its own, so a second marker in the same level does not register the
    // function twice.
    if (!InputHandler::OnFloorTappedContinuous.IsRegisterd(Forwarding())) InputHandler::OnFloorTappedContinuous.Register(Forwarding());
}

void BossSkillGizmoHost::StopForwardingTouches() {
    InputHandler::OnFloorTapped.Unregister(Forwarding());
    InputHandler::OnFloorTappedContinuous.Unregister(Forwarding());
}

bool BossSkillGizmoHost::ForwardsTouches() {
    // True only when both taps and drags are forwarded; one event alone does not count.
    return InputHandler::OnFloorTapped.IsRegisterd(Forwarding()) && InputHandler::OnFloorTappedContinuous.IsRegisterd(Forwarding());
}

int BossSkillGizmoHost::CreateFollowerGaugeGizmo(Gameplay::Unit::Teams team, Platform::Vector3 position, float radius, float duration,
                                                 Platform::Transform& follow) {
    ForwardTouches();
    // The manager takes duration before radius, the reverse of this method. Both are floats, so a
    // swap would still compile: radius 3 and duration 5 go on as 5, 3.
    return GizmoManager::CreateFollowerGaugeGizmo(team, position, duration, radius, &follow).InstanceId;
}

int BossSkillGizmoHost::CreateFollowerLineGizmo(Gameplay::Unit::Teams team, Platform::Vector3 position, Platform::Quaternion rotation,
                                                float length, float width, float duration, Platform::Transform& follow) {
    ForwardTouches();
    Platform::GameObject* finger = InputHandler::PlayerInputObject();
    // Without a finger object the line is still created, with a null look-at target.
    Platform::Transform* lookAt = finger != nullptr ? &finger->GetTransform() : nullptr;
    // Duration moves ahead of length and width here.
    return GizmoManager::CreateFollowerLineGizmo(team, position, rotation, duration, length, width, lookAt, &follow).InstanceId;
}

void BossSkillGizmoHost::SetGizmoVisible(int gizmoId, bool visible) {
    if (Platform::GameObject* gizmo = GizmoObject(gizmoId)) gizmo->SetActive(visible);
}

void BossSkillGizmoHost::CancelGizmo(int gizmoId) {
    if (gizmoId == 0) return;
    // Ids are never shared between kinds: the one that has it closes it, the other finds nothing.
    GizmoManager::CancelGizmo(InstanceOf<Gameplay::Gizmos::GaugeGizmo>(gizmoId, GizmoType::Gauge));
    GizmoManager::CancelGizmo(InstanceOf<Gameplay::Gizmos::LineGizmo>(gizmoId, GizmoType::Line));
}

void BossSkillGizmoHost::RemoveGizmo(int gizmoId) {
    // As in `CancelGizmo`, both kinds are tried because the id does not tell which one it names.
    if (gizmoId == 0) return;
    GizmoManager::RemoveGizmo(InstanceOf<Gameplay::Gizmos::GaugeGizmo>(gizmoId, GizmoType::Gauge));
    GizmoManager::RemoveGizmo(InstanceOf<Gameplay::Gizmos::LineGizmo>(gizmoId, GizmoType::Line));
}

Platform::Transform* BossSkillGizmoHost::PlayerControlledBoss() {
    // The first tutorial's boss controller reads the same player boss.
    Gameplay::Unit::Bosses::Boss* boss = Gameplay::Unit::Controllers::BossController::PlayerControlledBoss();
    return boss != nullptr ? boss->GetTransform() : nullptr;
}

}  // namespace Corvane::Game
