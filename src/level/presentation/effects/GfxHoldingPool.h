#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/pools/CVPool.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Gfx {

class PoolableGFXHandler;

// The private pool the effect triggers give the pooled effects they hold: nothing is ever made or
// reset in it, so a finished effect handed to it stays where it is and plays again in place. It is
// registered as a live pool while it exists.
class GfxHoldingPool {
public:
    // Logs `invalidMessage` for every missing entry; prepares and attaches the others.
    static std::unique_ptr<Pool::CVPool<PoolableGFXHandler>> Make(
        const std::vector<Platform::ObjectRef<PoolableGFXHandler>>& effects, std::string_view invalidMessage);
    static void Drop(std::unique_ptr<Pool::CVPool<PoolableGFXHandler>>& pool);
};

}  // namespace Corvane::Gameplay::Gfx
