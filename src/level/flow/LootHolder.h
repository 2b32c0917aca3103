#pragma once

#include <cstdint>
#include <string>

#include "core/collections/IdHolder.h"
#include "core/pools/IInstantiateSetup.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Gfx {
class SimpleGFXHandler;
}

namespace Corvane::Gameplay::Level {

// A loot chest, pooled by the global pool: it opens after OpenDelay seconds, lets its loot fly to the
// player's boss for CloseDelay seconds, closes and goes away a second later.
class LootHolder : public Platform::Component, public Corvane::Gameplay::Utils::IdHolder, public Pool::IInstantiateSetup {
public:
    Platform::ObjectRef<Platform::Animator> AnimationController;
    // Shown while the chest is open (an effect on the chest's own object); may be unset.
    Platform::ObjectRef<Gfx::SimpleGFXHandler> OpenGfx;
    // Effect templates of the pickup; each gets an effect pool of the loot capacity.
    Gfx::PoolableGFXHandler* SpawnGfxReference = nullptr;
    Gfx::PoolableGFXHandler* LootGfxReference = nullptr;
    float OpenDelay = 0.0f;
    float CloseDelay = 0.0f;
    std::string OpenAnimationTriggerName;
    std::string CloseAnimationTriggerName;

    LootHolder() = default;
    LootHolder(const LootHolder& other) = default;
    void RemapReferences(const Platform::CloneMap& map) override;
    void InstantiateSetup() override;
};

}  // namespace Corvane::Gameplay::Level
