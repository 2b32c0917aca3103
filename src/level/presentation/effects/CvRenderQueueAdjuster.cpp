/*
 * Gives one render queue to the materials of both renderer lists, skipping null renderers and null
 * materials. Remapping replaces the entries of both lists through the clone map, so a clone's
 * Setup works on its own renderers.
 */
#include "level/presentation/effects/CvRenderQueueAdjuster.h"

#include "platform/engine/CloneMap.h"

namespace Corvane::Gameplay::Gfx {

namespace {

void SetQueue(Platform::Renderer* renderer, int renderQueue) {
    if (renderer == nullptr) return;
    for (const auto& material : renderer->Materials()) {
        if (material != nullptr) material->SetRenderQueue(renderQueue);
    }
}

}  // namespace

void CvRenderQueueAdjuster::Setup(int renderQueue) {
    for (auto& r : ParticleRenderers) SetQueue(r.Get(), renderQueue);
    for (auto& r : Renderers) SetQueue(r.Get(), renderQueue);
}

void CvRenderQueueAdjuster::RemapReferences(const Platform::CloneMap& map) {
    for (auto& r : ParticleRenderers) r = map.Map(r);
    for (auto& r : Renderers) r = map.Map(r);
}

}  // namespace Corvane::Gameplay::Gfx
