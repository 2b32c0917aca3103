/*
 * Names the asking player and one fragment kind; no amount is sent.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Guild {

// Asks the guild for fragments.
struct AddFragmentRequestTO {
    Wire::Text Id;
    Wire::Text PlayerId;
    std::int32_t FragmentId = 0;

    // FragmentId is key 2 here but key 3 in DonatoToFragmentRequestTO, where RequesterId stands
    // before it.
    static constexpr auto WireKeys = Wire::Keys<AddFragmentRequestTO>(
        Wire::Key<0>(&AddFragmentRequestTO::Id, "Id"),
        Wire::Key<1>(&AddFragmentRequestTO::PlayerId, "PlayerId"),
        Wire::Key<2>(&AddFragmentRequestTO::FragmentId, "FragmentId"));
};

using AddFragmentRequestTOFormatter = Wire::Formatter<AddFragmentRequestTO>;

}  // namespace TO::Guild
