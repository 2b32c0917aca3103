#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Vector3.h"
#include "units/core/combat/Teams.h"
#include "units/UnitSeams.h"

namespace Corvane::Gameplay::Gfx {
class PoolableGFXHandler;
}

namespace Corvane::Gameplay::Placeables {

// What the placeables show, which the level presentation owns: pooled effects at a point and the
// warm-up gauge on the ground. The presentation installs one as Current while a level runs; without
// one the placeables play nothing (their rules do not depend on it).
class IPlaceablePresentation {
public:
    virtual ~IPlaceablePresentation() = default;
    // A started copy of the pooled effect; its id (0: none) for StopGfx. A stop of an id whose copy
    // went back to its pool reaches nothing.
    virtual int PlayPooledGfx(Gfx::PoolableGFXHandler& effect, Platform::Vector3 position, Platform::Vector3 scale, float speed) = 0;
    virtual void StopGfx(int gfxId) = 0;
    // A filling gauge of the team's colour; its id (0: none) for CancelGizmo.
    virtual int CreateFillingGaugeGizmo(Gameplay::Unit::Teams team, Platform::Vector3 position, float duration, float radius) = 0;
    virtual void CancelGizmo(int gizmoId) = 0;
    // A placeable's vertex-lit model, as the placeable is created: prepared for the scene's lighting
    // without a forced collection of its meshes. Anything else than a lit model is left alone.
    virtual void SetupLitObject(Platform::Component& litObject) { (void)litObject; }

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Unit::UnitSeams::PlaceablePresentation> Current{};
};

}  // namespace Corvane::Gameplay::Placeables
