#pragma once

#include "core/pools/scene/ScenePoolRole.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/collections/PooledIdentity.h"
#include "core/loop/IUpdatable.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/particles/ParticleSystem.h"
#include "units/core/placeables/IBaitTotemCaster.h"
#include "units/core/placeables/UnitPart.h"
#include "units/core/placeables/WeakCallback.h"
#include "units/core/queries/QueryResult.h"

namespace Corvane::Gameplay::Unit::Components {
class CombatantComponent;
class DummyReferencesComponent;
class IUnitComponent;
}

namespace Corvane::Gameplay::Placeables {

// A pooled totem (keyed by its template's UniqueId) that draws enemy projectiles away from its
// owner's side: every 30 frames the allies of its caster within its radius (the caster included)
// that have a projectile-target point get the totem as their newest such point, so projectiles aimed
// at them fly at the totem; a unit that leaves the radius, dies or outlasts the totem gets its own
// point back. At its end the totem plays its death animation, lets its loop effect fade out and then
// hands itself back to its caster.
//
// The caster, its combatant and the protected units are held weakly.
class BaitTotem : public Platform::Component, public Corvane::Gameplay::Utils::PooledIdentity, public GameLoop::IUpdatable {
public:
    // The scene pool table its bake operations fill.
    static constexpr ::Corvane::Gameplay::Pool::Scene::ScenePoolRole PoolRole = ::Corvane::Gameplay::Pool::Scene::ScenePoolRole::BaitTotem;
    static constexpr std::uint32_t CheckCollisionFrameInterval = 30;

    Platform::ObjectRef<Platform::ParticleSystem> LoopGfx;
    Platform::ObjectRef<Platform::Animator> Animator;
    std::string DeathAnimation = "Death";

    void Setup(IBaitTotemCaster& caster, Gameplay::Unit::Components::CombatantComponent& combatant, float radius, float duration);

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;
    void OnDestroy() override;
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<BaitTotem>(*this); }

    BaitTotem() = default;
    BaitTotem(const BaitTotem& other);

    // Ids of the units protected now.
    std::vector<int> ProtectedIds() const;
    bool Finishing() const { return _finishing; }

private:
    struct Protected {
        int Id = 0;
        UnitPart<Gameplay::Unit::Components::DummyReferencesComponent> Dummy;
        UnitPart<Gameplay::Unit::Components::IUnitComponent> Unit;
    };
    void Add(Gameplay::Unit::IEntity& entity);
    void RemoveAt(std::size_t index);
    void OnDeath(Gameplay::Unit::Components::IUnitComponent* unit);
    void Finish();
    void OnGfxFinish();
    void RemoveAll();

    float _radius = 0.0f;
    WeakCallback<IBaitTotemCaster> _caster;
    UnitPart<Gameplay::Unit::Components::CombatantComponent> _combatant;
    std::vector<Protected> _currentEntities;
    std::uint32_t _frameToCheckCollision = 0;
    Gameplay::Unit::Queries::QueryResult<Gameplay::Unit::IEntity*> _damageInAreaResult{10};
    float _endTime = 0.0f;
    bool _finishing = false;
    bool _registeredOnUpdate = false;
};

}  // namespace Corvane::Gameplay::Placeables
