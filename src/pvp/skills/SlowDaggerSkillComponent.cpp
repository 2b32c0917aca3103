/*
 * Throws a shot at the current target and slows the unit it strikes. The start of the cast records
 * where to aim, Apply launches only while both that transform and a current target exist, and
 * OnStruck adds the slow and plays the sound.
 */
#include "pvp/skills/SlowDaggerSkillComponent.h"

#include "level/presentation/sound/SoundUtil.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

void SlowDaggerSkillComponent::SubStartSkillCast() {
    // No target: the cast ends and throws nothing.
    if (CurrentTarget() == nullptr) {
        // Drops the transform of an earlier cast, so an Apply that still came would find nothing
        // to launch at.
        _targetTransform.Reset();
        CancelCast();
        return;
    }
    RecordTargetTransform();
}

void SlowDaggerSkillComponent::SubBake(const MultiplayerModelInfo*) { BakeShot(SlowEffect.Gfx.Gfx.Get(), 2); }

void SlowDaggerSkillComponent::Apply() {
    Platform::Transform* at = _targetTransform.Get();
    IEntity* target = CurrentTarget();
    if (at == nullptr || target == nullptr) return;
    Launch(at, *target);
}

void SlowDaggerSkillComponent::OnStruck(IEntity& target) {
    // A unit without the effect component is not slowed, but the sound below still plays for the
    // hit.
    if (auto* effects = target.GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent)) {
        ApplicableEffectManager::ApplySlow(*effects, SlowEffect);
    }
    if (Entity() != nullptr) Gameplay::Sound::SoundUtil::PlaySound(*Entity(), BasicDefinition.Sounds(), 0, false, false);
}

void SlowDaggerSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    DefaultSkillBase::FillActiveSkillGameData(data);
    data.ActiveSkillAditionalInformation.push_back(ActiveSkillEffect(SkillExtraInformation::DURATION, SlowEffect.Duration, POCO::Multiplayer::MinionStat::ATTACK));
}

}  // namespace Corvane::Multiplayer
