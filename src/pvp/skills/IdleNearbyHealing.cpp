/*
 * Spends a single use to place a healing area around the caster. Setup supplies the transform and
 * attributes that Cast needs and makes the skill available; a successful Cast clears that again.
 * The area shares ownership of a private clone of the authored effect, whose heal Cast works out
 * from the caster's attributes. The handle kept from the cast lets CancelCast and Release end the
 * area.
 */
#include "pvp/skills/IdleNearbyHealing.h"

#include "core/pools/scene/ScenePool.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/match/MultiplayerUtils.h"
#include "pvp/skills/AreaObserver.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

bool IdleNearbyHealing::Setup() {
    IEntity* owner = Entity();
    auto* world = owner != nullptr ? owner->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent) : nullptr;
    _casterTransform = world != nullptr ? world->Transform : nullptr;
    _attribute = owner != nullptr ? owner->GetEntityComponent<Components::AttributeComponent>(EntityComponentIds::AttributeComponent) : nullptr;
    _isAvailable = true;
    return true;
}

void IdleNearbyHealing::Bake(const MultiplayerModelInfo*) {
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(CasterGfx.Gfx.Get(), 1);
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(HoTEffect.Gfx.Gfx.Get(), 1);
    _currentEffect = std::make_shared<Gameplay::Unit::HoTEffect>(HoTEffect.Clone());
    _baked = true;
}

void IdleNearbyHealing::Release() {
    // The aura reads this skill's heal: it ends with the skill rather than outlive it.
    CancelCast();
    // What the bake added to the scene's pools goes back with the copy that added it.
    if (_baked) {
        Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(CasterGfx.Gfx.Get(), 1);
        Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(HoTEffect.Gfx.Gfx.Get(), 1);
        // Cleared so that a repeated release does not take the effects out of the pools twice.
        _baked = false;
    }
    _casterTransform = nullptr;
    _attribute = nullptr;
}

void IdleNearbyHealing::Cast() {
    // Leaving here does not spend the use: the skill stays available and no cast is counted.
    if (_attribute == nullptr || _casterTransform == nullptr) return;
    // Covers a cast without a bake; otherwise the clone made by the bake is reused.
    if (_currentEffect == nullptr) _currentEffect = std::make_shared<Gameplay::Unit::HoTEffect>(HoTEffect.Clone());
    // Computed from the authored HoTEffect.Heal, not from the clone's last value, so results do
    // not compound. If the attributes doubled an authored 10, each cast would set 20, never 20 and
    // then 40.
    _currentEffect->Heal = static_cast<float>(MultiplayerUtils::CalculateDamageAttributeComponent(*_attribute, HoTEffect.Heal));
    AreaApplierRequest request;
    request.Caster = Entity();
    request.CenterTransform = _casterTransform;
    // The area is tied to the caster's transform instead of a fixed spot.
    request.IsFixedPosition = false;
    request.Team = Definition.Team;
    request.Radius = Definition.Attack.Radius;
    request.Duration = AuraDuration;
    request.Gfx = &CasterGfx;
    _area = HoTArea::Apply(request, _currentEffect);
    _isAvailable = false;
    CountCast();
}

void IdleNearbyHealing::CancelCast() {
    AreaObserver::EndArea(_area);
}

Skills::SkillPriority IdleNearbyHealing::CalculatePriority(Components::SkillCasterComponent& caster) {
    return Skills::SkillUtil::GetDefaultPriority(caster, *this);
}

void IdleNearbyHealing::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    data.SkillName = Name;
    data.Cooldown = Definition.Basic.Cooldown;
    data.InitialCooldown = InitialCooldown;
    data.Multiplier = Definition.Attack.Damage;
}

}  // namespace Corvane::Multiplayer
