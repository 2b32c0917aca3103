/*
 * Applies match results to the player's league record and answers what a league is called and what
 * it rewards. The experience methods work on a given record and configuration; their overloads
 * without arguments fetch the player's own and do nothing when either is absent. Names, icons and
 * tiers go through the shared league rules, which turn a league and the number of skulls per
 * league into a rank and a skull count. Reward questions start from the league's entry in the
 * championship chests asset, which Cache must have loaded, and its skill or chest decides the
 * type, the key and the texts.
 */
#include "pvp/match/LeagueUtil.h"

#include <algorithm>

#include "core/registry/Alias.h"
#include "core/util/TextFormat.h"
#include "app/localization/LocalizationUtil.h"
#include "net/records/pvp/ChampionshipChest.h"
#include "net/records/pvp/ChestContent.h"
#include "net/records/pvp/ChestUtil.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/shared/SharedLeagueUtil.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/config/ArchetypeCollectionAsset.h"
#include "pvp/config/ChampionshipChestsAsset.h"
#include "pvp/config/MultiplayerPassiveSkillCollection.h"
#include "pvp/match/IMultiplayerBadges.h"
#include "pvp/ui/MultiplayerUIUtils.h"

namespace Corvane::Multiplayer {

using SharedUtil::Multiplayer::SharedLeagueUtil;

namespace {
// A record's league below 1 is no league: the rules and the texts read it as the first.
int ValidLeague(int league) { return std::max(league, 1); }
// ConfiguredSkulls gives 0 when there is no configuration; raising it to 1 here keeps that 0 from
// reaching the shared rules.
int ValidSkulls(int skulls) { return std::max(skulls, 1); }
int RankOf(int league, int skulls) { return SharedLeagueUtil::GetRankByLeague(ValidLeague(league), ValidSkulls(skulls)); }
}  // namespace

// Null until a handler, its player and the player's multiplayer record all exist. The record still
// belongs to the player, so callers fetch it for each use and do not keep it.
POCO::Multiplayer::MultiplayerData* LeagueUtil::Data() {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    return handler != nullptr && handler->Player != nullptr ? handler->Player->MultiplayerData.get() : nullptr;
}

// The plain pointer does not keep the configuration alive, so it is meant for use within the
// calling method.
const MultiplayerConfiguration* LeagueUtil::Config() { return Util::Alias::Get<MultiplayerConfiguration>().get(); }

int LeagueUtil::GetExperienceToNextLeague(int league, const MultiplayerConfiguration& config) {
    // Leagues count from 1 and the list from 0. With thresholds 100 and 200, league 1 needs 100
    // and league 2 needs 200, while leagues 0 and 3 give -1, the mark for no threshold.
    const int index = league - 1;
    // An asset without thresholds gives no league a way out.
    if (!config.XpToNextLeague || index < 0 || static_cast<std::size_t>(index) >= config.XpToNextLeague->size()) return -1;
    return (*config.XpToNextLeague)[static_cast<std::size_t>(index)];
}

int LeagueUtil::GetExperienceToNextLeague(int league) {
    const MultiplayerConfiguration* config = Config();
    return config != nullptr ? GetExperienceToNextLeague(league, *config) : -1;
}

void LeagueUtil::IncrementExperience(POCO::Multiplayer::MultiplayerData& data, const MultiplayerConfiguration& config) {
    // Cleared before anything else, so a promotion from an earlier match is not reported again.
    ChangedLeague = false;
    data.League = ValidLeague(data.League);
    const int threshold = GetExperienceToNextLeague(data.League, config);
    // Keeps the experience from before the win, whatever the steps below make of it.
    LastPlayerExperience = data.Experience;
    data.Experience += config.WinXpIncrement;
    if (data.League >= config.MaxLeague) {
        // The bar shows full at the top: the threshold of the league below, never the -1 of a
        // league without one.
        data.Experience = std::max(GetExperienceToNextLeague(data.League - 1, config), 0);
        return;
    }
    // A league without a positive threshold cannot be left by experience.
    if (threshold <= 0 || data.Experience < threshold) return;
    // The surplus is carried over: with a threshold of 100 and a gain of 30, 90 becomes 120, then
    // 20 in the next league. A win lifts the player one league at most, since the remainder is not
    // tested against the next threshold.
    data.Experience -= threshold;
    data.League += 1;
    ChangedLeague = true;
    // Entering a league without a threshold drops the surplus and fills the bar: with thresholds
    // 100 and 200, leaving league 2 with 220 gives league 3 and an experience of 200.
    if (GetExperienceToNextLeague(data.League, config) == -1) data.Experience = std::max(GetExperienceToNextLeague(data.League - 1, config), 0);
    if (IMultiplayerBadges* badges = IMultiplayerBadges::Current) {
        // An existing badge is left alone, so several promotions before the reward screen is
        // visited do not add more.
        if (!badges->HasBadge(IMultiplayerBadges::Menu::LeagueReward)) badges->AddBadge(IMultiplayerBadges::Menu::LeagueReward, 0.0f);
    }
}

void LeagueUtil::DecrementExperience(POCO::Multiplayer::MultiplayerData& data, const MultiplayerConfiguration& config) {
    ChangedLeague = false;
    // A loss takes experience but never a league. At the top league nothing is taken, and
    // LastPlayerExperience keeps its earlier value.
    if (data.League < config.MaxLeague) {
        LastPlayerExperience = data.Experience;
        data.Experience -= config.LostXpDecrement;
    }
    // A loss of 25 from 10 would give -15; the record stays at 0 instead.
    if (data.Experience < 1) data.Experience = 0;
}

void LeagueUtil::IncrementExperience() {
    POCO::Multiplayer::MultiplayerData* data = Data();
    const MultiplayerConfiguration* config = Config();
    if (data != nullptr && config != nullptr) IncrementExperience(*data, *config);
}

void LeagueUtil::DecrementExperience() {
    POCO::Multiplayer::MultiplayerData* data = Data();
    const MultiplayerConfiguration* config = Config();
    if (data != nullptr && config != nullptr) DecrementExperience(*data, *config);
}

bool LeagueUtil::PlayerWithMaxLeague() {
    const POCO::Multiplayer::MultiplayerData* data = Data();
    const MultiplayerConfiguration* config = Config();
    return data != nullptr && config != nullptr && data->League >= config->MaxLeague;
}

int LeagueUtil::GetCurrentExperience() {
    const POCO::Multiplayer::MultiplayerData* data = Data();
    return data != nullptr ? data->Experience : 0;
}

// The league as recorded, not raised to 1 as the name and tier methods do; 0 also stands for no
// player data.
int LeagueUtil::GetPlayerCurrentLeague() {
    const POCO::Multiplayer::MultiplayerData* data = Data();
    return data != nullptr ? data->League : 0;
}

std::string LeagueUtil::GetLeagueNameKey(int league, int skullsPerLeague) { return Util::TextFormat::FormatValues(LEAGUE_NAMEKEY_FORMAT, RankOf(league, skullsPerLeague)); }

// The rank is padded to two digits, so rank 3 gives "GFX-League03".
std::string LeagueUtil::GetGFXLeagueName(int league, int skullsPerLeague) { return Util::TextFormat::FormatValues("GFX-League{0:D2}", RankOf(league, skullsPerLeague)); }

std::string LeagueUtil::GetLeagueIconName(int league, int skullsPerLeague) { return Util::TextFormat::FormatValues(LEAGUE_ICON_FORMAT, RankOf(league, skullsPerLeague)); }

std::string LeagueUtil::GetLeagueTier(int league, int skullsPerLeague) {
    return ToRoman(SharedLeagueUtil::GetSkullsByLeague(ValidLeague(league), ValidSkulls(skullsPerLeague)));
}

namespace {
int ConfiguredSkulls() {
    const MultiplayerConfiguration* config = Util::Alias::Get<MultiplayerConfiguration>().get();
    return config != nullptr ? config->MaxSkullsPerLeague : 0;
}
}  // namespace

std::string LeagueUtil::GetLeagueNameKey(int league) { return GetLeagueNameKey(league, ConfiguredSkulls()); }

std::string LeagueUtil::GetGFXLeagueName(int league) { return GetGFXLeagueName(league, ConfiguredSkulls()); }

std::string LeagueUtil::GetLeagueIconName(int league) { return GetLeagueIconName(league, ConfiguredSkulls()); }

std::string LeagueUtil::GetLeagueTier(int league) { return GetLeagueTier(league, ConfiguredSkulls()); }

std::string LeagueUtil::ToRoman(int value) {
    std::string roman;
    // Walks from the last entry to the first and takes each value as often as it fits. This needs
    // both tables in the same order with the values ascending; 3 then becomes three times the
    // entry for 1. Zero and negative values give an empty text.
    for (std::size_t i = ARABIC_NUMERAL.size(); i-- > 0 && value > 0;) {
        while (value >= ARABIC_NUMERAL[i]) {
            roman += ROMAM_NUMERAL[i];
            value -= ARABIC_NUMERAL[i];
        }
    }
    return roman;
}

// Each asset is requested only while its alias is empty, so the reward methods can call this every
// time.
void LeagueUtil::Cache() {
    if (Util::Alias::Get<ChampionshipChestsAsset>() == nullptr) Util::Alias::Cache<ChampionshipChestsAsset>();
    if (Util::Alias::Get<MultiplayerPassiveSkillCollection>() == nullptr) Util::Alias::Cache<MultiplayerPassiveSkillCollection>();
}

// Does not load anything itself: null means either that the asset is not cached or that the league
// has no entry.
std::shared_ptr<POCO::Multiplayer::ChampionshipChest> LeagueUtil::LeagueCage(int league) {
    const auto rewards = Util::Alias::Get<ChampionshipChestsAsset>();
    return rewards != nullptr ? POCO::Multiplayer::ChestUtil::ChampionshipChestFor(rewards->Chests, league) : nullptr;
}

bool LeagueUtil::HasLeagueReward(int league) {
    Cache();
    return LeagueCage(league) != nullptr;
}

LeagueRewardType LeagueUtil::GetRewardType(int league) {
    Cache();
    const auto cage = LeagueCage(league);
    // CHEST is also the answer for a league without an entry, so it does not prove that there is a
    // reward; HasLeagueReward tells that.
    if (cage == nullptr) return LeagueRewardType::CHEST;
    // The passive skill is tested first and wins when an entry names both kinds of skill.
    if (cage->PassiveSkill > 0) return LeagueRewardType::PASSIVE_SKILL;
    if (!cage->ActiveSkill || cage->ActiveSkill->empty()) return LeagueRewardType::CHEST;
    return LeagueRewardType::ACTIVE_SKILL;
}

const Units::PassiveSkillInfo* LeagueUtil::GetPassiveSkill(int id) {
    const auto collection = Util::Alias::Get<MultiplayerPassiveSkillCollection>();
    return collection != nullptr ? collection->PassiveSkillById(id) : nullptr;
}

// The key is a passive skill's sprite name or an active skill's own name. An empty key means there
// is no skill to name, and the name and description methods then fall back to the chest.
std::string LeagueUtil::GetRewardKey(int league) {
    const auto cage = LeagueCage(league);
    switch (GetRewardType(league)) {
        case LeagueRewardType::PASSIVE_SKILL: {
            // A passive skill the collection does not hold has nothing to name.
            const Units::PassiveSkillInfo* info = cage != nullptr ? GetPassiveSkill(cage->PassiveSkill) : nullptr;
            return info != nullptr ? info->SpriteName : std::string();
        }
        case LeagueRewardType::ACTIVE_SKILL: return cage != nullptr && cage->ActiveSkill ? *cage->ActiveSkill : std::string();
        case LeagueRewardType::CHEST:
        case LeagueRewardType::NONE: break;
    }
    return {};
}

std::string LeagueUtil::GetRewardNameKey(int league) {
    const std::string key = GetRewardKey(league);
    return Util::TextFormat::FormatValues(REWARD_NAMEKEY_FORMAT, key.empty() ? std::string("CommonCage") : key);
}

std::string LeagueUtil::GetRewardNameLocalized(int league) { return Localization::LocalizationUtil::MainTableText(GetRewardNameKey(league)); }

std::string LeagueUtil::GetRewardDescriptionLocalized(int league) {
    const std::string key = GetRewardKey(league);
    // A skill is described by its key alone; without one the text is built from the contents of
    // the league's chest, and stays empty when the entry has none.
    if (!key.empty()) return GetSkillGenericDescription(key);
    const auto cage = LeagueCage(league);
    if (cage == nullptr || cage->ChestConfig == nullptr) return {};
    return MultiplayerUIUtils::SetupChestDescription(*cage->ChestConfig);
}

std::string LeagueUtil::GetSkillGenericDescription(const std::string& descriptionKey) {
    return Localization::LocalizationUtil::MainTableText(Util::TextFormat::FormatValues(REWARD_DESCKEY_FORMAT, descriptionKey));
}

POCO::Multiplayer::MinionArchetype LeagueUtil::GetRewardSkillArchetype(int league) {
    if (Util::Alias::Get<ChampionshipChestsAsset>() == nullptr) Util::Alias::Cache<ChampionshipChestsAsset>();
    const auto cage = LeagueCage(league);
    // Only the chests asset is requested above. The archetype collection must already be cached,
    // otherwise the answer is ANY, as it is for an id the collection does not hold.
    const auto archetypes = Util::Alias::Get<ArchetypeCollectionAsset>();
    if (cage == nullptr || archetypes == nullptr) return POCO::Multiplayer::MinionArchetype::ANY;
    for (const auto& info : archetypes->Archetypes) {
        if (info.Id == cage->ArchetypeId) return info.MinionArchetype;
    }
    return POCO::Multiplayer::MinionArchetype::ANY;
}

}  // namespace Corvane::Multiplayer
