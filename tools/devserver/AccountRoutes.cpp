#include <sys/random.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Answers.h"
#include "Database.h"
#include "GuildMemberships.h"
#include "PublicPlayer.h"
#include "Router.h"
#include "ServerClock.h"
#include "net/records/account/AccountLinkDeviceCode.h"
#include "net/records/account/AccountLinkTO.h"
#include "net/records/base/IntReturnPackage.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/player/PlayerModel.h"

namespace DevServer {

namespace {

using POCO::AccountLinkType;
using TO::AccountLink::AccountLinkTO;

// Keys of the account state: the player an outside login is linked to; the player a device code
// offers and until when; the one live code of a player; the counter of fixed codes.
std::string LinkKey(AccountLinkType type, const std::string& accountId) {
    return "accountlink:" + std::to_string(static_cast<int>(type)) + ":" + accountId;
}
std::string CodeKey(const std::string& code) { return "devicecode:" + code; }
std::string LiveCodeKey(const std::string& playerId) { return "devicecode-of:" + playerId; }
std::string CodeCountKey() { return "devicecode:count"; }

std::shared_ptr<POCO::PlayerModel> Player(const std::vector<std::uint8_t>& stored) {
    if (stored.empty()) return nullptr;
    return Answers::Read<POCO::PlayerModel>(std::string_view(reinterpret_cast<const char*>(stored.data()), stored.size()));
}

std::vector<std::uint8_t> Stored(const POCO::PlayerModel& player) {
    return Wire::MessagePackSerializer::Serialize(player, Answers::Resolver());
}

// The text a key holds; empty when none.
std::string Named(Database& db, const std::string& key) {
    const std::vector<std::uint8_t> stored = db.GuildState(key);
    return std::string(stored.begin(), stored.end());
}

void Name(Database& db, const std::string& key, const std::string& text) {
    db.SetGuildState(key, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// A code's entry is "<player id> <last tick it is good for>".
struct CodeEntry {
    std::string PlayerId;
    std::int64_t GoodUntil = 0;
};

std::optional<CodeEntry> ReadCode(Database& db, const std::string& code) {
    const std::string entry = Named(db, CodeKey(code));
    const auto space = entry.rfind(' ');
    if (space == std::string::npos || space == 0) return std::nullopt;
    CodeEntry read;
    read.PlayerId = entry.substr(0, space);
    const char* first = entry.data() + space + 1;
    const auto [end, error] = std::from_chars(first, entry.data() + entry.size(), read.GoodUntil);
    if (error != std::errc() || end != entry.data() + entry.size()) return std::nullopt;
    return read;
}

// The player a live code offers; empty when the code is unknown, spent or lapsed.
std::string CodeOwner(Database& db, const std::string& code) {
    const auto entry = ReadCode(db, code);
    if (!entry || ServerClock::NowTicks() > entry->GoodUntil) return {};
    return Named(db, LiveCodeKey(entry->PlayerId)) == code ? entry->PlayerId : std::string();
}

// Whom a login or a live code belongs to.
std::string Owner(Database& db, AccountLinkType type, const std::string& accountId) {
    if (accountId.empty()) return {};
    return type == AccountLinkType::Device ? CodeOwner(db, accountId) : Named(db, LinkKey(type, accountId));
}

// A code is spent: neither it nor its player's live entry offers anything any more.
void Spend(Database& db, const std::string& code) {
    const auto entry = ReadCode(db, code);
    if (entry && Named(db, LiveCodeKey(entry->PlayerId)) == code) Name(db, LiveCodeKey(entry->PlayerId), {});
    Name(db, CodeKey(code), {});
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

constexpr std::string_view Alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr int CodeLength = 6;

// Six characters that read unambiguously, from the operating system's random generator: a stranger
// cannot compute another player's code. Empty when the generator fails.
std::string RandomCode() {
    std::array<unsigned char, CodeLength> bytes{};
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return {};
        filled += static_cast<std::size_t>(got);
    }
    std::string code;
    // 256 is a multiple of the alphabet's 32 letters, so every letter is as likely.
    for (unsigned char byte : bytes) code += Alphabet[byte % Alphabet.size()];
    return code;
}

// The fixed codes of tests: a counter spread over the same letters, the same in every run.
std::string CountedCode(std::uint32_t n) {
    std::uint32_t x = n * 2654435761u + 12345u;
    std::string code;
    for (int i = 0; i < CodeLength; ++i) {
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

// Account linking on this server: a login linked to a player (an empty id unlinks; a login another
// player holds is refused), the player a login or a live device code belongs to (its public view), a
// code offering the device's player (random, single-use, lapsing after the configured minutes, the
// player's former code lapsing with it), the import of a found account onto the asking device, and
// the inspection of a player by id (its public view).
void AddAccountRoutes(Router& router) {
    router.Add("POST", "api/player/link_account", [](RequestContext& context) {
        auto request = ReadLink(context);
        if (!request) return Undecodable("link_account");
        const auto editing = context.Db->EditLock();
        auto player = Player(context.Db->PlayerById(*request->PlayerId));
        if (!player) return Reply::Text(404, "no player " + *request->PlayerId);
        if (Wire::Text* linked = LinkedId(*player, request->AccountType)) {
            // Player ids are public: the request proves the asker is that player, by the device the
            // player plays on or by the login of this kind it holds already (an unlink or a link
            // sent again), so a link only ever changes the asker's own account.
            const bool onItsDevice = request->UniqueDeviceId && !request->UniqueDeviceId->empty() &&
                                     player->UniqueDeviceId == *request->UniqueDeviceId;
            const bool byItsLogin = linked->has_value() && !(*linked)->empty() && **linked == *request->AccountId;
            if (!onItsDevice && !byItsLogin) {
                return Reply::Text(403, "link_account: the request does not come from player " + *request->PlayerId);
            }
            const std::string holder = Owner(*context.Db, request->AccountType, *request->AccountId);
            if (!holder.empty() && holder != *request->PlayerId) {
                return Reply::Text(409, "link_account: the login belongs to another player");
            }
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
        return Reply::Record(Answers::Write(found ? PublicPlayer::Of(*found) : POCO::PlayerModel{}, context.Answer));
    });

    router.Add("POST", "api/player/generate_device_code", [](RequestContext& context) {
        auto device = Answers::ReadText(context.Body);
        if (!device) return Undecodable("generate_device_code");
        const auto editing = context.Db->EditLock();
        auto player = Player(context.Db->PlayerByDevice(*device));
        if (!player || !player->Id) return Reply::Text(404, "no player on this device");
        std::string code;
        if (context.FixedDeviceCodes) {
            const std::string counted = Named(*context.Db, CodeCountKey());
            // A count that does not read as one (a file from elsewhere) starts again.
            const std::uint32_t n = static_cast<std::uint32_t>(std::strtoul(counted.c_str(), nullptr, 10)) + 1u;
            Name(*context.Db, CodeCountKey(), std::to_string(n));
            code = CountedCode(n);
        } else {
            // A code that is someone's already is drawn again; a few draws in 2^30 always find a free one.
            for (int draw = 0; draw < 8 && (code.empty() || ReadCode(*context.Db, code)); ++draw) code = RandomCode();
            if (code.empty() || ReadCode(*context.Db, code)) return Reply::Text(500, "no device code could be drawn");
        }
        // One live code a player: the former one lapses.
        const std::string former = Named(*context.Db, LiveCodeKey(*player->Id));
        if (!former.empty()) Name(*context.Db, CodeKey(former), {});
        const std::int64_t goodUntil = ServerClock::NowTicks() + static_cast<std::int64_t>(context.DeviceCodeMinutes) * 60 * ServerClock::TicksPerSecond;
        Name(*context.Db, CodeKey(code), *player->Id + " " + std::to_string(goodUntil));
        Name(*context.Db, LiveCodeKey(*player->Id), code);
        POCO::AccountLinkDeviceCode answer;
        answer.Code = code;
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
        // Spent before the move: a move that fails leaves the code spent, never usable twice.
        if (request->AccountType == AccountLinkType::Device) Spend(*context.Db, *request->AccountId);
        player->UniqueDeviceId = *request->UniqueDeviceId;
        if (!context.Db->MovePlayerToDevice(*request->PlayerId, *request->UniqueDeviceId, Stored(*player))) {
            return Reply::Text(500, "the player was not moved");
        }
        return Reply::Record(Answers::Write(POCO::Misc::ReturnPackage{}, context.Answer));
    });

    router.Add("POST", "api/player/inspect", [](RequestContext& context) {
        auto id = Answers::ReadText(context.Body);
        if (!id) return Undecodable("inspect");
        auto player = Player(context.Db->PlayerById(*id));
        if (!player) return Reply::Record(Answers::Write(POCO::PlayerModel{}, context.Answer));
        POCO::PlayerModel view = PublicPlayer::Of(*player);
        // The guild a player is in is kept beside its record, where the guild routes write it.
        if (auto membership = GuildMemberships::Of(*context.Db, *id)) view.Guild = membership;
        return Reply::Record(Answers::Write(view, context.Answer));
    });
}

}  // namespace DevServer
