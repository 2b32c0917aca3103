#include <algorithm>
#include <map>
#include <tuple>
#include <memory>
#include <optional>
#include <string>

#include "Answers.h"
#include "BossLevels.h"
#include "ContentConfiguration.h"
#include "Database.h"
#include "GainBonuses.h"
#include "PlayerRecordEdits.h"
#include "Router.h"
#include "meta/achievements/AchievementCollectionAsset.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/config/UnitTypeText.h"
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

// The heroes defeated by the entry's one named filter (a class or a race), or by every race for the
// double wildcard, as the client counts them; both named count nothing.
std::int64_t HeroesDefeated(const AchievementInfo& entry, const POCO::PlayerModel& player) {
    using Corvane::Units::UnitClassNew;
    using Corvane::Units::UnitRace;
    if (entry.BossClass == UnitClassNew::AnyClass) {
        switch (entry.BossRace) {
        case UnitRace::AnyPlayableRace:
            return static_cast<std::int64_t>(player.DefeatedHeroesDragonLifetime) + player.DefeatedHeroesSkeletonLifetime +
                   player.DefeatedHeroesSquidLifetime;
        case UnitRace::Squid: return player.DefeatedHeroesSquidLifetime;
        case UnitRace::Skeleton: return player.DefeatedHeroesSkeletonLifetime;
        case UnitRace::Dragon: return player.DefeatedHeroesDragonLifetime;
        default: return 0;
        }
    }
    if (entry.BossRace != UnitRace::AnyPlayableRace) return 0;
    switch (entry.BossClass) {
    case UnitClassNew::Mage: return player.DefeatedHeroesMageLifetime;
    case UnitClassNew::Archer: return player.DefeatedHeroesArcherLifetime;
    case UnitClassNew::Warrior: return player.DefeatedHeroesWarriorLifetime;
    default: return 0;
    }
}

std::int64_t Matched(const Wire::List<std::int32_t>& held, const std::vector<std::int32_t>& required) {
    std::int64_t matched = 0;
    for (std::int32_t id : held.value_or(std::vector<std::int32_t>{})) matched += std::count(required.begin(), required.end(), id);
    return matched;
}

// The equipment sets whose eight pieces' recipes the stored player has completed, as the client counts
// them for a set collection: a recipe is complete when its id is among the stored completed recipes or
// the stored fragments of it reach its `FragmendsNeeded` (both written by this server only); a piece
// counts when its tier is any, its type's class and race pass the entry's filters (its `AnyClass` and
// `AnyPlayableRace` pass every piece), and a set is a type's class, tier and set index.
std::optional<std::int64_t> CompletedSets(const AchievementInfo& entry, const POCO::PlayerModel& player, const std::string& contentDir) {
    const auto catalogue = ContentConfiguration::ReadEssential<nlohmann::json>(contentDir, "ItemCollection");
    if (!catalogue || !catalogue->is_object()) return std::nullopt;
    const auto list = catalogue->find("EquipmentList");
    if (list == catalogue->end() || !list->is_array()) return std::nullopt;
    const auto number = [](const nlohmann::json& object, const char* key) {
        const auto value = object.find(key);
        return value != object.end() && value->is_number_integer() ? value->get<std::int64_t>() : std::int64_t{0};
    };
    const auto completed = [&](std::int64_t id, std::int64_t needed) {
        if (Holds(player.RecipesCompleted, static_cast<std::int32_t>(id))) return true;
        for (const auto& fragment : player.Fragments.value_or(std::vector<std::shared_ptr<POCO::Fragment>>{})) {
            if (fragment && fragment->Id == id && needed > 0 && fragment->Quantity >= needed) return true;
        }
        return false;
    };
    const bool anyClass = entry.BossClass == Corvane::Units::UnitClassNew::AnyClass;
    const bool anyRace = entry.BossRace == Corvane::Units::UnitRace::AnyPlayableRace;
    std::map<std::tuple<std::int64_t, std::int64_t, std::int64_t>, int> pieces;
    std::int64_t sets = 0;
    for (const auto& item : *list) {
        if (!item.is_object()) continue;
        const auto type = item.find("Type");
        const nlohmann::json none = nlohmann::json::object();
        const nlohmann::json& kind = type != item.end() && type->is_object() ? *type : none;
        const std::int64_t itemClass = number(kind, "Class");
        if (!anyClass && itemClass != static_cast<std::int64_t>(entry.BossClass)) continue;
        if (!anyRace && number(kind, "Race") != static_cast<std::int64_t>(entry.BossRace)) continue;
        if (!completed(number(item, "Id"), number(item, "FragmendsNeeded"))) continue;
        if (++pieces[{itemClass, number(item, "Tier"), number(item, "SetIndex")}] == 8) ++sets;
    }
    return sets;
}

