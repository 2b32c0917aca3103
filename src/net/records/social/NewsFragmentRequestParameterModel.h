/*
 * Carries who gave a fragment to whom, which fragment it was and how many were given, for a news
 * entry about a donation.
 */
#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"

namespace POCO {

// The parameters of a fragment-donation news entry.
struct NewsFragmentRequestParameterModel : Misc::ReturnPackage {
    Wire::Text DonatorId;
    // The donor's name travels beside the id, while the receiver is given by id alone, so showing
    // the receiver's name takes a lookup.
    Wire::Text DonatorName;
    Wire::Text ReceiverId;
    std::int32_t FragmentId = 0;
    std::int32_t Quantity = 0;

    static constexpr auto WireKeys = Wire::Keys<NewsFragmentRequestParameterModel>(
        Wire::Key<0>(&NewsFragmentRequestParameterModel::DonatorId, "DonatorId"),
        Wire::Key<1>(&NewsFragmentRequestParameterModel::DonatorName, "DonatorName"),
        Wire::Key<2>(&NewsFragmentRequestParameterModel::ReceiverId, "ReceiverId"),
        Wire::Key<3>(&NewsFragmentRequestParameterModel::FragmentId, "FragmentId"),
        Wire::Key<4>(&NewsFragmentRequestParameterModel::Quantity, "Quantity"));
};

using NewsFragmentRequestParameterModelFormatter = Wire::Formatter<NewsFragmentRequestParameterModel>;

}  // namespace POCO
