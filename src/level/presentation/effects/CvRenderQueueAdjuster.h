#pragma once

#include <vector>

#include "level/presentation/effects/IRenderQueueAdjuster.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/Renderer.h"

namespace Corvane::Gameplay::Gfx {

// Lists an effect's renderers so that an interface panel can draw the effect above itself.
class CvRenderQueueAdjuster : public Platform::Component, public IRenderQueueAdjuster {
public:
    std::vector<Platform::ObjectRef<Platform::ParticleSystemRenderer>> ParticleRenderers;
    std::vector<Platform::ObjectRef<Platform::Renderer>> Renderers;

    // Every material of every listed renderer takes the queue (the renderers' own instances, so the
    // shared materials of other effects keep theirs); renderers that are gone are passed over.
    void Setup(int renderQueue) override;

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Gameplay::Gfx
