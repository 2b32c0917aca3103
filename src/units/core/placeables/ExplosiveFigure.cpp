#include "units/core/placeables/ExplosiveFigure.h"

#include "core/loop/GameLoopManager.h"
#include "core/util/CVRandom.h"
#include "platform/engine/Transform.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/DamageInAreaWrapper.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/placeables/IPlaceablePresentation.h"

namespace Corvane::Gameplay::Placeables {

ExplosiveFigure::ExplosiveFigure(const ExplosiveFigure& other)
    : Platform::Component(other),
      Corvane::Gameplay::Utils::PooledIdentity(other),
      GameLoop::IUpdatable(),
      TriggerGFX(other.TriggerGFX),
      ExplosionGFX(other.ExplosionGFX),
      IdleGFX(other.IdleGFX) {}

void ExplosiveFigure::Setup(IExplosiveFigureExplosionCallback& damager, Unit::Components::CombatantComponent& combatant, Unit::Teams team,
                            const Unit::DamageOptions& damageOptions, float radius, float warmupDuration, Platform::Vector3 scale,
                            float lifeDuration) {
    Unit::IEntity* placer = combatant.Entity();
    _unitPlacer = UnitPart<Unit::Components::IUnitComponent>(
        placer != nullptr ? placer->GetEntityComponent<Unit::Components::IUnitComponent>(Unit::EntityComponentIds::UnitComponent) : nullptr);
    if (auto* unit = _unitPlacer.Get()) {
        unit->GetOnDeathCallback().Register({this, &ExplosiveFigure::OnPlacerDeath});
        _placerDeathRegistered = true;
    }
    _damager = WeakCallback<IExplosiveFigureExplosionCallback>(&damager);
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
    Wait(Wrappers::CVRandom::GlobalRandom().RangeF(0.5f, 1.3f), &ExplosiveFigure::OnEndInitialDelay);
}

void ExplosiveFigure::Wait(float seconds, void (ExplosiveFigure::*then)()) {
    CancelWait();
    const Platform::ObjectRef<ExplosiveFigure> self(this);
    _waitForSeconds = Tasks::WaitForSecondsManager::WaitForSeconds(seconds, [self, then] {
        if (ExplosiveFigure* figure = self.Get()) {
            figure->_waitForSeconds = {};
            (figure->*then)();
        }
    });
}

void ExplosiveFigure::CancelWait() {
    if (_waitForSeconds.InstanceId != 0) Tasks::WaitForSecondsManager::CancelInstance(_waitForSeconds);
    _waitForSeconds = {};
}

void ExplosiveFigure::OnEndInitialDelay() {
    if (!_registeredOnUpdate) GameLoop::GameLoopManager::RegisterUpdate(this);
    if (_lifeDuration > 0.0f) Wait(_lifeDuration, &ExplosiveFigure::ActivateFigure);
}

void ExplosiveFigure::OnUpdate() {
    if (_frameToCheckEnemies > GameLoop::GameLoopManager::FrameCount()) return;
    Unit::Components::CombatantComponent* combatant = _combatant.Get();
    if (Unit::IEntity* placer = combatant != nullptr ? combatant->Entity() : nullptr) {
        Unit::CombatUtil::GetEnemiesInArea(*placer, GetTransform()->Position(), _radius, _damageInAreaResult);
        const bool seen = _damageInAreaResult.Data.Count > 0;
        _damageInAreaResult.Data.Clear();
        if (seen) {
            ActivateFigure();
            return;
        }
    }
    _frameToCheckEnemies = GameLoop::GameLoopManager::FrameCount() + FrameCheckInterval;
}

void ExplosiveFigure::ActivateFigure() {
    CancelWait();
    if (TriggerGFX != nullptr && IPlaceablePresentation::Current != nullptr) {
        _triggeringGfxInstance =
            IPlaceablePresentation::Current->PlayPooledGfx(*TriggerGFX, GetTransform()->Position(), GetTransform()->LocalScale(), 1.0f);
    }
    _warmingUp = true;
    Wait(_warmupDuration, &ExplosiveFigure::Explode);
    if (_registeredOnUpdate) GameLoop::GameLoopManager::UnregisterUpdate(this);
}

void ExplosiveFigure::PlayExplosion() {
    if (auto* idle = IdleGFX.Get()) idle->Stop();
    if (ExplosionGFX != nullptr && IPlaceablePresentation::Current != nullptr) {
        IPlaceablePresentation::Current->PlayPooledGfx(*ExplosionGFX, GetTransform()->Position(), GetTransform()->LocalScale(), 1.0f);
    }
}

void ExplosiveFigure::Explode() {
    if (_triggeringGfxInstance != 0 && IPlaceablePresentation::Current != nullptr) IPlaceablePresentation::Current->StopGfx(_triggeringGfxInstance);
    _triggeringGfxInstance = 0;
    // A placer or skill gone meanwhile is not reached: the figure then goes off without damage.
    if (Unit::Components::CombatantComponent* combatant = _combatant.Get()) {
        Unit::DamageInAreaWrapper wrapper;
        wrapper.Combatant = combatant;
        wrapper.AreaCenter = GetTransform()->Position();
        wrapper.Radius = _radius;
        wrapper.UnitsInAreaResult = &_damageInAreaResult;
        wrapper.DamageOptions = _damageOptions;
        Unit::CombatUtil::DealDamageInRadius(wrapper);
        _damageInAreaResult.Data.Clear();
    }
    if (IExplosiveFigureExplosionCallback* damager = _damager.Get()) damager->OnExplode(*this);
    PlayExplosion();
    Finish();
}

void ExplosiveFigure::Finish() {
    if (_placerDeathRegistered) {
        if (auto* unit = _unitPlacer.Get()) unit->GetOnDeathCallback().Unregister({this, &ExplosiveFigure::OnPlacerDeath});
        _placerDeathRegistered = false;
    }
    _warmingUp = false;
    CancelWait();
    if (_registeredOnUpdate) GameLoop::GameLoopManager::UnregisterUpdate(this);
}

void ExplosiveFigure::OnPlacerDeath(Unit::Components::IUnitComponent*) {
    if (IExplosiveFigureExplosionCallback* damager = _damager.Get()) damager->OnExplode(*this);
    PlayExplosion();
    Finish();
}

void ExplosiveFigure::OnDestroy() { Finish(); }

}  // namespace Corvane::Gameplay::Placeables
