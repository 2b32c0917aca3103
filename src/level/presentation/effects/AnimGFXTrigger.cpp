/*
 * Prepares the effects of each slot once and then plays or stops them by index. Start and
 * WarmUpCopy both lead to Prepare, whichever comes first doing the work, and the holding pool it
 * makes is dropped on destruction.
 */
#include "level/presentation/effects/AnimGFXTrigger.h"

#include "level/presentation/PoolableGFXHandler.h"
#include "level/presentation/effects/GfxHoldingPool.h"
#include "level/presentation/effects/SimpleGFXHandler.h"
#include "platform/log/LogSink.h"

namespace Corvane::Gameplay::Gfx {

namespace {
constexpr const char* Invalid = "THERE'S INVALID GFXS AT THE AIM GFX TRIGGER";
}

// The holding pool is not copied: each copy builds its own from its own handlers in Prepare.
AnimGFXTrigger::AnimGFXTrigger(const AnimGFXTrigger& other)
    : GfxSlotTrigger(other), ignore(other.ignore),
      gfxHandlers(other.gfxHandlers), poolableGfxHandlers(other.poolableGfxHandlers) {}

AnimGFXTrigger::~AnimGFXTrigger() { GfxHoldingPool::Drop(_holdingPool); }

void AnimGFXTrigger::RemapReferences(const Platform::CloneMap& map) {
    for (auto& h : gfxHandlers) h = map.Map(h);
    for (auto& h : poolableGfxHandlers) h = map.Map(h);
}

void AnimGFXTrigger::Start() { Prepare(); }
void AnimGFXTrigger::WarmUpCopy() { Prepare(); }

void AnimGFXTrigger::Prepare() {
    // The pool doubles as the mark that preparation is done, so the handlers are not initialised
    // again.
    if (_holdingPool) return;
    for (const auto& ref : gfxHandlers) {
        if (SimpleGFXHandler* h = ref.Get()) h->Init();
        else Platform::Debug::LogError(Invalid);
    }
    _holdingPool = GfxHoldingPool::Make(poolableGfxHandlers, Invalid);
}

void AnimGFXTrigger::OnDestroy() { GfxHoldingPool::Drop(_holdingPool); }

// The simple effect leads its slot: without one the pooled effect is not played either. The lists
// may differ in length; with three simple and two pooled effects, index 2 plays the simple one
// alone.
void AnimGFXTrigger::TriggerGFX(int i) {
    if (ignore || i < 0 || i >= static_cast<int>(gfxHandlers.size())) return;
    SimpleGFXHandler* simple = gfxHandlers[static_cast<std::size_t>(i)].Get();
    if (simple == nullptr) return;
    simple->Play();
    if (i < static_cast<int>(poolableGfxHandlers.size())) {
        if (PoolableGFXHandler* pooled = poolableGfxHandlers[static_cast<std::size_t>(i)].Get()) pooled->Play(1.0f);
    }
}

void AnimGFXTrigger::StopGFX(int i) {
    if (ignore || i < 0 || i >= static_cast<int>(gfxHandlers.size())) return;
    SimpleGFXHandler* simple = gfxHandlers[static_cast<std::size_t>(i)].Get();
    if (simple == nullptr) return;
    simple->Stop(false);
    if (i < static_cast<int>(poolableGfxHandlers.size())) {
        if (PoolableGFXHandler* pooled = poolableGfxHandlers[static_cast<std::size_t>(i)].Get()) pooled->Stop(false);
    }
}

}  // namespace Corvane::Gameplay::Gfx
