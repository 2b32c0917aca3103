#pragma once

#include <memory>

#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "units/boss/skills/BasicBossSkillSettings.h"
#include "units/core/entities/BossType.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The bake of a boss skill's settings before its first cast, over as many frames as its loads take:
// its animation clip's events, then its cast effect's load and pooling, then its sound group queued
// for the scene pool.
// The settings are reached only while their own lifetime token lives, so a skill gone mid-bake is
// never written to.
class BossSkillBaking {
public:
    // Starts the bake on the job manager; its handle lets the caller wait for it.
    static Platform::TaskHandle BakeBossBasicSkillSettings(BasicBossSkillSettings& settings, const Bosses::BossType& bossType);
    static Platform::Task InnerBakeBossBasicSkillSettings(BasicBossSkillSettings* settings, Bosses::BossType bossType,
                                                          std::weak_ptr<const int> lifetime);
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
