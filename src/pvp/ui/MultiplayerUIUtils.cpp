#include "pvp/ui/MultiplayerUIUtils.h"

#include <cctype>
#include <cmath>

#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/util/CVColorUtil.h"
#include "level/presentation/followers/tooltip/TooltipHandler.h"
#include "platform/text/Format.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/config/SkillExtraInformation.h"
#include "pvp/skills/ActiveSkillEffect.h"

namespace Corvane::Multiplayer {
namespace {

using Followers::Tooltip::TooltipHandler;
using Stat = MultiplayerUIUtils::TooltipShowRequest::Stat;

std::string Localized(const std::string& key) { return Localization::LocalizationUtil::MainText(key); }

// Every "{word}" (one or more letters, digits or underscores between braces) becomes `with`.
std::string ReplacePlaceholders(const std::string& text, const std::string& with) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '{') {
            std::size_t j = i + 1;
            while (j < text.size() && (std::isalnum(static_cast<unsigned char>(text[j])) != 0 || text[j] == '_')) ++j;
            if (j > i + 1 && j < text.size() && text[j] == '}') {
                out += with;
                i = j + 1;
                continue;
            }
        }
        out.push_back(text[i++]);
    }
    return out;
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

// Six hexadecimal digits RRGGBB of the skill text colour under the tag; white without one.
std::string ColourOf(const char* tag) {
    Platform::Color colour(1.0f, 1.0f, 1.0f, 1.0f);
    if (auto colours = Util::Alias::Get<Slots::ActiveSkillsColors>()) {
        if (auto it = colours->find(tag); it != colours->end()) colour = it->second;
    }
    return Util::CVColorUtil::ColorString("", colour).substr(1, 6);
}

float StatValue(const std::vector<Stat>& stats, int stat) {
    const int position = MultiplayerUIUtils::StatPosition(stat);
    if (position < 0 || position >= static_cast<int>(stats.size())) return 0.0f;
    return stats[static_cast<std::size_t>(position)].Value;
}

}  // namespace

void MultiplayerUIUtils::ShowSmallTooltip(const TooltipShowRequest& request,
                                          Followers::Tooltip::LocalizeTooltipFollower*& tooltip) {
    const std::string title = Localized(request.NameKey);
    const std::string base = Localized(request.DescriptionKey);
    std::string description;
    std::string baseCooldown;
    std::string initialCooldown;
    switch (request.TooltipType) {
    case TooltipShowRequest::Type::ACTIVE_SKILL: {
        const MultiplayerActiveSkillGameData* data = nullptr;
        if (auto skills = Util::Alias::Get<Slots::ActiveSkills>()) {
            if (auto it = skills->find(request.AssetName); it != skills->end()) data = &it->second;
        }
        description = GenerateActiveSkillDescription(request.MinionStats, request.AssetName, base, data);
        if (data != nullptr) {
            baseCooldown = Platform::Format::Shortest(data->Cooldown);
            initialCooldown = Platform::Format::Shortest(data->InitialCooldown);
        }
        break;
    }
    case TooltipShowRequest::Type::PASSIVE_SKILL:
        description = GeneratePassiveSkillDescription(request.MinionStats, request.PassiveSkillParameters, base);
        break;
    }
    TooltipHandler* handler = TooltipHandler::Instance();
    tooltip = handler == nullptr ? nullptr
                                 : handler->ShowMultiplayerSmallTooltip(request.Target.Get(), title, description,
                                                                        request.TooltipOffset, false,
                                                                        request.TooltipType, baseCooldown,
                                                                        initialCooldown);
}

bool MultiplayerUIUtils::HideSmallTooltip(Followers::Tooltip::LocalizeTooltipFollower* tooltip) {
    if (tooltip == nullptr) return false;
    if (TooltipHandler* handler = TooltipHandler::Instance()) handler->RemoveFollower(tooltip, -1, false);
    return true;
}

