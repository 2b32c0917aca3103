/*
 * Asks the installed source afresh on each call and stores nothing; the answer is null without a
 * source, without a reported boss, or when its entity is not an Entity.
 */
#include "units/npc/encounters/minigames/MinigameBoss.h"

#include "units/boss/controllers/IPlayerControlledBossSource.h"
#include "units/core/Entity.h"
#include "units/core/entities/IUnitComponent.h"

namespace Corvane::Gameplay::Unit::Encounters {

Entity* MinigameBoss::Current() {
    const auto* source = Controllers::IPlayerControlledBossSource::Current.Get();
    if (source == nullptr) return nullptr;
    Components::IUnitComponent* unit = source->PlayerControlledBossUnit();
    if (unit == nullptr) return nullptr;
    return dynamic_cast<Entity*>(unit->Entity());
}

}  // namespace Corvane::Gameplay::Unit::Encounters
