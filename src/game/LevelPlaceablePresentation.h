#pragma once

#include "level/presentation/services/GfxHandleTable.h"
#include "units/core/placeables/IPlaceablePresentation.h"

namespace Corvane::Game {

// What the placeables (bombs, explosive figures, bait totems, orbs) show in a level: their pooled
// effects from the level's effect pools, stopped by the number they were handed, and their warm-up
// gauges from the gizmo manager, cancelled by their gizmo id. Outside a level's pools nothing shows
// (0 is handed back); a number whose run has ended, or a gauge already gone, stops nothing.
class LevelPlaceablePresentation final : public Gameplay::Placeables::IPlaceablePresentation {
public:
    int PlayPooledGfx(Gameplay::Gfx::PoolableGFXHandler& effect, Platform::Vector3 position, Platform::Vector3 scale, float speed) override;
    void StopGfx(int gfxId) override;
    int CreateFillingGaugeGizmo(Gameplay::Unit::Teams team, Platform::Vector3 position, float duration, float radius) override;
    void CancelGizmo(int gizmoId) override;
    void SetupLitObject(Platform::Component& litObject) override;

private:
    Gameplay::Gfx::GfxHandleTable _effects;
};

}  // namespace Corvane::Game
