/*
 * Passes play and stop requests, for one slot or for the whole list, to line effects drawn from a
 * source object to a target. Start or WarmUpCopy, whichever comes first, builds one holding pool
 * from that list.
 */
#include "level/presentation/effects/TrailAnimGFXTrigger.h"

#include "level/presentation/effects/GfxHoldingPool.h"
#include "level/presentation/effects/PoolableGFXLineHandler.h"

namespace Corvane::Gameplay::Gfx {

// The holding pool is not copied; a copy builds its own in Prepare.
TrailAnimGFXTrigger::TrailAnimGFXTrigger(const TrailAnimGFXTrigger& other)
    : GfxSlotTrigger(other), startWidth(other.startWidth),
      endWidth(other.endWidth), sourceTransform(other.sourceTransform), targetTransform(other.targetTransform),
      ignore(other.ignore), poolableGfxHandlers(other.poolableGfxHandlers) {}

TrailAnimGFXTrigger::~TrailAnimGFXTrigger() { GfxHoldingPool::Drop(_holdingPool); }

void TrailAnimGFXTrigger::RemapReferences(const Platform::CloneMap& map) {
    sourceTransform = map.Map(sourceTransform);
    targetTransform = map.Map(targetTransform);
    for (auto& h : poolableGfxHandlers) h = map.Map(h);
}

void TrailAnimGFXTrigger::Start() { Prepare(); }
void TrailAnimGFXTrigger::WarmUpCopy() { Prepare(); }

void TrailAnimGFXTrigger::Prepare() {
    // Both Start and WarmUpCopy may reach this, so the second call keeps the existing pool.
    if (_holdingPool) return;
    std::vector<Platform::ObjectRef<PoolableGFXHandler>> effects;
    for (const auto& ref : poolableGfxHandlers) effects.emplace_back(ref.Get());
    _holdingPool = GfxHoldingPool::Make(effects, "THERE'S INVALID GFXS AT THE Trail Anim Gfx Trigger");
}

void TrailAnimGFXTrigger::OnDestroy() { GfxHoldingPool::Drop(_holdingPool); }

void TrailAnimGFXTrigger::PlayOne(PoolableGFXLineHandler* line) {
    // Both ends and the widths are read at each play, so changing them affects the next play.
    if (line != nullptr) line->Play(sourceTransform.Get(), targetTransform.Get(), startWidth, endWidth, 1.0f);
}

void TrailAnimGFXTrigger::PlayAll() {
    if (ignore) return;
    for (const auto& ref : poolableGfxHandlers) PlayOne(ref.Get());
}

void TrailAnimGFXTrigger::StopAll() {
    if (ignore) return;
    for (const auto& ref : poolableGfxHandlers) {
        if (PoolableGFXLineHandler* line = ref.Get()) line->Stop(false);
    }
}

void TrailAnimGFXTrigger::TriggerGFX(int i) {
    // With three effects, slots 0 to 2 are played; -1 and 3 are passed over silently, as is
    // everything while ignore is set.
    if (ignore || i < 0 || i >= static_cast<int>(poolableGfxHandlers.size())) return;
    PlayOne(poolableGfxHandlers[static_cast<std::size_t>(i)].Get());
}

void TrailAnimGFXTrigger::StopGFX(int i) {
    if (ignore || i < 0 || i >= static_cast<int>(poolableGfxHandlers.size())) return;
    if (PoolableGFXLineHandler* line = poolableGfxHandlers[static_cast<std::size_t>(i)].Get()) line->Stop(false);
}

}  // namespace Corvane::Gameplay::Gfx
