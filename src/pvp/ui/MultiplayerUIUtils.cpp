/*
 * Turns the mode's data into what its widgets show: icon names, colours, formatted numbers, skill
 * and chest texts, and whole minion blocks. A block is handled in two steps: BuildInfoScreen makes
 * its skill and stat widgets once, then ShowMinion refills the same widgets for each request.
 * While filling, it gives each skill widget a tooltip request, which carries what ShowSmallTooltip
 * needs to write the description later. Configuration is looked up at each call through the alias
 * registry, and most lookups have a fallback for a missing entry.
 */
#include "pvp/ui/MultiplayerUIUtils.h"

#include <cctype>
#include <cmath>

#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "app/config/MiscColorsConfigurationAsset.h"
#include "core/util/CVColorUtil.h"
#include "core/util/TextFormat.h"
#include "net/records/pvp/MultiplayerData.h"
#include "player/model/Player.h"
#include "pvp/match/MinionUtils.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "level/presentation/followers/tooltip/TooltipHandler.h"
#include "platform/text/Format.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/config/SkillExtraInformation.h"
#include "pvp/skills/ActiveSkillEffect.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"
#include "ui/PopupHandler.h"
#include "net/shared/SharedLeagueUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/ui/Grid.h"
#include "player/handler/PlayerHandler.h"
#include "pvp/match/MultiplayerInventory.h"
#include "pvp/match/MultiplayerUtils.h"
#include "pvp/ui/BuffUI.h"
#include "pvp/ui/DrawMinionRequest.h"
#include "pvp/ui/MinionInfoReferences.h"
#include "pvp/ui/MinionSkillUI.h"
#include "pvp/ui/ShowMinionRequest.h"
#include "pvp/ui/StatUI.h"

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
            // j ends on the first byte that cannot belong to the word. The cast matters because
            // isalnum is undefined for negative values, which a plain char can hold for bytes
            // above 127.
            std::size_t j = i + 1;
            while (j < text.size() && (std::isalnum(static_cast<unsigned char>(text[j])) != 0 || text[j] == '_')) ++j;
            // Without a word or a closing brace the '{' is copied like other text, so "{}" and "{a
            // b}" come through unchanged.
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
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. `what` must not be empty: an empty one is found at every
    // position and the loop would never end.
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
    // Colouring an empty string leaves just the markup; the six characters after its opening
    // bracket are the colour.
    return Util::CVColorUtil::ColorString("", colour).substr(1, 6);
}

// A stat that has no position, or one beyond the end of a short list, reads as 0, so the formulas
// built on it give a number instead of reading past the list.
float StatValue(const std::vector<Stat>& stats, int stat) {
    const int position = MultiplayerUIUtils::StatPosition(stat);
    if (position < 0 || position >= static_cast<int>(stats.size())) return 0.0f;
    return stats[static_cast<std::size_t>(position)].Value;
}

}  // namespace

