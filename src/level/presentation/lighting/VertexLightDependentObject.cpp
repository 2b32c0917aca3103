/*
 * Hands the group over to be kept, destroyed or queued, then asks for unused assets to be unloaded
 * if assets are installed.
 */
#include "level/presentation/lighting/VertexLightDependentObject.h"

#include "level/presentation/lighting/VertexLightingUtil.h"

namespace Corvane::Gameplay::Lighting {

void VertexLightDependentObject::Start() {
    VertexLightingUtil::RegisterVertexLightDependentObject(this);
    if (VertexLightingUtil::Assets != nullptr) VertexLightingUtil::Assets->UnloadUnusedAssets();
}

}  // namespace Corvane::Gameplay::Lighting
