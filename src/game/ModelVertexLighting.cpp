/*
 * Drives a model's VertexLitObject through a change of its pieces: Pause holds it, Refresh lets it
 * go again and repaints it, and IgnoreMeshes adds a visual's mesh objects to its ignored list.
 * Callers pass the record as a plain Component, so these three cast it back and leave another type
 * alone.
 */
#include "game/ModelVertexLighting.h"

#include "level/presentation/lighting/VertexLightingUtil.h"
#include "level/presentation/lighting/VertexLitObject.h"
#include "platform/engine/GameObject.h"
#include "platform/render/MeshFilter.h"

namespace Corvane::Game {

using Gameplay::Lighting::VertexLightingUtil;
using Gameplay::Lighting::VertexLitObject;

Platform::Component* ModelVertexLighting::Find(Platform::GameObject& model) { return model.GetComponent<VertexLitObject>(); }

void ModelVertexLighting::Pause(Platform::Component& record) {
    if (auto* lit = dynamic_cast<VertexLitObject*>(&record)) lit->IsPaused = true;
}

void ModelVertexLighting::Refresh(Platform::Component& record) {
    auto* lit = dynamic_cast<VertexLitObject*>(&record);
    if (lit == nullptr) return;
    lit->IsPaused = false;
    lit->Setup(true);
    // A record not yet registered is registered instead of being painted by force.
    if (lit->IsRegistered) {
        VertexLightingUtil::ForcePaint(lit);
    } else {
        lit->Register();
    }
}

void ModelVertexLighting::IgnoreMeshes(Platform::Component& record, Platform::GameObject& visual) {
    auto* lit = dynamic_cast<VertexLitObject*>(&record);
    if (lit == nullptr) return;
    for (auto* mesh : visual.GetComponentsInChildren<Platform::MeshFilter>(true)) lit->IgnoredObjects.emplace_back(mesh->GetGameObject());
}

}  // namespace Corvane::Game