std::string MultiplayerUIUtils::GenerateActiveSkillDescription(const std::vector<Stat>& minionStats,
                                                               const std::string& assetName,
                                                               const std::string& description,
                                                               const MultiplayerActiveSkillGameData* data) {
    if (minionStats.empty()) return ReplacePlaceholders(Localized(GetSkillDescriptionKey(assetName)), UnknownValue);
    if (data == nullptr) return description;
    std::string filled = description;
    for (const ActiveSkillEffect& effect : data->ActiveSkillAditionalInformation) {
        filled = effect.FormatString(filled, StatValue(minionStats, static_cast<int>(effect.StatToModify)));
    }
    return filled;
}

std::string MultiplayerUIUtils::GeneratePassiveSkillDescription(
    const std::vector<Stat>& minionStats, const std::vector<TooltipShowRequest::PassiveSkillParameter>& parameters,
    const std::string& description) {
    std::string text = description;
    for (const auto& p : parameters) {
        const auto kind = static_cast<SkillExtraInformation>(p.SkillExtraInformation);
        const float a = StatValue(minionStats, p.StatToUse);
        const float v = p.Value;
        const float m = (p.Multiplier == -1.0f || p.Multiplier == 1.0f) ? p.Multiplier : 1.0f;
        float n = 0.0f;
        switch (kind) {
        case SkillExtraInformation::NONE: continue;
        case SkillExtraInformation::TOTALATT: n = std::ceil(a + a * v * m / 100.0f); break;
        case SkillExtraInformation::TEMPBUFF:
        case SkillExtraInformation::EFFECTPERCENTAGE: n = std::ceil(a * v / 100.0f); break;
        case SkillExtraInformation::PUREVALUE: {
            float w = std::fabs(v);
            if (w < 1.0f) w *= 100.0f;
            n = std::ceil(w);
            break;
        }
        case SkillExtraInformation::DURATION: n = v; break;
        case SkillExtraInformation::DMGPERCENTAGE:
        case SkillExtraInformation::EOT:
        case SkillExtraInformation::EFFECT:
        case SkillExtraInformation::STATUS:
        case SkillExtraInformation::CHANCE: n = std::ceil(v); break;
        default: continue;
        }
        const std::string colour = ColourOf(kind == SkillExtraInformation::DURATION ? "DURATION" : "DMGPERCENTAGE");
        const bool percent = kind == SkillExtraInformation::PUREVALUE || kind == SkillExtraInformation::CHANCE;
        const std::string replacement = "[" + colour + "]" + Platform::Format::Shortest(n) + (percent ? "%" : "") + "[-]";
        ReplaceAll(text, "{" + std::string(SkillExtraInformationName(kind)) + "}", replacement);
    }
    return text;
}

const char* MultiplayerUIUtils::GetArchetypeIconName(POCO::Multiplayer::MinionArchetype archetype) {
    using POCO::Multiplayer::MinionArchetype;
    switch (archetype) {
        case MinionArchetype::TANK: return "Icon-Tank";
        case MinionArchetype::ARCHER: return "Icon-Archer";
        case MinionArchetype::MELEE: return "Icon-Melee";
        case MinionArchetype::MAGE: return "Icon-Mage";
        case MinionArchetype::HEALER: return "IconSupp";
        default: return "Icon-Question";
    }
}

std::string MultiplayerUIUtils::GetRarityFrameName(POCO::Multiplayer::Rarity rarity) {
    using POCO::Multiplayer::Rarity;
    switch (rarity) {
        case Rarity::Common: return "Common-Frame";
        case Rarity::Uncommon: return "Uncommon-Frame";
        case Rarity::Rare: return "Rare-Frame";
        case Rarity::Epic: return "Epic-Frame";
    }
    // An unknown rarity from the wire has no frame of its own.
    return "Common-Frame";
}

}  // namespace Corvane::Multiplayer
