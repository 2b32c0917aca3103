#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/collections/CVCollection.h"
#include "core/pools/CVPool.h"
#include "core/pools/scene/ScenePooledObject.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Gameplay::Gfx {
class PoolableGFXHandler;
}

namespace Corvane::Gameplay::Pool {

using EffectPoolTable = Collections::CVCollection<CVPool<Gfx::PoolableGFXHandler>*>;

// How an effect pool is warmed up (the effect's instantiator, set-up and reset); the level
// presentation provides it and the composition root installs it. Without it no effect pool is made.
using EffectPoolWarmUp = void (*)(CVPool<Gfx::PoolableGFXHandler>& pool, Platform::GameObject* templateObject,
                                  int32_t capacity);
void SetEffectPoolWarmUp(EffectPoolWarmUp warmUp);
EffectPoolWarmUp GetEffectPoolWarmUp();

// The effect pools of the global and interface pools: one pool per entry in list order, keyed by the
// template's unique id, at the entry's size (no quality scaling or filter). A later entry with the
// same key replaces the earlier pool, which is released.
std::unique_ptr<EffectPoolTable> BuildEffectPools(const std::vector<Scene::ScenePooledObject>& entries);

// Releases every pool of the table (over a snapshot), then the table.
void ReleaseEffectPools(std::unique_ptr<EffectPoolTable>& table);

}  // namespace Corvane::Gameplay::Pool
