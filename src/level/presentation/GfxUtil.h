#pragma once

#include "level/presentation/IGfxPool.h"

namespace Corvane::Gameplay::Gfx {

// The effect players' entry point; here only the default effect pool they play from.
class GfxUtil {
public:
    static void SetDefaultPool(IGfxPool* pool) { _defaultPool = pool; }
    static void UnsetDefaultPool() { _defaultPool = nullptr; }
    static IGfxPool* DefaultPool() { return _defaultPool; }

private:
    static inline IGfxPool* _defaultPool = nullptr;
};

}  // namespace Corvane::Gameplay::Gfx
