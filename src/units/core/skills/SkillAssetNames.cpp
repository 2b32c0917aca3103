/*
 * Builds the names and paths under which boss clips and cast effects are loaded, by joining fixed
 * words for race, class and specialisation. AnimationAssetPath and GfxAssetPath pass their result
 * through Lower, while the asset names keep the case of the words. The words returned by ClassName
 * and RaceName are therefore part of the asset naming: changing one changes each name built from
 * it.
 */
#include "units/core/skills/SkillAssetNames.h"

#include <algorithm>
#include <cctype>

#include "units/core/rules/BossControllerUtil.h"

namespace Corvane::Gameplay::Unit::Skills {

namespace {
// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
}  // namespace

const char* SkillAssetNames::ClassName(Bosses::BossClass bossClass) {
    switch (bossClass) {
        case Bosses::BossClass::Warrior: return "Warrior";
        case Bosses::BossClass::Mage: return "Mage";
        case Bosses::BossClass::Archer: return "Archer";
        case Bosses::BossClass::Any: return "Any";
    }
    // A value with no case above gives an empty word, never a null pointer, which std::string
    // could not be built from.
    return "";
}

const char* SkillAssetNames::RaceName(Bosses::BossRace race) {
    switch (race) {
        case Bosses::BossRace::Skeleton: return "Skeleton";
        case Bosses::BossRace::Dragon: return "Dragon";
        case Bosses::BossRace::Squid: return "Squid";
        case Bosses::BossRace::EvilBoss: return "EvilBoss";
        case Bosses::BossRace::Minion: return "Minion";
    }
    return "";
}

// A generic "Attack" of a skeleton mage gives "Skeleton-Mage@Attack".
std::string SkillAssetNames::AnimationAssetName(const std::string& animationName, const Bosses::BossType& type, bool isGeneric) {
    const std::string head = std::string(RaceName(type.Race)) + "-" + ClassName(type.Class);
    if (isGeneric) return head + "@" + animationName;
    return head + "-" + BossControllerUtil::GetSpecAbreviation(type.Spec, type.Class) + "@" + animationName;
}

// A dragon warrior gives "boss/dragonwarrior/ingame".
std::string SkillAssetNames::AnimationAssetPath(const Bosses::BossType& type) {
    return Lower(std::string("boss/") + RaceName(type.Race) + ClassName(type.Class) + "/ingame");
}

std::string SkillAssetNames::GfxAssetName(const std::string& gfxSufix, const Bosses::BossType& type, bool specIndependentGfx,
                                          bool isGenericGfx) {
    const std::string classPart = isGenericGfx ? "Generic" : ClassName(type.Class);
    const std::string specPart = specIndependentGfx ? "Any" : BossControllerUtil::GetSpecAbreviation(type.Spec, type.Class);
    return "GFX-" + classPart + "-" + specPart + "-" + gfxSufix;
}

std::string SkillAssetNames::GfxAssetPath(const Bosses::BossType& type, bool isGenericGfx) {
    return Lower(std::string("boss/") + ClassName(isGenericGfx ? Bosses::BossClass::Any : type.Class));
}

}  // namespace Corvane::Gameplay::Unit::Skills
