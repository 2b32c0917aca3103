/*
 * Builds a pool around effects that already exist in the scene, and takes it down again. Make
 * registers the pool and attaches each present effect to it; the caller owns the result and must
 * give it back through Drop.
 */
#include "level/presentation/effects/GfxHoldingPool.h"

#include <string>

#include "core/pools/specifics/DefaultPoolableIdentifier.h"
#include "level/presentation/PoolableGFXHandlerInstantiator.h"
#include "level/presentation/GfxUtil.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "platform/log/LogSink.h"

namespace Corvane::Gameplay::Gfx {

std::unique_ptr<Pool::CVPool<PoolableGFXHandler>> GfxHoldingPool::Make(
    const std::vector<Platform::ObjectRef<PoolableGFXHandler>>& effects, std::string_view invalidMessage) {
    auto pool = std::make_unique<Pool::CVPool<PoolableGFXHandler>>();
    pool->WarmUp(std::make_shared<Pool::Specifics::PoolableGFXHandlerInstantiator>(), nullptr, nullptr,
                 std::make_shared<Pool::Specifics::DefaultPoolableIdentifier<PoolableGFXHandler>>(), 0);
    // Each held effect comes back to it after every play, in a level's steady frames.
    pool->ReserveFree(static_cast<int32_t>(effects.size()));
    GfxUtil::RegisterHoldingPool(pool.get());
    for (const auto& ref : effects) {
        PoolableGFXHandler* effect = ref.Get();
        if (effect == nullptr) {
            Platform::Debug::LogError(std::string(invalidMessage));
            continue;
        }
        // Init comes before Setup, so the effect is prepared by the time it is attached to the
        // pool.
        effect->Init();
        effect->Setup(pool.get(), nullptr);
    }
    return pool;
}

void GfxHoldingPool::Drop(std::unique_ptr<Pool::CVPool<PoolableGFXHandler>>& pool) {
    if (!pool) return;
    // Unregistered while the pointer is still valid, so the registry never lists a released pool.
    // The final reset empties the caller's pointer, which makes a second Drop harmless.
    GfxUtil::UnregisterHoldingPool(pool.get());
    pool->Release();
    pool.reset();
}

}  // namespace Corvane::Gameplay::Gfx
