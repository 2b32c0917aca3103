/*
 * Runs the aiming step by handing the gizmo to an owned handler and, when that reports completion,
 * storing the handler's target point before telling the skill.
 */
#include "units/boss/skills/GizmoPreCaster.h"

namespace Corvane::Gameplay::Unit::BossSkills {

void GizmoPreCaster::Setup(Bosses::Boss& boss, std::function<void()> callback, GizmoType type, float attackRange, float damageRange,
                           bool createGizmoOnlyOnce) {
    _callback = std::move(callback);
    _gizmoType = type;
    _gizmoHandler = std::make_unique<BossSkillGizmoHandler>();
    // The handler's callback captures this object, so it must stay at one address while the
    // handler can still call.
    _gizmoHandler->Setup(boss, type, [this] { OnGizmoComplete(); }, attackRange, damageRange, createGizmoOnlyOnce);
}

bool GizmoPreCaster::Start() {
    if (_gizmoHandler == nullptr) return false;
    _gizmoHandler->StartGizmo();
    _canceled = false;
    return true;
}

void GizmoPreCaster::Cancel() {
    _canceled = true;
    if (_gizmoHandler != nullptr) _gizmoHandler->CancelGizmo();
}

void GizmoPreCaster::OnGizmoComplete() {
    if (_canceled || _gizmoHandler == nullptr) return;
    // Stored before the callback runs, so a skill that reads TargetCastVector inside it gets the
    // new point.
    _targetCastVector = _gizmoHandler->TargetPosition;
    if (_callback) _callback();
}

void GizmoPreCaster::Release() {
    _callback = nullptr;
    if (_gizmoHandler != nullptr) _gizmoHandler->Release();
    _gizmoHandler.reset();
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
