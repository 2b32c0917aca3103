/*
 * Builds the text by handing PassiveSkillDescription three callbacks, for localisation, scaling
 * and number formatting, so that the builder needs no knowledge of the player or the language
 * tables.
 */
#include "items/bosses/CurrentBossPassiveDescription.h"

#include "core/util/LocalizedText.h"
#include "items/IItemsPlayerContext.h"
#include "items/bosses/BossInformation.h"
#include "items/formulas/ValuesUtil.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/skills/PassiveSkillDescription.h"

namespace Corvane::Units::Items {

std::string CurrentBossPassiveDescription::Describe(const PassiveSkillInfo& skill, int currentSkillLevel, int rank) {
    // Looked up once per call, so all values in one text are scaled by the same boss.
    const BossInformation* boss = IItemsPlayerContext::Current != nullptr ? IItemsPlayerContext::Current->CurrentBoss() : nullptr;
    PassiveSkillDescription::Sources sources;
    sources.Localize = [](std::string_view key) { return Util::LocalizedText::Get(key); };
    sources.Multiplier = [boss](AttributeType scaling) {
        // A multiplier of 1 leaves the authored value as it is when there is no current boss.
        return boss != nullptr ? ValuesUtil::GetMultiplierByAttributeIndex(scaling, boss->Attributes) : 1.0f;
    };
    // The abbreviation for seconds is passed in localised, as the formatter receives it as an
    // argument.
    sources.FormatValue = [](AttributeType type, float value) {
        return Gameplay::Unit::AttributeUtil::GetFormatedValue(value, type, Util::LocalizedText::Get("TimeSecondAbbreviationKey"));
    };
    return PassiveSkillDescription::Build(skill, currentSkillLevel, rank, sources);
}

}  // namespace Corvane::Units::Items
