#include "game/HeadlessBossSkillServices.h"

#include <typeinfo>

#include "platform/animation/Animator.h"
#include "platform/log/LogSink.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/BasicBossSkillSettings.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Game {

using Gameplay::Unit::BossSkills::IBossSkillServices;

namespace {
// The services answering now are the do-nothing default (nothing installed): its type is the base's.
bool NoneInstalled() { return typeid(IBossSkillServices::Current()) == typeid(IBossSkillServices); }
}  // namespace

void HeadlessBossSkillServices::Install() {
    if (NoneInstalled()) IBossSkillServices::Install(this);
}

void HeadlessBossSkillServices::Uninstall() {
    if (&IBossSkillServices::Current() == this) IBossSkillServices::Install(nullptr);
}

bool HeadlessBossSkillServices::BakeSkillSettings(Gameplay::Unit::BossSkills::BasicBossSkillSettings& settings, Gameplay::Unit::Bosses::Boss& boss) {
    if (!settings.HasAnimation) return true;
    const Platform::Animator* animator = boss.AnimationComponent.Animator;
    const Platform::AnimationClip* clip = animator != nullptr ? animator->FindClip(settings.AnimationName) : nullptr;
    if (clip == nullptr) {
        Platform::Debug::LogWarning("HeadlessBossSkillServices: the boss's model has no clip \"" + settings.AnimationName +
                                    "\"; the skill has no events");
        return false;
    }
    settings.Animation.AnimationName = settings.AnimationName;
    settings.Animation.ClipName = clip->Name;
    Gameplay::Unit::Skills::SkillUtil::BakeAnimationEvents(settings.Animation, *clip, 1.0f);
    return true;
}

}  // namespace Corvane::Game
