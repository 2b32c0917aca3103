#pragma once

#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"
#include "core/registry/ContextStates.h"
#include "units/UnitStateSlot.h"

namespace Corvane::Gameplay::Unit {

// The ground markers of the player boss's aimed skills: a circle for the range around the boss, a
// circle for the area hit at the aimed point (kept within range minus the damage radius), or a line
// from the boss towards the aimed point. A freshly made damage circle or line stays hidden until the
// player next touches the floor. Drawn through IBossSkillGizmoHost in the player's colours, until
// cancelled. The level sets it up and releases it.
class BossSkillGizmoUtil {
public:
    static constexpr const char* PlaceholderName = "BOSS-SKILL-AREA-PLACEHOLD";
    static constexpr float UnlimitedDuration = std::numeric_limits<float>::max();
    static constexpr float DirectionRangeFactor = 1.1f;

    static void Setup();
    static void Release();

    static void CreateBossAreaSkillGizmo(Platform::Transform& boss, float range, float damageRange, bool createRangeGizmo);
    static void CreateBossDirectionSkillGizmo(Platform::Transform& boss, float length, float width, bool createRangeGizmo);
    static void CancelBossSkillGizmo();
    static void CancelDamageRangeGizmo();
    static void CancelDirectionGizmo();
    // A floor touch: shows a marker still hidden, then moves the aimed point.
    static void OnInputChange(Platform::Vector3 position);
    static void CalculatePosition(Platform::Vector3 position);

    // The object standing at the aimed point; none outside a level.
    static Platform::GameObject* AreaGizmoPlaceholder() { return S()._areaGizmoPlaceholder.Get(); }
    static int RangeGizmo() { return S()._rangeGizmo; }
    static int DamageRangeGizmo() { return S()._damageRangeGizmo; }
    static int DirectionGizmo() { return S()._directionGizmo; }

private:
    static void Cancel(int& gizmo);

    // What one fight (or level) keeps of it, in the running context; see UnitContext.
    struct State final : Util::ContextStates::State {
        static constexpr UnitStateSlot Slot = UnitStateSlot::BossSkillGizmoUtil;
        int _rangeGizmo = 0;
        int _damageRangeGizmo = 0;
        int _directionGizmo = 0;
        float _lastAreaRangeMinusDamage = 0.0f;
        float _lastAreaRangeMinusDamageSqr = 0.0f;
        bool _isDirectionGizmoOpen = false;
        bool _isGaugeGizmoOpen = false;
        Platform::ObjectRef<Platform::GameObject> _areaGizmoPlaceholder;
    };
    static State& S();
};

}  // namespace Corvane::Gameplay::Unit
