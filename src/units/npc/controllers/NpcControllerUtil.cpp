#include "units/npc/controllers/NpcControllerUtil.h"

#include <string>

#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/rules/IUnitPresentation.h"

namespace Corvane::Gameplay::Unit::Npc {

void NpcControllerUtil::PlayTakeHitSound(const Components::AliveEntityComponent& alive, Platform::Transform* at) {
    if (at == nullptr || IUnitPresentation::Current == nullptr) return;
    IUnitPresentation::Current->PlaySound(alive.TakeDamageSound.empty() ? std::string(DefaultTakeHitSound) : alive.TakeDamageSound, *at);
}

}  // namespace Corvane::Gameplay::Unit::Npc
