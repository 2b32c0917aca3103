/*
 * Writes records with the project's own writer and decodes the bytes with msgpack-cxx, so a
 * mistake shared by the project's writer and reader cannot cancel itself out. The test fills
 * records by hand and gives each to ExpectRecord, which looks up every member's position in the
 * pinned table and passes the decoded object to the ExpectMember overload for that member's type.
 * Positions no member claims must be nil, and every pinned name must appear in the record's
 * layout.
 */
#include <gtest/gtest.h>

#include <msgpack.hpp>

#include <string>
#include <tuple>

#include "PinnedWireKeys.h"
#include "RecordTestSupport.h"
#include "net/records/account/AccountLinkDeviceCode.h"
#include "net/records/account/AccountLinkModel.h"
#include "net/records/account/AccountLinkTO.h"
#include "net/records/base/BoolReturnPackage.h"
#include "net/records/base/IntReturnPackage.h"
#include "net/records/base/SerializedDateTime.h"
#include "net/records/player/CreateByFacebookReferralTO.h"
#include "net/records/player/UpdateAvatarTO.h"
#include "net/records/server/ProxyResult.h"
#include "net/records/server/ScheduleMaintenanceTO.h"
#include "net/records/server/ServerStatusModel.h"

using namespace RecordTests;

namespace {

// Compares what msgpack-cxx decoded at one position with the member written there.
void ExpectMember(const msgpack::object& o, const Wire::Text& v, const std::string& where) {
    // Absent text must be nil, while empty text must be a string of length zero, so the two stay
    // distinct on the wire.
    if (!v) {
        EXPECT_TRUE(o.is_nil()) << where;
    } else {
        // The type is asserted first because as() throws on a mismatch; the assertion leaves only
        // this function, so the caller goes on to the next member.
        ASSERT_EQ(o.type, msgpack::type::STR) << where;
        EXPECT_EQ(o.as<std::string>(), *v) << where;
    }
}
void ExpectMember(const msgpack::object& o, bool v, const std::string& where) {
    ASSERT_EQ(o.type, msgpack::type::BOOLEAN) << where;
    EXPECT_EQ(o.as<bool>(), v) << where;
}
void ExpectMember(const msgpack::object& o, float v, const std::string& where) {
    ASSERT_EQ(o.type, msgpack::type::FLOAT32) << where;
    EXPECT_EQ(o.as<float>(), v) << where;
}
template <class I>
    requires std::is_integral_v<I> || std::is_enum_v<I>
void ExpectMember(const msgpack::object& o, I v, const std::string& where) {
    // msgpack-cxx reports by sign, not by the width or signedness written, so both integer types
    // are accepted. Enums are compared by their number.
    ASSERT_TRUE(o.type == msgpack::type::POSITIVE_INTEGER || o.type == msgpack::type::NEGATIVE_INTEGER) << where;
    EXPECT_EQ(o.as<std::int64_t>(), static_cast<std::int64_t>(v)) << where;
}
void ExpectMember(const msgpack::object& o, const Platform::DateTime& v, const std::string& where) {
    ASSERT_EQ(o.type, msgpack::type::EXT) << where;
    const timespec ts = o.as<timespec>();
    // A tick is 100 ns: 5,000,000 ns add 50,000 ticks. Before 1970 tv_sec is negative and tv_nsec
    // still counts forward, so the same sum holds.
    const std::int64_t ticks = Platform::DateTime::UnixEpochTicks + std::int64_t{ts.tv_sec} * 10'000'000 + ts.tv_nsec / 100;
    EXPECT_EQ(ticks, v.ToUniversalTime().Ticks()) << where;
}

template <class T>
void ExpectRecord(const T& record) {
    const std::string name = Wire::TypeOf<T>().Name;
    const Bytes bytes = Write(record);
    // The handle owns the decoded tree; root and array refer into it, so it must outlive every
    // check below.
    const msgpack::object_handle handle = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const msgpack::object& root = handle.get();
    ASSERT_EQ(root.type, msgpack::type::ARRAY) << name;
    const msgpack::object_array& array = root.via.array;
    // Positions come from the pinned table, not from the record's own: a wrong key in the code
    // puts the member where the description does not.
    ASSERT_EQ(array.size, PinnedLength<T>()) << name;
    std::vector<bool> used(array.size, false);
    const auto check = [&](const auto& e) {
        // Both assertions below must precede the indexing. They leave only the lambda, so one bad
        // member does not stop the others from being checked.
        const long key = PinnedKeyOf<T>(e.Name);
        ASSERT_GE(key, 0) << name << " has a member the description does not list: " << e.Name;
        ASSERT_LT(static_cast<std::uint32_t>(key), array.size) << name << " " << e.Name;
        used[static_cast<std::size_t>(key)] = true;
        ExpectMember(array.ptr[key], record.*(e.Pointer), name + " " + std::string(e.Name) + " key " + std::to_string(key));
    };
    Wire::Apply([&](const auto&... e) { (check(e), ...); }, Wire::RecordLayout<T>::Entries);
    for (std::uint32_t i = 0; i < array.size; ++i) {
        if (!used[i]) {
            EXPECT_TRUE(array.ptr[i].is_nil()) << name << " gap " << i;
        }
    }
    // And the other way round: every member the description lists is written, so a member missing
    // from the code's table (written nowhere, read as nil) is caught as well.
    const auto listed = [&](std::string_view member) {
        bool found = false;
        Wire::Apply([&](const auto&... e) { ((found = found || e.Name == member), ...); }, Wire::RecordLayout<T>::Entries);
        return found;
    };
    // Own leaves out the envelope's members, which are looked up separately for answer records.
    for (const PinnedKey& k : std::span<const PinnedKey>(Pinned<T>::Own)) {
        EXPECT_TRUE(listed(k.Member)) << name << " does not write the member the description lists: " << k.Member;
    }
    if constexpr (Pinned<T>::Answer) {
        for (const PinnedKey& k : EnvelopeKeys) EXPECT_TRUE(listed(k.Member)) << name << " lacks the envelope's " << k.Member;
    }
}

}  // namespace

