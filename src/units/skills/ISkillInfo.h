#pragma once

#include <string>

#include "units/skills/BossClass.h"

namespace Corvane::Units {

// What the skill trees, the skill bar, the boss set-up and the arena's screens read of any catalogue
// skill, whichever kind it is.
class ISkillInfo {
public:
    virtual ~ISkillInfo() = default;

    virtual int GetId() const = 0;
    // The place in the class-skill tree.
    virtual int GetPosition() const = 0;
    // The name in the current language.
    virtual std::string GetName() const = 0;
    virtual std::string GetNameKey() const = 0;
    // The text the screens show at a learned level and prestige rank, in the current language.
    virtual std::string GetDescription(int currentSkillLevel, int rank) const = 0;
    virtual std::string GetSpriteName() const = 0;
    virtual BossClass GetBossClass() const = 0;
    virtual int GetMaxLevel() const = 0;
    virtual int GetSkillTier() const = 0;

protected:
    ISkillInfo() = default;
    ISkillInfo(const ISkillInfo&) = default;
    ISkillInfo(ISkillInfo&&) = default;
    ISkillInfo& operator=(const ISkillInfo&) = default;
    ISkillInfo& operator=(ISkillInfo&&) = default;
};

}  // namespace Corvane::Units