// How far the player has come towards the entry by what the stored record holds: what this server
// keeps itself (its bosses' levels of the entry's class or race with the client's wildcards, boss
// slots, inventory upgrades, lifetime purses, the achievements it collected, the optional objectives
// its won levels completed, the equipment sets its recipes complete) and the statistics the client
// saves as its own (heroes defeated, pieces sold and crafted, potions used, raids, guilds): an entry
// is paid only when the stored record shows it reached, so a client must have saved the statistics it
// counts before it collects.
std::optional<std::int64_t> StoredProgress(const AchievementInfo& entry, const POCO::PlayerModel& player, const std::string& contentDir) {
    using POCO::Misc::AchievementType;
    const std::size_t required = entry.ValueRequired.size();
    if (required == 0) return std::nullopt;
    if (required > 1) {
        if (entry.Type == AchievementType::CompleteKillAchievements) return Matched(player.CollectedAchievements, entry.ValueRequired);
        if (entry.Type == AchievementType::SpecificOptionalObjectives) return Matched(player.LevelConditionsCompleted, entry.ValueRequired);
        return std::nullopt;
    }
    switch (entry.Type) {
    case AchievementType::SoftCurrency: return player.SoftCurrencyLifetime;
    case AchievementType::HardCurrency: return player.HardCurrencyLifetime;
    case AchievementType::KillHeroes: return HeroesDefeated(entry, player);
    case AchievementType::OptionalObjectives:
        return static_cast<std::int64_t>(player.LevelConditionsCompleted ? player.LevelConditionsCompleted->size() : 0);
    case AchievementType::SellItems: return player.SoldItemsLifeTime;
    case AchievementType::CraftItems: return player.CraftItemsLifeTime;
    case AchievementType::ConsumePotions: return player.UsedPotionsLifetime;
    case AchievementType::RaidLevel: return player.TimeRaidsLifeTime;
    case AchievementType::JoinGuild: return player.GuildsLifetime;
    case AchievementType::GuildRaid: return player.GuildRaidLifeTime;
    case AchievementType::BossSlots: return player.ExtraBossSlots;
    case AchievementType::ExpandInventory: return player.InventoryUpgrades;
    case AchievementType::SetCollection: return CompletedSets(entry, player, contentDir);
    case AchievementType::BossLevel: {
        const auto bosses = ContentConfiguration::Bosses(contentDir);
        if (!bosses) return std::nullopt;
        using Corvane::Units::UnitClassNew;
        using Corvane::Units::UnitRace;
        const bool anyClass = entry.BossClass == UnitClassNew::AnyClass;
        const bool anyRace = entry.BossRace == UnitRace::AnyPlayableRace;
        std::int64_t best = 0;
        for (const auto& boss : player.Bosses.value_or(std::vector<std::shared_ptr<POCO::BossModel>>{})) {
            if (!boss || !boss->UnitType) continue;
            POCO::UnitType type;
            try {
                type = POCO::UnitTypeText::Parse(boss->UnitType);
            } catch (const std::exception&) {
                continue;
            }
            const bool classFits = anyClass || static_cast<int>(type.Class) == static_cast<int>(entry.BossClass);
            const bool raceFits = anyRace || static_cast<int>(type.Race) == static_cast<int>(entry.BossRace);
            // One named filter at a time, as the client counts it; both named count nothing.
            if (classFits && raceFits && (anyClass || anyRace)) best = std::max<std::int64_t>(best, BossLevels::ExperienceLevel(*boss, *bosses));
        }
        return best;
    }
    default: return std::nullopt;
    }
}

}  // namespace

// "collect_achievement": the content's catalogue entry is collected once, when every achievement
// before it is: its id joins the stored collected list and its rubies and VIP points are paid as
// authored, its gold raised by the friends' share and the gold event of the server's day, as the
// row shows it and the client adds it (the answer carries no amount). Its target is checked where this
// record stores what it counts (`StoredProgress`). An unknown achievement is refused 404, a second collection or one whose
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
        const std::int64_t target = entry->ValueRequired.size() == 1 ? entry->ValueRequired.front()
                                                                      : static_cast<std::int64_t>(entry->ValueRequired.size());
        if (const auto progress = StoredProgress(*entry, *player, context.ContentDir); progress && *progress < target) {
            return Reply::Text(409, "collect_achievement: achievement " + std::to_string(entry->Id) + " is not reached");
        }
        auto& collected = player->CollectedAchievements ? *player->CollectedAchievements : player->CollectedAchievements.emplace();
        collected.push_back(entry->Id);
        POCO::RewardInfo reward;
        reward.SoftCurrency = GainBonuses::Now(*context.Db, context.ContentDir, *request->PlayerId).RaisedGold(entry->SoftCurrencyReward);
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
