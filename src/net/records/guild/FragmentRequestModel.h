#pragma once

#include <cstdint>

#include "net/records/guild/ChatMessageModel.h"

namespace POCO::Guild {

// A member's request for fragments, a chat message of its own kind: the message's keys first, then
// the piece whose fragments are asked and how many the guild has given so far.
struct FragmentRequestModel : ChatMessageModel {
    std::int32_t FragmentId = 0;
    std::int32_t ReceivedQuantity = 0;

    static constexpr auto WireKeys = Wire::Keys<FragmentRequestModel>(
        ChatMessageModel::WireKeys,
        Wire::Key<7>(&FragmentRequestModel::FragmentId, "FragmentId"),
        Wire::Key<8>(&FragmentRequestModel::ReceivedQuantity, "ReceivedQuantity"));
};

using FragmentRequestModelFormatter = Wire::Formatter<FragmentRequestModel>;

}  // namespace POCO::Guild
