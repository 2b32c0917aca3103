#pragma once

#include "core/collections/CVCollection.h"
#include "core/pools/CVPool.h"

namespace Corvane::Gameplay::Gfx {

class PoolableGFXHandler;

// A holder of effect pools keyed by effect template id. The pools of the core (global, interface)
// are such holders; the effect players play from the default one. The effects themselves are the
// level presentation's: here only an opaque type.
class IGfxPool {
public:
    virtual ~IGfxPool() = default;
    virtual Collections::CVCollection<Pool::CVPool<PoolableGFXHandler>*>* GfxPool() = 0;

    // The pool the effect players use when they are given none.
    static void SetDefault(IGfxPool* pool) { _default = pool; }
    static IGfxPool* Default() { return _default; }

private:
    static inline IGfxPool* _default = nullptr;
};

}  // namespace Corvane::Gameplay::Gfx
