#pragma once

#include "core/pools/scene/ScenePoolRole.h"
#include <cstdint>
#include <memory>
#include <vector>

#include "core/collections/PooledIdentity.h"
#include "core/loop/IUpdatable.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "units/core/placeables/IOrbDamageCallback.h"
#include "units/core/placeables/PlaceableGfxMapper.h"
#include "units/core/placeables/UnitPart.h"
#include "units/core/placeables/WeakCallback.h"

namespace Corvane::Gameplay::Gfx {
class PoolableGFXHandler;
}

namespace Corvane::Gameplay::Unit::Components {
class IUnitComponent;
}

namespace Corvane::Gameplay::Placeables {

// A pooled holder (keyed by its template's UniqueId) of orbs that circle a unit for a while: each
// orb to rotate turns about the world's up axis at its own speed and follows the unit; every 20
// frames the callback hits what they touch. At its end time, or when its placer dies, every orb
// explodes. The placer, the followed transform and the callback are held weakly.
class OrbHolder : public Platform::Component, public Corvane::Gameplay::Utils::PooledIdentity, public GameLoop::IUpdatable {
public:
    // The scene pool table its bake operations fill.
    static constexpr ::Corvane::Gameplay::Pool::Scene::ScenePoolRole PoolRole = ::Corvane::Gameplay::Pool::Scene::ScenePoolRole::OrbHolder;
    static constexpr std::uint32_t FrameCheckInterval = 20;

    // Effect of its explosion; may be unset.
    Gfx::PoolableGFXHandler* ExplosionGFX = nullptr;
    // Maps the explosion's link into a copy; unset, a copy names the same effect.
    PlaceableGfxMapper MapGfx = nullptr;
    std::vector<Platform::ObjectRef<Platform::Transform>> OrbsToRotate;
    // Degrees per second, one per orb to rotate.
    std::vector<float> OrbsRotationSpeed;
    std::vector<Platform::ObjectRef<Platform::ParticleSystem>> AllOrbs;

    void Setup(IOrbDamageCallback& damager, Gameplay::Unit::Components::IUnitComponent& unitPlacer, Platform::Transform& transformToFollow,
               Platform::Vector3 scale, float lifeTime);
    void Explode();

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;
    void OnDestroy() override;
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<OrbHolder>(*this); }
    // A pooled copy turns and plays its own orbs; a copy of the whole holder plays its own blast too.
    void RemapReferences(const Platform::CloneMap& map) override;

    OrbHolder() = default;
    OrbHolder(const OrbHolder& other);

private:
    void OnPlacerDeath(Gameplay::Unit::Components::IUnitComponent* unit);
    void Finish();

    WeakCallback<IOrbDamageCallback> _damager;
    UnitPart<Gameplay::Unit::Components::IUnitComponent> _unitPlacer;
    Platform::ObjectRef<Platform::Transform> _transformToFollow;
    std::uint32_t _frameToCollide = 0;
    float _endTime = 0.0f;
    bool _placerDeathRegistered = false;
    bool _registeredOnUpdate = false;
};

}  // namespace Corvane::Gameplay::Placeables
