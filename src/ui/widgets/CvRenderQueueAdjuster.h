#pragma once

#include <vector>

#include "core/util/IRenderQueueAdjuster.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/Renderer.h"

namespace Corvane::UI {

// Draws effects over a panel: one render queue for every material instance of the listed renderers.
// A panel that shows particle effects calls Setup with the queue it needs; with a queue authored and
// SetupOnAwake it is applied when the component is created.
class CvRenderQueueAdjuster : public Platform::Component, public Corvane::Utils::IRenderQueueAdjuster {
public:
    int NewRenderQueue = -1;
    bool SetupOnAwake = true;
    std::vector<Platform::ObjectRef<Platform::Renderer>> ParticleRenderers;
    std::vector<Platform::ObjectRef<Platform::Renderer>> Renderers;

    void Awake() override;
    // The renderers' own material instances take the queue, so the shared materials of other effects
    // keep theirs; renderers that are gone are passed over.
    void Setup(int renderQueue) override;

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::UI
