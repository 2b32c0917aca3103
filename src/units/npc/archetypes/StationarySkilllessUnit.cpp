/*
 * Takes a skill-less unit from set-up to release. Awake and Start lead to one shared set-up, which
 * a flag holds to a single run until OnDestroy clears it. Cloning copies the authored fields, then
 * remaps the model references.
 */
#include "units/npc/archetypes/StationarySkilllessUnit.h"

#include "core/pools/scene/ScenePool.h"
#include "platform/animation/Animator.h"
#include "units/core/rules/EntityUtil.h"
#include "units/npc/INpcPresentation.h"

namespace Corvane::Gameplay::Unit::Npc {

// _setUp is not copied and starts false, so a clone of a unit already set up still runs its own
// set-up.
StationarySkilllessUnit::StationarySkilllessUnit(const StationarySkilllessUnit& other)
    : Entity(other),
      IBakeable(),
      BasicComponents(other.BasicComponents),
      DeathAction(other.DeathAction),
      DefaultModel(other.DefaultModel),
      OtherModel(other.OtherModel),
      TakeDamageAction(other.TakeDamageAction),
      AnimationToPlayOnTakeDamage(other.AnimationToPlayOnTakeDamage),
      SetupOnCreation(other.SetupOnCreation) {}

void StationarySkilllessUnit::Awake() {
    // With SetupOnCreation false, set-up waits for Start; otherwise Start finds it done and
    // returns.
    if (SetupOnCreation) SetupComponents();
}

void StationarySkilllessUnit::Start() { SetupComponents(); }

void StationarySkilllessUnit::SetupComponents() {
    if (_setUp) return;
    BasicComponents.World.Transform = GetTransform();
    BasicComponents.Animation.Animator = GetGameObject()->GetComponent<Platform::Animator>();
    EntityUtil::SetupStationarySkillessBasicUnit(*this, BasicComponents);
    _setUp = true;
}

void StationarySkilllessUnit::OnDestroy() {
    if (!_setUp) return;
    _setUp = false;
    EntityUtil::ReleaseStationarySkillessUnit(*this, BasicComponents);
}

void StationarySkilllessUnit::RemapReferences(const Platform::CloneMap& map) {
    Entity::RemapReferences(map);
    // The copy constructor took both model references over from the source unchanged, so they are
    // mapped here.
    DefaultModel = map.Map(DefaultModel);
    OtherModel = map.Map(OtherModel);
}

void StationarySkilllessUnit::Bake() {
    Pool::Scene::ScenePool::AddEntityToBeBaked(this, 1);
    Pool::Scene::ScenePool::AddGFXToBeBaked(BasicComponents.Alive.DeathGfx.Get(), 1);
    // The presentation is optional; without one, only the two pool requests are made.
    if (INpcPresentation::Current != nullptr) INpcPresentation::Current->BakeUnitPresentation(*this);
}

}  // namespace Corvane::Gameplay::Unit::Npc
