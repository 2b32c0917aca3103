#pragma once

#include <cstdint>

#include "core/collections/PooledIdentity.h"
#include "core/loop/GameLoopManager.h"
#include "core/loop/IUpdatable.h"
#include "core/loop/WaitForSecondsManager.h"
#include "core/pools/scene/ScenePool.h"
#include "core/util/CVRandom.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/particles/ParticleSystem.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/DamageInAreaWrapper.h"
#include "units/core/combat/DamageOptions.h"
#include "units/core/combat/Teams.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/placeables/IPlaceablePresentation.h"
#include "units/core/placeables/PlaceableGfxMapper.h"
#include "units/core/placeables/UnitPart.h"
#include "units/core/placeables/WeakCallback.h"
#include "units/core/queries/QueryResult.h"

namespace Corvane::Gameplay::Gfx {
class PoolableGFXHandler;
}

namespace Corvane::Gameplay::Placeables {

// What bombs and explosive figures share: a pooled placeable (keyed by its template's UniqueId) that
// a skill places; after a short random delay it watches for enemies of its placer within its radius
// every FrameCheckInterval frames, and the first one it sees (or the end of its life, when it has
// one) starts its warm-up, after which it explodes. Its placer's death at any point makes it go off
// without damage. Either way its callback hears OnExplode once and takes it back; with the callback
// gone, the placeable goes back to its pool by itself.
//
// The placer, its combatant and the callback are held weakly, and its timers hold it by its id: a
// placeable outliving any of them never reaches them, nor do they reach a destroyed placeable.
template <class Self, class ExplosionCallback>
class ExplodingPlaceable : public Platform::Component, public Corvane::Gameplay::Utils::PooledIdentity, public GameLoop::IUpdatable {
public:
    static constexpr std::uint32_t FrameCheckInterval = 20;

    // Effects of its trigger and explosion; each may be unset.
    Gfx::PoolableGFXHandler* TriggerGFX = nullptr;
    Gfx::PoolableGFXHandler* ExplosionGFX = nullptr;
    // Maps both effect links into a copy; unset, a copy names the same effects.
    PlaceableGfxMapper MapGfx = nullptr;
    // The looping effect on the placeable while it waits; may be unset.
    Platform::ObjectRef<Platform::ParticleSystem> IdleGFX;
    // Its vertex-lit model (may be unset), set up when the placeable is created; the lighting is the
    // presentation's, so a placeable only hands it over.
    Platform::ObjectRef<Platform::Component> LitObject;

    void Setup(ExplosionCallback& damager, Gameplay::Unit::Components::CombatantComponent& combatant, Gameplay::Unit::Teams team,
               const Gameplay::Unit::DamageOptions& damageOptions, float radius, float warmupDuration, Platform::Vector3 scale,
               float lifeDuration) {
        Gameplay::Unit::IEntity* placer = combatant.Entity();
        _unitPlacer = UnitPart<Gameplay::Unit::Components::IUnitComponent>(
            placer != nullptr
                ? placer->GetEntityComponent<Gameplay::Unit::Components::IUnitComponent>(Gameplay::Unit::EntityComponentIds::UnitComponent)
                : nullptr);
        if (auto* unit = _unitPlacer.Get()) {
            unit->GetOnDeathCallback().Register({this, &ExplodingPlaceable::OnPlacerDeath});
            _placerDeathRegistered = true;
        }
        _damager = WeakCallback<ExplosionCallback>(&damager);
        _combatant = UnitPart<Gameplay::Unit::Components::CombatantComponent>(&combatant);
        _damageOptions = damageOptions;
        _damageOptions.DamageSource = GetTransform()->Position();
        _team = team;
        _radius = radius;
        _warmupDuration = warmupDuration;
        _lifeDuration = lifeDuration;
        _warmingUp = false;
        _frameToCheckEnemies =
            GameLoop::GameLoopManager::FrameCount() + static_cast<std::uint32_t>(Wrappers::CVRandom::GlobalRandom().RangeI(10));
        GetTransform()->SetLocalScale(scale);
        if (auto* idle = IdleGFX.Get()) idle->Play();
        Wait(Wrappers::CVRandom::GlobalRandom().RangeF(0.5f, 1.3f), &ExplodingPlaceable::OnEndInitialDelay);
    }

    virtual void Explode() = 0;

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override {
        if (_frameToCheckEnemies > GameLoop::GameLoopManager::FrameCount()) return;
        Gameplay::Unit::Components::CombatantComponent* combatant = _combatant.Get();
        if (Gameplay::Unit::IEntity* placer = combatant != nullptr ? combatant->Entity() : nullptr) {
            Gameplay::Unit::CombatUtil::GetEnemiesInArea(*placer, GetTransform()->Position(), _radius, _damageInAreaResult);
            const bool seen = _damageInAreaResult.Data.Count > 0;
            _damageInAreaResult.Data.Clear();
            if (seen) {
                Activate();
                return;
            }
        }
        _frameToCheckEnemies = GameLoop::GameLoopManager::FrameCount() + FrameCheckInterval;
    }
    void Awake() override {
        Platform::Component* lit = LitObject.Get();
        if (lit != nullptr && IPlaceablePresentation::Current != nullptr) IPlaceablePresentation::Current->SetupLitObject(*lit);
    }
    void OnDestroy() override { Finish(); }

    bool WarmingUp() const { return _warmingUp; }

