// The player-against-player mode's match actions on this server. Quick play answers with the three
// stored opponents, a skip with a fourth (charged the league's soul-stone price), the championship with the first. A quick-play result moves
// the stored streak and wins to a chest as the client mirrors them: a win adds one to each and, on
// reaching the configured wins, grants a timed chest in the first free slot (one short of the chest
// when every slot is taken); a loss ends the streak. A championship result stores the league and
// experience by the client's rules (one promotion per win, no demotion, the top league's bar full).
// A tutorial's chest is empty. "reset_progression" starts the mode's league again from the first, one
// prestige higher (up to the mode's highest) with the prestige's rubies in its chest. A player the server does not
// know is answered 404 and nothing is stored.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Answers.h"
#include "ContentConfiguration.h"
#include "Database.h"
#include "MultiplayerTeams.h"
#include "RecordRules.h"
#include "Router.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/pvp/EndGameChampionshipResult.h"
#include "net/records/pvp/EndGameResult.h"
#include "net/records/pvp/GameResultTO.h"
#include "net/records/pvp/OpponentList.h"
#include "net/records/pvp/ResetResult.h"
#include "net/records/pvp/StartGameTO.h"
#include "net/records/pvp/TimedChest.h"
#include "net/shared/SharedQuickPlayUtil.h"
#include "pvp/config/PrestigeRewardsAsset.h"