// Writes the shown tooltip into `tooltip`, or null when there is no handler; the caller keeps that
// pointer to hand it to HideSmallTooltip later. The old value is overwritten without being hidden.
void MultiplayerUIUtils::ShowSmallTooltip(const TooltipShowRequest& request,
                                          Followers::Tooltip::LocalizeTooltipFollower*& tooltip) {
    const std::string title = Localized(request.NameKey);
    const std::string base = Localized(request.DescriptionKey);
    std::string description;
    // Both cooldowns stay empty for a passive skill and for an active one without a data row.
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

// The result tells whether a tooltip was passed in, not whether a handler was there to remove it.
bool MultiplayerUIUtils::HideSmallTooltip(Followers::Tooltip::LocalizeTooltipFollower* tooltip) {
    if (tooltip == nullptr) return false;
    if (TooltipHandler* handler = TooltipHandler::Instance()) handler->RemoveFollower(tooltip, -1, false);
    return true;
}

std::string MultiplayerUIUtils::GenerateActiveSkillDescription(const std::vector<Stat>& minionStats,
                                                               const std::string& assetName,
                                                               const std::string& description,
                                                               const MultiplayerActiveSkillGameData* data) {
    // Without stats there is nothing to compute from, so the text is fetched afresh from the
    // asset's own key, ignoring `description`, and each placeholder becomes the unknown mark.
    if (minionStats.empty()) return ReplacePlaceholders(Localized(GetSkillDescriptionKey(assetName)), UnknownValue);
    // With stats but no data row the description goes out as it came, placeholders included.
    if (data == nullptr) return description;
    std::string filled = description;
    for (const ActiveSkillEffect& effect : data->ActiveSkillAditionalInformation) {
        // Each effect works on the text the one before it returned, so the order of the list is
        // the order of filling.
        filled = effect.FormatString(filled, StatValue(minionStats, static_cast<int>(effect.StatToModify)));
    }
    return filled;
}

std::string MultiplayerUIUtils::GeneratePassiveSkillDescription(
    const std::vector<Stat>& minionStats, const std::vector<TooltipShowRequest::PassiveSkillParameter>& parameters,
    const std::string& description) {
    // Each parameter computes one number by the rule of its kind and puts it, coloured, in place
    // of the placeholder that bears the kind's name. Kinds that compute nothing leave the text
    // alone.
    std::string text = description;
    for (const auto& p : parameters) {
        const auto kind = static_cast<SkillExtraInformation>(p.SkillExtraInformation);
        const float a = StatValue(minionStats, p.StatToUse);
        const float v = p.Value;
        // Works as a sign: -1 turns the bonus into a reduction, and any value other than 1 or -1
        // counts as 1.
        const float m = (p.Multiplier == -1.0f || p.Multiplier == 1.0f) ? p.Multiplier : 1.0f;
        float n = 0.0f;
        switch (kind) {
        case SkillExtraInformation::NONE: continue;
        // The stat after the change, rounded up: a stat of 200 with value 15 and multiplier -1
        // gives 200 - 30 = 170.
        case SkillExtraInformation::TOTALATT: n = std::ceil(a + a * v * m / 100.0f); break;
        case SkillExtraInformation::TEMPBUFF:
        // Only the share of the stat, without the stat itself: 12 percent of 250 gives 30.
        case SkillExtraInformation::EFFECTPERCENTAGE: n = std::ceil(a * v / 100.0f); break;
        case SkillExtraInformation::PUREVALUE: {
            // The sign is dropped, and a size below 1 is read as a fraction: -0.25 and 0.25 both
            // show 25, while 30 stays 30. Exactly 1 is not scaled and shows 1.
            float w = std::fabs(v);
            if (w < 1.0f) w *= 100.0f;
            n = std::ceil(w);
            break;
        }
        // The one kind that is not rounded, so a duration of 2.5 is shown as 2.5.
        case SkillExtraInformation::DURATION: n = v; break;
        case SkillExtraInformation::DMGPERCENTAGE:
        case SkillExtraInformation::EOT:
        case SkillExtraInformation::EFFECT:
        case SkillExtraInformation::STATUS:
        // Taken from the parameter alone, without the stat, and rounded up: 12.3 shows 13.
        case SkillExtraInformation::CHANCE: n = std::ceil(v); break;
        default: continue;
        }
        // Two colours serve all kinds: durations have their own, the others share the damage one.
        const std::string colour = ColourOf(kind == SkillExtraInformation::DURATION ? "DURATION" : "DMGPERCENTAGE");
        const bool percent = kind == SkillExtraInformation::PUREVALUE || kind == SkillExtraInformation::CHANCE;
        // A chance of 13 becomes "[RRGGBB]13%[-]", where the last tag ends the colour. Other kinds
        // than the two above get no percent sign here.
        const std::string replacement = "[" + colour + "]" + Platform::Format::Shortest(n) + (percent ? "%" : "") + "[-]";
        // Replaces each occurrence, so when two parameters have the same kind the first one's
        // number stands and the second finds nothing left to replace.
        ReplaceAll(text, "{" + std::string(SkillExtraInformationName(kind)) + "}", replacement);
    }
    return text;
}

// True while any of three things is under way: the state machine is locked or animating, the
// current state still runs tasks, or a popup animates. A machine, state or popup handler that does
// not exist blocks nothing.
bool MultiplayerUIUtils::IsStateTrasitionIsBlocked() {
    if (const UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance(); machine != nullptr && (machine->LockTransitions || machine->IsAnimating())) {
        return true;
    }
    if (const UI::CVUIState* current = UI::CVUIState::CurrentState(); current != nullptr && current->HasRunningTasks()) return true;
    const UI::PopupHandler* popups = UI::PopupHandler::Instance();
    return popups != nullptr && popups->IsAnimating();
}

}  // namespace Corvane::Multiplayer

