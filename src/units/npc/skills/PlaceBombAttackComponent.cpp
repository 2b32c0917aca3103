#include "units/npc/skills/PlaceBombAttackComponent.h"

#include <algorithm>

#include "core/pools/scene/ScenePool.h"
#include "platform/engine/Transform.h"
#include "units/core/placeables/Bomb.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/NpcBombs.h"

namespace Corvane::Gameplay::Unit::Npc {

bool PlaceBombAttackComponent::Setup() {
    const bool ready = NpcAttackSkill::Setup();
    _bombInstances.clear();
    _bombInstances.reserve(static_cast<std::size_t>(std::max(Definition.MaxSimultaneousBombs, 1)));
    return ready;
}

void PlaceBombAttackComponent::Release() {
    NpcBombs::Forget(*this);
    _bombInstances.clear();
    NpcAttackSkill::Release();
}

Skills::SkillPriority PlaceBombAttackComponent::CalculatePriority(Components::SkillCasterComponent& caster) {
    if (Definition.HasMaximumBombLimit && static_cast<int>(_bombInstances.size()) >= Definition.MaxSimultaneousBombs) {
        return Skills::SkillUtil::GetMinPriority(*this);
    }
    return NpcAttackSkill::CalculatePriority(caster);
}

void PlaceBombAttackComponent::OnApply() {
    IEntity* owner = Entity();
    if (owner == nullptr || _casterTransform == nullptr) return;
    const Platform::Vector3 at = _casterTransform->Position() + _casterTransform->Forward() * Definition.DistanceToPlace;
    NpcBombs::Settings settings;
    settings.Options = Definition.Attack.Options;
    settings.Options.Damage = Definition.Attack.Damage;
    settings.Options.DamageSource = at;
    settings.Radius = Definition.Attack.Radius;
    settings.WarmupDuration = Definition.BombWarmupTime;
    settings.Scale = _casterTransform->LocalScale();
    settings.LifeDuration = 0.0f;
    const int bomb = NpcBombs::Place(Definition.BombToPlace.Get(), at, _casterTransform->Rotation(), *this, *owner, settings);
    if (bomb != 0) _bombInstances.push_back(bomb);
}

void PlaceBombAttackComponent::OnExplode(int bombId) {
    auto it = std::find(_bombInstances.begin(), _bombInstances.end(), bombId);
    if (it != _bombInstances.end()) _bombInstances.erase(it);
}

void PlaceBombAttackComponent::Bake() {
    NpcAttackSkill::Bake();
    if (Platform::GameObject* bomb = Definition.BombToPlace.Get()) {
        if (auto* component = bomb->GetComponent<Placeables::Bomb>()) Pool::Scene::ScenePool::Add<Placeables::Bomb>(component, 1);
    }
}

}  // namespace Corvane::Gameplay::Unit::Npc
