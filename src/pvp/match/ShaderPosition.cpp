/*
 * Writes the transform's world position into one global shader vector, so with two such objects
 * the last update wins.
 */
#include "pvp/match/ShaderPosition.h"

#include "platform/engine/Transform.h"
#include "platform/math/Vector4.h"
#include "platform/render/Shader.h"

namespace Corvane::Multiplayer {

void ShaderPosition::Update() {
    const Platform::Vector3 at = GetTransform()->Position();
    Platform::Shader::SetGlobalVector(PropertyName, Platform::Vector4(at.x, at.y, at.z, 0.0f));
}

}  // namespace Corvane::Multiplayer
