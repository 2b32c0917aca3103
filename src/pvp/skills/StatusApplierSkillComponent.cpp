/*
 * Strikes the area around the current target, and reports the status duration along with the base
 * skill's figures. Apply finds the centre through the target's world component and leaves the
 * hitting to StrikeAround.
 */
#include "pvp/skills/StatusApplierSkillComponent.h"

#include "platform/engine/Transform.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/WorldEntityComponent.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

void StatusApplierSkillComponent::SubBake(const MultiplayerModelInfo*) {
    PoolGfx(StatusEffect.Gfx.Gfx.Get(), 1);
}

void StatusApplierSkillComponent::Apply() {
    IEntity* target = CurrentTarget();
    auto* world = target != nullptr ? target->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent) : nullptr;
    // Covers a missing target, a target without a world component and one without a transform.
    if (world == nullptr || world->Transform == nullptr) {
        // Nobody to centre on: the cast ends here and strikes nothing.
        EndSkillCast();
        return;
    }
    // The centre is where the target stands now, not where it stood when the cast began.
    StrikeAround(world->Transform->Position(), false);
}

void StatusApplierSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    DefaultSkillBase::FillActiveSkillGameData(data);
    data.ActiveSkillAditionalInformation.push_back(ActiveSkillEffect(SkillExtraInformation::DURATION, StatusEffect.Duration, POCO::Multiplayer::MinionStat::ATTACK));
}

}  // namespace Corvane::Multiplayer
