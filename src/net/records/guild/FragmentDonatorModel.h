#pragma once

#include "net/records/base/ReturnPackage.h"

namespace POCO::Guild {

// A donor to a fragment request. Its keys are not known to the client: every element it carries beside the envelope is
// kept as the bytes that arrived and written back at its place.
struct FragmentDonatorModel : Misc::ReturnPackage {
    // Whatever the answer carries at its unknown keys.
    Wire::UnreadElements Unread;

    static constexpr auto WireKeys = Wire::Keys<FragmentDonatorModel>();
    static constexpr auto WireUnread = &FragmentDonatorModel::Unread;
};

using FragmentDonatorModelFormatter = Wire::Formatter<FragmentDonatorModel>;

}  // namespace POCO::Guild
