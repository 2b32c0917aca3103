#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "units/boss/controllers/BossSkillLink.h"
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
#include "units/core/skills/BossSkillCasterComponent.h"
#include "units/core/skills/IBossSkillComponent.h"
#include "units/skills/SkillInfos.h"

namespace Corvane::Gameplay::Unit::Bosses {

// The boss entity: its data components (set in its template, added to the entity table by the boss
// set-up), the skills it carries (made from its skill assets, one copy per boss), the auto-attack
// state and the frame of its next decision slot.
//
// Lifetime: the controllers hold a boss as a weak handle and skip one that is gone; the boss releases
// its skills when it is destroyed, so no skill outlives it.
class Boss : public Entity {
public:
    Components::BossUnitComponent UnitComponent;
    Components::AliveEntityComponent AliveComponent;
    Components::CombatantComponent CombatantComponent;
    Components::MovementComponent MovementComponent;
    Components::AnimationComponent AnimationComponent;
    Components::BossSkillCasterComponent SkillCasterComponent;
    Components::WorldEntityComponent WorldEntityComponent;
    Components::AttributeComponent AttributeComponent;
    Components::DummyReferencesComponent DummyReferencesComponent;
    Components::StatusComponent StatusComponent;
    Components::ApplicableEffectComponent ApplicableEffectComponent;
    Components::CarrierComponent CarrierComponent;

    bool AutoAttack = false;
    float NextAutoAttackTime = 0.0f;
    std::uint32_t NextUpdateFrame = 0;
    // The screen-edge tracker of an AI boss (0: none).
    int Follower = 0;

    std::vector<BossSkillLink> ActiveSkills;
    std::vector<BossSkillLink> TrinketActiveSkill;
    std::vector<Units::PassiveSkillInstance> PassiveSkillInstances;

    // The skill components made from the skill assets; the entity table points into them.
    std::vector<std::unique_ptr<Skills::IBossSkillComponent>> OwnedSkills;
    // The passive skill objects made from PassiveSkillInstances by the set-up; the caster points into them.
    std::vector<std::unique_ptr<Skills::IPassiveSkill>> OwnedPassiveSkills;

    Boss() {
        Kind = EntityKind::Boss;
        ReserveListeners();
    }
    Boss(const Boss& other);

    // Releases every skill once (their timers and registrations end with them).
    void ReleaseSkills();

    void OnDestroy() override;

private:
    void ReserveListeners();

    bool _skillsReleased = false;
};

}  // namespace Corvane::Gameplay::Unit::Bosses
