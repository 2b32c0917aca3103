/*
 * Ties a projectile's return to its pool to the fade of its trail. InstantiateSetup counts the
 * trail and subscribes to its end; EndFlight stops the trail, whose disable callback then frees
 * the projectile. With no trail counted, EndFlight frees nothing and the return is left to the
 * caller.
 */
#include "level/flow/projectiles/PooledProjectile.h"

#include "level/flow/projectiles/ProjectileController.h"
#include "level/presentation/effects/SimpleGFXHandler.h"
#include "platform/engine/CloneMap.h"

namespace Corvane::Gameplay::Level {

namespace {
using TrailAction = Callbacks::Action<>;
}

// The copy refers to the original's trail until RemapReferences swaps in its own.
PooledProjectile::PooledProjectile(const PooledProjectile& other)
    : Platform::Component(other), Corvane::Gameplay::Utils::PooledIdentity(other), TrailGfx(other.TrailGfx) {}

void PooledProjectile::RemapReferences(const Platform::CloneMap& map) { TrailGfx = map.Map(TrailGfx); }

void PooledProjectile::InstantiateSetup() {
    Gfx::SimpleGFXHandler* trail = TrailGfx.Get();
    if (trail == nullptr) return;
    ++TotalGfxs;
    trail->Init();
    Subscribe();
}

void PooledProjectile::Subscribe() {
    Gfx::SimpleGFXHandler* trail = TrailGfx.Get();
    if (trail == nullptr || _subscribed) return;
    trail->OnDisableCallback.Register(TrailAction(this, &PooledProjectile::OnTrailFinished));
    _subscribed = true;
}

void PooledProjectile::Unsubscribe() {
    if (!_subscribed) return;
    if (Gfx::SimpleGFXHandler* trail = TrailGfx.Get()) trail->OnDisableCallback.Unregister(TrailAction(this, &PooledProjectile::OnTrailFinished));
    _subscribed = false;
}

void PooledProjectile::OnDestroy() {
    Unsubscribe();
    TrailGfx.Reset();
}

void PooledProjectile::BeginFlight() {
    FinishedGfxs = 0;
    _inFlight = true;
    if (Gfx::SimpleGFXHandler* trail = TrailGfx.Get()) trail->Play();
}

void PooledProjectile::EndFlight() {
    // Cleared before the trail is stopped, since OnTrailFinished ignores a trail that ends in
    // flight.
    _inFlight = false;
    if (TotalGfxs == 0) return;
    if (Gfx::SimpleGFXHandler* trail = TrailGfx.Get()) {
        trail->Stop(false);
    } else {
        // The trail object is gone: nothing will report its fade.
        FreeToPool();
    }
}

void PooledProjectile::OnTrailFinished() {
    // A trail ending during the flight must not free a projectile that is still flying, and a fade
    // after the service's release has no pool to return to.
    if (_inFlight || !ProjectileController::IsSetup()) return;
    // An inactive projectile is not counted or freed again.
    if (!GetGameObject()->ActiveSelf()) return;
    ++FinishedGfxs;
    if (FinishedGfxs == TotalGfxs) FreeToPool();
}

void PooledProjectile::SetSkillOwner(const Platform::Object* owner) {
    // Keeping the id and a flag, not the pointer, tells a flight without an owner from one whose
    // owner is gone.
    _hasSkillOwner = owner != nullptr;
    _skillOwnerId = owner != nullptr ? owner->GetInstanceID() : 0;
}

}  // namespace Corvane::Gameplay::Level
