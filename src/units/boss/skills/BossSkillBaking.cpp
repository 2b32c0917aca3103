/*
 * Runs a skill's loads one after another as a coroutine on the job manager. Each load is yielded,
 * so the next begins only when the job manager resumes the body. The lifetime token is tested at
 * the start and after each wait, before the raw settings pointer is used again.
 */
#include "units/boss/skills/BossSkillBaking.h"

#include "core/loop/JobManager.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Gameplay::Unit::BossSkills {

Platform::TaskHandle BossSkillBaking::BakeBossBasicSkillSettings(BasicBossSkillSettings& settings, const Bosses::BossType& bossType) {
    return Jobs::JobManager::Instance()->StartCoroutine(InnerBakeBossBasicSkillSettings(&settings, bossType, settings.BakeLifetime.Token()));
}

// The boss type is taken by value because the coroutine can outlive the caller's reference.
Platform::Task BossSkillBaking::InnerBakeBossBasicSkillSettings(BasicBossSkillSettings* settings, Bosses::BossType bossType,
                                                                std::weak_ptr<const int> lifetime) {
    if (lifetime.expired()) co_return;
    if (settings->HasAnimation) {
        co_yield Skills::SkillUtil::InnerBakeAnimation(settings->AnimationName, &settings->Animation, bossType, settings->IsGenericAnimation,
                                                       lifetime);
        if (lifetime.expired()) co_return;
    }
    // Settings that name no effect (no suffix or no pool id) have none to load.
    if (settings->HasGfx && !settings->GfxName.empty() && settings->GfxCast.Gfx != 0) {
        co_yield Skills::SkillUtil::InnerBakeGfx(settings->GfxName, settings->GfxCast.Gfx, settings->GfxCastPoolCapacity, bossType,
                                                 settings->SpecIndependentGfx, settings->IsGenericGfx, lifetime);
        if (lifetime.expired()) co_return;
    }
    // Also reached when the settings have neither a clip nor an effect to load.
    IBossSkillServices::Current().AddSoundGroupToBeBaked(settings->SoundGroup, bossType);
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