    // A pooled copy plays its own idle effect. The trigger and explosion effects are the templates the
    // effects' pools copy, beside the placeable in its holder: a pool's copy of the placeable alone
    // names the same ones, and a copy of the whole holder (a level's copy of the loaded templates)
    // its own, so it never plays through the templates it was copied from once they are gone.
    void RemapReferences(const Platform::CloneMap& map) override {
        IdleGFX = map.Map(IdleGFX);
        LitObject = map.Map(LitObject);
        if (MapGfx != nullptr) {
            TriggerGFX = MapGfx(map, TriggerGFX);
            ExplosionGFX = MapGfx(map, ExplosionGFX);
        }
    }

protected:
    ExplodingPlaceable() = default;
    ExplodingPlaceable(const ExplodingPlaceable& other)
        : Platform::Component(other),
          Corvane::Gameplay::Utils::PooledIdentity(other),
          GameLoop::IUpdatable(),
          TriggerGFX(other.TriggerGFX),
          ExplosionGFX(other.ExplosionGFX),
          MapGfx(other.MapGfx),
          IdleGFX(other.IdleGFX),
          LitObject(other.LitObject) {}

    // The kind's own start of the warm-up (which ends in StartWarmup).
    virtual void Activate() = 0;
    // Ends everything in flight: the placer watch, the timer, the frame loop.
    virtual void Finish() {
        if (_placerDeathRegistered) {
            if (auto* unit = _unitPlacer.Get()) unit->GetOnDeathCallback().Unregister({this, &ExplodingPlaceable::OnPlacerDeath});
            _placerDeathRegistered = false;
        }
        _warmingUp = false;
        CancelWait();
        if (_registeredOnUpdate) GameLoop::GameLoopManager::UnregisterUpdate(this);
    }

    void Wait(float seconds, void (ExplodingPlaceable::*then)()) {
        CancelWait();
        const Platform::ObjectRef<ExplodingPlaceable> self(this);
        _waitForSeconds = Tasks::WaitForSecondsManager::WaitForSeconds(seconds, [self, then] {
            if (ExplodingPlaceable* placeable = self.Get()) {
                placeable->_waitForSeconds = {};
                (placeable->*then)();
            }
        });
    }
    void CancelWait() {
        if (_waitForSeconds.InstanceId != 0) Tasks::WaitForSecondsManager::CancelInstance(_waitForSeconds);
        _waitForSeconds = {};
    }

    void StartWarmup() {
        CancelWait();
        if (TriggerGFX != nullptr && IPlaceablePresentation::Current != nullptr) {
            _triggeringGfxInstance =
                IPlaceablePresentation::Current->PlayPooledGfx(*TriggerGFX, GetTransform()->Position(), GetTransform()->LocalScale(), 1.0f);
        }
        _warmingUp = true;
        Wait(_warmupDuration, &ExplodingPlaceable::Explode);
        if (_registeredOnUpdate) GameLoop::GameLoopManager::UnregisterUpdate(this);
    }

    void StopTriggerGfx() {
        if (_triggeringGfxInstance != 0 && IPlaceablePresentation::Current != nullptr) IPlaceablePresentation::Current->StopGfx(_triggeringGfxInstance);
        _triggeringGfxInstance = 0;
    }

    void DealDamage(Gameplay::Unit::Components::CombatantComponent& combatant) {
        Gameplay::Unit::DamageInAreaWrapper wrapper;
        wrapper.Combatant = &combatant;
        wrapper.AreaCenter = GetTransform()->Position();
        wrapper.Radius = _radius;
        wrapper.UnitsInAreaResult = &_damageInAreaResult;
        wrapper.DamageOptions = _damageOptions;
        Gameplay::Unit::CombatUtil::DealDamageInRadius(wrapper);
        _damageInAreaResult.Data.Clear();
    }

    void PlayExplosion() {
        if (auto* idle = IdleGFX.Get()) idle->Stop();
        if (ExplosionGFX != nullptr && IPlaceablePresentation::Current != nullptr) {
            IPlaceablePresentation::Current->PlayPooledGfx(*ExplosionGFX, GetTransform()->Position(), GetTransform()->LocalScale(), 1.0f);
        }
    }

    // Told once when it is done: the callback takes it back, or without one it goes back itself.
    void TellExploded() {
        if (ExplosionCallback* damager = _damager.Get()) {
            damager->OnExplode(static_cast<Self&>(*this));
            _toldCallback = true;
        }
    }
    // After Finish: a placeable whose callback is gone would otherwise stay out of its pool for ever.
    void ReturnIfUnclaimed() {
        const bool told = _toldCallback;
        _toldCallback = false;
        if (told) return;
        if (Platform::GameObject* object = GetGameObject()) object->SetActive(false);
        auto* pools = Pool::Scene::ScenePool::Pools<Self>();
        if (auto* pool = pools != nullptr ? pools->Item(UniqueId(), nullptr) : nullptr) pool->FreeInstance(static_cast<Self*>(this));
    }

    void OnPlacerDeath(Gameplay::Unit::Components::IUnitComponent*) {
        TellExploded();
        PlayExplosion();
        Finish();
        ReturnIfUnclaimed();
    }

    WeakCallback<ExplosionCallback> _damager;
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

private:
    void OnEndInitialDelay() {
        if (!_registeredOnUpdate) GameLoop::GameLoopManager::RegisterUpdate(this);
        if (_lifeDuration > 0.0f) Wait(_lifeDuration, &ExplodingPlaceable::Activate);
    }

    std::uint32_t _frameToCheckEnemies = 0;
    bool _warmingUp = false;
    bool _placerDeathRegistered = false;
    bool _registeredOnUpdate = false;
    bool _toldCallback = false;
};

}  // namespace Corvane::Gameplay::Placeables
