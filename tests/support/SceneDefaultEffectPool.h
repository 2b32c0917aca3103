#pragma once

#include "core/collections/CVCollection.h"
#include "core/pools/CVPool.h"
#include "core/pools/IGfxPool.h"

namespace TestSupport {

// A menu's default effect pool made of the scene pool table a test fills (PresentationFixture's
// SceneEffectPools), so that effects played through the default pool come from the scene's pools.
struct SceneDefaultEffectPool : Corvane::Gameplay::Gfx::IGfxPool {
    using Table = Corvane::Gameplay::Collections::CVCollection<
        Corvane::Gameplay::Pool::CVPool<Corvane::Gameplay::Gfx::PoolableGFXHandler>*>;
    Table* table = nullptr;
    Table* GfxPool() override { return table; }
};

}  // namespace TestSupport
