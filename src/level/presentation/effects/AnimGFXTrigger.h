#pragma once

#include <memory>
#include <vector>

#include "core/pools/CVPool.h"
#include "core/pools/IPooledCopyWarmUp.h"
#include "platform/engine/CloneMap.h"
#include "level/presentation/effects/GfxSlotTrigger.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Gfx {

class PoolableGFXHandler;
class SimpleGFXHandler;

// Plays and stops the effects of a model from its animation events ("TriggerGFX" / "StopGFX" with a
// slot index). Slot i is a simple effect and, beside it, a pooled effect placed in the scene; the
// pooled ones get a private holding pool, which replays them in place.
class AnimGFXTrigger : public GfxSlotTrigger, public Pool::IPooledCopyWarmUp {
public:
    bool ignore = false;
    std::vector<Platform::ObjectRef<SimpleGFXHandler>> gfxHandlers;
    std::vector<Platform::ObjectRef<PoolableGFXHandler>> poolableGfxHandlers;

    AnimGFXTrigger() = default;
    AnimGFXTrigger(const AnimGFXTrigger& other);
    ~AnimGFXTrigger() override;
    void RemapReferences(const Platform::CloneMap& map) override;

    void Start() override;
    // A pooled unit's copy runs its first frame in the middle of a level: its effects are prepared as
    // its pool makes it, at the level's set-up, so that the first frame asks the heap for nothing.
    void WarmUpCopy() override;
    void OnDestroy() override;

    void TriggerGFX(int gfxIndex) override;
    void StopGFX(int gfxIndex) override;

private:
    void Prepare();
    std::unique_ptr<Pool::CVPool<PoolableGFXHandler>> _holdingPool;
};

}  // namespace Corvane::Gameplay::Gfx
