#include "level/presentation/effects/CvEffect.h"

#include "level/presentation/effects/GFXUtil.h"

namespace Corvane::Gameplay::Gfx {

float CvEffect::EffectiveSpeed() const { return IgnoreSimulationSpeed ? 1.0f : GFXUtil::SafeSpeed(SimulationSpeed); }

void CvEffect::OnDisable() { onBeingDisabled.Call(); }

void CvEffect::OnDestroy() { onBeingDisabled.Clear(); }

}  // namespace Corvane::Gameplay::Gfx
