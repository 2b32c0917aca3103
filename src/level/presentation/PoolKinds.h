#pragma once

// How the pools treat the pooled objects of this folder: the scene pool's effect kind and the global
// pool's gizmo slots. The composition root (src/game/) registers them.

#include "core/pools/CVPool.h"
#include "core/pools/GlobalPool.h"
#include "core/pools/scene/ScenePool.h"
#include "core/pools/specifics/DefaultPoolableIdentifier.h"
#include "core/pools/specifics/DefaultPoolableReseter.h"
#include "core/pools/specifics/DefaultPoolableSetuper.h"
#include "level/presentation/FillingGaugeGizmo.h"
#include "level/presentation/FillingLineGizmo.h"
#include "level/presentation/GaugeGizmo.h"
#include "level/presentation/GraphicsQuality.h"
#include "level/presentation/LineGizmo.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "level/presentation/PoolableGFXHandlerInstantiator.h"
#include "platform/log/LogSink.h"

#include <memory>
#include <string>
#include "level/LevelSeams.h"

namespace Corvane::Gameplay {

namespace Gfx {
// An effect pool: prepared clones of the template, set up when handed out and reset when returned.
// Used by the scene pool and by the global and interface pools' effect tables.
inline void WarmUpEffectPool(Pool::CVPool<PoolableGFXHandler>& pool, Platform::GameObject* templateObject,
                             int32_t capacity) {
    pool.WarmUp(std::make_shared<Pool::Specifics::PoolableGFXHandlerInstantiator>(templateObject),
                std::make_shared<Pool::Specifics::DefaultPoolableSetuper<PoolableGFXHandler>>(),
                std::make_shared<Pool::Specifics::DefaultPoolableReseter<PoolableGFXHandler>>(),
                std::make_shared<Pool::Specifics::DefaultPoolableIdentifier<PoolableGFXHandler>>(), capacity);
}
}  // namespace Gfx

// Effects are pooled only at the qualities they exist at, and keep the count an earlier entry of the
// same id made.
template <>
struct Pool::Scene::ScenePoolKind<Gfx::PoolableGFXHandler> {
    static constexpr bool KeepsEarlierCount = true;
    // The quality the game runs at (the start-up's setting); installed by the composition root.
    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSeams::CurrentQuality> CurrentQuality{};

    static bool Admit(Platform::GameObject* templateObject, int32_t uniqueId) {
        const auto* handler = templateObject->GetComponent<Gfx::PoolableGFXHandler>();
        if (handler == nullptr) {
            Platform::Debug::LogError("ScenePool: effect template " + std::to_string(uniqueId) +
                                      " has no PoolableGFXHandler");
            return false;
        }
        const Gfx::GraphicsQuality quality = CurrentQuality != nullptr ? CurrentQuality() : Gfx::GraphicsQuality::Low;
        return Gfx::ContainsQuality(handler->PossibleQualities, quality);
    }
    static void WarmUp(CVPool<Gfx::PoolableGFXHandler>& pool, Platform::GameObject* templateObject, int32_t capacity) {
        Gfx::WarmUpEffectPool(pool, templateObject, capacity);
    }
};

// The global pool's ground gizmos, one slot per team and kind.
namespace Gizmos::Slots {
struct AllyGaugeGizmo {
    using Kind = GaugeGizmo;
};
struct AllyFillingGaugeGizmo {
    using Kind = FillingGaugeGizmo;
};
struct AllyLineGizmo {
    using Kind = LineGizmo;
};
struct AllyFillingLineGizmo {
    using Kind = FillingLineGizmo;
};
struct EnemyGaugeGizmo {
    using Kind = GaugeGizmo;
};
struct EnemyFillingGaugeGizmo {
    using Kind = FillingGaugeGizmo;
};
struct EnemyLineGizmo {
    using Kind = LineGizmo;
};
struct EnemyFillingLineGizmo {
    using Kind = FillingLineGizmo;
};
}  // namespace Gizmos::Slots

}  // namespace Corvane::Gameplay
