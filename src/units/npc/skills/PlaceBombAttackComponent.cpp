/*
 * Lays pooled bombs in front of the caster and keeps a list of those still out. OnApply takes an
 * instance from the pool of the template's UniqueId, places it, arms it and lists it; OnExplode
 * takes it off the list and gives it back to the pool. CalculatePriority reads the length of that
 * list to hold the skill back at its limit.
 */
#include "units/npc/skills/PlaceBombAttackComponent.h"

#include <algorithm>

#include "core/pools/scene/ScenePool.h"
#include "platform/engine/Transform.h"
#include "units/core/placeables/Bomb.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/INpcPresentation.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/UnitComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

bool PlaceBombAttackComponent::Setup() {
    const bool ready = NpcAttackSkill::Setup();
    _bombInstances.clear();
    // Room for at least one entry, even with a maximum of 0. This only saves reallocations; the
    // limit itself is kept by CalculatePriority.
    _bombInstances.reserve(static_cast<std::size_t>(std::max(Definition.MaxSimultaneousBombs, 1)));
    return ready;
}

namespace {

Pool::CVPool<Placeables::Bomb>* BombPoolOf(int32_t uniqueId) {
    auto* pools = Pool::Scene::ScenePool::Pools<Placeables::Bomb>();
    return pools != nullptr ? pools->Item(uniqueId, nullptr) : nullptr;
}

}  // namespace

void PlaceBombAttackComponent::Release() {
    // Bombs already laid stay where they are; they no longer reach this skill.
    _bombInstances.clear();
    NpcAttackSkill::Release();
}

Skills::SkillPriority PlaceBombAttackComponent::CalculatePriority(Components::SkillCasterComponent& caster) {
    // With a maximum of 3, the skill drops to the lowest priority while three bombs are listed and
    // returns to the normal one as soon as OnExplode removes one.
    if (Definition.HasMaximumBombLimit && static_cast<int>(_bombInstances.size()) >= Definition.MaxSimultaneousBombs) {
        return Skills::SkillUtil::GetMinPriority(*this);
    }
    return NpcAttackSkill::CalculatePriority(caster);
}

void PlaceBombAttackComponent::OnApply() {
    auto* combatant = _basicSkillDataWrapper.Combatant;
    auto* unit = _basicSkillDataWrapper.Unit;
    Platform::GameObject* bombTemplate = Definition.BombToPlace.Get();
    if (combatant == nullptr || unit == nullptr || _casterTransform == nullptr || bombTemplate == nullptr) return;
    auto* templateBomb = bombTemplate->GetComponent<Placeables::Bomb>();
    Pool::CVPool<Placeables::Bomb>* pool = templateBomb != nullptr ? BombPoolOf(templateBomb->UniqueId()) : nullptr;
    Placeables::Bomb* bomb = pool != nullptr ? pool->UseInstance() : nullptr;
    // Nothing is placed or listed when the pool gives no instance, so a failed lay does not count
    // towards the limit.
    if (bomb == nullptr) return;
    const Platform::Vector3 at = _casterTransform->Position() + _casterTransform->Forward() * Definition.DistanceToPlace;
    Platform::GameObject* object = bomb->GetGameObject();
    object->SetActive(true);
    object->GetTransform().SetPosition(at);
    object->GetTransform().SetRotation(_casterTransform->Rotation());
    // Works on a copy, so the authored options stay unchanged. The damage source is the bomb's
    // spot, not the caster's.
    DamageOptions options = Definition.Attack.Options;
    options.Damage = Definition.Attack.Damage;
    options.DamageSource = at;
    bomb->Setup(*this, *combatant, unit->GetTeam(), options, Definition.Attack.Radius, Definition.BombWarmupTime, _casterTransform->LocalScale(),
                0.0f);
    _bombInstances.emplace_back(bomb);
}

void PlaceBombAttackComponent::OnExplode(Placeables::Bomb& bomb) {
    auto it = std::find_if(_bombInstances.begin(), _bombInstances.end(), [&bomb](const auto& held) { return held.Get() == &bomb; });
    // A bomb laid before Release is no longer listed, yet it must still be switched off and
    // returned to its pool below.
    if (it != _bombInstances.end()) _bombInstances.erase(it);
    bomb.GetGameObject()->SetActive(false);
    if (auto* pool = BombPoolOf(bomb.UniqueId())) pool->FreeInstance(&bomb);
}

void PlaceBombAttackComponent::Bake() {
    NpcAttackSkill::Bake();
    if (Platform::GameObject* bomb = Definition.BombToPlace.Get()) {
        if (auto* component = bomb->GetComponent<Placeables::Bomb>()) Pool::Scene::ScenePool::AddBombToBeBaked(component, 1);
    }
}

}  // namespace Corvane::Gameplay::Unit::Npc
