/*
 * Sets the evil boss up as a running unit and takes it down again. Awake collects the skills
 * through SkillComponents and hands them with the basic components to EntityUtil; OnDestroy
 * releases them, and _setUp pairs one setup with one release. Bake walks the same skill list to
 * prepare the pools.
 */
#include "units/npc/encounters/evilboss/EvilBossUnit.h"

#include "core/pools/scene/IBakeable.h"
#include "core/pools/scene/ScenePool.h"
#include "platform/animation/Animator.h"
#include "units/core/combat/DummyUtil.h"
#include "units/core/rules/EntityUtil.h"
#include "units/npc/INpcPresentation.h"

namespace Corvane::Gameplay::Unit::Encounters {

// The skill pointers are left out on purpose of the list: a copy starts with no basic attacks,
// null skills and _setUp false, so its own Awake does the full setup.
EvilBossUnit::EvilBossUnit(const EvilBossUnit& other)
    : Entity(other),
      IBakeable(),
      HealthPercentageToStun(other.HealthPercentageToStun),
      StunnedTime(other.StunnedTime),
      HealthPercentageInFinalForm(other.HealthPercentageInFinalForm),
      BasicComponents(other.BasicComponents) {}

std::vector<IEntityComponent*> EvilBossUnit::SkillComponents() const {
    std::vector<IEntityComponent*> skills(BasicAttacks.begin(), BasicAttacks.end());
    // Empty slots are skipped: two basic attacks with only JumpExplode and TurretAround set give
    // four entries, the basic attacks first.
    for (Skills::IUnitSkillComponent* skill : {JumpExplode, SummonMultiple, BladeStorm, ComboStrike, Whirlwind, ProjectileFromAbove,
                                               SummonMultipleAround, MeteorStorm, TurretAround}) {
        if (skill != nullptr) skills.push_back(skill);
    }
    return skills;
}

void EvilBossUnit::Awake() {
    if (_setUp) return;
    BasicComponents.World.Transform = GetTransform();
    BasicComponents.Movement.Transform = GetTransform();
    // An animator that is already assigned is kept.
    if (BasicComponents.Animation.Animator == nullptr) BasicComponents.Animation.Animator = GetGameObject()->GetComponent<Platform::Animator>();
    const std::vector<IEntityComponent*> skills = SkillComponents();
    EntityUtil::SetupBasicUnit(*this, BasicComponents, skills);
    _setUp = true;
}

void EvilBossUnit::OnDestroy() {
    if (!_setUp) return;
    _setUp = false;
    EntityUtil::ReleaseBasicUnit(*this, BasicComponents);
}

void EvilBossUnit::RemapReferences(const Platform::CloneMap& map) {
    Entity::RemapReferences(map);
    DummyUtil::RemapReferences(BasicComponents.Dummy, map);
}

void EvilBossUnit::Bake() {
    using Npc::INpcPresentation;
    Pool::Scene::ScenePool::AddEntityToBeBaked(this, 1);
    Pool::Scene::ScenePool::AddGFXToBeBaked(BasicComponents.Alive.DeathGfx.Get(), 1);
    for (IEntityComponent* skill : SkillComponents()) {
        // Skills that are not bakeable are passed over.
        if (auto* bakeable = dynamic_cast<Pool::Scene::IBakeable*>(skill)) bakeable->Bake();
    }
    if (INpcPresentation::Current != nullptr) INpcPresentation::Current->BakeUnitPresentation(*this);
}

}  // namespace Corvane::Gameplay::Unit::Encounters
