#pragma once

#include "net/records/base/Record.h"

namespace TO::BasicInformation {

// Changes the player's social-network id.
struct UpdateFacebookIdTO {
    Wire::Text PlayerId;
    Wire::Text FacebookId;

    static constexpr auto WireKeys = Wire::Keys<UpdateFacebookIdTO>(
        Wire::Key<0>(&UpdateFacebookIdTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&UpdateFacebookIdTO::FacebookId, "FacebookId"));
};

using UpdateFacebookIdTOFormatter = Wire::Formatter<UpdateFacebookIdTO>;

}  // namespace TO::BasicInformation
