#include "units/core/placeables/Bomb.h"

#include "core/loop/GameLoopManager.h"
#include "core/registry/Alias.h"
#include "core/registry/IPlayerIdentity.h"
#include "core/util/CVRandom.h"
#include "core/util/ILog.h"
#include "platform/engine/Transform.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/DamageInAreaWrapper.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/placeables/IPlaceablePresentation.h"

namespace Corvane::Gameplay::Placeables {

namespace {

const Util::Logging::ILog Log;

bool IsAdministrator() {
    auto* identity = Corvane::Util::Alias::Manager<Corvane::Util::IPlayerIdentity>().Get();
    return identity != nullptr && identity->IsAdministrator();
}

}  // namespace

Bomb::Bomb(const Bomb& other)
    : Platform::Component(other),
      Corvane::Gameplay::Utils::PooledIdentity(other),
      GameLoop::IUpdatable(),
      TriggerGFX(other.TriggerGFX),
      ExplosionGFX(other.ExplosionGFX),
      IdleGFX(other.IdleGFX) {}

void Bomb::Setup(IBombExplosionCallback& damager, Unit::Components::CombatantComponent& combatant, Unit::Teams team,
                 const Unit::DamageOptions& damageOptions, float radius, float warmupDuration, Platform::Vector3 scale, float lifeDuration) {
    Unit::IEntity* placer = combatant.Entity();
    _unitPlacer = UnitPart<Unit::Components::IUnitComponent>(
        placer != nullptr ? placer->GetEntityComponent<Unit::Components::IUnitComponent>(Unit::EntityComponentIds::UnitComponent) : nullptr);
    if (auto* unit = _unitPlacer.Get()) {
        unit->GetOnDeathCallback().Register({this, &Bomb::OnPlacerDeath});
        _placerDeathRegistered = true;
    }
    _damager = WeakCallback<IBombExplosionCallback>(&damager);
    _combatant = UnitPart<Unit::Components::CombatantComponent>(&combatant);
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
    Wait(Wrappers::CVRandom::GlobalRandom().RangeF(0.5f, 1.3f), &Bomb::OnEndInitialDelay);
}

void Bomb::Wait(float seconds, void (Bomb::*then)()) {
    CancelWait();
    // The timer holds the bomb by its id: a bomb destroyed meanwhile is not called.
    const Platform::ObjectRef<Bomb> self(this);
    _waitForSeconds = Tasks::WaitForSecondsManager::WaitForSeconds(seconds, [self, then] {
        if (Bomb* bomb = self.Get()) {
            bomb->_waitForSeconds = {};
            (bomb->*then)();
        }
    });
}

void Bomb::CancelWait() {
    if (_waitForSeconds.InstanceId != 0) Tasks::WaitForSecondsManager::CancelInstance(_waitForSeconds);
    _waitForSeconds = {};
}

void Bomb::OnEndInitialDelay() {
    if (!_registeredOnUpdate) GameLoop::GameLoopManager::RegisterUpdate(this);
    if (_lifeDuration > 0.0f) Wait(_lifeDuration, &Bomb::ActivateBomb);
}

void Bomb::OnUpdate() {
    if (_frameToCheckEnemies > GameLoop::GameLoopManager::FrameCount()) return;
    Unit::Components::CombatantComponent* combatant = _combatant.Get();
    Unit::IEntity* placer = combatant != nullptr ? combatant->Entity() : nullptr;
    if (placer != nullptr) {
        Unit::CombatUtil::GetEnemiesInArea(*placer, GetTransform()->Position(), _radius, _damageInAreaResult);
        const bool seen = _damageInAreaResult.Data.Count > 0;
        _damageInAreaResult.Data.Clear();
        if (seen) {
            ActivateBomb();
            return;
        }
    }
    _frameToCheckEnemies = GameLoop::GameLoopManager::FrameCount() + FrameCheckInterval;
}

void Bomb::ActivateBomb() {
    CancelWait();
    if (IPlaceablePresentation* presentation = IPlaceablePresentation::Current) {
        _fillingGizmoInstance = presentation->CreateFillingGaugeGizmo(_team, GetTransform()->Position(), _warmupDuration, _radius);
        if (TriggerGFX != nullptr) {
            _triggeringGfxInstance = presentation->PlayPooledGfx(*TriggerGFX, GetTransform()->Position(), GetTransform()->LocalScale(), 1.0f);
        }
    }
    _warmingUp = true;
    Wait(_warmupDuration, &Bomb::Explode);
    if (_registeredOnUpdate) GameLoop::GameLoopManager::UnregisterUpdate(this);
}

void Bomb::Explode() {
    InnerExplosion();
    Finish();
}

void Bomb::PlayExplosion() {
    if (auto* idle = IdleGFX.Get()) idle->Stop();
    if (ExplosionGFX != nullptr && IPlaceablePresentation::Current != nullptr) {
        IPlaceablePresentation::Current->PlayPooledGfx(*ExplosionGFX, GetTransform()->Position(), GetTransform()->LocalScale(), 1.0f);
    }
}

void Bomb::InnerExplosion() {
    if (_triggeringGfxInstance != 0 && IPlaceablePresentation::Current != nullptr) IPlaceablePresentation::Current->StopGfx(_triggeringGfxInstance);
    _triggeringGfxInstance = 0;
    Unit::Components::CombatantComponent* combatant = _combatant.Get();
    IBombExplosionCallback* damager = _damager.Get();
    if (combatant != nullptr && damager != nullptr) {
        Unit::DamageInAreaWrapper wrapper;
        wrapper.Combatant = combatant;
        wrapper.AreaCenter = GetTransform()->Position();
        wrapper.Radius = _radius;
        wrapper.UnitsInAreaResult = &_damageInAreaResult;
        wrapper.DamageOptions = _damageOptions;
        Unit::CombatUtil::DealDamageInRadius(wrapper);
        _damageInAreaResult.Data.Clear();
        // The damage may have cost the callback its skill (a boss killed by a reflected hit, say).
        if (IBombExplosionCallback* still = _damager.Get()) still->OnExplode(*this);
    } else if (IsAdministrator()) {
        Log.Error(LostReferenceError);
    }
    PlayExplosion();
}

void Bomb::Finish() {
    if (_placerDeathRegistered) {
        if (auto* unit = _unitPlacer.Get()) unit->GetOnDeathCallback().Unregister({this, &Bomb::OnPlacerDeath});
        _placerDeathRegistered = false;
    }
    _damager.Reset();
    _combatant.Reset();
    _unitPlacer.Reset();
    _triggeringGfxInstance = 0;
    if (_fillingGizmoInstance != 0 && IPlaceablePresentation::Current != nullptr) IPlaceablePresentation::Current->CancelGizmo(_fillingGizmoInstance);
    _fillingGizmoInstance = 0;
    _warmingUp = false;
    CancelWait();
    if (_registeredOnUpdate) GameLoop::GameLoopManager::UnregisterUpdate(this);
}

void Bomb::OnPlacerDeath(Unit::Components::IUnitComponent*) {
    if (IBombExplosionCallback* damager = _damager.Get()) damager->OnExplode(*this);
    PlayExplosion();
    Finish();
}

void Bomb::OnDestroy() { Finish(); }

}  // namespace Corvane::Gameplay::Placeables
