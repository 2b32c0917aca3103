/*
 * Names both sides of a donation, the giving PlayerId at key 1 and the RequesterId at key 2, then
 * which fragment and how many, and last a clock difference.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Guild {

// Donates fragments to a member's request.
struct DonatoToFragmentRequestTO {
    Wire::Text Id;
    Wire::Text PlayerId;
    Wire::Text RequesterId;
    std::int32_t FragmentId = 0;
    // Starts at 0, so a donation needs it set.
    std::int32_t Quantity = 0;
    float ServerClientTimeDiff = 0.0f;

    // FragmentId and Quantity are both 32-bit numbers, so exchanged keys would compile.
    static constexpr auto WireKeys = Wire::Keys<DonatoToFragmentRequestTO>(
        Wire::Key<0>(&DonatoToFragmentRequestTO::Id, "Id"),
        Wire::Key<1>(&DonatoToFragmentRequestTO::PlayerId, "PlayerId"),
        Wire::Key<2>(&DonatoToFragmentRequestTO::RequesterId, "RequesterId"),
        Wire::Key<3>(&DonatoToFragmentRequestTO::FragmentId, "FragmentId"),
        Wire::Key<4>(&DonatoToFragmentRequestTO::Quantity, "Quantity"),
        Wire::Key<5>(&DonatoToFragmentRequestTO::ServerClientTimeDiff, "ServerClientTimeDiff"));
};

using DonatoToFragmentRequestTOFormatter = Wire::Formatter<DonatoToFragmentRequestTO>;

}  // namespace TO::Guild
