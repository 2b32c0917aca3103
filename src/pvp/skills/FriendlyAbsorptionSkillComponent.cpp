#include "pvp/skills/FriendlyAbsorptionSkillComponent.h"

#include "core/pools/scene/ScenePool.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/skills/AreaObserver.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

void FriendlyAbsorptionSkillComponent::SubBake(const MultiplayerModelInfo*) {
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(ProtegeeGfx.Gfx.Get(), PooledProtegeeGfx);
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(AuraGFX.Gfx.Get(), 1);
    _baked = true;
}

void FriendlyAbsorptionSkillComponent::SubRelease() {
    // The aura reads this copy's protector settings: it ends with the copy rather than outlive it.
    AreaObserver::EndArea(_area);
    if (_baked) {
        Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(ProtegeeGfx.Gfx.Get(), PooledProtegeeGfx);
        Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(AuraGFX.Gfx.Get(), 1);
        _baked = false;
    }
}

void FriendlyAbsorptionSkillComponent::Apply() {
    if (_casterTransform == nullptr) return;
    // The aura holds this copy's settings by address and only the last is ended at the release: an
    // earlier one still alive gives way to the new one.
    AreaObserver::EndArea(_area);
    AreaApplierRequest request;
    request.Caster = Entity();
    request.CenterTransform = _casterTransform;
    request.IsFixedPosition = false;
    request.Team = BasicDefinition.Team;
    request.Radius = BasicDefinition.Attack.Radius;
    request.Duration = AuraDuration;
    request.Gfx = AuraGFX.Gfx.Get() != nullptr ? &AuraGFX : nullptr;
    _area = ProtectorArea::Apply(request, ProtectorEffect);
}

void FriendlyAbsorptionSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    DefaultSkillBase::FillActiveSkillGameData(data);
    data.ActiveSkillAditionalInformation.push_back(ActiveSkillEffect(SkillExtraInformation::DURATION, AuraDuration, POCO::Multiplayer::MinionStat::ATTACK));
}

}  // namespace Corvane::Multiplayer
