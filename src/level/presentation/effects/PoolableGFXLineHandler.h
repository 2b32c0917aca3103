#pragma once

#include <vector>

#include "level/presentation/PoolableGFXHandler.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"

namespace Platform {
class GameObject;
}

namespace Corvane::Gameplay::Gfx {

class CvLineRenderer;

// The pooled effect of line-shaped effects (rays, chains, tethers): it fills the ends and widths of
// its line children before playing.
class PoolableGFXLineHandler : public PoolableGFXHandler {
public:
    std::vector<Platform::ObjectRef<CvLineRenderer>> LineRenderers;

    PoolableGFXLineHandler() = default;
    PoolableGFXLineHandler(const PoolableGFXLineHandler&) = default;
    void RemapReferences(const Platform::CloneMap& map) override;

    void Bake() override;

    using PoolableGFXHandler::Play;
    void Play(Platform::GameObject* sourceTransform, Platform::GameObject* targetTransform, float startWidth,
              float endWidth, float simulationSpeed);
    void Play(Platform::GameObject* transformToFollow, float startWidth, float endWidth, float simulationSpeed);
    void Play(const Platform::Vector3& targetPos, float startWidth, float endWidth, float simulationSpeed);
};

}  // namespace Corvane::Gameplay::Gfx
