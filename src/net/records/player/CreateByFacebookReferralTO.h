#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::CreatePlayer {

// The request that creates a player referred by a social-network friend.
struct CreateByFacebookReferralTO {
    Wire::Text UniqueDeviceId;
    Wire::Text Name;
    Wire::Text FacebookId;
    Wire::Text ReferralFacebookFriendId;
    std::int32_t SystemMemorySize = 0;
    Wire::Text DeviceModel;
    Wire::Text OperationalSystem;
    Wire::Text Language;

    static constexpr auto WireKeys = Wire::Keys<CreateByFacebookReferralTO>(
        Wire::Key<0>(&CreateByFacebookReferralTO::UniqueDeviceId, "UniqueDeviceId"),
        Wire::Key<1>(&CreateByFacebookReferralTO::Name, "Name"),
        Wire::Key<2>(&CreateByFacebookReferralTO::FacebookId, "FacebookId"),
        Wire::Key<3>(&CreateByFacebookReferralTO::ReferralFacebookFriendId, "ReferralFacebookFriendId"),
        Wire::Key<4>(&CreateByFacebookReferralTO::SystemMemorySize, "SystemMemorySize"),
        Wire::Key<5>(&CreateByFacebookReferralTO::DeviceModel, "DeviceModel"),
        Wire::Key<6>(&CreateByFacebookReferralTO::OperationalSystem, "OperationalSystem"),
        Wire::Key<7>(&CreateByFacebookReferralTO::Language, "Language"));
};

using CreateByFacebookReferralTOFormatter = Wire::Formatter<CreateByFacebookReferralTO>;

}  // namespace TO::CreatePlayer