namespace DevServer {

namespace {

namespace Records = POCO::Multiplayer;

struct ModeRules {
    int WinsToChest = 0;
    int MaxTimedChestSlots = 0;
    int WinXpIncrement = 0;
    int LostXpDecrement = 0;
    int MaxLeague = 1;
    std::vector<int> XpToNextLeague;
    int SkipBasePrice = 0;
    int SkipPriceIncrement = 0;
    int MaxPrestige = 0;
};

ModeRules RulesOf(const std::string& contentDir) {
    ModeRules rules;
    const auto asset = ContentConfiguration::ReadEssential<nlohmann::json>(contentDir, "MultiplayerConfig");
    if (!asset || !asset->is_object() || !asset->contains("MultiplayerConfig")) return rules;
    const auto& config = (*asset)["MultiplayerConfig"];
    rules.WinsToChest = config.value("WinsToChest", 0);
    rules.MaxTimedChestSlots = config.value("MaxTimedChestSlots", 0);
    rules.WinXpIncrement = config.value("WinXpIncrement", 0);
    rules.LostXpDecrement = config.value("LostXpDecrement", 0);
    rules.MaxLeague = config.value("MaxLeague", 1);
    rules.MaxPrestige = config.value("MaxPrestige", 0);
    if (config.contains("Skip") && config["Skip"].is_object()) {
        rules.SkipBasePrice = config["Skip"].value("BasePrice", 0);
        rules.SkipPriceIncrement = config["Skip"].value("PriceIncrement", 0);
    }
    if (config.contains("XpToNextLeague") && config["XpToNextLeague"].is_array()) {
        rules.XpToNextLeague = config["XpToNextLeague"].get<std::vector<int>>();
    }
    return rules;
}

int Threshold(const ModeRules& rules, int league) {
    const int index = league - 1;
    return index >= 0 && static_cast<std::size_t>(index) < rules.XpToNextLeague.size() ? rules.XpToNextLeague[static_cast<std::size_t>(index)] : -1;
}

std::shared_ptr<POCO::PlayerModel> Load(Database& db, const std::string& id) {
    const auto stored = db.PlayerById(id);
    if (stored.empty()) return nullptr;
    return Answers::Read<POCO::PlayerModel>(std::string_view(reinterpret_cast<const char*>(stored.data()), stored.size()));
}

bool Store(Database& db, const POCO::PlayerModel& player) {
    return db.SavePlayer(*player.Id, Wire::MessagePackSerializer::Serialize(player, Answers::Resolver()));
}

Records::MultiplayerData& ModeData(POCO::PlayerModel& player) {
    if (!player.MultiplayerData) player.MultiplayerData = MultiplayerTeams::SeededTeam();
    if (!player.MultiplayerData->Chests) player.MultiplayerData->Chests.emplace();
    return *player.MultiplayerData;
}

// The first chest slot no chest takes, or -1 when every slot is taken.
int FreeSlot(const Records::MultiplayerData& data, int slots) {
    for (int slot = 0; slot < slots; ++slot) {
        const bool taken = std::any_of(data.Chests->begin(), data.Chests->end(), [slot](const auto& chest) { return chest && chest->SlotIndex == slot; });
        if (!taken) return slot;
    }
    return -1;
}

Records::EndGameResult QuickPlayResult(Records::MultiplayerData& data, bool win, const ModeRules& rules) {
    Records::EndGameResult result;
    if (!win) {
        data.WinStreak = 0;
        return result;
    }
    data.WinStreak += 1;
    data.WinsToChest += 1;
    if (rules.WinsToChest > 0 && data.WinsToChest >= rules.WinsToChest) {
        const int slot = FreeSlot(data, rules.MaxTimedChestSlots);
        result.NoEmptyChestSlots = slot < 0;
        data.WinsToChest = slot < 0 ? rules.WinsToChest - 1 : 0;
        if (slot >= 0) {
            auto chest = std::make_shared<Records::TimedChest>();
            chest->SlotIndex = slot;
            // A chest without a rarity has no opening time in the content: it could never be opened.
            chest->Rarity = Records::Rarity::Common;
            data.Chests->push_back(chest);
            data.TimedChestCount += 1;
            result.TimedChestAdded = true;
            result.TimedChest = chest;
        }
    }
    return result;
}

void ChampionshipResult(Records::MultiplayerData& data, bool win, const ModeRules& rules) {
    data.League = std::max(data.League, 1);
    data.Experience = std::max(data.Experience, 0);
    if (!win) {
        if (data.League < rules.MaxLeague) data.Experience = std::max(data.Experience - rules.LostXpDecrement, 0);
        return;
    }
    const int threshold = Threshold(rules, data.League);
    data.Experience += rules.WinXpIncrement;
    if (data.League >= rules.MaxLeague) {
        data.Experience = std::max(Threshold(rules, data.League - 1), 0);
        return;
    }
    if (threshold <= 0 || data.Experience < threshold) return;
    data.Experience -= threshold;
    data.League += 1;
    if (Threshold(rules, data.League) == -1) data.Experience = std::max(Threshold(rules, data.League - 1), 0);
}

// One match action on a stored player: `answer` edits the loaded record and gives the answer,
// which is sent once the record is stored again; an answer left empty refuses the action with 409
// and the reason `answer` wrote, storing nothing.
template <class TRequest, class Answer>
void AddMatchAction(Router& router, const std::string& action, Answer answer) {
    const std::string path = "api/multiplayer/" + action;
    router.Add("POST", path, [path, answer](RequestContext& context) {
        auto request = Answers::Read<TRequest>(context.Body);
        if (!request || !request->PlayerId) return Reply::Text(400, "the body of " + path + " does not decode as its record");
        const auto editing = context.Db->EditLock();
        auto player = Load(*context.Db, *request->PlayerId);
        if (!player) return Reply::Text(404, "no player " + *request->PlayerId);
        std::string refusal;
        auto reply = answer(*request, *player, context, refusal);
        if (!reply) return Reply::Text(409, path + ": " + refusal);
        if (!Store(*context.Db, *player)) return Reply::Text(500, "the player could not be stored");
        return Reply::Record(Answers::Write(std::move(*reply), context.Answer));
    });
}

// The tutorial matches the client plays against opponents of its own content and reports without a
// match this server started: the first match's loss and the quick plays of the interface, lose,
// rematch and win-streak tutorials; the championship tutorial's win.
constexpr int TutorialQuickPlayResults = 5;
constexpr int TutorialChampionshipResults = 1;

std::string TutorialResultsKey(const std::string& playerId, bool championship) {
    return std::string(championship ? "tutorialchampionship:" : "tutorialquickplay:") + playerId;
}

// A result may be booked once per match this server started for the player (its opponent asked
// for), or, while the mode's tutorials are not all played, once per tutorial match; anything else
// is a result of no match. The started match is spent by its result.
bool TakeMatch(Database& db, const std::string& playerId, Records::MultiplayerData& data, bool championship, std::string& refusal) {
    bool& started = championship ? data.StartedChampionship : data.StartedQuickPlay;
    if (started) {
        started = false;
        return true;
    }
    using POCO::Multiplayer::Tutorial;
    const bool tutorialsDue = !data.Tutorials || std::find(data.Tutorials->begin(), data.Tutorials->end(),
                                                           championship ? Tutorial::Championship : Tutorial::WinStreak) == data.Tutorials->end();
    const std::string key = TutorialResultsKey(playerId, championship);
    const std::vector<std::uint8_t> stored = db.GuildState(key);
    const int booked = stored.empty() ? 0 : static_cast<int>(stored.size());
    if (!tutorialsDue || booked >= (championship ? TutorialChampionshipResults : TutorialQuickPlayResults)) {
        refusal = "no match was started for this player";
        return false;
    }
    // One byte a booked tutorial result: written before the player, so a server killed between the
    // two spends the allowance rather than giving it twice.
    std::vector<std::uint8_t> grown = stored;
    grown.push_back(1);
    if (!db.SetGuildState(key, grown)) {
        refusal = "the tutorial match could not be booked";
        return false;
    }
    return true;
}

}  // namespace

void AddMultiplayerRoutes(Router& router) {
    AddMatchAction<TO::Multiplayer::StartGameTO>(router, "get_quick_play_opponent", [](const auto&, POCO::PlayerModel& player, RequestContext&, std::string&) {
        // The opponents asked for start the match its result books.
        ModeData(player).StartedQuickPlay = true;
        Records::OpponentList list;
        list.Opponents = MultiplayerTeams::StoredOpponents();
        return std::optional(list);
    });
    AddMatchAction<TO::Multiplayer::StartGameTO>(router, "skip_quick_play", [](const auto&, POCO::PlayerModel& player, RequestContext& context,
                                                                             std::string& refusal) -> std::optional<Records::Opponent> {
        auto& data = ModeData(player);
        // The league's price, as the client shows it; the client buys what it lacks first, so a
        // purse short of it skips nothing.
        const ModeRules rules = RulesOf(context.ContentDir);
        const int price = ::SharedUtil::Multiplayer::SharedQuickPlayUtil::GetSkipPrice(data.League, rules.SkipBasePrice, rules.SkipPriceIncrement);
        if (!RecordRules::Add(data.Coins, -static_cast<std::int64_t>(std::max(price, 0)))) {
            refusal = "a skip costs " + std::to_string(price) + " soul stones";
            return std::nullopt;
        }
        data.StartedQuickPlay = true;
        return *MultiplayerTeams::SkipOpponent();
    });
    AddMatchAction<TO::Multiplayer::StartGameTO>(router, "get_championship_opponent", [](const auto&, POCO::PlayerModel& player, RequestContext&, std::string&) {
        ModeData(player).StartedChampionship = true;
        return std::optional(*MultiplayerTeams::StoredOpponents().front());
    });
    AddMatchAction<TO::Multiplayer::GameResultTO>(router, "end_game_quick_play", [](const TO::Multiplayer::GameResultTO& request, POCO::PlayerModel& player,
                                                                                   RequestContext& context, std::string& refusal) -> std::optional<Records::EndGameResult> {
        if (!TakeMatch(*context.Db, *request.PlayerId, ModeData(player), false, refusal)) return std::nullopt;
        return QuickPlayResult(ModeData(player), request.Win, RulesOf(context.ContentDir));
    });
    AddMatchAction<TO::Multiplayer::GameResultTO>(router, "end_game_championship", [](const TO::Multiplayer::GameResultTO& request,
                                                                                     POCO::PlayerModel& player, RequestContext& context,
                                                                                     std::string& refusal) -> std::optional<Records::EndGameChampionshipResult> {
        if (!TakeMatch(*context.Db, *request.PlayerId, ModeData(player), true, refusal)) return std::nullopt;
        ChampionshipResult(ModeData(player), request.Win, RulesOf(context.ContentDir));
        return Records::EndGameChampionshipResult{};
    });
    router.Add("POST", "api/multiplayer/reset_progression", [](RequestContext& context) {
        const auto id = Answers::ReadText(context.Body);
        if (!id) return Reply::Text(400, "the body of api/multiplayer/reset_progression is the player's id");
        const auto editing = context.Db->EditLock();
        auto player = Load(*context.Db, *id);
        if (!player) return Reply::Text(404, "no player " + *id);
        auto& data = ModeData(*player);
        // Prestige is the top league's to take.
        const ModeRules rules = RulesOf(context.ContentDir);
        if (data.League < rules.MaxLeague) {
            return Reply::Text(409, "reset_progression: league " + std::to_string(data.League) + " is below the top league " +
                                        std::to_string(rules.MaxLeague));
        }
        data.League = 1;
        data.Experience = 0;
        Records::ResetResult result;
        // One prestige higher, up to the mode's highest, with the rubies the prestige rewards give for it
        // in the reset chest.
        if (data.Prestige < rules.MaxPrestige) {
            const auto rewards = ContentConfiguration::Read<Corvane::Multiplayer::PrestigeRewardsAsset>(
                context.ContentDir, "bundles/multiplayer/scriptableobjects/misc/PrestigeRewards.json");
            const POCO::Multiplayer::PrestigeChestConfig* reward = rewards ? rewards->RewardFor(data.Prestige) : nullptr;
            ++data.Prestige;
            if (reward != nullptr) {
                auto chest = std::make_shared<Records::ChestContent>();
                chest->Minions.emplace();
                chest->Formations.emplace();
                chest->HardCurrency = std::max(reward->HardCurrency, 0);
                if (!RecordRules::Add(player->HardCurrency, chest->HardCurrency)) {
                    return Reply::Text(409, "reset_progression: the prestige's rubies would pass the purse's bound");
                }
                result.Chest = chest;
            }
        }
        if (!Store(*context.Db, *player)) return Reply::Text(500, "the player could not be stored");
        result.MultiplayerData = player->MultiplayerData;
        return Reply::Record(Answers::Write(std::move(result), context.Answer));
    });
}

}  // namespace DevServer
