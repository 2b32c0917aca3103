#pragma once

#include <string>

#include "units/core/entities/BossType.h"

namespace Corvane::Gameplay::Unit::Skills {

// The names and bundle paths under which a boss skill's animation clip and cast effect are found.
class SkillAssetNames {
public:
    // "{race}-{class}@{animation}" for a generic animation, else "{race}-{class}-{specialisation code}@{animation}".
    static std::string AnimationAssetName(const std::string& animationName, const Bosses::BossType& type, bool isGeneric);
    // "boss/{race}{class}/ingame", lower case.
    static std::string AnimationAssetPath(const Bosses::BossType& type);
    // "GFX-{class or Generic}-{specialisation code or Any}-{suffix}".
    static std::string GfxAssetName(const std::string& gfxSufix, const Bosses::BossType& type, bool specIndependentGfx, bool isGenericGfx);
    // "boss/{class}", lower case, "boss/any" for a generic effect.
    static std::string GfxAssetPath(const Bosses::BossType& type, bool isGenericGfx);

    static const char* ClassName(Bosses::BossClass bossClass);
    static const char* RaceName(Bosses::BossRace race);
};

}  // namespace Corvane::Gameplay::Unit::Skills
