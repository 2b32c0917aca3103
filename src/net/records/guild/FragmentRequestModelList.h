#pragma once

#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/guild/FragmentRequestModel.h"

namespace POCO::Guild {

// The answer of the fragment request retrieval: the guild's open requests. Whatever it carries
// beyond them is kept as the bytes that arrived and written back at its place.
struct FragmentRequestModelList : Misc::ReturnPackage {
    Wire::List<std::shared_ptr<FragmentRequestModel>> FragmentRequests;

    // The list's elements that are no request at all (a map, a number, a text): skipped, so the rest is
    // still taken, and kept as they came at their places in the list.
    Wire::UnreadElements Skipped;
    // Whatever the answer carries at the keys beyond.
    Wire::UnreadElements Unread;

    static constexpr auto WireKeys = Wire::Keys<FragmentRequestModelList>(
        Wire::Key<0>(&FragmentRequestModelList::FragmentRequests, "FragmentRequests"));
    static constexpr auto WireUnread = &FragmentRequestModelList::Unread;
    static constexpr auto WireSkippingList = Wire::SkippingList(&FragmentRequestModelList::FragmentRequests, &FragmentRequestModelList::Skipped);
};

using FragmentRequestModelListFormatter = Wire::Formatter<FragmentRequestModelList>;

}  // namespace POCO::Guild
