/*
 * Works out a minion's fighting values from its record and builds the texts and records that show
 * it. The values come in layers: GetMinionStatPureValue takes league, level, archetype base and
 * quality, GetMinionStatWithUpgradeActives adds the upgrade boxes, and GetMinionStatWithBuffs
 * applies buffs and formation last. Rounding happens inside the layers, so merging or reordering
 * them changes results. Tables are fetched from the registry at each call. CreateModel sets an
 * archetype and leaves the model id to SetModel, which the name and template lookups depend on.
 */
#include "pvp/match/MinionUtils.h"

#include <algorithm>
#include <cmath>

#include "core/registry/Alias.h"
#include "core/util/CVRandom.h"
#include "net/shared/SharedInventoryUtil.h"
#include "net/shared/SharedLeagueUtil.h"
#include "net/records/pvp/BuffAttribute.h"
#include "net/records/pvp/Formation.h"
#include "platform/math/Mathf.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/match/MultiplayerUtils.h"
#include "app/localization/LocalizationUtil.h"
#include "core/util/TextFormat.h"
#include "platform/text/Format.h"
#include "pvp/config/ArchetypeInfo.h"
#include "pvp/config/MinionGameData.h"
#include "pvp/config/MultiplayerPassiveSkillCollection.h"
#include "pvp/ui/DrawMinionRequest.h"
#include "pvp/ui/MultiplayerUIUtils.h"
#include "pvp/ui/ShowMinionRequest.h"

