/*
 * Carries a hole through cloning, set-up, pool baking and teardown. A copy starts with the
 * source's references, which RemapReferences then exchanges through the clone map. Awake completes
 * the components before the shared set-up uses them, and OnDestroy undoes that set-up once.
 */
#include "units/npc/encounters/hammertime/HammerTimeHoleUnit.h"

#include "core/pools/scene/ScenePool.h"
#include "platform/animation/Animator.h"
#include "units/core/rules/EntityUtil.h"
#include "units/npc/INpcPresentation.h"

namespace Corvane::Gameplay::Unit::Encounters {

// _setUp is left out of the copy and starts false, so a clone of a hole already set up still runs
// its own Awake.
HammerTimeHoleUnit::HammerTimeHoleUnit(const HammerTimeHoleUnit& other)
    : Entity(other),
      IBakeable(),
      Components(other.Components),
      CurrentMole(other.CurrentMole),
      MoleReferences(other.MoleReferences),
      NextTimeUpdate(other.NextTimeUpdate) {}

void HammerTimeHoleUnit::Awake() {
    if (_setUp) return;
    Components.World.Transform = GetTransform();
    if (Components.Animation.Animator == nullptr) Components.Animation.Animator = GetGameObject()->GetComponent<Platform::Animator>();
    EntityUtil::SetupStationarySkillessBasicUnit(*this, Components);
    _setUp = true;
}

void HammerTimeHoleUnit::OnDestroy() {
    if (!_setUp) return;
    // Cleared before the release, so a second call, even one made from within it, returns at once.
    _setUp = false;
    // Hands the hole to its controller's release and clears its pool.
    EntityUtil::ReleaseStationarySkillessUnit(*this, Components);
}

void HammerTimeHoleUnit::RemapReferences(const Platform::CloneMap& map) {
    Entity::RemapReferences(map);
    for (HammerTimeMoleReferences& references : MoleReferences) {
        references.Template = map.Map(references.Template);
        references.AnimationComponent.Animator = map.Map(references.AnimationComponent.Animator);
    }
}

void HammerTimeHoleUnit::Bake() {
    Pool::Scene::ScenePool::AddEntityToBeBaked(this, 1);
    for (const HammerTimeMoleReferences& references : MoleReferences) Pool::Scene::ScenePool::AddGFXToBeBaked(references.HitGfx.Get(), 1);
    if (Npc::INpcPresentation::Current != nullptr) Npc::INpcPresentation::Current->BakeUnitPresentation(*this);
}

}  // namespace Corvane::Gameplay::Unit::Encounters
