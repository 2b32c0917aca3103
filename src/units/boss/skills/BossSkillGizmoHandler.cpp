/*
 * Turns one floor tap into TargetPosition and then calls the skill back. Setup has to come first,
 * since it makes the delegate that StartGizmo registers; the tap then arrives in OnInput, which
 * takes the drawing down, stops listening, works out the point and runs the callback. _tapEvent
 * and _registerdOnInput change together, while _createdGizmo outlives a tap, so that a once-only
 * handler knows at its next start that it has drawn before.
 */
#include "units/boss/skills/BossSkillGizmoHandler.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/IBossControllerServices.h"
#include "units/core/gizmos/BossSkillGizmoUtil.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The registered delegate is bound to this handler, so it has to come off the event before the
// handler is gone.
BossSkillGizmoHandler::~BossSkillGizmoHandler() { StopListening(); }

void BossSkillGizmoHandler::Setup(Bosses::Boss& boss, GizmoType type, std::function<void()> castPositionCallback, float attackRadius,
                                  float damageRadius, bool createGizmoOnlyOnce) {
    _boss = &boss;
    _type = type;
    _callback = std::move(castPositionCallback);
    _attackRadius = attackRadius;
    _damageRadius = damageRadius;
    _createGizmoOnlyOnce = createGizmoOnlyOnce;
    _onInput = Callbacks::Action<Platform::Vector3>(this, &BossSkillGizmoHandler::OnInput);
    _createdGizmo = false;
}

void BossSkillGizmoHandler::StartGizmo() {
    CreateGizmoByType(_type);
    // A second start while still listening redraws the gizmo but does not register again, so one
    // tap is handled once. Before Setup and after Release the delegate is empty and nothing is
    // registered.
    if (_registerdOnInput || !_onInput) return;
    _tapEvent = &Bosses::IBossControllerServices::Current().OnFloorTapped();
    _tapEvent->Register(_onInput);
    _registerdOnInput = true;
}

void BossSkillGizmoHandler::CreateGizmoByType(GizmoType type) {
    Bosses::Boss* boss = _boss.Get();
    if (boss == nullptr || boss->GetTransform() == nullptr) return;
    switch (type) {
        case GizmoType::Gauge:
        case GizmoType::FillingGauge:
            BossSkillGizmoUtil::CreateBossAreaSkillGizmo(*boss->GetTransform(), _attackRadius, _damageRadius, !_createdGizmo);
            break;
        case GizmoType::Line:
        case GizmoType::FillingLine:
            BossSkillGizmoUtil::CreateBossDirectionSkillGizmo(*boss->GetTransform(), _attackRadius, _damageRadius, !_createdGizmo);
            break;
    }
    // From now on the create calls get false as their last argument, until CancelGizmo or Setup
    // clears the flag.
    if (_createGizmoOnlyOnce) _createdGizmo = true;
}

void BossSkillGizmoHandler::CancelGizmo() {
    BossSkillGizmoUtil::CancelBossSkillGizmo();
    StopListening();
    _createdGizmo = false;
}

void BossSkillGizmoHandler::StopListening() {
    if (_registerdOnInput && _tapEvent != nullptr) _tapEvent->Unregister(_onInput);
    _tapEvent = nullptr;
    _registerdOnInput = false;
}

void BossSkillGizmoHandler::OnInput(Platform::Vector3 position) {
    BossSkillGizmoUtil::CalculatePosition(position);
    CancelGizmoByType(_type);
    // Comes before the callback, which may start the next aiming: stopping afterwards would take
    // off the listener just registered. It also comes before the boss check, so a tap without a
    // boss still ends the listening, though no callback runs.
    StopListening();
    Bosses::Boss* boss = _boss.Get();
    if (boss == nullptr || boss->GetTransform() == nullptr) return;
    const Platform::Transform& at = *boss->GetTransform();
    const Platform::Vector3 origin = at.Position();
    // With the boss at (0, 1, 0), a tap at (3, 1, 4) and an attack radius of 10, the direction is
    // (0.6, 0, 0.8) and the target (6, 1, 8): the line has its full length however near the tap
    // is.
    if (_type == GizmoType::Line) {
        // The direction runs from the boss to the tap as they stand, height and all; only the end point is
        // brought to the boss's height below. A tap on the boss itself gives no direction (the zero
        // vector): the line ends where it starts.
        TargetPosition = origin + (position - origin).normalized() * _attackRadius;
    } else if (Platform::GameObject* placeholder = BossSkillGizmoUtil::AreaGizmoPlaceholder()) {
        TargetPosition = placeholder->GetTransform().Position();
    } else {
        TargetPosition = position;
    }
    TargetPosition.y = origin.y;
    if (_callback) _callback();
}

// A handler that draws each time drops the whole gizmo; a once-only handler removes at most the
// part that belongs to its type.
void BossSkillGizmoHandler::CancelGizmoByType(GizmoType type) {
    if (!_createGizmoOnlyOnce) {
        BossSkillGizmoUtil::CancelBossSkillGizmo();
        return;
    }
    switch (type) {
        case GizmoType::Line: BossSkillGizmoUtil::CancelDirectionGizmo(); break;
        case GizmoType::Gauge: BossSkillGizmoUtil::CancelDamageRangeGizmo(); break;
        // The range circle stays for the next start.
        case GizmoType::FillingGauge:
        case GizmoType::FillingLine: break;
    }
}

void BossSkillGizmoHandler::Release() {
    // Has to run while _onInput is still set, as the delegate is what identifies the listener to
    // the event.
    StopListening();
    _boss.Reset();
    _callback = nullptr;
    _onInput = Callbacks::Action<Platform::Vector3>();
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
