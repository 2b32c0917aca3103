#pragma once

#include <string>

#include "units/core/skills/CameraEffectsSettings.h"
#include "units/core/skills/SkillAnimation.h"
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
    // The animator state the skill plays; the clip of the same name holds its events.
    std::string AnimationName;
    Skills::SkillAnimation Animation;

    bool HasGfx = false;
    std::string GfxName;
    bool SpecIndependentGfx = false;
    // The pool key of the cast effect once it is baked (0: none).
    int GfxCastId = 0;
    int GfxCastPoolCapacity = 1;
    std::string SoundGroup;

    bool HasOnCastEffects = false;
    Skills::CameraEffectsSettings OnCastEffects;
    bool HasOnApplyEffects = false;
    Skills::CameraEffectsSettings OnApplyEffects;

    // Drops the baked timeline (it is shared with nothing once the level ends).
    void Release() { Animation.Events.reset(); }
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
