/*
 * Hides the caster, moves it next to its target and strikes that target once. SubBake records
 * which renderers and particle objects of the model are on; SubCast turns them off, takes away the
 * caster's ability to be damaged and blinks it. The start and the end of the skill cast both bring
 * it back through ShowAndRestoreDamage, and Apply deals the hit. _hidden and _tookDamageFlag
 * remember what SubCast changed, so that Show undoes just that.
 */
#include "pvp/skills/BlinkAttackSkillComponent.h"

#include <utility>

#include "core/pools/scene/ScenePool.h"
#include "platform/engine/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "pvp/match/MultiplayerModelInfo.h"
#include "pvp/match/MultiplayerUtils.h"
#include "pvp/skills/MultiplayerSkillUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/effects/IEffectVisuals.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

void BlinkAttackSkillComponent::SubBake(const MultiplayerModelInfo* modelInfo) {
    _renderers.clear();
    _rendererStates.clear();
    _particleSystems.clear();
    _particleStates.clear();
    if (modelInfo != nullptr && modelInfo->GetGameObject() != nullptr) {
        Platform::GameObject& model = *modelInfo->GetGameObject();
        for (Platform::Renderer* renderer : model.GetComponentsInChildren<Platform::Renderer>(true)) {
            // Each list of objects runs in step with its list of states: index i in one belongs to
            // index i in the other. Parts that were off at bake therefore stay off when the caster
            // reappears.
            _renderers.emplace_back(renderer);
            _rendererStates.push_back(renderer->Enabled());
        }
        for (Platform::ParticleSystem* particles : model.GetComponentsInChildren<Platform::ParticleSystem>(true)) {
            _particleSystems.emplace_back(particles->GetGameObject());
            _particleStates.push_back(particles->GetGameObject()->ActiveSelf());
        }
    }
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(BlinkGfx.Gfx.Get(), 1);
    _baked = true;
}

void BlinkAttackSkillComponent::SubRelease() {
    // Show has to run before the lists are cleared, because it walks them to turn the model on
    // again; a release in the middle of a blink would otherwise leave the caster invisible.
    Show();
    _renderers.clear();
    _particleSystems.clear();
    if (std::exchange(_baked, false)) Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(BlinkGfx.Gfx.Get(), 1);
}

void BlinkAttackSkillComponent::SubCast() {
    IEntity* owner = Entity();
    IEntity* target = CurrentTarget();
    auto* targetWorld = target != nullptr ? target->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent) : nullptr;
    // All that the blink needs is checked before anything is hidden, so a cast without a target
    // leaves the caster visible and open to damage.
    if (owner == nullptr || _casterTransform == nullptr || targetWorld == nullptr || targetWorld->Transform == nullptr) return;
    for (const auto& renderer : _renderers) {
        if (Platform::Renderer* r = renderer.Get()) r->SetEnabled(false);
    }
    for (const auto& particles : _particleSystems) {
        if (Platform::GameObject* p = particles.Get()) p->SetActive(false);
    }
    MultiplayerSkillUtil::SetHealthBarActive(*owner, false, false);
    _hidden = true;
    // The flag is noted as taken only if the caster had it, so Show does not hand it to a caster
    // that something else had already made immune.
    if (owner->HasFlag(EntityContraint::CanTakeDamage)) {
        owner->RemoveFlag(EntityContraint::CanTakeDamage);
        _tookDamageFlag = true;
    }
    const Platform::Vector3 from = _casterTransform->Position();
    const Platform::Vector3 to = targetWorld->Transform->Position();
    const Platform::Vector3 line = to - from;
    const float length = line.magnitude();
    // The caster stops on the line to the target, one attack range short of it. At distance 10 and
    // range 2 the factor is 0.8, so it moves 8 units; at distance 1 the factor is -1 and it steps
    // back until it stands 2 away. At distance 0 it stays put, which also avoids dividing by zero.
    const Platform::Vector3 destination = length > 0.0f ? from + line * ((length - BasicDefinition.Attack.Range) / length) : from;
    if (Platform::GameObject* gfx = BasicDefinition.Cast.Gfx.Get(); gfx != nullptr && Npc::INpcPresentation::Current != nullptr) {
        // Played before the move, so the effect appears where the caster leaves from.
        Npc::INpcPresentation::Current->PlayPooledGfxAt(*gfx, *_casterTransform, _casterTransform->LossyScale(), attackSpeed);
    }
    if (_movementSkillDataWrapper.MovementComponent != nullptr) MovementUtil::BlinkToPosition(*_movementSkillDataWrapper.MovementComponent, destination);
    // Turning comes after the blink, because the direction to the target is to be taken from the
    // new place.
    if (_combatant != nullptr && _basicSkillDataWrapper.WorldEntity != nullptr) Skills::SkillUtil::LookAtTarget(*_combatant, *_basicSkillDataWrapper.WorldEntity);
}

