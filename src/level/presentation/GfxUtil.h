#pragma once

#include "core/pools/IGfxPool.h"

namespace Corvane::Gameplay::Gfx {

// The effect players' entry point; here only the default effect pool they play from (kept with the
// pool interface in the core, which the core's pools set).
class GfxUtil {
public:
    static void SetDefaultPool(IGfxPool* pool) { IGfxPool::SetDefault(pool); }
    static void UnsetDefaultPool() { IGfxPool::SetDefault(nullptr); }
    static IGfxPool* DefaultPool() { return IGfxPool::Default(); }
};

}  // namespace Corvane::Gameplay::Gfx
