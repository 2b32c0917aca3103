#pragma once

// The member names and keys of every record, written out by hand from the records' descriptions.
// They are what the records' own key tables are checked against, so they are never derived from
// those tables. A record added later gets its entry here the same way.

#include <cstdint>
#include <span>
#include <string_view>

#include "net/records/account/AccountLinkDeviceCode.h"
#include "net/records/account/AccountLinkModel.h"
#include "net/records/account/AccountLinkTO.h"
#include "net/records/base/BoolReturnPackage.h"
#include "net/records/base/IntReturnPackage.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/base/SerializedDateTime.h"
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

namespace RecordTests {

struct PinnedKey {
    std::string_view Member;
    std::uint32_t Key;
};

// Own keys of a record; Answer is true for a record derived from the answer envelope, whose array
// then always has 905 elements with the envelope at keys 900 to 904.
template <class T>
struct Pinned;

#define TF_PINNED(Type, IsAnswer, ...)                                  \
    template <>                                                        \
    struct Pinned<Type> {                                              \
        static constexpr bool Answer = IsAnswer;                       \
        static constexpr PinnedKey Own[] = {__VA_ARGS__};              \
    }

// The answer envelope.
inline constexpr PinnedKey EnvelopeKeys[] = {
    {"Error", 900}, {"ServerTime", 901}, {"MaintenanceTime", 902}, {"Message", 903}, {"MaintenanceHappened", 904},
};

template <>
struct Pinned<POCO::Misc::ReturnPackage> {
    static constexpr bool Answer = true;
    static constexpr std::span<const PinnedKey> Own{};
};
TF_PINNED(POCO::Misc::IntReturnPackage, true, {"Result", 0});
TF_PINNED(POCO::Misc::BoolReturnPackage, true, {"Result", 0});
TF_PINNED(POCO::SerializedDateTime, true, {"Day", 0}, {"Month", 1}, {"Year", 2}, {"Kind", 3}, {"Hour", 4},
          {"Minutes", 5}, {"Seconds", 6});

// Account link records.
TF_PINNED(TO::AccountLink::AccountLinkTO, false, {"AccountType", 0}, {"AccountId", 1}, {"PlayerId", 2},
          {"UniqueDeviceId", 3}, {"ServerClientHourTimeDiff", 4});
TF_PINNED(POCO::AccountLinkDeviceCode, true, {"Code", 0});
TF_PINNED(POCO::AccountLinkModel, true, {"Id", 0}, {"Code", 1}, {"UniqueDeviceId", 2}, {"ExpirationDate", 3});

// Proxy, server status and maintenance records.
TF_PINNED(TO::ProxyTO, false, {"Version", 0}, {"DeviceId", 1});
TF_PINNED(POCO::ProxyResult, true, {"Url", 0}, {"AssetServerUrl", 1}, {"OnMaintenance", 2});
TF_PINNED(POCO::Server::ServerStatusModel, true, {"Status", 0});
TF_PINNED(TO::Proxy::ConfigOverrideTO, false, {"DeviceId", 0}, {"Url", 1}, {"AssetServerUrl", 2});
TF_PINNED(TO::MaintenanceTO, false, {"Status", 0}, {"Password", 1});
TF_PINNED(TO::ScheduleMaintenanceTO, false, {"Password", 0}, {"MinutesFromNow", 1});

// Player creation and profile request records.
TF_PINNED(TO::CreatePlayer::CreatePlayerTO, false, {"UDID", 0}, {"Name", 1}, {"SystemMemorySize", 2},
          {"DeviceModel", 3}, {"OperationalSystem", 4}, {"Language", 5});
TF_PINNED(TO::CreatePlayer::CreateByFacebookReferralTO, false, {"UniqueDeviceId", 0}, {"Name", 1},
          {"FacebookId", 2}, {"ReferralFacebookFriendId", 3}, {"SystemMemorySize", 4}, {"DeviceModel", 5},
          {"OperationalSystem", 6}, {"Language", 7});
TF_PINNED(TO::Retrieve::RetrieveByUniqueDeviceIdTO, false, {"UniqueDeviceId", 0}, {"Version", 1});
TF_PINNED(TO::Retrieve::RetrieveTO, false, {"PlayerId", 0}, {"UniqueDeviceId", 1}, {"FacebookId", 2});
TF_PINNED(TO::BasicInformation::UpdateAvatarTO, false, {"PlayerId", 0}, {"AvatarId", 1});
TF_PINNED(TO::BasicInformation::UpdateFacebookIdTO, false, {"PlayerId", 0}, {"FacebookId", 1});
TF_PINNED(TO::BasicInformation::UpdateNameTO, false, {"PlayerId", 0}, {"Name", 1});
TF_PINNED(TO::BasicInformation::UpdateNicknameTO, false, {"PlayerId", 0}, {"Nickname", 1});
TF_PINNED(TO::Language::UpdateLanguageTO, false, {"PlayerId", 0}, {"Language", 1});

#undef TF_PINNED

// The pinned key of a member of T (own or envelope); -1 when the description lists no such member.
template <class T>
constexpr long PinnedKeyOf(std::string_view member) {
    for (const PinnedKey& k : std::span<const PinnedKey>(Pinned<T>::Own)) {
        if (k.Member == member) return k.Key;
    }
    if (Pinned<T>::Answer) {
        for (const PinnedKey& k : EnvelopeKeys) {
            if (k.Member == member) return k.Key;
        }
    }
    return -1;
}

// The array length the description gives: 905 for an answer, else the highest key plus one.
template <class T>
constexpr std::uint32_t PinnedLength() {
    if (Pinned<T>::Answer) return 905;
    std::uint32_t length = 0;
    for (const PinnedKey& k : std::span<const PinnedKey>(Pinned<T>::Own)) {
        if (k.Key + 1 > length) length = k.Key + 1;
    }
    return length;
}

}  // namespace RecordTests
