#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "Answers.h"
#include "ContentConfiguration.h"
#include "Database.h"
#include "PlayerRecordEdits.h"
#include "Router.h"
#include "meta/achievements/AchievementCollectionAsset.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/quests_stats/CollectAchievementTO.h"

namespace DevServer {

namespace {

using Corvane::Achievements::AchievementCollectionAsset;
using Corvane::Achievements::AchievementInfo;

std::optional<AchievementInfo> CatalogueEntry(const std::string& contentDir, std::int32_t id) {
    const auto catalogue = ContentConfiguration::Read<AchievementCollectionAsset>(contentDir, "holder/AchievementCollection.json");
    if (!catalogue) return std::nullopt;
    for (const auto& entry : catalogue->Achievements) {
        if (entry.Id == id) return entry;
    }
    return std::nullopt;
}

bool Holds(const Wire::List<std::int32_t>& list, std::int32_t id) {
    return list && std::find(list->begin(), list->end(), id) != list->end();
}

}  // namespace

// "collect_achievement": the content's catalogue entry is collected once, when every achievement
// before it is: its id joins the stored collected list and its gold, rubies and VIP points are paid
// as authored (the client adds its own bonuses to what it shows). Progress is the client's: this
// server does not test it. An unknown achievement is refused 404, a second collection or one whose
// earlier tiers are not collected 409; a refusal stores nothing.
void AddAchievementRoutes(Router& router) {
    router.Add("POST", "api/player/collect_achievement", [](RequestContext& context) {
        auto request = Answers::Read<TO::Achievements::CollectAchievementTO>(context.Body);
        if (!request || !request->PlayerId) return Reply::Text(400, "the body of collect_achievement does not decode as its record");
        const auto editing = context.Db->EditLock();
        const auto stored = context.Db->PlayerById(*request->PlayerId);
        auto player = stored.empty() ? nullptr
                                     : Answers::Read<POCO::PlayerModel>(
                                           std::string_view(reinterpret_cast<const char*>(stored.data()), stored.size()));
        if (!player) return Reply::Text(404, "no player " + *request->PlayerId);
        const auto entry = CatalogueEntry(context.ContentDir, request->AchievementId);
        if (!entry) return Reply::Text(404, "collect_achievement: no achievement " + std::to_string(request->AchievementId));
        if (Holds(player->CollectedAchievements, entry->Id)) return Reply::Text(409, "collect_achievement: collected already");
        for (std::int32_t previous : entry->PreviousAchievements) {
            if (!Holds(player->CollectedAchievements, previous)) {
                return Reply::Text(409, "collect_achievement: achievement " + std::to_string(previous) + " comes first");
            }
        }
        auto& collected = player->CollectedAchievements ? *player->CollectedAchievements : player->CollectedAchievements.emplace();
        collected.push_back(entry->Id);
        POCO::RewardInfo reward;
        reward.SoftCurrency = entry->SoftCurrencyReward;
        reward.HardCurrency = entry->HardCurrencyReward;
        reward.VipPoints = entry->VipPointsReward;
        // Currencies alone need no boss.
        POCO::BossModel none;
        if (!PlayerRecordEdits::PayCurrencies(*player, none, reward)) {
            return Reply::Text(409, "collect_achievement: the reward would carry an amount past its bound");
        }
        if (!context.Db->SavePlayer(*player->Id, Wire::MessagePackSerializer::Serialize(*player, Answers::Resolver()))) {
            return Reply::Text(500, "the player could not be stored");
        }
        return Reply::Record(Answers::ReturnPackage(context.Answer));
    });
}

}  // namespace DevServer
