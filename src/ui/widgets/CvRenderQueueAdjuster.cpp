#include "ui/widgets/CvRenderQueueAdjuster.h"

namespace Corvane::UI {

void CvRenderQueueAdjuster::Awake() {
    if (NewRenderQueue != -1 && SetupOnAwake) Setup(NewRenderQueue);
}

void CvRenderQueueAdjuster::Setup(int renderQueue) {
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

}  // namespace Corvane::UI
