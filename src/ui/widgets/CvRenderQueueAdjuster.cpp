/*
 * Writes one render queue into the materials of both renderer lists, on Awake or when Setup is
 * called.
 */
#include "ui/widgets/CvRenderQueueAdjuster.h"

#include "platform/engine/CloneMap.h"

namespace Corvane::UI {

void CvRenderQueueAdjuster::Awake() {
    // A queue of -1 means none was authored, so the materials keep their own.
    if (NewRenderQueue != -1 && SetupOnAwake) Setup(NewRenderQueue);
}

void CvRenderQueueAdjuster::Setup(int renderQueue) {
    // Kept so the field shows the queue last applied.
    NewRenderQueue = renderQueue;
    for (const auto* list : {&ParticleRenderers, &Renderers}) {
        for (const auto& ref : *list) {
            Platform::Renderer* renderer = ref.Get();
            if (renderer == nullptr) continue;
            for (const auto& material : renderer->Materials()) {
                if (material) material->SetRenderQueue(renderQueue);
            }
        }
    }
}

void CvRenderQueueAdjuster::RemapReferences(const Platform::CloneMap& map) {
    for (auto& r : ParticleRenderers) r = map.Map(r);
    for (auto& r : Renderers) r = map.Map(r);
}

}  // namespace Corvane::UI
