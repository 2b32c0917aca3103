#pragma once

#include "platform/animation/Animator.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/BasicBossSkillSettings.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/skills/SkillUtil.h"

namespace Bench {

// The boss skills' clips baked from the boss's animator, as the level's services do; everything
// else of the services does nothing.
class BakingBossSkillServices final : public Corvane::Gameplay::Unit::BossSkills::IBossSkillServices {
public:
    bool BakeSkillSettings(Corvane::Gameplay::Unit::BossSkills::BasicBossSkillSettings& settings,
                           Corvane::Gameplay::Unit::Bosses::Boss& boss) override {
        if (settings.HasAnimation && boss.AnimationComponent.Animator != nullptr) {
            if (const auto* clip = boss.AnimationComponent.Animator->FindClip(settings.Animation.ClipName)) {
                Corvane::Gameplay::Unit::Skills::SkillUtil::BakeAnimationEvents(settings.Animation, *clip, 1.0f);
            }
        }
        return true;
    }
};

}  // namespace Bench