TEST(IndependentRecordDecoder, SeesEveryMemberAtItsKeyAndNilElsewhere) {
    POCO::Misc::IntReturnPackage flags;
    flags.Result = -123456;
    flags.Error = "Err";
    flags.ServerTime = 638400000000000000;
    flags.MaintenanceTime = 638400360000000000;
    // 300 characters exceed the 255 that an 8-bit length can hold, so the string needs a 16-bit
    // length.
    flags.Message = std::string(300, 'm');
    flags.MaintenanceHappened = true;
    ExpectRecord(flags);

    POCO::Misc::BoolReturnPackage yes;
    yes.Result = true;
    ExpectRecord(yes);

    POCO::SerializedDateTime date;
    date.Day = 31;
    date.Month = 12;
    date.Year = 9999;
    date.Kind = Platform::DateTimeKind::Utc;
    date.Hour = 23;
    date.Minutes = 59;
    date.Seconds = 59;
    ExpectRecord(date);

    POCO::AccountLinkModel model;
    model.Id = "id";
    // Empty rather than absent, to exercise the string branch with length zero.
    model.Code = "";
    model.ExpirationDate = Platform::DateTime(2025, 3, 1, 12, 0, 0, 5, Platform::DateTimeKind::Utc);
    ExpectRecord(model);
    // This date lies 2,208,988,800 seconds before the Unix epoch, so its timestamp needs negative
    // seconds.
    model.ExpirationDate = Platform::DateTime(1900, 1, 1, Platform::DateTimeKind::Utc);
    ExpectRecord(model);

    POCO::AccountLinkDeviceCode code;
    code.Code = "X1Y2";
    ExpectRecord(code);

    POCO::ProxyResult proxy;
    proxy.Url = "https://game.example/";
    proxy.AssetServerUrl = "https://assets.example/";
    ExpectRecord(proxy);

    POCO::Server::ServerStatusModel status;
    status.Status = POCO::Server::ServerStatus::OnMaintenance;
    ExpectRecord(status);

    TO::AccountLink::AccountLinkTO link;
    link.AccountType = POCO::AccountLinkType::Facebook;
    link.AccountId = "1000";
    link.PlayerId = "p";
    link.UniqueDeviceId = "d";
    // -3.5 has an exact binary form, so comparing floats for equality is sound here.
    link.ServerClientHourTimeDiff = -3.5f;
    ExpectRecord(link);

    TO::CreatePlayer::CreateByFacebookReferralTO referral;
    referral.UniqueDeviceId = "u";
    referral.Name = "Grim";
    referral.SystemMemorySize = 3800;
    referral.Language = "English";
    ExpectRecord(referral);

    TO::BasicInformation::UpdateAvatarTO avatar;
    avatar.AvatarId = 2147483647;
    ExpectRecord(avatar);

    TO::ScheduleMaintenanceTO schedule;
    // The smallest 32-bit value, -2147483648, is spelled as a subtraction because the literal
    // 2147483648 does not fit in an int.
    schedule.MinutesFromNow = -2147483647 - 1;
    ExpectRecord(schedule);
}
