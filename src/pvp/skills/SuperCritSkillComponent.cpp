/*
 * Deals one blow to a circle ahead of the caster and plays an effect there if the blow landed on
 * anyone. Baking asks the scene pool for one copy of that effect and release hands it back, with a
 * flag pairing the two. The apply step builds its damage area afresh from the caster parts kept by
 * the base class.
 */
#include "pvp/skills/SuperCritSkillComponent.h"

#include "core/pools/scene/ScenePool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "pvp/skills/MultiplayerSkillUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/DamageInAreaWrapper.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/rules/IUnitPresentation.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

void SuperCritSkillComponent::SubBake(const MultiplayerModelInfo*) {
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(GfxOnHit.Get(), 1);
    _baked = true;
}

void SuperCritSkillComponent::SubRelease() {
    // A release without a bake, or a second release in a row, stops here, so one bake is not given
    // back twice.
    if (!_baked) return;
    _baked = false;
    Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(GfxOnHit.Get(), 1);
}

void SuperCritSkillComponent::Apply() {
    if (_casterTransform == nullptr || _combatant == nullptr || _attribute == nullptr) return;
    // The circle sits a full attack range ahead: from the origin, facing +z with Range 3, its
    // centre is (0, 0, 3).
    const Platform::Vector3 centre = _casterTransform->Position() + _casterTransform->Forward() * BasicDefinition.Attack.Range;
    DamageInAreaWrapper area;
    area.Combatant = _combatant;
    area.AreaCenter = centre;
    area.Radius = BasicDefinition.Attack.Radius + CombatUtil::RadiusOffset;
    area.UnitsInAreaResult = _targetSkillDataWrapper.UnitsInAreaResult.get();
    area.DamageOptions = MultiplayerSkillUtil::HitOptions(BasicDefinition.Attack, *_attribute, _casterTransform->Position());
    area.WorldEntity = _world;
    const bool hit = CombatUtil::DealDamageInRadius(area);
    Platform::GameObject* gfx = GfxOnHit.Get();
    if (hit && gfx != nullptr && IUnitPresentation::Current != nullptr) {
        IUnitPresentation::Current->PlayGfxAtPosition(*gfx, centre, _casterTransform->LocalScale());
    }
}

}  // namespace Corvane::Multiplayer
