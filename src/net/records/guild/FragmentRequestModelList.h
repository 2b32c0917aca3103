#pragma once

#include "net/records/base/ReturnPackage.h"

namespace POCO::Guild {

// The answer of the fragment request retrieval. Its keys are not known to the client: every element it carries beside the envelope is
// kept as the bytes that arrived and written back at its place.
struct FragmentRequestModelList : Misc::ReturnPackage {
    // Whatever the answer carries at its unknown keys.
    Wire::UnreadElements Unread;

    static constexpr auto WireKeys = Wire::Keys<FragmentRequestModelList>();
    static constexpr auto WireUnread = &FragmentRequestModelList::Unread;
};

using FragmentRequestModelListFormatter = Wire::Formatter<FragmentRequestModelList>;

}  // namespace POCO::Guild
