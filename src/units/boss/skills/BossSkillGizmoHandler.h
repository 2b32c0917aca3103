#pragma once

#include <functional>

#include "core/collections/Action.h"
#include "core/collections/Callback.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"
#include "units/boss/skills/GizmoType.h"

namespace Corvane::Gameplay::Unit::Bosses {
class Boss;
}

namespace Corvane::Gameplay::Unit::BossSkills {

// The aiming of one skill of the player's boss: draws the skill's area circle or direction line,
// waits for the next floor tap and turns it into the cast point. The range circle can be drawn only
// at the first start, for skills aimed again and again. Listens to the floor taps of the installed
// controller services only between StartGizmo and the tap or a cancel.
class BossSkillGizmoHandler {
public:
    BossSkillGizmoHandler() = default;
    BossSkillGizmoHandler(const BossSkillGizmoHandler&) = delete;
    BossSkillGizmoHandler& operator=(const BossSkillGizmoHandler&) = delete;
    ~BossSkillGizmoHandler();

    void Setup(Bosses::Boss& boss, GizmoType type, std::function<void()> castPositionCallback, float attackRadius, float damageRadius,
               bool createGizmoOnlyOnce);
    void StartGizmo();
    void CancelGizmo();
    void Release();

    bool IsListening() const { return _registerdOnInput; }

    // The chosen cast point, at the boss's height.
    Platform::Vector3 TargetPosition{};

private:
    void OnInput(Platform::Vector3 position);
    void CreateGizmoByType(GizmoType type);
    void CancelGizmoByType(GizmoType type);
    void StopListening();

    Callbacks::Action<Platform::Vector3> _onInput;
    // The event the tap listener went on, so that it comes off the same one.
    Callback<Platform::Vector3>* _tapEvent = nullptr;
    bool _registerdOnInput = false;
    float _attackRadius = 0.0f;
    float _damageRadius = 0.0f;
    std::function<void()> _callback;
    GizmoType _type = GizmoType::Gauge;
    Platform::ObjectRef<Bosses::Boss> _boss;
    bool _createdGizmo = false;
    bool _createGizmoOnlyOnce = false;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
