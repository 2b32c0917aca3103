/*
 * Runs a currency flight as one task: a burst at the source, a trail moved along an arc, then a
 * burst at the target. The gold and ruby entry points differ only in effect ids and arc height. A
 * scope object inside the task keeps the shared flight count and `isPlaying` in step.
 */
#include "level/presentation/effects/CurrencyGFXUtil.h"

#include "core/registry/ComponentEventUtil.h"
#include "core/util/MathUtils.h"
#include "level/presentation/GfxUtil.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "level/presentation/effects/GfxRunHandle.h"
#include "core/util/IRenderQueueAdjuster.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Gameplay::Gfx {

namespace {

// Counts a flight in while it lives: whether it ends, or its task is dropped half-way.
struct FlightScope {
    int& flights;
    bool& playing;
    FlightScope(int& f, bool& p) : flights(f), playing(p) {
        ++flights;
        playing = true;
    }
    ~FlightScope() {
        // Release may have zeroed the count while this flight was still running; the check keeps
        // it from going below zero.
        if (flights > 0) --flights;
        playing = flights > 0;
    }
    FlightScope(const FlightScope&) = delete;
    FlightScope& operator=(const FlightScope&) = delete;
};

// Returns null when the pool gives no effect. The render queue is set only on effects that carry
// an adjuster.
PoolableGFXHandler* Burst(int32_t uid, const Platform::Vector3& at, int renderQueue) {
    PoolableGFXHandler* gfx = GfxUtil::PlayUnscaledDefaultPooledGfxAtPosition(uid, at, 1.0f);
    if (gfx == nullptr) return nullptr;
    if (auto* adjuster = gfx->GetGameObject()->GetComponent<Corvane::Utils::IRenderQueueAdjuster>()) adjuster->Setup(renderQueue);
    return gfx;
}

}  // namespace

Platform::Task CurrencyGFXUtil::RunPlayGFX(int32_t startUID, int32_t trailUID, int32_t impactUID,
                                           Platform::Vector3 sourcePosition, Platform::Vector3 targetPosition,
                                           Curve curve, int renderQueue, float arcHeight, float time) {
    // Lives in the task's own frame, so it is released both at the normal end and when the task is
    // destroyed early.
    FlightScope scope(_flights, isPlaying);
    Burst(startUID, sourcePosition, renderQueue);
    GfxRunHandle trail(Burst(trailUID, sourcePosition, renderQueue));
    // Without a trail there is nothing to move: the flight is skipped and the impact burst follows
    // at once.
    if (PoolableGFXHandler* t = trail.Current()) {
        Platform::TaskHandle flight = ::Corvane::Utils::MathUtils::ArcAnimation(
            t->GetTransform(), arcHeight, targetPosition, time, std::move(curve),
            [trail](Platform::Vector3 p) {
                // The trail is looked up again at each step, as the handle may no longer have a
                // current effect.
                if (PoolableGFXHandler* h = trail.Current()) h->GetTransform()->SetPosition(p);
            },
            false);
        co_yield flight;
    }
    trail.Stop(false);
    Burst(impactUID, targetPosition, renderQueue);
    // The flight still counts during this wait, so `isPlaying` outlasts the one-second arc by 0.7
    // seconds.
    co_yield Platform::WaitForSeconds{ImpactWaitSeconds};
}

Platform::TaskHandle CurrencyGFXUtil::PlayGoldGfx(Platform::Vector3 sourcePosition, Platform::Vector3 targetPosition,
                                                  Curve curve, int renderQueue) {
    return Util::ComponentEventUtil::Execute(RunPlayGFX(GoldSource, GoldTrail, GoldImpact, sourcePosition,
                                                        targetPosition, std::move(curve), renderQueue, GoldArcHeight,
                                                        FlightSeconds));
}

Platform::TaskHandle CurrencyGFXUtil::PlayRubyGfx(Platform::Vector3 sourcePosition, Platform::Vector3 targetPosition,
                                                  Curve curve, int renderQueue) {
    return Util::ComponentEventUtil::Execute(RunPlayGFX(RubySource, RubyTrail, RubyImpact, sourcePosition,
                                                        targetPosition, std::move(curve), renderQueue, RubyArcHeight,
                                                        FlightSeconds));
}

}  // namespace Corvane::Gameplay::Gfx
