#pragma once

#include <cstdint>

#include "core/collections/PooledIdentity.h"
#include "core/pools/IInstantiateSetup.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"

namespace Corvane::Gameplay::Gfx {
class SimpleGFXHandler;
}

namespace Corvane::Gameplay::Level {

// What the four projectile kinds share: their pool identity, the trail they may carry, and the
// wait for that trail to fade after the flight before the instance goes back to its pool. A trail
// that switches itself off during the flight is not counted (only fades after the stop are), and
// a fade reported after the projectile service was released is ignored.
class PooledProjectile : public Platform::Component,
                         public Corvane::Gameplay::Utils::PooledIdentity,
                         public Pool::IInstantiateSetup {
public:
    // The trail shown during the flight (an effect on the projectile's own object); may be unset.
    Platform::ObjectRef<Gfx::SimpleGFXHandler> TrailGfx;
    int32_t TotalGfxs = 0;
    int32_t FinishedGfxs = 0;

    PooledProjectile() = default;
    PooledProjectile(const PooledProjectile& other);
    void RemapReferences(const Platform::CloneMap& map) override;

    void InstantiateSetup() override;
    void OnDestroy() override;

    // Launch: the trail plays, nothing has faded yet.
    void BeginFlight();
    // Stop: from now on trail fades count toward freeing.
    void EndFlight();
    bool InFlight() const { return _inFlight; }
    void OnTrailFinished();

    // The skill's lifetime anchor, held weakly (none: the skill lives as long as the level).
    void SetSkillOwner(const Platform::Object* owner);
    bool SkillGone() const { return _hasSkillOwner && Platform::Object::FindByInstanceID(_skillOwnerId) == nullptr; }

protected:
    virtual void FreeToPool() = 0;

private:
    void Subscribe();
    void Unsubscribe();

    bool _inFlight = false;
    bool _subscribed = false;
    bool _hasSkillOwner = false;
    int _skillOwnerId = 0;
};

}  // namespace Corvane::Gameplay::Level
