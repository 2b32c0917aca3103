#include <algorithm>
#include <cctype>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Answers.h"
#include "ContentConfiguration.h"
#include "Database.h"
#include "GuildMemberships.h"
#include "Router.h"
#include "items/config/GuildConfigurationAsset.h"
#include "net/records/guild/GuildModel.h"
#include "net/records/guild/GuildModelList.h"
#include "net/records/guild/RetrieveGuildRaidGlobalRankingTO.h"
#include "net/records/guild/SearchRecommendedTO.h"

namespace DevServer {

namespace {

using POCO::Guild::GuildModel;

// Guilds looked through for one search at the most, and listed when the content names no count.
constexpr int MaxGuildsScanned = 1000;
constexpr int DefaultResultCount = 20;
constexpr std::size_t SearchMaxMembersPerGuild = 30;
// The places of the raid ranking a reading may span at the most.
constexpr std::int32_t MaxRankingPage = 100;

int ResultCount(const std::string& contentDir) {
    const auto config = ContentConfiguration::ReadEssential<Corvane::Configuration::GuildConfigurationAsset>(contentDir, "GuildConfiguration");
    return config && config->GuildSearchResultCount > 0 ? std::min(config->GuildSearchResultCount, DefaultResultCount * 5) : DefaultResultCount;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The stored guilds that pass `keep`, at most `count` of them. What a search answers is a page of
// other players' guilds: the join requests and invitations stay with their guild.
template <class Keep>
POCO::Guild::GuildModelList Listed(Database& db, int count, Keep keep) {
    POCO::Guild::GuildModelList list;
    list.Guilds.emplace();
    for (const auto& stored : db.GuildStatesWithPrefix(GuildMemberships::GuildKey(""), MaxGuildsScanned)) {
        if (static_cast<int>(list.Guilds->size()) >= count) break;
        auto guild = Answers::Read<GuildModel>(std::string_view(reinterpret_cast<const char*>(stored.data()), stored.size()));
        if (!guild || !guild->Id || guild->Id->empty() || !keep(*guild)) continue;
        guild->PlayersRequests.reset();
        guild->InvitesToPlayers.reset();
        list.Guilds->push_back(std::move(guild));
    }
    return list;
}

}  // namespace

// The guild searches of a player looking for a guild: by a part of the name (any case), or the
// guilds the player's options recommend (open ones only when asked, of the country asked or any for
// an id below 1, the entry for any country being -1, asking at most the level given, with room for one more).
void AddGuildSearchRoutes(Router& router) {
    router.Add("POST", "api/guild/search_guild", [](RequestContext& context) {
        auto name = Answers::ReadText(context.Body);
        if (!name) return Reply::Text(400, "search_guild is sent the searched name");
        const std::string wanted = Lower(*name);
        auto list = Listed(*context.Db, ResultCount(context.ContentDir), [&](const GuildModel& guild) {
            return !wanted.empty() && Lower(guild.Name.value_or(std::string())).find(wanted) != std::string::npos;
        });
        return Reply::Record(Answers::Write(list, context.Answer));
    });
    router.Add("POST", "api/guild/search_recommended_guild", [](RequestContext& context) {
        auto request = Answers::Read<TO::Guild::SearchRecommendedTO>(context.Body);
        if (!request) return Reply::Text(400, "the body of search_recommended_guild does not decode as its record");
        const std::string own = request->PlayerId.value_or(std::string());
        auto list = Listed(*context.Db, ResultCount(context.ContentDir), [&](const GuildModel& guild) {
            if (request->IsOpen && !guild.IsOpen) return false;
            if (request->Country > 0 && guild.Country != request->Country) return false;
            if (guild.MinLevel > request->MinLevel) return false;
            const std::size_t members = guild.Members ? guild.Members->size() : 0;
            if (members >= SearchMaxMembersPerGuild) return false;
            return !guild.Members || std::none_of(guild.Members->begin(), guild.Members->end(),
                                                  [&](const auto& m) { return m && m->PlayerId == own; });
        });
        return Reply::Record(Answers::Write(list, context.Answer));
    });
    // The guilds by their points in the running raid (or the last one), most first, those of equal
    // points by id so that two readings agree; each carries its place, and only the places asked
    // (from 1, at most a page) are answered.
    router.Add("POST", "api/guild/retrieve_guild_global_ranking", [](RequestContext& context) {
        auto request = Answers::Read<TO::Guild::Raid::RetrieveGuildRaidGlobalRankingTO>(context.Body);
        if (!request) return Reply::Text(400, "the body of retrieve_guild_global_ranking does not decode as its record");
        if (request->From < 1 || request->To < request->From || request->To - request->From >= MaxRankingPage) {
            return Reply::Text(409, "no such places of the ranking");
        }
        auto all = Listed(*context.Db, MaxGuildsScanned, [](const GuildModel&) { return true; });
        auto& guilds = *all.Guilds;
        const bool current = request->Current;
        const auto points = [current](const GuildModel& g) { return current ? g.CurrentRaidPoints : g.LastGuildRaidPoints; };
        std::stable_sort(guilds.begin(), guilds.end(), [&](const auto& a, const auto& b) {
            return points(*a) != points(*b) ? points(*a) > points(*b) : *a->Id < *b->Id;
        });
        POCO::Guild::GuildModelList page;
        page.Guilds.emplace();
        for (std::size_t i = 0; i < guilds.size(); ++i) {
            const auto place = static_cast<std::int32_t>(i + 1);
            if (place < request->From || place > request->To) continue;
            (current ? guilds[i]->CurrentRankingPosition : guilds[i]->LastRankingPosition) = place;
            // A ranking shows guilds, not their members' records or chat.
            guilds[i]->Members.reset();
            page.Guilds->push_back(guilds[i]);
        }
        return Reply::Record(Answers::Write(page, context.Answer));
    });
}

}  // namespace DevServer
