#include "units/npc/encounters/genius/GeniusRingUnit.h"

#include "core/pools/scene/ScenePool.h"
#include "units/core/rules/EntityUtil.h"
#include "units/npc/INpcPresentation.h"

namespace Corvane::Gameplay::Unit::Encounters {

GeniusRingUnit::GeniusRingUnit(const GeniusRingUnit& other)
    : Entity(other),
      IBakeable(),
      Type(other.Type),
      Components(other.Components),
      FireGfx(other.FireGfx),
      HitGfx(other.HitGfx),
      NextTimeUpdate(other.NextTimeUpdate) {}

void GeniusRingUnit::Awake() {
    if (_setUp) return;
    Components.World.Transform = GetTransform();
    EntityUtil::SetupStationarySkillessBasicUnit(*this, Components);
    _setUp = true;
}

void GeniusRingUnit::OnDestroy() {
    if (!_setUp) return;
    _setUp = false;
    // Hands the ring to its controller's release and clears its pool.
    EntityUtil::ReleaseStationarySkillessUnit(*this, Components);
}

void GeniusRingUnit::Bake() {
    Npc::INpcPresentation::BakeGfxIfAny(FireGfx.Get());
    Npc::INpcPresentation::BakeGfxIfAny(HitGfx.Get());
    Pool::Scene::ScenePool::Add<Entity>(this, 1);
    if (Npc::INpcPresentation::Current != nullptr) Npc::INpcPresentation::Current->BakeUnitPresentation(*this);
}

}  // namespace Corvane::Gameplay::Unit::Encounters
