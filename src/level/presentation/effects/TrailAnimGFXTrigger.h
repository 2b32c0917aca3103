#pragma once

#include <memory>
#include <vector>

#include "core/pools/CVPool.h"
#include "core/pools/IPooledCopyWarmUp.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "level/presentation/effects/GfxSlotTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Gfx {

class PoolableGFXHandler;
class PoolableGFXLineHandler;

// Plays and stops the line effects of a model between two objects, by slot or all at once.
class TrailAnimGFXTrigger : public GfxSlotTrigger, public Pool::IPooledCopyWarmUp {
public:
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Platform::ObjectRef<Platform::GameObject> sourceTransform;
    Platform::ObjectRef<Platform::GameObject> targetTransform;
    bool ignore = false;
    std::vector<Platform::ObjectRef<PoolableGFXLineHandler>> poolableGfxHandlers;

    TrailAnimGFXTrigger() = default;
    TrailAnimGFXTrigger(const TrailAnimGFXTrigger& other);
    ~TrailAnimGFXTrigger() override;
    void RemapReferences(const Platform::CloneMap& map) override;

    void Start() override;
    // Prepared as its pool makes a pooled unit's copy, as AnimGFXTrigger is.
    void WarmUpCopy() override;
    void OnDestroy() override;

    void TriggerGFX(int gfxIndex) override;
    void StopGFX(int gfxIndex) override;
    void PlayAll();
    void StopAll();

private:
    void Prepare();
    void PlayOne(PoolableGFXLineHandler* line);
    std::unique_ptr<Pool::CVPool<PoolableGFXHandler>> _holdingPool;
};

}  // namespace Corvane::Gameplay::Gfx
