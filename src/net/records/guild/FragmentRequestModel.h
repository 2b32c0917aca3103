#pragma once

#include "net/records/guild/ChatMessageModel.h"

namespace POCO::Guild {

// A member's request for fragments, a chat message of its own kind (the members of ChatMessageModel).
// Its keys are not known to the client: what it carries beside the envelope is kept in the unread
// elements it shares with ChatMessageModel.
struct FragmentRequestModel : ChatMessageModel {
    static constexpr auto WireKeys = Wire::Keys<FragmentRequestModel>(ChatMessageModel::WireKeys);
};

using FragmentRequestModelFormatter = Wire::Formatter<FragmentRequestModel>;

}  // namespace POCO::Guild
