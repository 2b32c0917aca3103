/*
 * Supplies the screen texts of the catalogue skills. Active and trinket skills look their stored
 * keys up on each call, passive skills leave their description to the installed Describe function,
 * and guild skills throw for the properties they lack.
 */
#include "units/skills/SkillInfos.h"

#include <stdexcept>

#include "core/util/LocalizedText.h"

namespace Corvane::Units {

namespace {
// Being noreturn lets the getters below have a return type without a return statement. The message
// for GetTier's like reads "a guild skill has no tier".
[[noreturn]] void NotAsked(const char* what) {
    throw std::logic_error(std::string("a guild skill has no ") + what);
}
}  // namespace

std::string ActiveSkillInfo::GetName() const { return Util::LocalizedText::Get(Name); }
std::string ActiveSkillInfo::GetDescription(int, int) const { return Util::LocalizedText::Get(Description); }

std::string PassiveSkillInfo::GetName() const { return Util::LocalizedText::Get(Name); }
std::string PassiveSkillInfo::GetDescription(int currentSkillLevel, int rank) const {
    // Describe is one static pointer shared by all passive skills, so installing it once serves
    // the whole catalogue.
    return Describe != nullptr ? Describe(*this, currentSkillLevel, rank) : std::string();
}

std::string TrinketSkillInfo::GetName() const { return Util::LocalizedText::Get(NameKey); }
std::string TrinketSkillInfo::GetDescription(int, int) const { return Util::LocalizedText::Get(DescriptionKey); }

int GuildSkillInfo::GetPosition() const { NotAsked("place in a tree"); }
std::string GuildSkillInfo::GetNameKey() const { NotAsked("name key"); }
std::string GuildSkillInfo::GetSpriteName() const { NotAsked("icon"); }
BossClass GuildSkillInfo::GetBossClass() const { NotAsked("class"); }
int GuildSkillInfo::GetSkillTier() const { NotAsked("tier"); }

}  // namespace Corvane::Units
