#pragma once

#include <cstdint>
#include <memory>

#include "core/collections/PooledIdentity.h"
#include "core/loop/IUpdatable.h"
#include "core/loop/WaitForSecondsManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"
#include "platform/particles/ParticleSystem.h"
#include "units/core/combat/DamageOptions.h"
#include "units/core/combat/Teams.h"
#include "units/core/placeables/IExplosiveFigureExplosionCallback.h"
#include "units/core/placeables/UnitPart.h"
#include "units/core/placeables/WeakCallback.h"
#include "units/core/queries/QueryResult.h"

namespace Corvane::Gameplay::Gfx {
class PoolableGFXHandler;
}

namespace Corvane::Gameplay::Unit::Components {
class CombatantComponent;
class IUnitComponent;
}

namespace Corvane::Gameplay::Placeables {

// The bomb of a player-against-player skill (pooled, keyed by its template's UniqueId): it waits,
// watches and explodes like a Bomb, without the warm-up gauge. The placer, its combatant and the
// callback are held weakly: a figure outliving any of them goes off without damage.
class ExplosiveFigure : public Platform::Component, public Corvane::Gameplay::Utils::PooledIdentity, public GameLoop::IUpdatable {
public:
    static constexpr std::uint32_t FrameCheckInterval = 20;

    // Effects of its trigger and explosion; each may be unset.
    Gfx::PoolableGFXHandler* TriggerGFX = nullptr;
    Gfx::PoolableGFXHandler* ExplosionGFX = nullptr;
    // The looping effect on the figure while it waits; may be unset.
    Platform::ObjectRef<Platform::ParticleSystem> IdleGFX;

    void Setup(IExplosiveFigureExplosionCallback& damager, Gameplay::Unit::Components::CombatantComponent& combatant, Gameplay::Unit::Teams team,
               const Gameplay::Unit::DamageOptions& damageOptions, float radius, float warmupDuration, Platform::Vector3 scale,
               float lifeDuration);
    // Starts the warm-up.
    void ActivateFigure();
    void Explode();

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;
    void OnDestroy() override;
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<ExplosiveFigure>(*this); }

    ExplosiveFigure() = default;
    ExplosiveFigure(const ExplosiveFigure& other);

    bool WarmingUp() const { return _warmingUp; }

private:
    void OnEndInitialDelay();
    void OnPlacerDeath(Gameplay::Unit::Components::IUnitComponent* unit);
    void PlayExplosion();
    void Finish();
    void Wait(float seconds, void (ExplosiveFigure::*then)());
    void CancelWait();

    WeakCallback<IExplosiveFigureExplosionCallback> _damager;
    UnitPart<Gameplay::Unit::Components::CombatantComponent> _combatant;
    UnitPart<Gameplay::Unit::Components::IUnitComponent> _unitPlacer;
    Gameplay::Unit::DamageOptions _damageOptions;
    Gameplay::Unit::Queries::QueryResult<Gameplay::Unit::IEntity*> _damageInAreaResult{10};
    Gameplay::Unit::Teams _team = Gameplay::Unit::Teams::HeroesTeam;
    Tasks::WaitForSecondsManager::WaitForSecondsInstance _waitForSeconds;
    int _triggeringGfxInstance = 0;
    float _warmupDuration = 0.0f;
    float _lifeDuration = 0.0f;
    float _radius = 0.0f;
    std::uint32_t _frameToCheckEnemies = 0;
    bool _warmingUp = false;
    bool _placerDeathRegistered = false;
    bool _registeredOnUpdate = false;
};

}  // namespace Corvane::Gameplay::Placeables