namespace Corvane::Multiplayer {

using POCO::Multiplayer::Minion;
using Platform::Mathf;

namespace {
// Null while the registry holds no configuration, so each caller tests it and falls back to 0 or
// to MAX_SKULLS.
const MultiplayerConfiguration* Config() { return Util::Alias::Get<MultiplayerConfiguration>().get(); }
}  // namespace

// The record stores each quality as a percentage of the configured range, and this turns it into
// the amount the formulas add: a stored 50 in a range of 10 to 30 gives 20. The percentage is not
// clamped, so a value above 100 lands beyond Max.
float MinionUtils::GetMinionDV(const Minion& minion, Stat stat) {
    const MultiplayerConfiguration* config = Config();
    if (config == nullptr) return 0.0f;
    const POCO::Multiplayer::AttributeDVRange* range = nullptr;
    int dv = 0;
    switch (stat) {
        case Stat::HEALTH: range = &config->HealthDVRange, dv = minion.HealthDV; break;
        case Stat::ATTACK: range = &config->AttackDVRange, dv = minion.AttackDV; break;
        case Stat::SPEED: range = &config->SpeedDVRange, dv = minion.SpeedDV; break;
        case Stat::CRITICAL: range = &config->CriticalDVRange, dv = minion.CriticalDV; break;
        default: return 0.0f;
    }
    return range->Min + (static_cast<float>(dv) / 100.0f) * (range->Max - range->Min);
}

// The value before boxes and buffs. An unknown archetype gives 0 because there is no base to start
// from. Health, attack and critical come back as whole numbers in a float, while SPEED keeps its
// fraction.
float MinionUtils::GetMinionStatPureValue(const Minion& minion, Stat stat) {
    const ArchetypeInfo* info = GetArchetypeInfoByArchetypeId(minion.ArchetypeId);
    if (info == nullptr) return 0.0f;
    const float dv = GetMinionDV(minion, stat);
    switch (stat) {
        case Stat::HEALTH: return static_cast<float>(GetMinionHealthOrAttackStat(minion.League, minion.Level, info->BaseHealth, dv));
        case Stat::ATTACK: return static_cast<float>(GetMinionHealthOrAttackStat(minion.League, minion.Level, info->BaseAttack, dv));
        case Stat::SPEED: return GetSpeedStat(info->BaseSpeed, dv);
        case Stat::CRITICAL: return static_cast<float>(GetCriticalStat(info->BaseCritical, dv));
        default: return 0.0f;
    }
}

// Growth comes mostly from t3, where base plus quality is multiplied by league and level and by a
// power that climbs with the league; the penalty then takes some back, less in higher leagues.
// League 4, level 10, base 100 and no quality give t1 + t2 = 9.5, t3 of about 8388 and a penalty
// of 500, so about 7897.6 / 10, rounded down to 789. Upgrade boxes use the same formula, so a
// change here moves their values too.
int MinionUtils::GetMinionHealthOrAttackStat(int league, int level, int baseStat, float dv) {
    const float l = static_cast<float>(league);
    const float v = static_cast<float>(level);
    const float q = l * 0.25f;
    const float t1 = v * 0.3f + 1.0f;
    const float t2 = (q + 4.0f) * (q + 4.0f) * 0.22f;
    const float g = Mathf::Pow(1.01f, Mathf::Pow((q + 8.0f) * 0.5f + 6.0f, 2.3f));
    const float t3 = (static_cast<float>(baseStat) + dv) * (l * 0.65f + v * 0.65f) * g;
    // Integer arithmetic, truncated; a league of 0 takes no penalty.
    const long long penalty = league == 0 ? 0 : (static_cast<long long>(level) * baseStat * 2) / league;
    // The penalty is divided as an integer before it becomes a float: level 1, base 100 and league
    // 3 take 66, not 66.67. The product is built in 64 bits so that a large level and base do not
    // overflow an int.
    const float t4 = static_cast<float>(penalty);
    return Mathf::FloorToInt(((t1 + t2) + t3 - t4) / 10.0f);
}

// The quality is a percentage of the base with a floor of 100, so it can raise the speed but not
// lower it: base 2 gives 2.4 at 120 and stays 2 at 80.
float MinionUtils::GetSpeedStat(float speedBase, float speedDv) { return std::max(speedDv, 100.0f) / 100.0f * speedBase; }

// Only a negative sum is replaced, and by 1 rather than 0; a sum of exactly 0 stays 0. Otherwise
// the fraction is dropped, so 12.5 + 3.25 gives 15.
int MinionUtils::GetCriticalStat(float criticalBase, float criticalDv) {
    float sum = criticalBase + criticalDv;
    if (sum < 0.0f) sum = 1.0f;
    return Mathf::FloorToInt(sum);
}

namespace {

std::string ArchetypeName(POCO::Multiplayer::ArchetypeIds archetype) {
    const ArchetypeInfo* info = MinionUtils::GetArchetypeInfoByArchetypeId(static_cast<int>(archetype));
    return info != nullptr ? Localization::LocalizationUtil::MainText(info->NameKey) : std::string();
}

}  // namespace

std::string MinionUtils::GetMinionStatLocalizationKey(Stat stat) {
    switch (stat) {
        case Stat::HEALTH: return Localization::LocalizationUtil::MainText("CharacterStatsHealth");
        case Stat::ATTACK: return Localization::LocalizationUtil::MainText("CharacterStatsAttackPower");
        default: return Localization::LocalizationUtil::MainText("GenericDefaultText");
    }
}

std::array<std::string, 3> MinionUtils::GetUpgradeBoxTextParameters(const POCO::Multiplayer::UpgradeBoxConfig& box,
                                                                     const POCO::Multiplayer::UpgradeBox* upgradeBox) {
    return {ArchetypeName(box.Archetype), GetMinionStatLocalizationKey(box.MinionStat),
            upgradeBox != nullptr ? std::to_string(GetUpgradeBoxStat(box, upgradeBox->League)) : std::string("[FDE05DFF]?[-]")};
}

std::string MinionUtils::GetUpgradeBoxLocalizedName(const POCO::Multiplayer::UpgradeBoxConfig& box) {
    // No owned box is needed, as the name takes only the first two texts and the value's
    // placeholder goes unused.
    const auto parameters = GetUpgradeBoxTextParameters(box, nullptr);
    return Util::TextFormat::Format(Localization::LocalizationUtil::MainText("GenericUpgradeBoxNameKey"), {parameters[0], parameters[1]});
}

std::string MinionUtils::GetUpgradeBoxLocalizedDescriptionWithoutAttributValue(const POCO::Multiplayer::UpgradeBoxConfig& box) {
    const auto parameters = GetUpgradeBoxTextParameters(box, nullptr);
    return Util::TextFormat::Format(Localization::LocalizationUtil::MainText("GenericUpgradeBoxDescKey"),
                                    {parameters[0], parameters[1], parameters[2]});
}

std::string MinionUtils::GetUpgradeBoxLocalizedDescriptionWithtAttributValue(const POCO::Multiplayer::UpgradeBox& upgradeBox) {
    const POCO::Multiplayer::UpgradeBoxConfig* box = MultiplayerUIUtils::GetUpgradeBoxconfigById(upgradeBox.UpgradeBoxConfigId);
    if (box == nullptr) return {};
    const auto parameters = GetUpgradeBoxTextParameters(*box, &upgradeBox);
    return Util::TextFormat::Format(Localization::LocalizationUtil::MainText("GenericUpgradeBoxDescKey"),
                                    {parameters[0], parameters[1], parameters[2]});
}

// Returns a pointer into the catalogue table, not a copy, so it must not be kept longer than the
// table. Should an id appear twice, the first entry wins.
const POCO::Multiplayer::UpgradeBoxConfig* MinionUtils::GetUpgradeBoxConfig(int upgradeBoxConfigId) {
    const auto boxes = Util::Alias::Get<MultiplayerUpgradeBoxAsset>();
    if (!boxes) return nullptr;
    for (const auto& box : boxes->upgradeBoxesConfig) {
        if (box.UpgradeBoxConfigId == upgradeBoxConfigId) return &box;
    }
    return nullptr;
}

POCO::Multiplayer::ArchetypeIds MinionUtils::GetUpgradeBoxConfigArchetypeId(int upgradeBoxConfigId) {
    const auto* box = GetUpgradeBoxConfig(upgradeBoxConfigId);
    return box != nullptr ? box->Archetype : POCO::Multiplayer::ArchetypeIds::Any;
}

// The HEALTH given for an unknown id looks the same as a real health box; a caller that must tell
// them apart should test GetUpgradeBoxConfig for null.
MinionUtils::Stat MinionUtils::GetUpgradeBoxConfigMinionStat(int upgradeBoxConfigId) {
    const auto* box = GetUpgradeBoxConfig(upgradeBoxConfigId);
    return box != nullptr ? box->MinionStat : Stat::HEALTH;
}

float MinionUtils::GetUpgradeBoxConfigUpgradeValue(int upgradeBoxConfigId) {
    const auto* box = GetUpgradeBoxConfig(upgradeBoxConfigId);
    return box != nullptr ? static_cast<float>(box->UpgradeValue) : 0.0f;
}

// For health and attack the upgrade value stands in as the base of a level 1 minion with no
// quality, so the gain grows with the box's league: value 100 at league 4 gives 295. For speed and
// critical the value is added as it is, whatever the league.
int MinionUtils::GetUpgradeBoxStat(const POCO::Multiplayer::UpgradeBoxConfig& box, int league) {
    switch (box.MinionStat) {
        case Stat::HEALTH:
        case Stat::ATTACK: return GetMinionHealthOrAttackStat(league, 1, box.UpgradeValue, 0.0f);
        case Stat::SPEED:
        case Stat::CRITICAL: return box.UpgradeValue;
        default: return 0;
    }
}

// Each box counts at its own league, not the minion's, and boxes of one statistic add up. The
// minion's level has no effect on the boxes' share.
float MinionUtils::GetMinionStatWithUpgradeActives(const Minion& minion, Stat stat) {
    float sum = 0.0f;
    if (minion.UpgradesActive) {
        for (const auto& box : *minion.UpgradesActive) {
            if (box == nullptr) continue;
            const POCO::Multiplayer::UpgradeBoxConfig* config = GetUpgradeBoxConfig(box->UpgradeBoxConfigId);
            // A box naming no catalogue entry has no value to give.
            if (config != nullptr && config->MinionStat == stat) sum += static_cast<float>(GetUpgradeBoxStat(*config, box->League));
        }
    }
    return sum + GetMinionStatPureValue(minion, stat);
}

float MinionUtils::GetMinionStatWithBuffs(const Minion& minion, const POCO::Multiplayer::Formation* formation, Stat stat,
                                          std::span<const POCO::Multiplayer::BuffAttribute> minionBuffs) {
    float value = GetMinionStatWithUpgradeActives(minion, stat);
    for (const auto& buff : minionBuffs) {
        if (buff.AttributeId != stat) continue;
        value = value * (buff.Value / 100.0f + 1.0f);
        // Only the first buff of the statistic counts; later ones for the same statistic do not
        // stack.
        break;
    }
    // The formation's bonus is a flat amount added after the percentage, so the percentage does
    // not enlarge it: 200 with a 25 buff becomes 250, a bonus of 5.5 makes 255.5, and the card
    // shows 256.
    const float sum = value + MultiplayerUtils::GetFormationBuffValue(formation, stat);
    return stat == Stat::SPEED ? sum : static_cast<float>(Mathf::CeilToInt(sum));
}

CalculatedMinion MinionUtils::GetCalculatedMinion(const Minion& minion) {
    CalculatedMinion calculated;
    calculated.League = minion.League;
    calculated.Level = minion.Level;
    calculated.Xp = minion.Experience;
    calculated.Health = Mathf::FloatToInt(GetMinionStatWithUpgradeActives(minion, Stat::HEALTH));
    calculated.Attack = Mathf::FloatToInt(GetMinionStatWithUpgradeActives(minion, Stat::ATTACK));
    calculated.Speed = GetMinionStatWithUpgradeActives(minion, Stat::SPEED);
    calculated.Critical = GetMinionStatWithUpgradeActives(minion, Stat::CRITICAL);
    return calculated;
}

// Works on its own copy, so the caller keeps the values from before the box. Subtracting those
// from the result with CalculatedMinion's minus operator leaves just what the box adds.
CalculatedMinion MinionUtils::GetCalculatedMinionWithBoxStat(CalculatedMinion calculated, const POCO::Multiplayer::UpgradeBoxConfig& box,
                                                             int league) {
    const int value = GetUpgradeBoxStat(box, league);
    switch (box.MinionStat) {
        case Stat::HEALTH: calculated.Health += value; break;
        case Stat::ATTACK: calculated.Attack += value; break;
        case Stat::SPEED: calculated.Speed += static_cast<float>(value); break;
        case Stat::CRITICAL: calculated.Critical += static_cast<float>(value); break;
        default: break;
    }
    return calculated;
}

// A level above the maximum counts as maximal too. Without a configuration the league's cap is
// worked out with MAX_SKULLS, as in GetNextLevelRatio, so both use the same skulls per league.
bool MinionUtils::IsLevelMax(int league, int level) {
    const MultiplayerConfiguration* config = Config();
    const int skulls = config != nullptr ? config->MaxSkullsPerLeague : MAX_SKULLS;
    return level >= ::SharedUtil::Multiplayer::SharedLeagueUtil::GetMaxLevelByLeague(league, skulls);
}

// The ratio is not capped at 1: 150 experience towards a level that needs 100 gives 1.5, so a bar
// drawn from it has to limit it itself.
float MinionUtils::GetNextLevelRatio(int experience, int league, int level) {
    const MultiplayerConfiguration* config = Config();
    const int next = ::SharedUtil::Multiplayer::SharedInventoryUtil::GetNextLevelXp(league, level, config != nullptr ? config->MaxSkullsPerLeague : MAX_SKULLS);
    // A level with no experience to the next has nothing to show.
    return next > 0 ? static_cast<float>(experience) / static_cast<float>(next) : 0.0f;
}

std::shared_ptr<Minion> MinionUtils::CloneMinion(const Minion& minion, std::shared_ptr<Minion> clone) {
    if (clone == nullptr) clone = std::make_shared<Minion>();
    clone->ArchetypeId = minion.ArchetypeId;
    clone->League = minion.League;
    clone->Crowns = minion.Crowns;
    clone->Level = minion.Level;
    clone->Experience = minion.Experience;
    clone->AttackDV = minion.AttackDV;
    clone->HealthDV = minion.HealthDV;
    clone->SpeedDV = minion.SpeedDV;
    clone->CriticalDV = minion.CriticalDV;
    clone->Rarity = minion.Rarity;
    // A record passed in for reuse may still hold buffs from its earlier use, so they are cleared
    // rather than left as they were.
    clone->Buffs.clear();
    clone->ActiveSkillAssets = minion.ActiveSkillAssets;
    clone->PassiveSkillIds = minion.PassiveSkillIds;
    // When the source has no box list, a reused record keeps the one it already had.
    if (minion.UpgradesActive) clone->UpgradesActive = minion.UpgradesActive;
    return clone;
}

void MinionUtils::SetModel(Minion* minion) {
    if (minion == nullptr) return;
    const auto minions = Util::Alias::Get<Slots::Minions>();
    if (!minions) return;
    // The catalogue's list order is its id order in the table the registry keeps: the smallest id of
    // the archetype is its first.
    const MinionGameData* first = nullptr;
    for (const auto& [id, data] : *minions) {
        // The whole table is searched and the smallest id wins whatever the iteration order: rows
        // 7, 3 and 12 of one archetype give 3.
        if (data.ArchetypeId == minion->ArchetypeId && (first == nullptr || data.Id < first->Id)) first = &data;
    }
    if (first != nullptr) minion->ModelId = first->Id;
}

const MinionGameData* MinionUtils::GetMinionGameData(int modelId) {
    const auto minions = Util::Alias::Get<Slots::Minions>();
    if (!minions) return nullptr;
    const auto it = minions->find(modelId);
    return it != minions->end() ? &it->second : nullptr;
}

// The pointer refers into the collection held by the registry and is not the caller's to free.
// Statistics, names and archetype kinds all go through this lookup, so an id missing here shows up
// as 0, an empty text or ANY further on.
const ArchetypeInfo* MinionUtils::GetArchetypeInfoByArchetypeId(int id) {
    const auto collection = Util::Alias::Get<ArchetypeCollectionAsset>();
    if (!collection) return nullptr;
    for (const ArchetypeInfo& info : collection->Archetypes) {
        if (info.Id == id) return &info;
    }
    return nullptr;
}

POCO::Multiplayer::MinionArchetype MinionUtils::GetMinionArchetypeByArchetypeId(int id) {
    const ArchetypeInfo* info = GetArchetypeInfoByArchetypeId(id);
    return info != nullptr ? info->MinionArchetype : POCO::Multiplayer::MinionArchetype::ANY;
}

std::string MinionUtils::GetTemplatePathOfMinion(const Minion& minion) {
    const MinionGameData* data = GetMinionGameData(minion.ModelId);
    return data != nullptr ? data->ModelTemplate : std::string();
}

std::string MinionUtils::GetPrefabPathOfMinion(const Minion& minion) {
    // The chest's model and the match's unit are one model.
    return GetTemplatePathOfMinion(minion);
}

// The result shares ownership with the list, so changes made through it are seen there as well.
// Empty slots are skipped.
std::shared_ptr<Minion> MinionUtils::GetMinionInList(std::span<const std::shared_ptr<Minion>> minions, int minionId) {
    for (const auto& minion : minions) {
        if (minion != nullptr && minion->Id == minionId) return minion;
    }
    return nullptr;
}

std::shared_ptr<Minion> MinionUtils::CreateModel(int league, int xp, int atcDv, int dfDv, int hDv, int sDv, int cDv, int archId) {
    (void)dfDv;  // a minion has no defence quality
    if (archId == -2) return nullptr;
    const auto collection = Util::Alias::Get<ArchetypeCollectionAsset>();
    if (!collection || collection->Archetypes.empty()) return nullptr;
    const auto& archetypes = collection->Archetypes;
    if (archId == -1) {
        const int count = static_cast<int>(archetypes.size());
        const bool dummy = archetypes.back().NameKey == "ArchetypeDummyKey";
        // Index of the last archetype that may be drawn. Six entries ending in the dummy give 4,
        // the one before it; without a dummy the last index is 5. A list with nothing left after
        // setting aside the first entry and the dummy gives no minion.
        const int last = dummy ? count - 2 : count - 1;
        if (last < 1) return nullptr;
        // Only a request for -1 draws a number; a named archetype leaves the shared random source
        // where it was, and so the draws that follow.
        archId = archetypes[static_cast<std::size_t>(Gameplay::Wrappers::CVRandom::GlobalRandom().RangeI(1, last))].Id;
    }
    const ArchetypeInfo* info = GetArchetypeInfoByArchetypeId(archId);
    auto minion = std::make_shared<Minion>();
    minion->ArchetypeId = archId;
    minion->Experience = xp;
    minion->AttackDV = atcDv;
    minion->HealthDV = hDv;
    minion->SpeedDV = sDv;
    minion->CriticalDV = cDv;
    minion->Level = 1;
    minion->League = league;
    // An id the collection lacks still produces a minion, but one without skills, and its
    // statistics before boxes come out as 0.
    if (info != nullptr) {
        minion->ActiveSkillAssets = info->ActiveSkillAssets;
        minion->PassiveSkillIds = info->PassiveSkillIds;
    }
    return minion;
}

DrawMinionRequest MinionUtils::GetDrawMinionRequest(const Minion& minion, const ShowMinionRequest& request) {
    using Localization::LocalizationUtil;
    DrawMinionRequest drawn;
    for (const auto& buff : minion.Buffs) {
        if (buff == nullptr) continue;
        // The amount shown is looked up from the minion's rarity and the buff's attribute; the
        // buff record itself supplies only the attribute and the archetype for the icons.
        const float value = MultiplayerUtils::GetMinionBuffValue(minion.Rarity, buff->AttributeId);
        drawn.Buffs.push_back({Util::TextFormat::Format(LocalizationUtil::MainText("GenericMinionBuffFormat"), {Platform::Format::Shortest(value)}),
                               MultiplayerUIUtils::GetStatIconName(buff->AttributeId), MultiplayerUIUtils::GetArchetypeIconName(buff->MinionArchetype)});
    }
    for (const Stat stat : MultiplayerUtils::AllStats) {
        float value = GetMinionStatWithUpgradeActives(minion, stat);
        auto style = DrawMinionRequest::StatStyle::Default;
        if (request.ShowBuffedValues) {
            const float buffed = GetMinionStatWithBuffs(minion, request.Formation.get(), stat, request.MinionBuffs);
            // An exact comparison works here: without a matching buff and with a formation bonus
            // of 0, health, attack and critical are already whole, so rounding up leaves them
            // alone, and SPEED is not rounded. Any difference, lower as well as higher, takes the
            // Buff style.
            if (buffed != value) {
                style = DrawMinionRequest::StatStyle::Buff;
                value = buffed;
            }
        }
        drawn.Stats.push_back({value, MultiplayerUIUtils::FormatMinionStat(stat, value), style});
    }
    for (const std::string& name : minion.ActiveSkillAssets) drawn.ActiveSkills.push_back({0, name, MultiplayerUIUtils::GetSkillIconName(name), {}});
    // The passive skill collection is loaded on first need and then read again from the registry.
    // If it is still absent, the loop below skips every id and the block is drawn without passive
    // skills.
    if (Util::Alias::Get<MultiplayerPassiveSkillCollection>() == nullptr) Util::Alias::Cache<MultiplayerPassiveSkillCollection>();
    const auto passives = Util::Alias::Get<MultiplayerPassiveSkillCollection>();
    for (const std::int32_t id : minion.PassiveSkillIds) {
        const Units::PassiveSkillInfo* info = passives != nullptr ? passives->PassiveSkillById(id) : nullptr;
        // An id the collection lacks shows no icon rather than a nameless one.
        if (info == nullptr) continue;
        DrawMinionRequest::Skill skill{0, info->SpriteName, MultiplayerUIUtils::GetSkillIconName(info->SpriteName), {}};
        // The catalogue's parameters carry no description kind, so each leaves its description as written.
        for (const auto& parameter : info->Params) skill.PassiveSkillParameters.push_back({parameter.Value, parameter.Multiplier, 0, 0});
        drawn.PassiveSkills.push_back(std::move(skill));
    }
    // The two names are looked up independently, the minion's by its model id and the archetype's
    // by its archetype id. A minion that has not been through SetModel can therefore show its
    // archetype while its own name stays unset.
    if (const MinionGameData* model = GetMinionGameData(minion.ModelId)) drawn.MinionName = LocalizationUtil::MainText(model->NameKey);
    if (const ArchetypeInfo* archetype = GetArchetypeInfoByArchetypeId(minion.ArchetypeId)) drawn.ArchetypeName = LocalizationUtil::MainText(archetype->NameKey);
    drawn.RarityColor = MultiplayerUIUtils::GetRarityColor(minion.Rarity);
    return drawn;
}

}  // namespace Corvane::Multiplayer