void BlinkAttackSkillComponent::Show() {
    for (std::size_t i = 0; i < _renderers.size(); ++i) {
        if (Platform::Renderer* r = _renderers[i].Get()) r->SetEnabled(_rendererStates[i]);
    }
    for (std::size_t i = 0; i < _particleSystems.size(); ++i) {
        if (Platform::GameObject* p = _particleSystems[i].Get()) p->SetActive(_particleStates[i]);
    }
    IEntity* owner = Entity();
    // The exchange clears each mark as it is used, so repeated calls restore the health bar and
    // the flag once for each hiding. Without an owner the marks are left standing.
    if (owner != nullptr && std::exchange(_hidden, false)) MultiplayerSkillUtil::SetHealthBarActive(*owner, true, false);
    if (owner != nullptr && std::exchange(_tookDamageFlag, false)) owner->AddFlag(EntityContraint::CanTakeDamage);
}

// Unlike Show alone, this adds the damage flag without asking whether SubCast removed it.
void BlinkAttackSkillComponent::ShowAndRestoreDamage() {
    Show();
    if (IEntity* owner = Entity()) owner->AddFlag(EntityContraint::CanTakeDamage);
}

void BlinkAttackSkillComponent::SubStartSkillCast() { ShowAndRestoreDamage(); }

void BlinkAttackSkillComponent::SubEndSkillCast() { ShowAndRestoreDamage(); }

void BlinkAttackSkillComponent::Apply() {
    IEntity* target = CurrentTarget();
    if (target == nullptr) {
        EndSkillCast();
        return;
    }
    Npc::NpcSkillUtil::CancelMovementSkillDataWrapper(_movementSkillDataWrapper);
    // The caster stops listening for its target's death before the hit below, which may be the one
    // that kills it.
    if (_combatant != nullptr) Skills::SkillUtil::UnregisterFromTargetDeath(*_combatant, _basicSkillDataWrapper.OnTargetChangeDelegate);
    auto* world = target->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
    Platform::GameObject* blink = BlinkGfx.Gfx.Get();
    if (blink != nullptr && world != nullptr && world->Transform != nullptr && IEffectVisuals::Current != nullptr) {
        IEffectVisuals::Current->PlayAttached(*blink, *world->Transform, attackSpeed);
    }
    auto* alive = target->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent);
    if (alive == nullptr || _combatant == nullptr || _attribute == nullptr || _casterTransform == nullptr) return;
    // The options are a copy, so the damage worked out for this cast never changes the skill's own
    // settings.
    DamageOptions options = BasicDefinition.Attack.Options;
    options.Damage = static_cast<float>(MultiplayerUtils::CalculateDamageAttributeComponent(*_attribute, BasicDefinition.Attack.Damage));
    options.DamageSource = _casterTransform->Position();
    CombatUtil::DoDamage(*_combatant, *alive, options);
}

}  // namespace Corvane::Multiplayer
