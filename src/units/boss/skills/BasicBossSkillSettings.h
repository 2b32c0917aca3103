#pragma once

#include <string>

#include "platform/tasks/TaskHandle.h"
#include "units/boss/skills/SkillGFXCast.h"
#include "units/core/skills/CameraEffectsSettings.h"
#include "units/core/skills/SkillAnimation.h"
#include "units/core/skills/SkillBakeLifetime.h"
#include "units/core/skills/SkillCastPositionChooserType.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The settings every boss skill carries: its cooldown and priority, its animation with the baked
// event timeline, its cast effect and sound, its camera effects and the offset that lets a boss
// carry several skills of one kind. Each boss owns a copy (the skill asset is read once per boss).
struct BasicBossSkillSettings {
    float Cooldown = 0.0f;
    int DefaultPriority = 0;
    bool IsBasicAttack = false;
    Skills::SkillCastPositionChooserType PositionChooserType = Skills::SkillCastPositionChooserType::AnyPosition;
    int AditionalComponentId = 0;

    bool HasAnimation = false;
    // The clip is the race's and class's one, shared by every specialisation.
    bool IsGenericAnimation = false;
    // The animator state the skill plays; the clip of the same name holds its events.
    std::string AnimationName;
    Skills::SkillAnimation Animation;

    bool HasGfx = false;
    std::string GfxName;
    bool SpecIndependentGfx = false;
    // The effect is one of every class's ("GFX-Generic-..." of "boss/any").
    bool IsGenericGfx = false;
    SkillGFXCast GfxCast;
    int GfxCastPoolCapacity = 1;
    // The sound group template of the class's boss folder queued for the scene pool when baked.
    std::string SoundGroup;

    bool HasOnCastEffects = false;
    Skills::CameraEffectsSettings OnCastEffects;
    bool HasOnApplyEffects = false;
    Skills::CameraEffectsSettings OnApplyEffects;

    // What a bake in flight checks before it writes here: a copy has its own, so a skill gone
    // mid-bake is never reached.
    Skills::SkillBakeLifetime BakeLifetime;
    // The bake started for these settings (none: never baked by a task): while it runs the skill has
    // no timeline yet and is not available.
    Platform::TaskHandle BakeTask;

    // Drops what the bake made and the skill played: the timeline (shared with nothing once the level
    // ends), the animation, the cast effect's pool key and the sound group. A boss's skills are released
    // once, as the boss goes.
    void Release() {
        Animation.Events.reset();
        Animation = {};
        GfxCast = {};
        SoundGroup.clear();
    }
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
