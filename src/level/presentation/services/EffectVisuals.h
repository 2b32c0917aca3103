#pragma once

#include "level/presentation/services/GfxHandleTable.h"
#include "units/core/effects/IEffectVisuals.h"

namespace Corvane::Gameplay::Gfx {

// The level's look of the applicable effects: pooled visuals stopped by the number they were handed,
// and the abnormal-colour tint on every lit model of the unit.
class EffectVisuals final : public Unit::IEffectVisuals {
public:
    int PlayAttached(Platform::GameObject& gfxTemplate, Platform::Transform& at, float simulationSpeed) override;
    int PlayAt(Platform::GameObject& gfxTemplate, Platform::Vector3 position, Platform::Vector3 scale, float simulationSpeed) override;
    void Stop(int handle, bool immediate) override;
    void SetAbnormalColor(Unit::IEntity& unit, Platform::Color32 colour) override;
    void UnsetAbnormalColor(Unit::IEntity& unit) override;

private:
    GfxHandleTable _handles;
};

}  // namespace Corvane::Gameplay::Gfx
