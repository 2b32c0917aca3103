#pragma once

#include <memory>
#include <vector>

#include "core/pools/CVPool.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/IMessageReceiver.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Gfx {

class PoolableGFXHandler;
class SimpleGFXHandler;

// Plays and stops the effects of a model from its animation events ("TriggerGFX" / "StopGFX" with a
// slot index). Slot i is a simple effect and, beside it, a pooled effect placed in the scene; the
// pooled ones get a private holding pool, which replays them in place.
class AnimGFXTrigger : public Platform::Component, public Platform::IMessageReceiver {
public:
    bool ignore = false;
    std::vector<Platform::ObjectRef<SimpleGFXHandler>> gfxHandlers;
    std::vector<Platform::ObjectRef<PoolableGFXHandler>> poolableGfxHandlers;

    AnimGFXTrigger() = default;
    AnimGFXTrigger(const AnimGFXTrigger& other);
    ~AnimGFXTrigger() override;
    void RemapReferences(const Platform::CloneMap& map) override;

    void Start() override;
    void OnDestroy() override;
    bool ReceiveMessage(std::string_view method, int argument) override;

    void TriggerGFX(int gfxIndex);
    void StopGFX(int gfxIndex);

private:
    std::unique_ptr<Pool::CVPool<PoolableGFXHandler>> _holdingPool;
};

}  // namespace Corvane::Gameplay::Gfx
