#pragma once

#include <cstdint>

#include "level/presentation/PoolableGFXHandler.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Gfx {

// What a caller keeps of a pooled effect it played: a weak handle to the instance and the number of
// its run. Once the run has finished (and the instance may serve someone else) or the instance is
// gone, Stop does nothing and Playing reads false.
struct GfxRunHandle {
    Platform::ObjectRef<PoolableGFXHandler> Handler;
    uint32_t Run = 0;

    GfxRunHandle() = default;
    explicit GfxRunHandle(PoolableGFXHandler* handler) : Handler(handler), Run(handler != nullptr ? handler->Run() : 0) {}

    PoolableGFXHandler* Current() const {
        PoolableGFXHandler* h = Handler.Get();
        return h != nullptr && h->Run() == Run ? h : nullptr;
    }
    bool Playing() const {
        PoolableGFXHandler* h = Current();
        return h != nullptr && !h->Finished();
    }
    void Stop(bool immediate = false) const {
        if (PoolableGFXHandler* h = Current()) h->Stop(immediate, Run);
    }
};

}  // namespace Corvane::Gameplay::Gfx
