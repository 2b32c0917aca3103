/*
 * Pins the MessagePack form of the account link, player and server records against hand-written
 * bytes and key tables. The first two tests write and read chosen records, with arrays shorter and
 * longer than the layout. The last two run one generic check over the type lists RequestRecords
 * and AnswerRecords, so a type added to a list is checked by both. Filled supplies the non-zero
 * record that the round trip writes, reads and writes again. The tests share no state and can run
 * in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "PinnedWireKeys.h"
#include "RecordTestSupport.h"
#include "net/records/account/AccountLinkDeviceCode.h"
#include "net/records/account/AccountLinkModel.h"
#include "net/records/account/AccountLinkTO.h"
#include "net/records/player/CreateByFacebookReferralTO.h"
#include "net/records/player/CreatePlayerTO.h"
#include "net/records/player/RetrieveByUniqueDeviceIdTO.h"
#include "net/records/player/RetrieveTO.h"
#include "net/records/player/UpdateAvatarTO.h"
#include "net/records/player/UpdateFacebookIdTO.h"
#include "net/records/player/UpdateLanguageTO.h"
#include "net/records/player/UpdateNameTO.h"
#include "net/records/player/UpdateNicknameTO.h"
#include "net/records/server/ConfigOverrideTO.h"
#include "net/records/server/MaintenanceTO.h"
#include "net/records/server/ProxyResult.h"
#include "net/records/server/ProxyTO.h"
#include "net/records/server/ScheduleMaintenanceTO.h"
#include "net/records/server/ServerStatusModel.h"

using namespace RecordTests;
using TestSupport::Concat;
using TestSupport::FromHex;
using TestSupport::Repeat;
using TestSupport::ToHex;

namespace {

using RequestRecords = std::tuple<TO::AccountLink::AccountLinkTO, TO::ProxyTO, TO::Proxy::ConfigOverrideTO, TO::MaintenanceTO,
                                  TO::ScheduleMaintenanceTO, TO::CreatePlayer::CreatePlayerTO,
                                  TO::CreatePlayer::CreateByFacebookReferralTO, TO::Retrieve::RetrieveByUniqueDeviceIdTO,
                                  TO::Retrieve::RetrieveTO, TO::BasicInformation::UpdateAvatarTO,
                                  TO::BasicInformation::UpdateFacebookIdTO, TO::BasicInformation::UpdateNameTO,
                                  TO::BasicInformation::UpdateNicknameTO, TO::Language::UpdateLanguageTO>;
using AnswerRecords = std::tuple<POCO::AccountLinkDeviceCode, POCO::AccountLinkModel, POCO::ProxyResult,
                                 POCO::Server::ServerStatusModel>;

// Gives every member a value of its type that differs from its zero: texts by key, numbers by key.
template <class T>
T Filled() {
    // Value-initialised, so whatever is not in the record's own table, such as an answer's
    // envelope, stays at zero.
    T record{};
    Wire::Apply(
        [&](const auto&... e) {
            (
                [&] {
                    using M = typename std::remove_cvref_t<decltype(e)>::Member;
                    auto& m = record.*(e.Pointer);
                    const auto key = std::remove_cvref_t<decltype(e)>::Index;
                    // Even keys get 40 more characters: "v0" grows to 42, past the 31 that fit
                    // MessagePack's one-byte string header, while "v1" stays short. Both header
                    // forms are thus written.
                    if constexpr (std::is_same_v<M, Wire::Text>) {
                        m = "v" + std::to_string(key) + (key % 2 == 0 ? std::string(40, 'x') : "");
                    } else if constexpr (std::is_same_v<M, bool>) {
                        m = true;
                    } else if constexpr (std::is_same_v<M, Platform::DateTime>) {
                        m = Platform::DateTime(2030, 7, 1, 8, 0, 0, Platform::DateTimeKind::Utc);
                    } else if constexpr (std::is_same_v<M, float>) {
                        // Multiples of 1.25 this small are exact in a float, so the later
                        // comparison with == needs no tolerance.
                        m = -1.25f * static_cast<float>(key + 1);
                    } else {
                        // Key 0 gives 300, which no longer fits one byte, so wider number forms
                        // are used. Enumerations pass through the cast too, and get numbers that
                        // need not name a member.
                        m = static_cast<M>(300 * (key + 1));
                    }
                }(),
                ...);
        },
        Wire::RecordLayout<T>::Own);
    return record;
}

}  // namespace

TEST(AccountServerPlayerRecords, WriteTheirFixtures) {
    // Read as an array of five: the account type 0, three nil texts and a four-byte float zero. An
    // unset text still takes its place as nil, because position is the key.
    EXPECT_EQ(ToHex(Write(TO::AccountLink::AccountLinkTO{})), "95 00 c0 c0 c0 ca 00 00 00 00");

    TO::ProxyTO proxy;
    proxy.Version = "1.0";
    EXPECT_EQ(ToHex(Write(proxy)), "92 a3 31 2e 30 c0");

    TO::BasicInformation::UpdateAvatarTO avatar;
    avatar.PlayerId = "abc";
    avatar.AvatarId = 5;
    EXPECT_EQ(ToHex(Write(avatar)), "92 a3 61 62 63 05");

    // Six elements, the 00 at key 2 being the one number among nil texts; the next record has
    // eight, with its number at key 4.
    EXPECT_EQ(ToHex(Write(TO::CreatePlayer::CreatePlayerTO{})), "96 c0 c0 00 c0 c0 c0");
    EXPECT_EQ(ToHex(Write(TO::CreatePlayer::CreateByFacebookReferralTO{})), "98 c0 c0 c0 c0 00 c0 c0 c0");
    EXPECT_EQ(ToHex(Write(TO::Proxy::ConfigOverrideTO{})), "93 c0 c0 c0");

    TO::MaintenanceTO maintenance;
    maintenance.Status = true;
    EXPECT_EQ(ToHex(Write(maintenance)), "92 c3 c0");
    TO::ScheduleMaintenanceTO schedule;
    // Set but empty, the text is written as a0, where an unset one would be c0. The -1 fits the
    // single byte ff.
    schedule.Password = "";
    schedule.MinutesFromNow = -1;
    EXPECT_EQ(ToHex(Write(schedule)), "92 a0 ff");

    // Unlinking sends an empty id, which is a string and not nil.
    TO::AccountLink::AccountLinkTO unlink;
    unlink.AccountType = POCO::AccountLinkType::Google;
    unlink.AccountId = "";
    // 5.5 is 40 b0 00 00 as a big-endian float after the marker ca.
    unlink.ServerClientHourTimeDiff = 5.5f;
    EXPECT_EQ(ToHex(Write(unlink)), "95 02 a0 c0 c0 ca 40 b0 00 00");

    POCO::ProxyResult result;
    result.Url = "u";
    result.OnMaintenance = true;
    // The answer has three own elements: the text "u", a nil text and true. The helper places the
    // envelope behind them.
    EXPECT_EQ(Write(result), Answer(FromHex("a1 75 c0 c3"), 3, EmptyEnvelope()));
    POCO::Server::ServerStatusModel status;
    status.Status = POCO::Server::ServerStatus::OnMaintenance;
    EXPECT_EQ(Write(status), Answer(FromHex("01"), 1, EmptyEnvelope()));
}

TEST(AccountServerPlayerRecords, ReadShortAndLongArrays) {
    // Three of five elements: type 3 and the texts "a" and "b". The two missing at the end keep
    // their defaults, an unset text and 0.0.
    auto link = Read<TO::AccountLink::AccountLinkTO>(FromHex("93 03 a1 61 a1 62"));
    EXPECT_EQ(link->AccountType, POCO::AccountLinkType::GameCenter);
    EXPECT_EQ(link->PlayerId, "b");
    EXPECT_FALSE(link->UniqueDeviceId.has_value());
    EXPECT_EQ(link->ServerClientHourTimeDiff, 0.0f);
    // A kind that names no member travels as its number.
    EXPECT_EQ(static_cast<int>(Read<TO::AccountLink::AccountLinkTO>(FromHex("91 09"))->AccountType), 9);

    auto code = Read<POCO::AccountLinkDeviceCode>(FromHex("91 a4 41 42 43 44"));
    EXPECT_EQ(code->Code, "ABCD");
    EXPECT_FALSE(code->Error.has_value());
    EXPECT_EQ(code->ServerTime, 0);
    EXPECT_FALSE(code->MaintenanceHappened);
    // Keys 1 to 4 hold a number, a text, an array and a map that the record does not know. Each
    // has to be skipped as a whole, or the envelope would be read from the wrong place: 5 + 895
    // elements, then the envelope, make the 905 (hex 0389) of the header.
    Bytes junk = Concat({FromHex("a4 41 42 43 44 05 a1 78 93 01 02 03 81 01 02"), Repeat(0xc0, 895), EmptyEnvelope()});
    EXPECT_EQ(Read<POCO::AccountLinkDeviceCode>(Concat({FromHex("dc 03 89"), junk}))->Code, "ABCD");

    auto proxy = Read<POCO::ProxyResult>(FromHex("93 a1 75 a1 61 c2"));
    EXPECT_EQ(proxy->AssetServerUrl, "a");
    EXPECT_FALSE(proxy->Error.has_value());
    EXPECT_EQ(proxy->MaintenanceTime, 0);
    // The filler here is the number 1 and not nil, so the reader must skip unknown keys whatever
    // they hold.
    Bytes noisy = Concat({FromHex("a1 75 c0 c3 a3 6f 6e 65 92 01 02"), Repeat(0x01, 895), EmptyEnvelope()});
    auto noisyProxy = Read<POCO::ProxyResult>(Concat({FromHex("dc 03 89"), noisy}));
    EXPECT_EQ(noisyProxy->Url, "u");
    EXPECT_TRUE(noisyProxy->OnMaintenance);

    // Two elements follow the envelope, making 907 (hex 038b). They have to be consumed, which the
    // read size below shows.
    const Bytes heartbeat = Concat({FromHex("dc 03 8b 01"), Repeat(0xc0, 899), EmptyEnvelope(), FromHex("05 a1 7a")});
    std::size_t readSize = 0;
    auto status = Read<POCO::Server::ServerStatusModel>(heartbeat, &readSize);
    EXPECT_EQ(status->Status, POCO::Server::ServerStatus::OnMaintenance);
    EXPECT_EQ(readSize, heartbeat.size());

    auto name = Read<TO::BasicInformation::UpdateNameTO>(FromHex("91 a1 61"));
    EXPECT_EQ(name->PlayerId, "a");
    EXPECT_FALSE(name->Name.has_value());
    // Four elements: "a", 7, an array holding nil, and true. They end after 7 bytes, and the last
    // ff lies outside the array and must stay unread.
    auto longer = Read<TO::BasicInformation::UpdateAvatarTO>(FromHex("94 a1 61 07 91 c0 c3 ff"), &readSize);
    EXPECT_EQ(longer->AvatarId, 7);
    EXPECT_EQ(readSize, 7u);
    // Nil is accepted for a text but not for a number, where it raises an error and does not turn
    // into 0.
    EXPECT_THROW(Read<TO::BasicInformation::UpdateAvatarTO>(FromHex("92 a1 61 c0")), Platform::MsgPack::DecodeError);
}

// Every record's key table against the one transcribed from its description: same members, same
// keys, nothing more, and the envelope exactly where an answer carries it.
TEST(AccountServerPlayerRecords, EveryKeyTableIsTheOneItsDescriptionLists) {
    // The argument serves for its type alone; its value is never read.
    const auto check = [](auto tag) {
        using T = decltype(tag);
        const std::string name = Wire::TypeOf<T>().Name;
        std::vector<std::pair<std::string, long>> actual;
        Wire::Apply([&](const auto&... e) { (actual.emplace_back(std::string(e.Name), long{std::remove_cvref_t<decltype(e)>::Index}), ...); },
                   Wire::RecordLayout<T>::Entries);
        std::vector<std::pair<std::string, long>> pinned;
        // The expected list starts with the record's own keys and gets the envelope's added for
        // answers, since Entries on the other side includes them.
        for (const PinnedKey& k : std::span<const PinnedKey>(Pinned<T>::Own)) pinned.emplace_back(std::string(k.Member), long{k.Key});
        if (Pinned<T>::Answer) {
            for (const PinnedKey& k : EnvelopeKeys) pinned.emplace_back(std::string(k.Member), long{k.Key});
        }
        // Sorting both makes the order of declaration irrelevant, while a missing, extra or
        // renumbered member still differs.
        std::sort(actual.begin(), actual.end());
        std::sort(pinned.begin(), pinned.end());
        EXPECT_EQ(actual, pinned) << name;
        EXPECT_EQ(Wire::RecordWithEnvelope<T>, Pinned<T>::Answer) << name;
    };
    std::apply([&](auto... tags) { (check(tags), ...); }, RequestRecords{});
    std::apply([&](auto... tags) { (check(tags), ...); }, AnswerRecords{});
    // These small types are in neither list, so they get the key check here and not the round trip
    // below.
    check(POCO::Misc::ReturnPackage{});
    check(POCO::Misc::IntReturnPackage{});
    check(POCO::Misc::BoolReturnPackage{});
    check(POCO::SerializedDateTime{});
}

TEST(AccountServerPlayerRecords, EveryRecordRoundTripsAndNullIsOneNil) {
    const auto check = [](auto tag) {
        using T = decltype(tag);
        const std::string name = Wire::TypeOf<T>().Name;
        EXPECT_EQ(Wire::MessagePackSerializer::Serialize<T>(nullptr, Resolver()), FromHex("c0")) << name;
        std::size_t readSize = 0;
        EXPECT_EQ(Read<T>(FromHex("c0"), &readSize), nullptr) << name;
        EXPECT_EQ(readSize, 1u) << name;
        const T full = Filled<T>();
        const Bytes bytes = Write(full);
        const auto back = Read<T>(bytes, &readSize);
        // A failed assertion leaves the lambda for this type alone, before the pointer is used;
        // the types after it are still checked.
        ASSERT_NE(back, nullptr) << name;
        EXPECT_EQ(readSize, bytes.size()) << name;
        // Equal bytes alone would not notice a member that is never written, as it would be absent
        // from both. The comparison of members below does.
        EXPECT_EQ(Write(*back), bytes) << name;
        // Member by member: nothing came back at zero.
        const auto same = [&](const auto& e) {
            EXPECT_TRUE((*back).*(e.Pointer) == full.*(e.Pointer)) << name << " " << e.Name;
        };
        Wire::Apply([&](const auto&... e) { (same(e), ...); }, Wire::RecordLayout<T>::Own);
        EXPECT_EQ(Wire::RecordLayout<T>::Length, PinnedLength<T>()) << name;
    };
    std::apply([&](auto... tags) { (check(tags), ...); }, RequestRecords{});
    std::apply([&](auto... tags) { (check(tags), ...); }, AnswerRecords{});
}
