/*
 * Enters the light into vertex lighting on enable and takes it out again on disable.
 */
#include "level/presentation/lighting/VertexLight.h"

#include "level/presentation/lighting/VertexLightingUtil.h"

namespace Corvane::Gameplay::Lighting {

void VertexLight::OnEnable() { VertexLightingUtil::RegisterVertexLight(this); }
void VertexLight::OnDisable() { VertexLightingUtil::UnregisterVertexLight(this); }

}  // namespace Corvane::Gameplay::Lighting
