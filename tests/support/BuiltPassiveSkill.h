#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "units/core/passives/PassiveSkillUtil.h"

namespace TestSupport {

// The passive factory's object for a record, checking on the way that its answer agrees with what it
// handed over: true exactly when a skill came out.
inline std::unique_ptr<Corvane::Gameplay::Unit::Skills::IPassiveSkill> BuiltPassiveSkill(
    Corvane::Gameplay::Unit::IEntity& entity, const Corvane::Gameplay::Unit::Passives::PassiveSkillInstance& instance) {
    std::unique_ptr<Corvane::Gameplay::Unit::Skills::IPassiveSkill> skill;
    const bool built = Corvane::Gameplay::Unit::Passives::PassiveSkillUtil::GetPassiveSkillFromInfo(entity, instance, skill);
    EXPECT_EQ(built, skill != nullptr) << "the factory's answer says whether it gave a skill";
    return skill;
}

}  // namespace TestSupport
