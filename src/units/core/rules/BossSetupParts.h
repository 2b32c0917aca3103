#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Transform.h"
#include "units/core/Entity.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/AnimationComponent.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/BossUnitComponent.h"
#include "units/core/entities/CarrierComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/DummyReferencesComponent.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/passives/PassiveSkillInstance.h"
#include "units/core/rules/BossSkillAssetLink.h"
#include "units/core/skills/BossSkillCasterComponent.h"
#include "units/core/skills/IBossSkillComponent.h"

namespace Corvane::Gameplay::Unit {

// What the boss set-up works on: the boss entity, its data components (owned by the boss), its skill
// links and the list that owns the skills made for it. The boss layer fills one from its boss.
struct BossSetupParts {
    Entity* Boss = nullptr;
    Components::BossUnitComponent* Unit = nullptr;
    Components::AliveEntityComponent* Alive = nullptr;
    Components::CombatantComponent* Combatant = nullptr;
    Components::MovementComponent* Movement = nullptr;
    Components::AnimationComponent* Animation = nullptr;
    Components::BossSkillCasterComponent* SkillCaster = nullptr;
    Components::WorldEntityComponent* World = nullptr;
    Components::AttributeComponent* Attributes = nullptr;
    Components::DummyReferencesComponent* Dummy = nullptr;
    Components::StatusComponent* Status = nullptr;
    Components::ApplicableEffectComponent* Effects = nullptr;
    Components::CarrierComponent* Carrier = nullptr;
    std::vector<BossSkillAssetLink> ActiveSkills;
    std::vector<BossSkillAssetLink> TrinketActiveSkill;
    std::vector<std::unique_ptr<Skills::IBossSkillComponent>>* OwnedSkills = nullptr;
    // The learned passive skills, and the list that owns the passive skill objects made of them.
    std::vector<Passives::PassiveSkillInstance> PassiveSkills;
    std::vector<std::unique_ptr<Skills::IPassiveSkill>>* OwnedPassiveSkills = nullptr;
    // The local setting "autoFight" is 1 (read by the boss layer).
    bool AutoFight = false;
    // Set by the set-up from AutoFight.
    bool* AutoAttack = nullptr;
    // The game time before which the boss starts no automatic attack.
    float* NextAutoAttackTime = nullptr;
};

}  // namespace Corvane::Gameplay::Unit
