#pragma once

#include <memory>
#include <vector>

#include "net/records/vip_offers/OfferConfig.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Offer {

// The offer catalogue, in catalogue order. The offers are records of the server's shape; the
// authored asset carries none yet, so the game fills them from the configuration it receives.
class OfferCollectionAsset {
public:
    std::vector<std::shared_ptr<POCO::Offer::OfferConfig>> Offers;
};

inline void from_json(const nlohmann::json& j, OfferCollectionAsset&) {
    Platform::Json::RequireObject(j, "OfferCollectionAsset");
}

}  // namespace Corvane::Offer
