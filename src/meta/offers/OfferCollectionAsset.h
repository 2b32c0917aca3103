#pragma once

#include <memory>
#include <vector>

#include "net/records/vip_offers/OfferConfig.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Offer {

// The offer catalogue ("OfferCollection"), in catalogue order. The offers are records of the
// server's shape, authored as objects of their member names.
class OfferCollectionAsset {
public:
    std::vector<std::shared_ptr<POCO::Offer::OfferConfig>> Offers;
};

// Reads the catalogue; a malformed offer, or two offers with one Id (lookups and the screens'
// comparisons go by Id), fails the whole asset with the offer named.
void from_json(const nlohmann::json& j, OfferCollectionAsset& asset);

}  // namespace Corvane::Offer
