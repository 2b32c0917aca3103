#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/loop/IUpdatable.h"
#include "platform/math/Vector3.h"
#include "core/loop/LoopForget.h"
#include "core/registry/ContextStates.h"
#include "level/LevelStateSlot.h"

namespace Platform {
class Transform;
}

namespace Corvane::Gameplay::Level {

class ArcExplosiveProjectile;
class ArcSeekerProjectile;
class LineProjectile;
class SeekerProjectile;
template <class T>
class IHasProjectile;

// The one service that flies every projectile of a level or battle, from the scene's Setup to its
// Release, registered on the frame loop. Skills launch by the template's unique id; the instance comes
// from the scene pool, flies every frame, asks the skill to test for hits and, when its flight ends,
// plays its end effect and goes back to its pool once its trail has faded. A launch without a pool
// for the id gives none. A flight that cannot land (no duration, no speed) ends at its first frame;
// a target that goes away is followed to where it was last seen.
class ProjectileController final : public GameLoop::IUpdatable {
public:
    static void Setup();
    // Flights still running are dropped from the lists; the scene pool's release takes the instances.
    static void Release();
    static bool IsSetup() { return S()._instance != nullptr; }

    static SeekerProjectile* LaunchSeekerProjectile(int32_t projectileUniqueId, IHasProjectile<SeekerProjectile>& skill,
                                                    Platform::Transform& targetTransform, const Platform::Vector3& projectileSourcePosition,
                                                    const Platform::Vector3& casterScale);
    static ArcSeekerProjectile* LaunchArcSeekerProjectile(int32_t projectileUniqueId, IHasProjectile<ArcSeekerProjectile>& skill,
                                                          Platform::Transform& targetTransform,
                                                          const Platform::Vector3& projectileSourcePosition, const Platform::Vector3& casterScale);
    static ArcSeekerProjectile* LaunchArcSeekerProjectileWithSpeed(int32_t projectileUniqueId, IHasProjectile<ArcSeekerProjectile>& skill,
                                                                   Platform::Transform& targetTransform,
                                                                   const Platform::Vector3& projectileSourcePosition,
                                                                   const Platform::Vector3& casterScale, float speed);
    static LineProjectile* LaunchLineProjectile(int32_t projectileUniqueId, IHasProjectile<LineProjectile>& skill,
                                                const Platform::Vector3& projectileSourcePosition, const Platform::Vector3& direction,
                                                float range, const Platform::Vector3& casterScale);
    static ArcExplosiveProjectile* LaunchArcExplosiveProjectile(int32_t projectileUniqueId, IHasProjectile<ArcExplosiveProjectile>& skill,
                                                                const Platform::Vector3& initialPosition,
                                                                const Platform::Vector3& targetPosition, const Platform::Vector3& casterScale);
    static ArcExplosiveProjectile* LaunchArcExplosiveProjectileWithMidPoint(int32_t projectileUniqueId,
                                                                            IHasProjectile<ArcExplosiveProjectile>& skill,
                                                                            const Platform::Vector3& initialPosition,
                                                                            const Platform::Vector3& midPoint,
                                                                            const Platform::Vector3& targetPosition,
                                                                            const Platform::Vector3& casterScale);

    static void StopSeekerProjectile(SeekerProjectile& projectile);
    static void StopArcSeekerProjectile(ArcSeekerProjectile& projectile);
    static void StopLineProjectile(LineProjectile& projectile);
    static void StopArcExplosiveProjectile(ArcExplosiveProjectile& projectile);
    static void FreeSeekerProjectile(SeekerProjectile& projectile);
    static void FreeArcSeekerProjectile(ArcSeekerProjectile& projectile);
    static void FreeLineProjectile(LineProjectile& projectile);
    static void FreeArcExplosiveProjectile(ArcExplosiveProjectile& projectile);

    static int SeekerCount() { return S()._seekerCount; }
    static int ArcSeekerCount() { return S()._arcSeekerCount; }
    static int LineCount() { return S()._lineCount; }
    static int ArcExplosiveCount() { return S()._arcExplosiveCount; }

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

private:
    static void UpdateSeekers();
    static void UpdateArcSeekers();
    static void UpdateLines();
    static void UpdateArcExplosives();

    // The controller of the running context, made with its state on first use.
    static ProjectileController* Controller();
    // A seeker in flight with its own transform, read once at launch (every frame reads it).
    struct SeekerFlight {
        SeekerProjectile* Projectile = nullptr;
        Platform::Transform* Transform = nullptr;
    };
    bool _registeredOnUpdate = false;
    // What one fight (or level) keeps of it, in the running context; see LevelContext.
    struct State final : Util::ContextStates::State {
        static constexpr ::Corvane::Level::LevelStateSlot Slot = ::Corvane::Level::LevelStateSlot::Projectiles;
        // A context that ends before its release takes the controller off the frame loop first.
        ~State() override { GameLoop::ForgetInLoop(_instance); }
        std::unique_ptr<ProjectileController> _controller;
        ProjectileController* _instance = nullptr;
        std::vector<SeekerFlight> _seekers{};
        std::vector<ArcSeekerProjectile*> _arcSeekers{};
        std::vector<LineProjectile*> _lines{};
        std::vector<ArcExplosiveProjectile*> _arcExplosives{};
        int _seekerCount = 0;
        int _arcSeekerCount = 0;
        int _lineCount = 0;
        int _arcExplosiveCount = 0;
    };
    static State& S();
};

}  // namespace Corvane::Gameplay::Level
