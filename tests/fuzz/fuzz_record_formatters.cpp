// Arbitrary bytes through the record formatters: the first byte picks the record type, the rest
// is its encoding. Every failure must be a DecodeError; a record that decodes writes back to
// bytes that decode to the same bytes again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "net/records/account/AccountLinkDeviceCode.h"
#include "net/records/account/AccountLinkModel.h"
#include "net/records/account/AccountLinkTO.h"
#include "net/records/base/BoolReturnPackage.h"
#include "net/records/config/GameConfiguration.h"
#include "net/records/base/IntReturnPackage.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/base/SerializedDateTime.h"
#include "net/records/guild/ChatMessageModelList.h"
#include "net/records/guild/GuildModel.h"
#include "net/records/levels/LevelInfo.h"
#include "net/records/levels/LevelRankingList.h"
#include "net/records/player/CreateByFacebookReferralTO.h"
#include "net/records/player/CreatePlayerTO.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/player/UpdateAvatarTO.h"
#include "net/records/pvp/CachedActionsTO.h"
#include "net/records/pvp/OpponentList.h"
#include "net/records/resolvers/RecordResolvers.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/records/server/ProxyResult.h"
#include "net/records/server/ProxyTO.h"
#include "net/records/server/ServerStatusModel.h"

namespace {

using Serializer = Wire::MessagePackSerializer;

// Decodes the bytes as T, encodes the record, then decodes and encodes that result once more. The
// two encodings are compared with each other and not with the input, because MessagePack allows
// several encodings of one value: a small integer may arrive in a wide form and be written back in
// a short one.
template <class T>
void RoundTrip(std::span<const std::uint8_t> bytes) {
    const Wire::IFormatterResolver& resolver = Corvane::Network::RecordResolvers::Composite();
    try {
        const auto record = Serializer::Deserialize<T>(bytes, resolver);
        const std::vector<std::uint8_t> once = Serializer::Serialize<T>(record.get(), resolver);
        const auto back = Serializer::Deserialize<T>(once, resolver);
        // Comparing the encoded bytes needs no equality operator on T, and covers whatever the
        // formatter writes.
        if (Serializer::Serialize<T>(back.get(), resolver) != once) {
            std::abort();
        }
    } catch (const Platform::MsgPack::DecodeError&) {
    }
}

using RoundTripFn = void (*)(std::span<const std::uint8_t>);
// The position in this table is what the first input byte selects. With 22 entries, bytes 13 and
// 35 both reach PlayerModel (35 % 22 = 13). Reordering the entries, or inserting one in the
// middle, makes stored inputs exercise other records; appending one keeps the meaning of bytes 0
// to 21 only.
constexpr RoundTripFn Targets[] = {
    &RoundTrip<POCO::Misc::ReturnPackage>,
    &RoundTrip<POCO::Misc::IntReturnPackage>,
    &RoundTrip<POCO::Misc::BoolReturnPackage>,
    &RoundTrip<POCO::SerializedDateTime>,
    &RoundTrip<POCO::AccountLinkDeviceCode>,
    &RoundTrip<POCO::AccountLinkModel>,
    &RoundTrip<POCO::ProxyResult>,
    &RoundTrip<POCO::Server::ServerStatusModel>,
    &RoundTrip<TO::AccountLink::AccountLinkTO>,
    &RoundTrip<TO::ProxyTO>,
    &RoundTrip<TO::CreatePlayer::CreatePlayerTO>,
    &RoundTrip<TO::CreatePlayer::CreateByFacebookReferralTO>,
    &RoundTrip<TO::BasicInformation::UpdateAvatarTO>,
    &RoundTrip<POCO::PlayerModel>,
    &RoundTrip<POCO::RewardInfo>,
    &RoundTrip<POCO::GameConfiguration>,
    &RoundTrip<POCO::LevelInfo>,
    &RoundTrip<POCO::Ranking::LevelRankingList>,
    &RoundTrip<POCO::Multiplayer::OpponentList>,
    &RoundTrip<TO::Multiplayer::CachedActionsTO>,
    // Opaque values: the guild's chat and raids, an answer of unknown keys.
    &RoundTrip<POCO::Guild::GuildModel>,
    &RoundTrip<POCO::Guild::ChatMessageModelList>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An empty input has no selector byte, so data[0] must not be read.
    if (size == 0) {
        return 0;
    }
    // The modulo keeps every byte value inside the table, and the divisor follows the table's size
    // by itself.
    const std::size_t target = data[0] % (sizeof(Targets) / sizeof(Targets[0]));
    // An input of one byte hands the formatter an empty span, so decoding from nothing is
    // exercised too.
    Targets[target](std::span<const std::uint8_t>(data + 1, size - 1));
    return 0;
}
