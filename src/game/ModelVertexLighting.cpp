#include "game/ModelVertexLighting.h"

#include "level/presentation/lighting/VertexLightingUtil.h"
#include "level/presentation/lighting/VertexLitObject.h"
#include "platform/engine/GameObject.h"
#include "platform/render/MeshFilter.h"

namespace Corvane::Game {

using Gameplay::Lighting::VertexLightingUtil;
using Gameplay::Lighting::VertexLitObject;

void ModelVertexLighting::Pause(Platform::GameObject& model) {
    if (auto* lit = model.GetComponent<VertexLitObject>()) lit->IsPaused = true;
}

void ModelVertexLighting::Refresh(Platform::GameObject& model) {
    auto* lit = model.GetComponent<VertexLitObject>();
    if (lit == nullptr) return;
    lit->IsPaused = false;
    lit->Setup(true);
    if (lit->IsRegistered) {
        VertexLightingUtil::ForcePaint(lit);
    } else {
        lit->Register();
    }
}

void ModelVertexLighting::IgnoreMeshes(Platform::GameObject& model, Platform::GameObject& visual) {
    auto* lit = model.GetComponent<VertexLitObject>();
    if (lit == nullptr) return;
    for (auto* mesh : visual.GetComponentsInChildren<Platform::MeshFilter>(true)) lit->IgnoredObjects.emplace_back(mesh->GetGameObject());
}

}  // namespace Corvane::Game
