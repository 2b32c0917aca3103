#pragma once

#include <memory>

#include "units/core/passives/ActiveSkillTriggerHolder.h"
#include "units/core/passives/EnemiesInAreaPassiveSkillHolder.h"
#include "units/core/passives/IncreaseAttributePassiSkillHolder.h"
#include "units/core/passives/PassiveSkillInstance.h"
#include "units/core/passives/PassiveSkillKind.h"
#include "units/core/passives/RemoveAttributeEffectsPassiSkillHolder.h"
#include "units/core/passives/RestoreHealthPassiveSkillHolder.h"
#include "units/core/passives/SubtractCooldownPassiveSkillHolder.h"

namespace Corvane::Gameplay::Unit {
class IEntity;
}

namespace Corvane::Gameplay::Unit::Skills {
class IPassiveSkill;
}

namespace Corvane::Gameplay::Unit::Passives {

// The numbers of passive skills: which kind a learned record becomes and the values its object works
// with, from the record's parameters, the unit's attributes and the skill's level and rank. The
// catalogue records are shared by every boss, so nothing here writes into them.
class PassiveSkillUtil {
public:
    static void Setup(bool isMultiplayer) { _isMultiplayer = isMultiplayer; }
    static void Release() {}
    static bool IsMultiplayer() { return _isMultiplayer; }

    static PassiveSkillKind GetPassiveSkillKind(const PassiveSkillInfo& info);

    // m x Value x max(1, level x MultiplierByRank[rank]) (player-against-player units: m x Value), m
    // the attack-power multiplier when the parameter scales on attack power. A rank outside the
    // record's list counts as no rank multiplier (1).
    static float GetScaledParameterValue(const PassiveSkillParameters& parameter, IEntity& entity, int skillLevel, int rank);

    static IncreaseAttributePassiSkillHolder IncreaseAttributeNumbers(IEntity& entity, const PassiveSkillInstance& instance);
    static RestoreHealthPassiveSkillHolder RestoreHealthNumbers(IEntity& entity, const PassiveSkillInstance& instance);
    static SubtractCooldownPassiveSkillHolder SubtractCooldownNumbers(IEntity& entity, const PassiveSkillInstance& instance);
    static RemoveAttributeEffectsPassiSkillHolder RemoveAttributeEffectsNumbers(IEntity& entity, const PassiveSkillInstance& instance);
    static ActiveSkillTriggerHolder ActiveSkillTriggerNumbers(const PassiveSkillInstance& instance);
    // The radius is the record's first value made non-negative, on the holder's copy.
    static EnemiesInAreaPassiveSkillHolder EnemiesInAreaNumbers(const PassiveSkillInstance& instance);

    // The passive skill object of a learned record, for the kinds made from its numbers alone (raising
    // an attribute, cleansing, restoring health, shortening cooldowns), not yet set up. None for the
    // other kinds, whose effects are copies of the passive-skill templates, and for a unit without
    // the components its kind needs.
    static std::unique_ptr<Skills::IPassiveSkill> CreatePassiveSkill(IEntity& entity, const PassiveSkillInstance& instance);

private:
    static float PercentOf(IEntity& entity, AttributeType type, float percent);
    static inline bool _isMultiplayer = false;
};

}  // namespace Corvane::Gameplay::Unit::Passives
