#pragma once

#include "core/collections/CVCollection.h"
#include "core/pools/CVPool.h"

namespace Corvane::Gameplay::Gfx {

class PoolableGFXHandler;

// A holder of effect pools keyed by effect template id.
class IGfxPool {
public:
    virtual ~IGfxPool() = default;
    virtual Collections::CVCollection<Pool::CVPool<PoolableGFXHandler>*>* GfxPool() = 0;
};

}  // namespace Corvane::Gameplay::Gfx