namespace Corvane::Multiplayer {

namespace {
using POCO::Multiplayer::ArchetypeIds;
using POCO::Multiplayer::MinionArchetype;
using POCO::Multiplayer::MinionStat;
using POCO::Multiplayer::Rarity;

// Returns null for a value outside the four, and each caller picks its own fallback: the common
// frame, the number as text, or a colour without an entry.
const char* RarityName(Rarity rarity) {
    switch (rarity) {
        case Rarity::Common: return "Common";
        case Rarity::Uncommon: return "Uncommon";
        case Rarity::Rare: return "Rare";
        case Rarity::Epic: return "Epic";
    }
    return nullptr;
}

std::string NameOf(Rarity rarity) {
    // An unknown rarity of value 7 is named "7".
    const char* name = RarityName(rarity);
    return name != nullptr ? std::string(name) : std::to_string(static_cast<int>(rarity));
}

// Borrowed from the player and valid only while the player keeps its data; null for a player
// without any.
const POCO::Multiplayer::MultiplayerData* ModeDataOf(const Players::Player& player) { return player.MultiplayerData.get(); }
}  // namespace

// An unknown rarity from the wire has no frame of its own: it takes the common one.
std::string MultiplayerUIUtils::GetRarityFrameName(Rarity rarity) {
    const char* name = RarityName(rarity);
    return std::string(name != nullptr ? name : "Common") + "-Frame";
}

std::string MultiplayerUIUtils::GetStatIconName(MinionStat stat) {
    switch (stat) {
        case MinionStat::HEALTH: return "Icon-Life";
        case MinionStat::ATTACK: return "Icon-Atk";
        case MinionStat::DEFENSE: return "Icon-Def";
        case MinionStat::SPEED: return "Icon-AtkSpd";
        case MinionStat::CRITICAL: return "Icon-Crit";
    }
    // An unknown stat gives an empty name, unlike an unknown archetype, which gets the question
    // mark.
    return {};
}

std::string MultiplayerUIUtils::GetArchetypeIconName(MinionArchetype archetype) {
    switch (archetype) {
        case MinionArchetype::TANK: return "Icon-Tank";
        case MinionArchetype::ARCHER: return "Icon-Archer";
        case MinionArchetype::MELEE: return "Icon-Melee";
        case MinionArchetype::MAGE: return "Icon-Mage";
        // Spelled without the hyphen the other names have.
        case MinionArchetype::HEALER: return "IconSupp";
        // ANY leaves the switch to share the question mark with values outside the enum. It is
        // listed without a default, so a compiler can warn when an enumerator is added and not
        // handled.
        case MinionArchetype::ANY: break;
    }
    return "Icon-Question";
}

// The same names as GetArchetypeIconName, but for a separate enum, so a renamed icon has to be
// changed in both.
std::string MultiplayerUIUtils::GetUpgradeboxStatIcon(ArchetypeIds archetype) {
    switch (archetype) {
        case ArchetypeIds::Archer: return "Icon-Archer";
        case ArchetypeIds::Tank: return "Icon-Tank";
        case ArchetypeIds::Healer: return "IconSupp";
        case ArchetypeIds::Mage: return "Icon-Mage";
        case ArchetypeIds::Melee: return "Icon-Melee";
        case ArchetypeIds::Any: break;
    }
    return "Icon-Question";
}

const POCO::Multiplayer::UpgradeBoxConfig* MultiplayerUIUtils::GetUpgradeBoxconfigById(int id) { return MinionUtils::GetUpgradeBoxConfig(id); }

std::string MultiplayerUIUtils::GetUpgradeBoxIconName(const POCO::Multiplayer::UpgradeBoxConfig& box) {
    // A box without a path gives an empty name.
    return box.InventoryIconPath.value_or(std::string());
}

std::string MultiplayerUIUtils::GetUpgradeBoxDescriptionIcon(const POCO::Multiplayer::UpgradeBoxConfig& box) {
    return box.ShowDescriptionIconPath.value_or(std::string());
}

// Whole numbers get no unit whatever the stat: a critical of 12 is "12" here and "12%" in the
// float overload.
std::string MultiplayerUIUtils::FormatMinionStat(MinionStat /*stat*/, int value) { return std::to_string(value); }

std::string MultiplayerUIUtils::FormatMinionStat(MinionStat stat, float value) {
    // Speed keeps two decimals, so 1.5 is shown as "1.50x"; the other stats drop needless digits.
    if (stat == MinionStat::SPEED) return Platform::Format::Fixed(value, 2) + "x";
    if (stat == MinionStat::CRITICAL) return Platform::Format::Shortest(value) + "%";
    return Platform::Format::Shortest(value);
}

MultiplayerUIUtils::RarityColor MultiplayerUIUtils::GetRarityColor(Rarity rarity) {
    Util::Alias::Cache<Configuration::MiscColorsConfigurationAsset>();
    const auto colours = Util::Alias::Get<Configuration::MiscColorsConfigurationAsset>();
    // Stays in use when the rarity is unknown, the asset is missing or it has no entry for the
    // quality. The steps below run on it all the same.
    Platform::Color base(0.0f, 0.0f, 0.0f, 0.0f);
    const char* name = RarityName(rarity);
    if (name != nullptr && colours != nullptr) {
        // The last arm stands for Epic only because the name test has shut out unknown values. A
        // rarity added to RarityName needs its own arm here, or it would take Epic's colour.
        const Units::Items::ItemRarity item = rarity == Rarity::Common     ? Units::Items::ItemRarity::Common
                                              : rarity == Rarity::Uncommon ? Units::Items::ItemRarity::Uncommon
                                              : rarity == Rarity::Rare     ? Units::Items::ItemRarity::Rare
                                                                           : Units::Items::ItemRarity::Epic;
        if (colours->ItemColorByItemQuality.ContainsKey(item)) base = colours->ItemColorByItemQuality.Item(item);
    }
    RarityColor colour;
    colour.MainColor = Util::CVColorUtil::AddSaturation(base, -55.0f);
    // The sub colour starts from the main one, already changed in saturation, so the two differ
    // only by the brightness step.
    Platform::Color sub = colour.MainColor;
    colour.SubColor = Util::CVColorUtil::SetBrightness(sub, 0.4f);
    return colour;
}

void MultiplayerUIUtils::SetLabelGroupRarityColor(const RarityColor& color, Localization::LabelGroup& group) {
    for (std::size_t i = 0; i < group.Labels.size(); ++i) {
        // The last label of the group takes the main colour and those before it the sub colour: of
        // three labels, 0 and 1 get the sub colour and 2 the main. A single label gets the main
        // one.
        if (Platform::UI::Label* label = group.Labels[i].Get()) label->SetColor(i + 1 == group.Labels.size() ? color.MainColor : color.SubColor);
    }
}

// Builds a first line with the numbers of formations and minions, then one line per rarity entry,
// each ending in a line break.
std::string MultiplayerUIUtils::SetupChestDescription(const POCO::Multiplayer::ChestLootByRarity& loot) {
    using Localization::LocalizationUtil;
    int total = 0;
    if (loot.ConfigByRarity) {
        // A null entry adds nothing to the total, as it adds no line below.
        for (const auto& entry : *loot.ConfigByRarity) total += entry != nullptr ? entry->Quantity : 0;
    }
    const std::string formations = std::to_string(loot.FormationsQuantity);
    // The quantities by rarity count formations too, so these are taken off: 3, 2 and 1 with 2
    // formations leave 4 minions.
    const std::string minions = std::to_string(total - loot.FormationsQuantity);
    std::string text = Util::TextFormat::Format(LocalizationUtil::MainTableText("ContainsFormationMinionsAtLeast"), {formations, minions}) + "\n";
    if (!loot.ConfigByRarity) return text;
    for (const auto& entry : *loot.ConfigByRarity) {
        if (entry == nullptr) continue;
        // Only exactly 1 is singular; a quantity of 0 takes the plural texts.
        const bool single = entry->Quantity == 1;
        const std::string rarityName = NameOf(entry->Rarity);
        // The key is joined from the rarity's name and its number form, such as
        // "RarityRarePluralKey".
        std::string shownRarity = LocalizationUtil::MainTableText("Rarity" + rarityName + (single ? "SingularKey" : "PluralKey"));
        // Works byte by byte: in the default C locale only the ASCII letters change, and the bytes
        // of other characters are kept. It comes before the colouring, so only the name is altered
        // and not the markup.
        for (char& c : shownRarity) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const std::string coloured = Util::CVColorUtil::ColorString(shownRarity, GetRarityColor(entry->Rarity).MainColor);
        text += Util::TextFormat::Format(LocalizationUtil::MainTableText(single ? "RarityItemSingular" : "RarityItemPlural"),
                                         {std::to_string(entry->Quantity), coloured}) +
                "\n";
    }
    return text;
}

bool MultiplayerUIUtils::CanShowPrestigeIcons(const Players::Player& player) {
    const auto* data = ModeDataOf(player);
    // Prestige 0 and a player without mode data both show no icons.
    return data != nullptr && data->Prestige > 0;
}

bool MultiplayerUIUtils::IsAtMaxLeague(const Players::Player& player) {
    const auto* data = ModeDataOf(player);
    const auto config = Util::Alias::Get<MultiplayerConfiguration>();
    // A missing configuration or missing data answers false, so "not at the maximum" can also mean
    // "not known". A league above the maximum counts as being at it.
    return data != nullptr && config != nullptr && data->League >= config->MaxLeague;
}

bool MultiplayerUIUtils::IsAtMaxPrestige(const Players::Player& player) {
    const auto* data = ModeDataOf(player);
    const auto config = Util::Alias::Get<MultiplayerConfiguration>();
    return data != nullptr && config != nullptr && data->Prestige >= config->MaxPrestige;
}

namespace {

// The configuration's row of the league's rank; none for a league below 1 or a rank without a row.
const UILeagueConfiguration* LeagueRow(int league, const MultiplayerConfiguration& config) {
    // Also keeps a zero or negative number of skulls away from the rank calculation.
    if (league < 1 || config.MaxSkullsPerLeague <= 0) return nullptr;
    const int rank = ::SharedUtil::Multiplayer::SharedLeagueUtil::GetRankByLeague(league, config.MaxSkullsPerLeague);
    if (rank < 1 || rank > static_cast<int>(config.UILeagueConfig.size())) return nullptr;
    // Ranks start at 1 and rows at 0, so rank 3 reads row 2. The pointer leads into the
    // configuration, so the caller must hold that for as long as it uses the row.
    return &config.UILeagueConfig[static_cast<std::size_t>(rank - 1)];
}

// Skill widgets made from the block's template under a container, each at the given scale.
std::vector<Platform::ObjectRef<GUI::MinionSkillUI>> MakeSkills(const GUI::MinionInfoReferences& r, int count, float scale, bool active,
                                                                Platform::UI::Grid* container) {
    std::vector<Platform::ObjectRef<GUI::MinionSkillUI>> made;
    Platform::GameObject* prefab = r.SkillPrefab.Get();
    if (prefab == nullptr || container == nullptr) return made;
    for (int i = 0; i < count; ++i) {
        Platform::GameObject* copy = Platform::Object::Instantiate(prefab, container->GetTransform());
        copy->SetActive(true);
        auto* skill = copy->GetComponent<GUI::MinionSkillUI>();
        // A copy without the component is left out, so the list can be shorter than `count`.
        if (skill == nullptr) continue;
        if (active) {
            skill->SetAsActiveSkill(true);
        } else {
            skill->SetSize(104, 102);
        }
        copy->GetTransform().SetLocalScale(Platform::Vector3(scale, scale, scale));
        made.emplace_back(skill);
    }
    // Inactive children take no cell in the layout.
    container->HideInactive = true;
    MultiplayerUIUtils::RepositionNextFrame(container);
    return made;
}

// One kind of skill icons filled from the request's list, in reverse slot order when asked.
void FillSkills(const GUI::MinionInfoReferences& r, const std::vector<Platform::ObjectRef<GUI::MinionSkillUI>>& widgets,
                const std::vector<DrawMinionRequest::Skill>& skills, bool passive, const std::vector<Stat>& stats,
                const DrawMinionRequest& d, Platform::UI::Grid* container) {
    const int n = static_cast<int>(widgets.size());
    // Counted before the widgets change; the comparison at the end then asks for a new layout only
    // when the number of icons differs.
    int showing = 0;
    for (const auto& widget : widgets) {
        if (const GUI::MinionSkillUI* w = widget.Get(); w != nullptr && w->IsShowing()) ++showing;
    }
    int filled = 0;
    for (int j = 0; j < n; ++j) {
        GUI::MinionSkillUI* widget = widgets[static_cast<std::size_t>(j)].Get();
        if (widget == nullptr) continue;
        // Decides which slots are filled, not which skill goes in: that is `filled`, which runs
        // through the list in order. With 3 widgets and 2 skills in inverse order, the positions
        // are 2, 1, 0, so the first widget is emptied and the next two take skills 0 and 1.
        const int position = r.InverseSkillOrder ? n - 1 - j : j;
        if (position < static_cast<int>(skills.size()) && filled < static_cast<int>(skills.size())) {
            const DrawMinionRequest::Skill& skill = skills[static_cast<std::size_t>(filled)];
            // Lifts the block an earlier request may have left on this slot through
            // SetSkillUIToNull.
            widget->SetBlocked(false);
            widget->SetSprite(skill.SpriteName);
            Followers::Tooltip::TooltipShowRequest request;
            request.Target = widget->GetGameObject();
            request.TooltipType = passive ? Followers::Tooltip::TooltipShowRequest::Type::PASSIVE_SKILL
                                          : Followers::Tooltip::TooltipShowRequest::Type::ACTIVE_SKILL;
            request.AssetName = skill.Name;
            request.NameKey = MultiplayerUIUtils::GetSkillNameKey(skill.Name);
            request.DescriptionKey = MultiplayerUIUtils::GetSkillDescriptionKey(skill.Name);
            // Each widget gets its own copy of the stats, so its tooltip does not depend on the
            // draw request still existing when the long press comes.
            request.MinionStats = stats;
            // Only passive skills carry their parameters; for an active one ShowSmallTooltip finds
            // the data by asset name.
            if (passive) request.PassiveSkillParameters = skill.PassiveSkillParameters;
            widget->SetTooltipRequest(std::move(request));
            widget->AddCallbacks(d.OnLongClickStart, d.OnLongClickEnd);
            ++filled;
        } else {
            MultiplayerUIUtils::SetSkillUIToNull(*widget, r.UseDarkSprites, passive);
        }
    }
    if (showing != filled) MultiplayerUIUtils::RepositionNextFrame(container);
}

}  // namespace

Platform::Color MultiplayerUIUtils::GetSkullColor(int league) {
    const auto config = Util::Alias::Get<MultiplayerConfiguration>();
    const UILeagueConfiguration* row = config != nullptr ? LeagueRow(league, *config) : nullptr;
    // White stands in when the configuration or the league's row is missing.
    return row != nullptr ? row->SkullColors : Platform::Color::white;
}

int MultiplayerUIUtils::GetSkullsShown(int league) {
    const auto config = Util::Alias::Get<MultiplayerConfiguration>();
    // No configuration, no skulls per league or a league below 1 all show none.
    if (config == nullptr || config->MaxSkullsPerLeague <= 0 || league < 1) return 0;
    return ::SharedUtil::Multiplayer::SharedLeagueUtil::GetSkullsByLeague(league, config->MaxSkullsPerLeague);
}

void MultiplayerUIUtils::SetupLeagueTierLabelGroup(Localization::LabelGroup& group, int league) {
    const auto config = Util::Alias::Get<MultiplayerConfiguration>();
    // In this and the next two early returns the labels keep the colours they had, so a reused
    // group can still show those of its last league.
    if (config == nullptr || config->MaxSkullsPerLeague <= 0 || league < 1) return;
    const int rank = ::SharedUtil::Multiplayer::SharedLeagueUtil::GetRankByLeague(league, config->MaxSkullsPerLeague);
    // From the top rank on, the group's own colours stay: with a maximum league of 30 and 3 skulls
    // per league, that is rank 10 and above.
    if (rank >= config->MaxLeague / config->MaxSkullsPerLeague) return;
    const UILeagueConfiguration* row = LeagueRow(league, *config);
    if (row == nullptr) return;
    // Label 0 is the outline behind the text and takes a plain tint; label 1 is the text itself
    // and takes the gradient and effect.
    if (Platform::UI::Label* outline = group.GetLabel(0)) outline->SetColor(row->OutlineColorTint);
    if (Platform::UI::Label* main = group.GetLabel(1)) {
        main->GradientTop = row->GradientTopColor;
        main->GradientBottom = row->GradientBottomColor;
        main->EffectColor = row->OutlineColor;
        main->EffectDistance = row->OutlineSize;
    }
}

void MultiplayerUIUtils::RepositionNextFrame(Platform::UI::Grid* grid) {
    if (grid == nullptr) return;
    // Held weakly: a block destroyed before the next frame lays nothing out.
    Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, [](Platform::ObjectRef<Platform::UI::Grid> target) -> Platform::Task {
        // The grid comes in as a parameter because a coroutine copies its parameters into its own
        // frame. A capture would live in the lambda, which is a temporary and gone by the time the
        // task resumes.
        co_yield nullptr;
        if (Platform::UI::Grid* g = target.Get()) g->Reposition();
    }(Platform::ObjectRef<Platform::UI::Grid>(grid)));
}

