/*
 * Bakes the curse's two visuals, plays the hit visual on the target and then hands Effect to the
 * effect manager. The base class calls Apply from the animation's apply event, and SubBake and
 * SubRelease pair up through _baked.
 */
#include "pvp/skills/DesolationSkillComponent.h"

#include <utility>

#include "core/pools/scene/ScenePool.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/effects/IEffectVisuals.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/WorldEntityComponent.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

void DesolationSkillComponent::SubBake(const MultiplayerModelInfo*) {
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(Effect.Gfx.Gfx.Get(), 1);
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(GfxOnHit.Gfx.Get(), 1);
    _baked = true;
}

void DesolationSkillComponent::SubRelease() {
    // Reads and clears the flag in one step, so a copy that was not baked, or a second release,
    // leaves the pool alone.
    if (!std::exchange(_baked, false)) return;
    Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(Effect.Gfx.Gfx.Get(), 1);
    Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(GfxOnHit.Gfx.Get(), 1);
}

void DesolationSkillComponent::Apply() {
    IEntity* target = CurrentTarget();
    // The target can be gone by the time the event fires, since the base stops watching for its
    // death once the swing starts.
    if (target == nullptr) {
        EndSkillCast();
        return;
    }
    auto* effects = target->GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent);
    if (effects == nullptr) return;
    auto* world = target->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
    Platform::GameObject* visual = GfxOnHit.Gfx.Get();
    if (visual != nullptr && world != nullptr && world->Transform != nullptr && IEffectVisuals::Current != nullptr) {
        IEffectVisuals::Current->PlayAttached(*visual, *world->Transform, attackSpeed);
    }
    ApplicableEffectManager::ApplyDefenseDebuff(Entity(), *effects, Effect);
}

void DesolationSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    DefaultSkillBase::FillActiveSkillGameData(data);
    // Replaces the figures the base took from the attack's damage: Apply deals no damage itself,
    // so the curse's multiplier and duration are listed instead.
    data.Multiplier = Effect.Multiplier;
    data.ActiveSkillAditionalInformation = {ActiveSkillEffect(SkillExtraInformation::EFFECTPERCENTAGE, Effect.Multiplier, POCO::Multiplayer::MinionStat::ATTACK)};
    data.ActiveSkillAditionalInformation.push_back(ActiveSkillEffect(SkillExtraInformation::DURATION, Effect.Duration, POCO::Multiplayer::MinionStat::ATTACK));
}

}  // namespace Corvane::Multiplayer
