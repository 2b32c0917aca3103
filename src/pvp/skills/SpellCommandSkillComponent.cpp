/*
 * Puts a damage area on the caster that moves with it. Apply scales the damage of one shared
 * effect, made on first use by SubSetup, and starts the area with it; SubRelease ends that area
 * before the visuals go back to the pool.
 */
#include "pvp/skills/SpellCommandSkillComponent.h"

#include "core/pools/scene/ScenePool.h"
#include "pvp/match/MultiplayerUtils.h"
#include "pvp/skills/AreaObserver.h"
#include "units/core/entities/AttributeComponent.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

void SpellCommandSkillComponent::SubSetup() {
    if (_doTEffect == nullptr) _doTEffect = std::make_shared<Gameplay::Unit::DoTEffect>(DoTEffect.Clone());
}

void SpellCommandSkillComponent::SubBake(const MultiplayerModelInfo*) {
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(DoTEffect.Gfx.Gfx.Get(), PooledGfx);
    _baked = true;
}

void SpellCommandSkillComponent::SubRelease() {
    // The aura reads this copy's damage: it ends with the copy rather than outlive it.
    AreaObserver::EndArea(_area);
    if (_baked) {
        Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(DoTEffect.Gfx.Gfx.Get(), PooledGfx);
        _baked = false;
    }
}

void SpellCommandSkillComponent::Apply() {
    if (_attribute == nullptr || _casterTransform == nullptr) return;
    // Makes the shared effect if setup has not run; otherwise it changes nothing.
    SubSetup();
    // Scaled from the configured DoTEffect, not from the shared copy's last value, so repeated
    // casts do not compound.
    _doTEffect->Damage = static_cast<float>(MultiplayerUtils::CalculateDamageAttributeComponent(*_attribute, DoTEffect.Damage));
    AreaApplierRequest request;
    request.Caster = Entity();
    request.CenterTransform = _casterTransform;
    request.IsFixedPosition = false;
    request.Team = BasicDefinition.Team;
    request.Radius = BasicDefinition.Attack.Radius;
    request.Duration = Duration;
    request.Gfx = nullptr;
    _area = DoTArea::Apply(request, _doTEffect);
}

}  // namespace Corvane::Multiplayer
