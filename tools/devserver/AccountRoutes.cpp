#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Answers.h"
#include "Database.h"
#include "Router.h"
#include "net/records/account/AccountLinkDeviceCode.h"
#include "net/records/account/AccountLinkTO.h"
#include "net/records/base/IntReturnPackage.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/player/PlayerModel.h"

namespace DevServer {

namespace {

using POCO::AccountLinkType;
using TO::AccountLink::AccountLinkTO;

// Keys of the account state: the player an outside login is linked to, and the player a device
// code offers (a code is spent by the import that uses it).
std::string LinkKey(AccountLinkType type, const std::string& accountId) {
    return "accountlink:" + std::to_string(static_cast<int>(type)) + ":" + accountId;
}
std::string CodeKey(const std::string& code) { return "devicecode:" + code; }
std::string CodeCountKey() { return "devicecode:count"; }

std::shared_ptr<POCO::PlayerModel> Player(const std::vector<std::uint8_t>& stored) {
    if (stored.empty()) return nullptr;
    return Answers::Read<POCO::PlayerModel>(std::string_view(reinterpret_cast<const char*>(stored.data()), stored.size()));
}

std::vector<std::uint8_t> Stored(const POCO::PlayerModel& player) {
    return Wire::MessagePackSerializer::Serialize(player, Answers::Resolver());
}

// The id of the player a key names; empty when none.
std::string Named(Database& db, const std::string& key) {
    const std::vector<std::uint8_t> stored = db.GuildState(key);
    return std::string(stored.begin(), stored.end());
}

void Name(Database& db, const std::string& key, const std::string& playerId) {
    db.SetGuildState(key, std::vector<std::uint8_t>(playerId.begin(), playerId.end()));
}

// Whom a login or a code belongs to.
std::string Owner(Database& db, AccountLinkType type, const std::string& accountId) {
    if (accountId.empty()) return {};
    return Named(db, type == AccountLinkType::Device ? CodeKey(accountId) : LinkKey(type, accountId));
}

Wire::Text* LinkedId(POCO::PlayerModel& player, AccountLinkType type) {
    switch (type) {
        case AccountLinkType::Facebook: return &player.FacebookId;
        case AccountLinkType::Google: return &player.GoogleId;
        case AccountLinkType::GameCenter: return &player.GameCenterId;
        case AccountLinkType::Device: return nullptr;
    }
    return nullptr;
}

// Six characters, different for each code this server makes (a counter spread over letters and
// digits that read unambiguously), so runs repeat.
std::string MakeCode(std::uint32_t n) {
    static constexpr std::string_view Alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::uint32_t x = n * 2654435761u + 12345u;
    std::string code;
    for (int i = 0; i < 6; ++i) {
        code += Alphabet[x % Alphabet.size()];
        x /= static_cast<std::uint32_t>(Alphabet.size());
        x ^= n * 40503u + static_cast<std::uint32_t>(i);
    }
    return code;
}

Reply Undecodable(std::string_view action) {
    return Reply::Text(400, std::string("the body of ") + std::string(action) + " does not decode as its record");
}

std::shared_ptr<AccountLinkTO> ReadLink(const RequestContext& context) {
    auto request = Answers::Read<AccountLinkTO>(context.Body);
    if (!request || !request->PlayerId || !request->AccountId) return nullptr;
    return request;
}

}  // namespace

// Account linking on this server: a login linked to a player (an empty id unlinks), the player a
// login or a device code belongs to, a code offering the device's player, the import of a found
// account onto the asking device, and the inspection of a player by id.
void AddAccountRoutes(Router& router) {
    router.Add("POST", "api/player/link_account", [](RequestContext& context) {
        auto request = ReadLink(context);
        if (!request) return Undecodable("link_account");
        const auto editing = context.Db->EditLock();
        auto player = Player(context.Db->PlayerById(*request->PlayerId));
        if (!player) return Reply::Text(404, "no player " + *request->PlayerId);
        if (Wire::Text* linked = LinkedId(*player, request->AccountType)) {
            // The former link of this player goes; a login belongs to one player at a time.
            if (linked->has_value() && !(*linked)->empty()) Name(*context.Db, LinkKey(request->AccountType, **linked), {});
            *linked = *request->AccountId;
            if (!request->AccountId->empty()) Name(*context.Db, LinkKey(request->AccountType, *request->AccountId), *request->PlayerId);
            if (!context.Db->SavePlayer(*request->PlayerId, Stored(*player))) return Reply::Text(500, "the player was not stored");
        }
        return Reply::Record(Answers::Write(POCO::Misc::ReturnPackage{}, context.Answer));
    });

    router.Add("POST", "api/player/retrieve_account_player", [](RequestContext& context) {
        auto request = ReadLink(context);
        if (!request) return Undecodable("retrieve_account_player");
        auto found = Player(context.Db->PlayerById(Owner(*context.Db, request->AccountType, *request->AccountId)));
        return Reply::Record(Answers::Write(found ? *found : POCO::PlayerModel{}, context.Answer));
    });

    router.Add("POST", "api/player/generate_device_code", [](RequestContext& context) {
        auto device = Answers::ReadText(context.Body);
        if (!device) return Undecodable("generate_device_code");
        const auto editing = context.Db->EditLock();
        auto player = Player(context.Db->PlayerByDevice(*device));
        if (!player || !player->Id) return Reply::Text(404, "no player on this device");
        const std::string counted = Named(*context.Db, CodeCountKey());
        // A count that does not read as one (a file from elsewhere) starts again.
        const std::uint32_t n = static_cast<std::uint32_t>(std::strtoul(counted.c_str(), nullptr, 10)) + 1u;
        Name(*context.Db, CodeCountKey(), std::to_string(n));
        POCO::AccountLinkDeviceCode answer;
        answer.Code = MakeCode(n);
        Name(*context.Db, CodeKey(*answer.Code), *player->Id);
        return Reply::Record(Answers::Write(answer, context.Answer));
    });

    router.Add("POST", "api/player/transfer_account", [](RequestContext& context) {
        auto request = ReadLink(context);
        if (!request || !request->UniqueDeviceId || request->UniqueDeviceId->empty()) return Undecodable("transfer_account");
        const auto editing = context.Db->EditLock();
        // Only the account the flow's login or code belongs to may be taken.
        if (Owner(*context.Db, request->AccountType, *request->AccountId) != *request->PlayerId) {
            return Reply::Text(403, "the login or code does not belong to player " + *request->PlayerId);
        }
        auto player = Player(context.Db->PlayerById(*request->PlayerId));
        if (!player) return Reply::Text(404, "no player " + *request->PlayerId);
        player->UniqueDeviceId = *request->UniqueDeviceId;
        if (!context.Db->MovePlayerToDevice(*request->PlayerId, *request->UniqueDeviceId, Stored(*player))) {
            return Reply::Text(500, "the player was not moved");
        }
        if (request->AccountType == AccountLinkType::Device) Name(*context.Db, CodeKey(*request->AccountId), {});
        return Reply::Record(Answers::Write(POCO::Misc::ReturnPackage{}, context.Answer));
    });

    router.Add("POST", "api/player/inspect", [](RequestContext& context) {
        auto id = Answers::ReadText(context.Body);
        if (!id) return Undecodable("inspect");
        auto player = Player(context.Db->PlayerById(*id));
        return Reply::Record(Answers::Write(player ? *player : POCO::PlayerModel{}, context.Answer));
    });
}

}  // namespace DevServer
