/*
 * Carries the guild limits, prices and multipliers as plain data. from_json copies each value from
 * a JSON object into the member of the same name, and users then read the public members directly.
 * No value is checked for range or against another one here.
 */
#pragma once

#include "platform/assets/AssetJson.h"

#include <string>
#include <vector>

namespace Corvane::Configuration {

// Guild rules read by the guild client and the guild screens.
class GuildConfigurationAsset {
public:
    // The empty braces on these members make numbers start at 0 and the string and the list start
    // empty, so an object that has not been filled holds defined values.
    int GuildMaxMembers{};
    // The spelling "Lenght" is also used in the JSON key that from_json reads, here and for the
    // description. The key has to match the stored data, so it can't be respelled in code alone.
    int GuildMaxLenghtName{};
    int GuildMaxLenghtDescription{};
    int GuildCreationPrice{};
    int GuildSearchResultCount{};
    int GuildMaxMessageToSave{};
    int GuildMaxMessageLength{};
    int GuildCooldownRequest{};
    // This is 0 until it is loaded, so dividing by it needs a filled configuration with a non-zero
    // value.
    int GuildPlayerLevelDivider{};
    // The donation multiplier can hold a fraction; the fragment multipliers that follow are whole
    // numbers.
    float GuildMultiplierDonation{};
    int GuildMultiplierFragmentCommon{};
    int GuildMultiplierFragmentUncommon{};
    int GuildMultiplierFragmentRare{};
    int GuildMultiplierFragmentEpic{};
    int GuildRaidDesiredMatches{};
    int GuildRaidFirstBoosterId{};
    std::string GuildRaidEmptyBoosterIcon{};
    int GuildRankingPageSize{};
    int GuildRankingMaxSize{};
    int GuildMaxRequest{};
    int MaxInviteToPlayer{};
    // The data decides how many thresholds there are, possibly none, so check the size before
    // indexing.
    std::vector<int> GuildRaidLevelsThresholds{};
    int MaxHardCurrencyToGiveOnGuildRaidReward{};
    int MaxGuildRankingToReceiveRubies{};};

// A new member needs its own Read line here, otherwise it keeps its initial value whatever the
// JSON contains. The object check comes first, before any key is looked up.
inline void from_json(const nlohmann::json& j, GuildConfigurationAsset& a) {
    Platform::Json::RequireObject(j, "GuildConfigurationAsset");
    Platform::Json::Read(j, "GuildMaxMembers", a.GuildMaxMembers);
    Platform::Json::Read(j, "GuildMaxLenghtName", a.GuildMaxLenghtName);
    Platform::Json::Read(j, "GuildMaxLenghtDescription", a.GuildMaxLenghtDescription);
    Platform::Json::Read(j, "GuildCreationPrice", a.GuildCreationPrice);
    Platform::Json::Read(j, "GuildSearchResultCount", a.GuildSearchResultCount);
    Platform::Json::Read(j, "GuildMaxMessageToSave", a.GuildMaxMessageToSave);
    Platform::Json::Read(j, "GuildMaxMessageLength", a.GuildMaxMessageLength);
    Platform::Json::Read(j, "GuildCooldownRequest", a.GuildCooldownRequest);
    Platform::Json::Read(j, "GuildPlayerLevelDivider", a.GuildPlayerLevelDivider);
    Platform::Json::Read(j, "GuildMultiplierDonation", a.GuildMultiplierDonation);
    Platform::Json::Read(j, "GuildMultiplierFragmentCommon", a.GuildMultiplierFragmentCommon);
    Platform::Json::Read(j, "GuildMultiplierFragmentUncommon", a.GuildMultiplierFragmentUncommon);
    Platform::Json::Read(j, "GuildMultiplierFragmentRare", a.GuildMultiplierFragmentRare);
    Platform::Json::Read(j, "GuildMultiplierFragmentEpic", a.GuildMultiplierFragmentEpic);
    Platform::Json::Read(j, "GuildRaidDesiredMatches", a.GuildRaidDesiredMatches);
    Platform::Json::Read(j, "GuildRaidFirstBoosterId", a.GuildRaidFirstBoosterId);
    Platform::Json::Read(j, "GuildRaidEmptyBoosterIcon", a.GuildRaidEmptyBoosterIcon);
    Platform::Json::Read(j, "GuildRankingPageSize", a.GuildRankingPageSize);
    Platform::Json::Read(j, "GuildRankingMaxSize", a.GuildRankingMaxSize);
    Platform::Json::Read(j, "GuildMaxRequest", a.GuildMaxRequest);
    Platform::Json::Read(j, "MaxInviteToPlayer", a.MaxInviteToPlayer);
    Platform::Json::Read(j, "GuildRaidLevelsThresholds", a.GuildRaidLevelsThresholds);
    Platform::Json::Read(j, "MaxHardCurrencyToGiveOnGuildRaidReward", a.MaxHardCurrencyToGiveOnGuildRaidReward);
    Platform::Json::Read(j, "MaxGuildRankingToReceiveRubies", a.MaxGuildRankingToReceiveRubies);
}

}  // namespace Corvane::Configuration