void MultiplayerUIUtils::BuildInfoScreen(GUI::MinionInfoReferences& r) {
    // Any widget already made means the block is built, so repeated calls add no second set.
    if (!r.StatUIs.empty() || !r.PassiveSkills.empty() || !r.ActiveSkills.empty()) return;
    r.PassiveSkills = MakeSkills(r, r.PassiveSkillCount, r.PassiveSkillSize, false, r.PassiveSkillsContainer.Get());
    r.ActiveSkills = MakeSkills(r, r.ActiveSkillCount, r.ActiveSkillSize, true, r.ActiveSkillsContainer.Get());
    Platform::GameObject* statPrefab = r.StatPrefab.Get();
    Platform::UI::Grid* stats = r.StatsContainer.Get();
    // The skills made above stay even when the stats cannot be built.
    if (statPrefab == nullptr || stats == nullptr) return;
    for (const POCO::Multiplayer::MinionStat stat : r.Stats) {
        Platform::GameObject* copy = Platform::Object::Instantiate(statPrefab, stats->GetTransform());
        copy->SetActive(true);
        auto* widget = copy->GetComponent<GUI::StatUI>();
        if (widget == nullptr) continue;
        widget->SetSprite(GetStatIconName(stat));
        // The list follows the order of r.Stats, and ShowMinion pairs it with the request's stats
        // by index alone, so both have to use the same order.
        r.StatUIs.emplace_back(widget);
    }
    // The stat template is used up by the build: it is destroyed and its reference cleared once
    // the copies exist.
    Platform::Object::Destroy(statPrefab);
    r.StatPrefab.Reset();
    RepositionNextFrame(stats);
}

