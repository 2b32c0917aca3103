#pragma once

#include <nlohmann/json_fwd.hpp>

#include "net/records/vip_offers/OfferConfig.h"

namespace POCO::Offer {

// An offer as the catalogue asset stores it: an object whose keys are the record's member names,
// nested records as objects and dates as their seven fields. A member of the wrong type, an
// enumeration value the game does not know, a date that does not exist, or a dated offer without
// both dates throws, naming the offer and the member, so that the catalogue fails its load.
void from_json(const nlohmann::json& j, OfferConfig& offer);

}  // namespace POCO::Offer
