#include "units/npc/controllers/NpcControllerUtil.h"

#include <string>

#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/entities/StopOption.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/rules/IUnitPresentation.h"
#include "units/npc/movement/INpcMovementService.h"

namespace Corvane::Gameplay::Unit::Npc {

void NpcControllerUtil::StopEntity(Components::SkillCasterComponent* caster, Components::MovementComponent* movement,
                                   Components::AnimationComponent* animation, Components::AliveEntityComponent* alive,
                                   std::int32_t options) {
    EntityUtil::StopEntity(caster, movement, animation, alive, options);
    if (movement != nullptr && (options & StopOption::Movement) != 0 && INpcMovementService::Current != nullptr) {
        INpcMovementService::Current->StopMovement(*movement);
    }
}

void NpcControllerUtil::PlayTakeHitSound(const Components::AliveEntityComponent& alive, Platform::Transform* at) {
    if (at == nullptr || IUnitPresentation::Current == nullptr) return;
    IUnitPresentation::Current->PlaySound(alive.TakeDamageSound.empty() ? std::string(DefaultTakeHitSound) : alive.TakeDamageSound, *at);
}

}  // namespace Corvane::Gameplay::Unit::Npc