// Expects BuildInfoScreen to have run: with empty widget lists only the name, archetype and buff
// are written. It creates no widgets, so it can be called again for each minion shown.
void MultiplayerUIUtils::ShowMinion(GUI::MinionInfoReferences& r, const DrawMinionRequest& d) {
    std::vector<Stat> stats;
    stats.reserve(d.Stats.size());
    // A reduced copy with just the value and its text, the form the tooltip requests take.
    for (const auto& stat : d.Stats) stats.push_back(Stat{stat.Value, stat.FormattedValue});
    if (Localization::LabelGroup* name = r.MinionName.Get()) {
        name->SetText(d.MinionName);
        SetLabelGroupRarityColor(d.RarityColor, *name);
    }
    if (Platform::UI::Label* archetype = r.ArchetypeName.Get()) archetype->SetText(d.ArchetypeName);
    // Bounded by the shortest of the three lists, so a request with fewer stats leaves the
    // remaining widgets with their old values.
    for (std::size_t i = 0; i < MultiplayerUtils::AllStats.size() && i < r.StatUIs.size() && i < d.Stats.size(); ++i) {
        GUI::StatUI* widget = r.StatUIs[i].Get();
        if (widget == nullptr) continue;
        widget->SetValue(d.Stats[i].FormattedValue);
        switch (d.Stats[i].Style) {
        case DrawMinionRequest::StatStyle::Default: widget->SetDefaultColor(); break;
        case DrawMinionRequest::StatStyle::Merge: widget->SetDiffColor(); break;
        case DrawMinionRequest::StatStyle::Buff: widget->SetBuffColor(); break;
        }
    }
    if (GUI::BuffUI* buff = r.BuffUI.Get()) {
        const bool any = !d.Buffs.empty();
        buff->GetGameObject()->SetActive(any);
        if (any) {
            // Only the first buff is shown, however many the request holds.
            buff->SetValue(d.Buffs.front().Value);
            buff->SetAttributeSprite(d.Buffs.front().AttributeSpriteName);
            buff->SetArchetypeSprite(d.Buffs.front().ArchetypeSpriteName);
        }
    }
    FillSkills(r, r.PassiveSkills, d.PassiveSkills, true, stats, d, r.PassiveSkillsContainer.Get());
    FillSkills(r, r.ActiveSkills, d.ActiveSkills, false, stats, d, r.ActiveSkillsContainer.Get());
}

