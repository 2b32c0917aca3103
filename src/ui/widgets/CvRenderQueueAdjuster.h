#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/Renderer.h"

namespace Corvane::UI {

// Draws effects over a panel: one render queue for every material instance of the listed renderers.
// A panel that shows particle effects calls Setup with the queue it needs; with a queue authored and
// SetupOnAwake it is applied when the component is created.
class CvRenderQueueAdjuster : public Platform::Component {
public:
    int NewRenderQueue = -1;
    bool SetupOnAwake = true;
    std::vector<Platform::ObjectRef<Platform::Renderer>> ParticleRenderers;
    std::vector<Platform::ObjectRef<Platform::Renderer>> Renderers;

    void Awake() override;
    void Setup(int renderQueue);
};

}  // namespace Corvane::UI
