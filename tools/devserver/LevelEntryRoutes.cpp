#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Answers.h"
#include "ContentLevels.h"
#include "LuckyCharms.h"
#include "Database.h"
#include "PlayerRecordEdits.h"
#include "Router.h"
#include "ServerClock.h"
#include "net/records/levels/OpenLevelTO.h"
#include "net/records/player/PlayerModel.h"

namespace DevServer {

namespace {

// The last "open_level" each player sent, as sent. The pre-level road's tests read it back to see
// that the power-ups, potion and lucky charms chosen in the popups reached the server.
class LastOpenings {
public:
    static void Keep(const std::string& playerId, std::string_view body) {
        std::lock_guard lock(mutex_);
        byPlayer_[playerId].assign(body.begin(), body.end());
    }
    static std::vector<std::uint8_t> Of(const std::string& playerId) {
        std::lock_guard lock(mutex_);
        const auto found = byPlayer_.find(playerId);
        return found == byPlayer_.end() ? std::vector<std::uint8_t>{} : found->second;
    }

private:
    static inline std::mutex mutex_;
    static inline std::map<std::string, std::vector<std::uint8_t>> byPlayer_;
};

std::shared_ptr<POCO::PlayerModel> LoadEnteringPlayer(Database& db, const std::string& id) {
    const std::vector<std::uint8_t> stored = db.PlayerById(id);
    if (stored.empty()) return nullptr;
    return Answers::Read<POCO::PlayerModel>(std::string_view(reinterpret_cast<const char*>(stored.data()), stored.size()));
}

// What the opening books on the loaded player: the level's potion becomes the boss's equipped one
// (-1: none), so the level's end takes the potions used from the stack the player took in, the lucky
// charms taken into the level are spent, and the power-ups taken in are paid at the level's prices; a
// level with a ticket price spends its tickets instead of charms. More charms than the chooser offers,
// a boss short of them, or a player short of the power-ups' price is refused, as is an opening by a
// boss the player does not have; the caller then stores nothing.
enum class Booking { Booked, NotTheCharms, ShortOfTickets, ShortOfCurrency };
Booking BookOpening(POCO::PlayerModel& player, const std::string& contentDir, const TO::Level::OpenLevelTO& opening) {
    auto boss = PlayerRecordEdits::BossOf(player, opening.BossId);
    if (!boss) return Booking::NotTheCharms;
    LuckyCharms::RefillHourly(player, ServerClock::NowTicks(), contentDir);
    // A level with a ticket price costs its tickets and no lucky charms, whatever the request says of either.
    const std::int32_t tickets = ContentLevels::TicketPrice(contentDir, opening.LevelId);
    if (tickets > 0) {
        if (player.Tickets < tickets) return Booking::ShortOfTickets;
        player.Tickets -= tickets;
    } else if (const std::string refusal = LuckyCharms::SpendOnPlay(*boss, opening.LevelId, opening.LuckyCharmSpent, contentDir);
               !refusal.empty()) {
        return Booking::NotTheCharms;
    }
    const auto level = ContentLevels::Find(contentDir, opening.LevelId);
    std::int64_t gold = 0;
    std::int64_t rubies = 0;
    if (opening.PowerUps && !opening.PowerUps->empty()) {
        for (const std::int32_t id : level ? *opening.PowerUps : std::vector<std::int32_t>{}) {
            // A power-up the level does not offer costs nothing.
            const auto price = level->PowerUps.find(id);
            if (price == level->PowerUps.end()) continue;
            (price->second.CurrencyType == 2 ? rubies : gold) += std::max(0, price->second.Price);
        }
    }
    if (gold > player.SoftCurrency || rubies > player.HardCurrency) return Booking::ShortOfCurrency;
    player.SoftCurrency -= static_cast<std::int32_t>(gold);
    player.HardCurrency -= static_cast<std::int32_t>(rubies);
    boss->EquipedPotion = opening.EquipedPotionId;
    return Booking::Booked;
}

}  // namespace

void AddLevelEntryRoutes(Router& router) {
    // The opening's payment and the level it opens are stored in one transaction: a server killed
    // in between never keeps charms spent on a level that is not open, nor an open level unpaid.
    router.Add("POST", "api/player/open_level", [](RequestContext& context) {
        const auto request = Answers::Read<TO::Level::OpenLevelTO>(context.Body);
        if (!request || !request->PlayerId) return Reply::Text(400, "the body of open_level does not decode as its record");
        const auto editing = context.Db->EditLock();
        auto player = LoadEnteringPlayer(*context.Db, *request->PlayerId);
        if (!player) return Reply::Text(404, "no player " + *request->PlayerId);
        switch (BookOpening(*player, context.ContentDir, *request)) {
            case Booking::NotTheCharms: return Reply::Text(409, "open_level: the lucky charms named are not the level's or the boss's");
            case Booking::ShortOfTickets: return Reply::Text(409, "open_level: the player holds fewer tickets than the level costs");
            case Booking::ShortOfCurrency: return Reply::Text(409, "open_level: the player cannot pay for the power-ups");
            case Booking::Booked: break;
        }
        const auto record = Wire::MessagePackSerializer::Serialize(*player, Answers::Resolver());
        if (!context.Db->StoreLevelAction(*request->PlayerId, &record, Database::LevelPlay{request->LevelId, Database::PlayState::Opened, {}})) {
            return Reply::Text(500, "the player and the level could not be stored");
        }
        LastOpenings::Keep(*request->PlayerId, context.Body);
        return Reply::Record(Answers::Write(POCO::Misc::ReturnPackage{}, context.Answer));
    });

    // The body is the player id as one text; the answer is the "open_level" record as it came, or 404.
    router.Add("POST", "api/dev/last_open_level", [](RequestContext& context) {
        const auto id = Answers::ReadText(context.Body);
        if (!id) return Reply::Text(400, "the body of last_open_level is not a player id");
        std::vector<std::uint8_t> sent = LastOpenings::Of(*id);
        if (sent.empty()) return Reply::Text(404, "no level opened by " + *id);
        return Reply::Record(std::move(sent));
    });
}

}  // namespace DevServer