void MultiplayerUIUtils::SetSkillUIToNull(GUI::MinionSkillUI& skill, bool useDarkSprites, bool isPassive) {
    // Set even for an empty slot, so it keeps its kind while it holds no skill.
    skill.IsActiveSkill = !isPassive;
    // An emptied slot answers no long press with the skill it showed before.
    skill.Request = {};
    skill.OnLongClickStart = nullptr;
    skill.OnLongClickEnd = nullptr;
    // An empty slot either shows its blocked look or, without dark sprites, no sprite at all.
    if (useDarkSprites) {
        skill.SetBlocked(true);
    } else {
        skill.SetBlocked(false);
        skill.SetSprite("");
    }
}

// Finds the formation and buffs for a minion shown on its own, from what the player has equipped
// in the current slot. Without a player, inventory, mode data, equipped entry or formation, the
// request goes back without buffs.
ShowMinionRequest MultiplayerUIUtils::GetDefaultShowMinionRequest(const POCO::Multiplayer::Minion& minion) {
    ShowMinionRequest shown;
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (player == nullptr || player->MultiplayerInventory == nullptr || player->MultiplayerData == nullptr) return shown;
    MultiplayerInventory& inventory = *player->MultiplayerInventory;
    const int slot = player->MultiplayerData->CurrentFormationSlot;
    const auto equipped = inventory.Equipped.find(slot);
    if (equipped == inventory.Equipped.end()) return shown;
    // A copy, so the inventory calls that follow cannot disturb the list the last loop walks.
    const std::vector<InventoryItem> entries = equipped->second.Minions;
    shown.Formation = inventory.GetFormation(equipped->second.Formation);
    if (shown.Formation == nullptr) return shown;
    std::vector<std::shared_ptr<POCO::Multiplayer::MinionAtCell>> cells;
    for (const auto& at : inventory.ToMinionAtCells(slot)) cells.push_back(std::make_shared<POCO::Multiplayer::MinionAtCell>(at));
    // Worked out for the minion whether or not it stands in the formation; the loop below decides
    // whether the buffed values are shown.
    shown.MinionBuffs = MultiplayerUtils::GetMinionBuffs(minion, MultiplayerUtils::GetFormationArchetypes(*shown.Formation, cells));
    for (const InventoryItem& entry : entries) {
        // Type and id are both compared, since the equipped list holds inventory items of a stated
        // type and the id alone would not tell a minion from another kind.
        if (entry.Type == POCO::Multiplayer::ClassType::MINION && entry.Id == minion.Id) shown.ShowBuffedValues = true;
    }
    return shown;
}

}  // namespace Corvane::Multiplayer
